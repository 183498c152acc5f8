#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// A PNG file as libpng reads it back, pixels unpacked to one byte each.
struct ReadBack {
  int Width = 0, Height = 0, ColourType = 0;
  int BitDepth = 0;  // as stored, before unpacking
  std::vector<std::array<uint8_t, 3>> Palette;
  std::vector<uint8_t> Pixels;
  std::vector<std::string> Chunks;  // the chunk types in file order
};

// The chunk types of PNG bytes, or nothing past the signature when they do not parse.
inline std::vector<std::string> ChunksOf(const std::string& bytes) {
  std::vector<std::string> chunks;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<uint8_t>(bytes[at + i]);
    chunks.push_back(bytes.substr(at + 4, 4));
    at += 12 + length;
  }
  return chunks;
}

// Nothing when the file cannot be read as a PNG.
inline std::optional<ReadBack> ReadPng(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp; nothing with a destructor is created before reading ends.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return std::nullopt;
  }
  png_init_io(png, f);
  png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);

  ReadBack r;
  r.Width = static_cast<int>(png_get_image_width(png, info));
  r.Height = static_cast<int>(png_get_image_height(png, info));
  r.ColourType = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int entries = 0;
  if (png_get_PLTE(png, info, &palette, &entries)) {
    for (int i = 0; i < entries; ++i)
      r.Palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
  }
  png_bytepp rows = png_get_rows(png, info);
  for (int y = 0; y < r.Height; ++y) r.Pixels.insert(r.Pixels.end(), rows[y], rows[y] + r.Width);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);

  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  r.Chunks = ChunksOf(bytes);
  // libpng reports the depth after unpacking; the file's own is in its header.
  if (bytes.size() > 24) r.BitDepth = static_cast<uint8_t>(bytes[24]);
  return r;
}
