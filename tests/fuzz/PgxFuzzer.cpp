// The font tool's reader and converter on any bytes, with any baseline and options. The reader
// either refuses the font or gives glyphs whose ink is as large as their boxes; the converter
// either refuses it or stores every ink pixel of every glyph (fewer only when cropping, with
// advances only widened when widening), and the metrics table prints for what it stores.
//
// Input: one byte for the options (bits 0..3 the baseline, some outside the cell; bit 4 widen,
// bit 5 crop), then the font file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/pgx/FontReader.h"
#include "tools/pgx/PgxConverter.h"
#include "tools/pgx/PgxError.h"
#include "tools/pgx/PgxMetrics.h"

namespace {

[[noreturn]] void Fail(const char* what, int code) {
  std::fprintf(stderr, "pgx: %s (code %d)\n", what, code);
  std::abort();
}

std::size_t InkCount(const pgx::SourceGlyph& g) {
  std::size_t n = 0;
  for (const uint8_t b : g.Ink) n += b != 0;
  return n;
}

void CheckGlyphs(const pgx::FontReader::Glyphs& glyphs) {
  for (const auto& [code, g] : glyphs) {
    if (code != g.Code || !bevel::FontData::HasGlyph(static_cast<uint8_t>(code)))
      Fail("a glyph filed under another code", code);
    if (g.Ink.size() != static_cast<std::size_t>(g.Width) * static_cast<std::size_t>(g.Height))
      Fail("ink that is not its box's size", code);
  }
  const pgx::BaselineFit fit = pgx::PgxConverter::Baselines(glyphs);
  if (fit.Low <= fit.High && (fit.Low < 0 || fit.High >= bevel::FontData::kCellSize))
    Fail("a baseline that fits outside the cell", fit.Low);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  pgx::ConvertOptions options;
  options.Baseline = data[0] & 15;
  options.Widen = (data[0] & 16) != 0;
  options.Crop = (data[0] & 32) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  pgx::FontReader::Glyphs glyphs;
  try {
    glyphs = pgx::FontReader::Read(bytes, "fuzz.bdf");
  } catch (const pgx::PgxError&) {
    return 0;
  }
  CheckGlyphs(glyphs);
  pgx::Conversion conversion;
  try {
    conversion = pgx::PgxConverter::Convert(glyphs, options, "fuzz.bdf");
  } catch (const pgx::PgxError&) {
    return 0;
  }
  for (int c = bevel::FontData::kFirstChar; c <= bevel::FontData::kLastChar; ++c) {
    const pgx::SourceGlyph& g = glyphs.at(c);
    const auto& record = conversion.Font[static_cast<uint8_t>(c)];
    std::size_t stored = 0;
    for (const uint8_t b : record.Cell) stored += b != 0;
    if (options.Crop ? stored > InkCount(g) : stored != InkCount(g))
      Fail("ink lost or added in the cell", c);
    if (options.Widen ? record.Width < g.Advance : record.Width != g.Advance)
      Fail("another advance than the glyph's", c);
  }
  std::ostringstream table;
  pgx::PgxMetrics::Print(conversion.Font, "fuzz.pgx", table);
  if (table.str().empty()) Fail("an empty metrics table", 0);
  return 0;
}
