/*
 * Checks the reading of fonts with FreeType, mostly from BDF text built in memory. Bdf wraps glyph
 * records in a whole font, Rows turns a glyph's ink into text that can be compared, and ErrorOf
 * turns a thrown PgxError into its message. The tests of a gzipped font and of a missing path go
 * through ReadFile instead of Read.
 */
#include "tools/pgx/FontReader.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

// The message Read throws, or an empty string when it reads the font.
std::string ErrorOf(const std::string& font) {
  try {
    FontReader::Read(font, "test.bdf");
  } catch (const PgxError& e) {
    return e.what();
  }
  return {};
}

// A BDF font with the header fields FreeType requires, `properties` and then `glyphs`.
std::string Bdf(const std::string& glyphs, const std::string& properties = "") {
  // The CHARS line has to state how many glyph records follow, so they are counted by their
  // STARTCHAR lines. The search resumes one character past the last hit, so no record counts
  // twice.
  int count = 0;
  for (std::size_t at = glyphs.find("STARTCHAR"); at != std::string::npos;
       at = glyphs.find("STARTCHAR", at + 1))
    ++count;
  // The header announces two properties, so a non-empty `properties` must hold exactly two lines.
  // Both arguments must end in a newline, or the keyword that follows would join their last line.
  return "STARTFONT 2.1\nFONT -test-small\nSIZE 13 75 75\nFONTBOUNDINGBOX 9 4 -1 -2\n" +
         (properties.empty() ? "" : "STARTPROPERTIES 2\n" + properties + "ENDPROPERTIES\n") +
         "CHARS " + std::to_string(count) + "\n" + glyphs + "ENDFONT\n";
}

// Nine columns take two bytes a row, padded on the right, so this glyph also shows whether ink
// past the first byte is read.
const std::string kWide =
    "STARTCHAR wide\nENCODING 65\nSWIDTH 900 0\nDWIDTH 10 0\nBBX 9 2 -1 -2\nBITMAP\n"
    "8080\n7F00\nENDCHAR\n";

// The slash after each row keeps apart glyphs with the same pixels in boxes of different shape. A
// glyph of height 0 gives an empty string.
std::string Rows(const SourceGlyph& g) {
  std::string rows;
  for (int r = 0; r < g.Height; ++r) {
    for (int c = 0; c < g.Width; ++c) rows += g.InkAt(c, r) ? '#' : '.';
    rows += '/';
  }
  return rows;
}

TEST(FontReaderTest, ReadsMetricsAndInkOfTheCodesAFontFileHolds) {
  const FontReader::Glyphs glyphs = FontReader::Read(
      Bdf(kWide + "STARTCHAR unencoded\nENCODING -1\nDWIDTH 4 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                  "STARTCHAR space\nENCODING 32\nDWIDTH 3 0\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n"
                  "STARTCHAR high\nENCODING 200\nDWIDTH 3 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n",
          "FONT_ASCENT 3\nFONT_DESCENT 1\n"),
      "test.bdf");
  ASSERT_EQ(glyphs.size(), 2u);  // neither the unencoded glyph nor code 200
  const SourceGlyph& a = glyphs.at(65);
  EXPECT_EQ(a.Code, 65);
  EXPECT_EQ(a.Advance, 10);
  EXPECT_EQ(a.Width, 9);
  EXPECT_EQ(a.Height, 2);
  EXPECT_EQ(a.XOffset, -1);
  EXPECT_EQ(a.YOffset, -2);
  // Row 0 is 1000 0000 1: ink at both ends of nine columns; row 1 is 0111 1111 0.
  EXPECT_EQ(Rows(a), "#.......#/.#######./");
  // The space has a 0 x 0 box and no bitmap rows, yet it must be kept, as its advance still moves
  // the text.
  EXPECT_EQ(glyphs.at(32).Advance, 3);
  EXPECT_TRUE(glyphs.at(32).Ink.empty());
}

// The two properties name a charset of the font's own; the glyph must still be found under 65, the
// number on its ENCODING line.
TEST(FontReaderTest, AFontInAnEncodingOfItsOwnKeepsItsCodes) {
  const FontReader::Glyphs glyphs =
      FontReader::Read(Bdf(kWide, "CHARSET_REGISTRY \"KOI8\"\nCHARSET_ENCODING \"R\"\n"), "k.bdf");
  ASSERT_EQ(glyphs.count(65), 1u);
  EXPECT_EQ(Rows(glyphs.at(65)), "#.......#/.#######./");
}

// The same font as BDF and as gzipped PCF (made from it with bdftopcf and gzip) reads the same.
TEST(FontReaderTest, GzippedPcfReadsAsItsBdfSource) {
  const FontReader::Glyphs bdf = FontReader::ReadFile(PGX_FONTS "/sans-8-100dpi.bdf");
  const FontReader::Glyphs pcf = FontReader::ReadFile(PGX_TEST_DATA "/sans-8.pcf.gz");
  // 94 is the number of codes from 32 to 125. As both maps have this size, walking the BDF one and
  // looking up each code in the other leaves no PCF glyph unchecked.
  ASSERT_EQ(bdf.size(), 94u);
  ASSERT_EQ(pcf.size(), 94u);
  for (const auto& [code, b] : bdf) {
    const SourceGlyph& p = pcf.at(code);
    EXPECT_EQ(p.Advance, b.Advance) << code;
    EXPECT_EQ(p.XOffset, b.XOffset) << code;
    EXPECT_EQ(p.YOffset, b.YOffset) << code;
    EXPECT_EQ(Rows(p), Rows(b)) << code;
  }
}

TEST(FontReaderTest, SaysWhyAFileIsNotAFontItReads) {
  // Stops before the BBX line, so that the last two cases can go on with a box of their own: one
  // far too big, and one whose record ends without ENDCHAR.
  const std::string glyph = "STARTCHAR a\nENCODING 97\nDWIDTH 3 0\n";
  struct Case {
    std::string Font, Error;
  };
  const Case cases[] = {
      {"", "test.bdf: not a font FreeType can read (unknown file format)"},
      {"\x89PNG\r\n\x1a\n", "test.bdf: not a font FreeType can read (unknown file format)"},
      {"STARTFONT 2.1\nFONT -x\nFONTBOUNDINGBOX 1 1 0 0\nCHARS 0\nENDFONT\n",
       "test.bdf: not a font FreeType can read (`SIZE' field missing)"},
      // Refused at the BBX line, before a bitmap is allocated.
      {Bdf(glyph + "BBX 2000000000 2000000000 0 0\nBITMAP\nENDCHAR\n"),
       "test.bdf: not a font FreeType can read (`BBX' too big)"},
      {Bdf(glyph + "BBX 1 1 0 0\nBITMAP\n"),
       "test.bdf: not a font FreeType can read (Font glyphs corrupted or missing fields)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.Font), c.Error) << c.Font;
}

TEST(FontReaderTest, AFileThatCannotBeOpenedIsNamed) {
  const std::string missing = ::testing::TempDir() + "no-such-font.bdf";
  try {
    FontReader::ReadFile(missing);
    // Reached only if ReadFile returns; without it the test would pass with nothing checked.
    FAIL() << "read a missing file";
  } catch (const PgxError& e) {
    EXPECT_EQ(std::string(e.what()), missing + ": cannot open: No such file or directory");
  }
}

}  // namespace
}  // namespace pgx
