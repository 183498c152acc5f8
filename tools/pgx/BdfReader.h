#pragma once

#include <istream>
#include <map>
#include <string>

#include "tools/pgx/BdfGlyph.h"

namespace pgx {

// Reads the glyphs of a BDF font (version 2.1 as font tools write it). Properties, SWIDTH and
// comments are skipped; glyphs without an encoding (ENCODING -1) are dropped.
class BdfReader {
 public:
  using Glyphs = std::map<int, BdfGlyph>;  // by encoding

  // Throws PgxError "SOURCE:LINE: reason" at the first line that does not parse, or whose BBX is
  // larger than any glyph can be.
  static Glyphs Read(std::istream& in, const std::string& source);
  // As Read; also throws when the file cannot be opened.
  static Glyphs ReadFile(const std::string& file);
};

}  // namespace pgx
