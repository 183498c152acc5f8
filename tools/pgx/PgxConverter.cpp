#include "tools/pgx/PgxConverter.h"

#include <algorithm>
#include <cstdint>

#include "tools/pgx/PgxError.h"

namespace pgx {

namespace {

using bevel::FontData;

std::string Describe(const BdfGlyph& g, const std::string& source) {
  return source + ":" + std::to_string(g.Line) + ": glyph " + g.Name + " (code " +
         std::to_string(g.Encoding) + ")";
}

std::string Plural(int64_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Cell positions are 64-bit: BDF offsets and sizes are any int, and their sums must not wrap
// back into the cell.
using Position = int64_t;

// Where the glyph's bitmap goes in the cell: the cell position of its top-left bit.
struct Placement {
  Position Column, Row;
};

// The box's top row lies YOffset + Height - 1 rows above the baseline; a box that starts left
// of the origin starts at column 0 instead, since nothing is drawn left of the current position.
Placement Place(const BdfGlyph& g, int baseline) {
  return {std::max(g.XOffset, 0), Position{baseline} - (Position{g.YOffset} + g.Height - 1)};
}

// The ink's extent in cell coordinates, which may lie anywhere outside the cell.
struct Extent {
  bool Blank = true;
  Position Top = 0, Bottom = 0, Right = 0;
};

Extent InkExtent(const BdfGlyph& g, Placement at) {
  Extent e;
  for (int row = 0; row < g.Height; ++row) {
    for (int column = 0; column < g.Width; ++column) {
      if (!g.InkAt(column, row)) continue;
      const Position r = at.Row + row, k = at.Column + column;
      e.Top = e.Blank ? r : std::min(e.Top, r);
      e.Bottom = e.Blank ? r : std::max(e.Bottom, r);
      e.Right = e.Blank ? k : std::max(e.Right, k);
      e.Blank = false;
    }
  }
  return e;
}

// Why the glyph cannot be stored, or an empty string when it can. Only what fits is ever stored,
// so Record's indices stay inside the cell.
std::string Misfit(const BdfGlyph& g, Extent e) {
  constexpr int kCell = FontData::kCellSize;
  if (g.Advance < 0 || g.Advance > 255)
    return "has an advance width of " + std::to_string(g.Advance) + ", outside 0..255";
  if (e.Blank) return {};
  const std::string misfit = "does not fit the 13 x 13 cell: its ink reaches ";
  if (e.Top < 0) return misfit + Plural(-e.Top, "row") + " above the top";
  if (e.Bottom >= kCell) return misfit + Plural(e.Bottom - kCell + 1, "row") + " below the bottom";
  if (e.Right >= kCell) return misfit + Plural(e.Right - kCell + 1, "column") + " past the right";
  if (e.Right >= g.Advance)
    return "has ink in column " + std::to_string(e.Right) + ", past its advance width of " +
           std::to_string(g.Advance) + ", which is never drawn";
  return {};
}

FontData::Glyph Record(const BdfGlyph& g, Placement at) {
  FontData::Glyph record{};
  for (int row = 0; row < g.Height; ++row)
    for (int column = 0; column < g.Width; ++column)
      if (g.InkAt(column, row))
        record.Cell[static_cast<std::size_t>(FontData::kCellSize * (at.Row + row) + at.Column +
                                             column)] = 1;
  record.Width = static_cast<uint8_t>(g.Advance);
  return record;
}

}  // namespace

FontData PgxConverter::Convert(const BdfReader::Glyphs& glyphs, int baseline,
                               const std::string& source) {
  if (baseline < 0 || baseline >= FontData::kCellSize)
    throw PgxError(source + ": baseline row " + std::to_string(baseline) + " is outside 0..12");
  FontData font{};
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c) {
    const auto found = glyphs.find(c);
    if (found == glyphs.end())
      throw PgxError(source + ": no glyph for code " + std::to_string(c) + " ('" +
                     static_cast<char>(c) + "')");
    const BdfGlyph& g = found->second;
    const Placement at = Place(g, baseline);
    if (const std::string why = Misfit(g, InkExtent(g, at)); !why.empty())
      throw PgxError(Describe(g, source) + " " + why);
    font[static_cast<uint8_t>(c)] = Record(g, at);
  }
  return font;
}

}  // namespace pgx
