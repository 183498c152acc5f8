#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hosts {

// Writes screens as indexed PNG files: 4 bits a pixel and a palette of 16 entries. Nothing in the
// file depends on when or where it was written, so the same screen gives the same bytes.
class PngWriter {
 public:
  using Palette = std::array<std::array<uint8_t, 3>, 16>;  // 8-bit red, green, blue

  // Writes `width` x `height` palette indices (0..15), row after row. Returns what went wrong, or
  // nothing once the file is complete.
  static std::optional<std::string> Write(const std::string& file, std::span<const uint8_t> pixels,
                                          int width, int height, const Palette& palette);
};

}  // namespace hosts
