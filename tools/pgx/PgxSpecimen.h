#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text/FontData.h"

namespace pgx {

// A line of text drawn in a font as the toolkit draws it (at most 13 columns of each glyph, the
// advance width apart), black on white with a margin, each pixel a square of `scale` pixels.
class PgxSpecimen {
 public:
  static constexpr int kMargin = 2;  // blank pixels around the text, before scaling
  static constexpr int kMaxScale = 16;

  // Requires 1 <= scale <= kMaxScale. Throws PgxError naming `name` when the text holds a
  // character the font has no glyph for.
  PgxSpecimen(const bevel::FontData& font, const std::string& name, std::string_view text,
              int scale);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Palette index 0 is paper, 1 is ink.
  uint8_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

  // Throws PgxError naming the file when it cannot be written.
  void WritePng(const std::string& file) const;

 private:
  void Draw(const bevel::FontData::Glyph& g, int x0, int scale);

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace pgx
