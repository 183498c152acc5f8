/*
 * Draws a line of text into a buffer of one byte per output pixel and saves it as a PNG. The
 * constructor measures the text, sizes the buffer and draws glyph by glyph; WritePng only adds the
 * two colours.
 */
#include "tools/pgx/PgxSpecimen.h"

#include <algorithm>

#include "platform/hosts/common/PngWriter.h"
#include "tools/pgx/PgxError.h"

namespace pgx {

namespace {

using bevel::FontData;

int TextWidth(const FontData& font, const std::string& name, std::string_view text) {
  int width = 0;
  for (const char ch : text) {
    // Where char is signed, codes above 127 would be negative without this cast.
    const auto c = static_cast<uint8_t>(ch);
    if (!FontData::HasGlyph(c))
      throw PgxError(name + ": has no glyph for character code " + std::to_string(c) +
                     "; a font file holds codes 32..125");
    width += font[c].Width;
  }
  return width;
}

}  // namespace

// TextWidth rejects unknown characters before the buffer exists, so the drawing loop need not
// check again. A text 20 wide at scale 3 gives (20 + 4) * 3 = 72 by (13 + 4) * 3 = 51 pixels.
PgxSpecimen::PgxSpecimen(const FontData& font, const std::string& name, std::string_view text,
                         int scale)
    : width_((TextWidth(font, name, text) + 2 * kMargin) * scale),
      height_((FontData::kCellSize + 2 * kMargin) * scale),
      pixels_(std::size_t(width_) * height_, 0) {
  int x = kMargin;
  for (const char c : text) {
    const FontData::Glyph& g = font[static_cast<uint8_t>(c)];
    Draw(g, x, scale);
    x += g.Width;
  }
}

void PgxSpecimen::Draw(const FontData::Glyph& g, int x0, int scale) {
  const int columns = std::min<int>(g.Width, FontData::kCellSize);
  for (int row = 0; row < FontData::kCellSize; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (g.Cell[FontData::kCellSize * row + column] == 0) continue;
      // At scale 3, column 0 of a glyph at x0 = 2 fills output columns 6 to 8.
      const int left = (x0 + column) * scale, top = (kMargin + row) * scale;
      for (int y = top; y < top + scale; ++y)
        std::fill_n(pixels_.begin() + std::size_t(y) * width_ + left, scale, uint8_t{1});
    }
  }
}

void PgxSpecimen::WritePng(const std::string& file) const {
  hosts::PngWriter::Palette palette{};
  palette[0] = {255, 255, 255};
  palette[1] = {0, 0, 0};
  if (auto error = hosts::PngWriter::Write(file, pixels_, width_, height_, palette))
    throw PgxError(*error);
}

}  // namespace pgx
