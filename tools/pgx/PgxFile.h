#pragma once

#include <string>

#include "toolkit/text/FontData.h"

namespace pgx {

// A font file: exactly one FontData record, nothing before or after it.
class PgxFile {
 public:
  // Throws PgxError naming the file when it cannot be read or does not hold FontData::kSize bytes.
  static bevel::FontData Read(const std::string& file);
  // Throws PgxError naming the file when it cannot be written whole.
  static void Write(const std::string& file, const bevel::FontData& font);
};

}  // namespace pgx
