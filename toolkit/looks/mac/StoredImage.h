#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bevel {

// The platform's stored-image layout for a Width x Height picture: a 16-bit width - 1 and a
// 16-bit height - 1, little-endian, then for every row the bit planes of colour bits 3, 2, 1, 0,
// each (Width + 7) / 8 bytes with the leftmost pixel in the most significant bit.
template <std::size_t Width, std::size_t Height>
using StoredImageBytes = std::array<uint8_t, 4 + Height * 4 * ((Width + 7) / 8)>;

namespace stored_image_detail {

// A malformed picture is a compile error wherever the image is built in a constant expression.
constexpr uint8_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  throw "a picture row holds a character that is not a hexadecimal digit";
}

}  // namespace stored_image_detail

// Encodes a picture given as one row string per pixel row, each character the hexadecimal
// palette index of one pixel. It runs only at compile time.
template <std::size_t Width, std::size_t Height>
consteval StoredImageBytes<Width, Height> EncodeStoredImage(
    const std::array<std::string_view, Height>& rows) {
  static_assert(Width >= 1 && Width <= 65536 && Height >= 1 && Height <= 65536);
  constexpr std::size_t kPlaneBytes = (Width + 7) / 8;
  StoredImageBytes<Width, Height> out{};
  out[0] = static_cast<uint8_t>((Width - 1) & 0xFF);
  out[1] = static_cast<uint8_t>((Width - 1) >> 8);
  out[2] = static_cast<uint8_t>((Height - 1) & 0xFF);
  out[3] = static_cast<uint8_t>((Height - 1) >> 8);
  for (std::size_t y = 0; y < Height; ++y) {
    if (rows[y].size() != Width) throw "a picture row is not as wide as the picture";
    const std::size_t rowStart = 4 + y * 4 * kPlaneBytes;
    for (std::size_t x = 0; x < Width; ++x) {
      const uint8_t colour = stored_image_detail::HexDigit(rows[y][x]);
      const auto mask = static_cast<uint8_t>(0x80 >> (x % 8));
      // Plane p holds colour bit 3 - p.
      for (std::size_t p = 0; p < 4; ++p) {
        if (colour & (8 >> p)) out[rowStart + p * kPlaneBytes + x / 8] |= mask;
      }
    }
  }
  return out;
}

}  // namespace bevel
