#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/pgx/SourceGlyph.h"

namespace pgx {

// Reads the glyphs of a bitmap font through FreeType: BDF, PCF and gzipped PCF files, and any
// other fixed-size face FreeType reads. Only the codes a font file can hold
// (FontData::kFirstChar..kLastChar) are read, those the font has.
class FontReader {
 public:
  using Glyphs = std::map<int, SourceGlyph>;  // by code

  // The font held in `bytes`. Throws PgxError "SOURCE: reason" when FreeType cannot read it, it
  // is a scalable font or holds more than one size, or a glyph cannot be loaded.
  static Glyphs Read(std::string_view bytes, const std::string& source);
  // As Read; also throws when the file cannot be read.
  static Glyphs ReadFile(const std::string& file);
};

}  // namespace pgx
