/*
 * Copies the 16 palette colours and passes PngWriter a view of the screen's own pixels; its error
 * text, if any, is returned unchanged.
 */
#include "platform/hosts/common/ScreenShot.h"

#include <span>

#include "platform/hosts/common/PngWriter.h"

namespace hosts {

std::optional<std::string> SaveScreen(const pc::Vga& vga, const std::string& file) {
  PngWriter::Palette palette;
  for (int i = 0; i < 16; ++i) palette[i] = vga.Rgb(i);
  const std::span<const uint8_t> pixels(vga.Pixels(), pc::Vga::kWidth * pc::Vga::kHeight);
  return PngWriter::Write(file, pixels, pc::Vga::kWidth, pc::Vga::kHeight, palette);
}

}  // namespace hosts
