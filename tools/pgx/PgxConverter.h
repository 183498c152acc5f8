#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/text/FontData.h"
#include "tools/pgx/FontReader.h"

namespace pgx {

struct ConvertOptions {
  int Baseline = 0;    // the cell row each glyph's baseline lands on
  bool Widen = false;  // an advance narrower than its glyph's ink grows to hold it
  bool Crop = false;   // ink in rows outside the cell is cut
};

// A converted font and what the options changed in it, a line for each glyph changed.
struct Conversion {
  bevel::FontData Font;
  std::vector<std::string> Changes;
};

// Where a font's baseline can go: the cell rows at which every glyph's ink lies within the
// cell's rows (Low to High; none when Low > High), and the one at which the fewest glyphs reach
// outside them (the topmost row of those, which cuts tops before descenders).
struct BaselineFit {
  int Low = 0, High = 0;
  // The rows of the highest and the lowest ink relative to the baseline's row, negative above
  // it; 0 and 0 in a font without ink.
  int64_t Top = 0, Bottom = 0;
  int Fewest = 0;
  std::size_t FewestCut = 0;
};

// Turns the characters a font file holds (FontData::kFirstChar..kLastChar) into glyph records.
// Each glyph's baseline (y = 0) lands on cell row `Baseline`, so its bottom row without descent
// is that row; a glyph that starts left of its origin moves right to start at column 0. The
// advance width is the glyph's, widened with `Widen` up to the cell's width where the ink needs.
class PgxConverter {
 public:
  // Throws PgxError when characters are missing, when the baseline lies outside the cell, or
  // when glyphs do not fit: ink outside the cell (rows only with `Crop`) or past the advance
  // (which is never drawn; not with `Widen` while the ink is within the cell), or an advance
  // that does not fit a byte. Its message has a line, naming `source`, for each glyph that does
  // not fit and why, then lines saying which baselines fit and which option would help.
  static Conversion Convert(const FontReader::Glyphs& glyphs, const ConvertOptions& options,
                            const std::string& source);
  static BaselineFit Baselines(const FontReader::Glyphs& glyphs);
};

}  // namespace pgx
