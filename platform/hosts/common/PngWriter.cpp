#include "platform/hosts/common/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace hosts {

namespace {

// libpng reads the palette as 48 packed bytes.
static_assert(sizeof(PngWriter::Palette) == 16 * 3);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string SystemError(const std::string& file) {
  return "cannot write " + file + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> PngWriter::Write(const std::string& file,
                                            std::span<const uint8_t> pixels, int width, int height,
                                            const Palette& palette) {
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
    return "cannot write " + file + ": the image does not match its size";

  // A colour-mapped image of 16 entries: libpng writes it 4 bits deep with a PLTE of the
  // entries as they are, and no chunk that varies from run to run.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(palette.size());

  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) return SystemError(file);
  const bool written =
      png_image_write_to_stdio(&image, out.get(), 0, pixels.data(), width, palette.data()) != 0;
  if (!written) return "cannot write " + file + ": " + image.message;
  if (std::fflush(out.get()) != 0 || std::ferror(out.get())) return SystemError(file);
  if (std::fclose(out.release()) != 0) return SystemError(file);
  return std::nullopt;
}

}  // namespace hosts
