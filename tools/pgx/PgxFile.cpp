/*
 * Copies a FontData record between memory and a file byte for byte, with no parsing or conversion.
 * The length is the one thing checked on reading.
 */
#include "tools/pgx/PgxFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <type_traits>

#include "tools/pgx/PgxError.h"
#include "tools/pgx/ReadFile.h"

namespace pgx {

namespace {

using bevel::FontData;

// The record is its own file image, so it is copied as bytes.
static_assert(std::is_trivially_copyable_v<FontData>);

[[noreturn]] void Fail(const std::string& file, const std::string& doing) {
  throw PgxError(file + ": cannot " + doing + ": " + std::strerror(errno));
}

}  // namespace

FontData PgxFile::Read(const std::string& file) {
  const std::string bytes = ReadFile(file);
  if (bytes.size() != FontData::kSize)
    throw PgxError(file + ": holds " + std::to_string(bytes.size()) + " bytes; a font file holds " +
                   std::to_string(FontData::kSize));
  FontData font;
  // The size check above ensures that this fills the whole record and reads nothing past the
  // bytes.
  std::memcpy(&font, bytes.data(), FontData::kSize);
  return font;
}

void PgxFile::Write(const std::string& file, const FontData& font) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) Fail(file, "create");
  out.write(reinterpret_cast<const char*>(&font), FontData::kSize);
  // Closing flushes what is still buffered, so a failure that appears only then is caught by the
  // check below.
  out.close();
  if (!out) Fail(file, "write");
}

}  // namespace pgx
