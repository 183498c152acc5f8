#pragma once

#include <string>

#include "toolkit/text/FontData.h"
#include "tools/pgx/BdfReader.h"

namespace pgx {

// Turns the characters a font file holds (FontData::kFirstChar..kLastChar) into glyph records.
// Each glyph's baseline (BDF's y = 0) lands on cell row `baseline`, so its bottom row without
// descent is that row; a glyph that starts left of its origin moves right to start at column 0.
// The advance width is the glyph's DWIDTH.
class PgxConverter {
 public:
  // Throws PgxError naming `source` and the glyph when a character is missing, its ink would
  // fall outside the cell or past its advance width (which is never drawn), or its advance does
  // not fit a byte; also when the baseline lies outside the cell.
  static bevel::FontData Convert(const BdfReader::Glyphs& glyphs, int baseline,
                                 const std::string& source);
};

}  // namespace pgx
