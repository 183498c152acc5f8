/*
 * Prints a table of a font's glyph widths and ink extents. Print makes one pass over the
 * characters: InkBounds scans each cell, Row formats the line, and the same bounds are merged into
 * totals for the closing summary.
 */
#include "tools/pgx/PgxMetrics.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>

namespace pgx {

namespace {

using bevel::FontData;

// Ink extent in cell coordinates; empty when the glyph has no ink.
struct Bounds {
  // Starts inside out, so the first Add sets all four sides without a special case.
  int Left = FontData::kCellSize, Right = -1, Top = FontData::kCellSize, Bottom = -1;

  bool Empty() const { return Right < 0; }
  void Add(int column, int row) {
    Left = std::min(Left, column), Right = std::max(Right, column);
    Top = std::min(Top, row), Bottom = std::max(Bottom, row);
  }
  // Adding two opposite corners covers the whole box. An empty box is skipped, as its starting
  // values would count as ink at column 13 and column -1.
  void Add(const Bounds& b) {
    if (!b.Empty()) Add(b.Left, b.Top), Add(b.Right, b.Bottom);
  }
};

Bounds InkBounds(const FontData::Glyph& g) {
  Bounds b;
  for (int row = 0; row < FontData::kCellSize; ++row)
    for (int column = 0; column < FontData::kCellSize; ++column)
      if (g.Cell[FontData::kCellSize * row + column] != 0) b.Add(column, row);
  return b;
}

std::string Range(int from, int to) { return std::to_string(from) + ".." + std::to_string(to); }

std::string Row(int code, const FontData::Glyph& g, const Bounds& b) {
  std::ostringstream row;
  // The width setting applies to the next item only, while the left alignment set after the
  // advance stays on for the ranges that follow.
  row << std::setw(4) << code << "  '" << static_cast<char>(code) << "'  " << std::setw(7)
      << int(g.Width) << "  " << std::left;
  if (b.Empty()) return row.str() + "-        -";
  row << std::setw(7) << Range(b.Left, b.Right) << "  " << Range(b.Top, b.Bottom);
  // The drawn columns end before the smaller of advance and cell size: with an advance of 6, ink
  // in column 6 is flagged and ink in column 5 is not.
  if (b.Right >= std::min<int>(g.Width, FontData::kCellSize))
    row << "  (ink past the drawn columns)";
  return row.str();
}

}  // namespace

void PgxMetrics::Print(const FontData& font, const std::string& name, std::ostream& out) {
  out << name << ": characters " << int(FontData::kFirstChar) << ".." << int(FontData::kLastChar)
      << " in " << FontData::kCellSize << " x " << FontData::kCellSize << " cells\n"
      << "code  char  advance  columns  rows\n";
  Bounds all;
  // The least and the most start at opposite ends of a byte's range, so the first glyph replaces
  // both.
  int least = 255, most = 0, total = 0;
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c) {
    const FontData::Glyph& g = font[static_cast<uint8_t>(c)];
    const Bounds b = InkBounds(g);
    out << Row(c, g, b) << "\n";
    all.Add(b);
    least = std::min<int>(least, g.Width), most = std::max<int>(most, g.Width), total += g.Width;
  }
  char mean[16];
  std::snprintf(mean, sizeof mean, "%.2f", double(total) / FontData::kGlyphCount);
  out << "advance " << Range(least, most) << ", mean " << mean << "\n";
  if (!all.Empty())
    out << "ink columns " << Range(all.Left, all.Right) << ", rows " << Range(all.Top, all.Bottom)
        << "\n";
  // A face without descenders stands on the baseline; 'H' is the usual witness.
  if (const Bounds h = InkBounds(font['H']); !h.Empty())
    out << "baseline row " << h.Bottom << " (the bottom of 'H'), cap height "
        << h.Bottom - h.Top + 1 << "\n";
}

}  // namespace pgx
