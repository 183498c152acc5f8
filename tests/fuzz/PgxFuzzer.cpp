// The font tool's BDF reader and converter on any text, with any baseline. The reader either
// names the line it stops at or gives glyphs whose ink is as large as their boxes; the converter
// either refuses a glyph or stores every ink pixel of it, and the metrics table prints for what
// it stores.
//
// Input: one byte for the baseline (0..15, some outside the cell), then the BDF text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tools/pgx/BdfReader.h"
#include "tools/pgx/PgxConverter.h"
#include "tools/pgx/PgxError.h"
#include "tools/pgx/PgxMetrics.h"

namespace {

[[noreturn]] void Fail(const char* what, int code) {
  std::fprintf(stderr, "pgx: %s (code %d)\n", what, code);
  std::abort();
}

std::size_t InkCount(const pgx::BdfGlyph& g) {
  std::size_t n = 0;
  for (const uint8_t b : g.Ink) n += b != 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int baseline = data[0] & 15;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  pgx::BdfReader::Glyphs glyphs;
  try {
    glyphs = pgx::BdfReader::Read(in, "fuzz.bdf");
  } catch (const pgx::PgxError&) {
    return 0;
  }
  for (const auto& [code, g] : glyphs) {
    if (code != g.Encoding || code < 0) Fail("a glyph filed under another code", code);
    if (g.Ink.size() != static_cast<std::size_t>(g.Width) * static_cast<std::size_t>(g.Height))
      Fail("ink that is not its box's size", code);
  }
  bevel::FontData font;
  try {
    font = pgx::PgxConverter::Convert(glyphs, baseline, "fuzz.bdf");
  } catch (const pgx::PgxError&) {
    return 0;
  }
  for (int c = bevel::FontData::kFirstChar; c <= bevel::FontData::kLastChar; ++c) {
    const pgx::BdfGlyph& g = glyphs.at(c);
    const auto& record = font[static_cast<uint8_t>(c)];
    std::size_t stored = 0;
    for (const uint8_t b : record.Cell) stored += b != 0;
    if (stored != InkCount(g)) Fail("ink lost or added in the cell", c);
    if (record.Width != g.Advance) Fail("another advance than the glyph's", c);
  }
  std::ostringstream table;
  pgx::PgxMetrics::Print(font, "fuzz.pgx", table);
  if (table.str().empty()) Fail("an empty metrics table", 0);
  return 0;
}
