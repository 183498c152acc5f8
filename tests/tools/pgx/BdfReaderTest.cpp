/*
 * Feeds BDF bitmap fonts, written as strings, to a reader and checks either the glyphs it returns,
 * keyed by character code, or the error it throws. Read wraps a string in a stream, and ErrorOf
 * builds on it to turn a thrown PgxError into text. The table of malformed glyphs puts each body
 * after kHeader and compares the whole message, so the line numbers expected there depend on the
 * length of that header. The last case goes through ReadFile instead, to check the error for a
 * path that cannot be opened.
 */
#include "tools/pgx/BdfReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

// The text comes from memory, so the name passed here serves as the label that error messages
// begin with.
BdfReader::Glyphs Read(const std::string& bdf) {
  std::istringstream in(bdf);
  return BdfReader::Read(in, "test.bdf");
}

// The message Read throws, or an empty string when it reads the font.
std::string ErrorOf(const std::string& bdf) {
  // Only PgxError is caught; an exception of another type leaves the helper and fails the test.
  // Since success gives an empty string, a malformed font that is accepted cannot match an
  // expected message.
  try {
    Read(bdf);
  } catch (const PgxError& e) {
    return e.what();
  }
  return {};
}

const std::string kHeader =
    "STARTFONT 2.1\n"
    "FONT -test-small\n"
    "FONTBOUNDINGBOX 9 4 -1 -1\n"
    "STARTPROPERTIES 2\n"
    "FONT_ASCENT 3\n"
    "COPYRIGHT \"BBX 1 2 3 4 and ENCODING 7 in a property\"\n"
    "ENDPROPERTIES\n"
    "CHARS 3\n";

TEST(BdfReaderTest, ReadsMetricsAndInkOfEncodedGlyphs) {
  // Nine columns are padded to whole bytes, so a row of the first glyph takes 16 bits, or four hex
  // digits. The blank line between two glyphs must be skipped.
  const BdfReader::Glyphs glyphs = Read(kHeader +
                                        "STARTCHAR wide\n"
                                        "ENCODING 65\n"
                                        "SWIDTH 900 0\n"
                                        "DWIDTH 10 0\n"
                                        "BBX 9 2 -1 -2\n"
                                        "BITMAP\n"
                                        "8080\n"
                                        "7F00\n"
                                        "ENDCHAR\n"
                                        "\n"
                                        "STARTCHAR unencoded\n"
                                        "ENCODING -1\n"
                                        "DWIDTH 4 0\n"
                                        "BBX 1 1 0 0\n"
                                        "BITMAP\n"
                                        "80\n"
                                        "ENDCHAR\n"
                                        "STARTCHAR space\n"
                                        "ENCODING 32\n"
                                        "DWIDTH 3 0\n"
                                        "BBX 0 0 0 0\n"
                                        "BITMAP\n"
                                        "ENDCHAR\n"
                                        "ENDFONT\n");
  ASSERT_EQ(glyphs.size(), 2u);  // the unencoded glyph is dropped
  const BdfGlyph& a = glyphs.at(65);
  EXPECT_EQ(a.Name, "wide");
  // The glyph remembers the line of its STARTCHAR, the first one after the eight header lines.
  EXPECT_EQ(a.Line, 9);
  EXPECT_EQ(a.Advance, 10);
  EXPECT_EQ(a.Width, 9);
  EXPECT_EQ(a.Height, 2);
  EXPECT_EQ(a.XOffset, -1);
  EXPECT_EQ(a.YOffset, -2);
  // Row 0 is 1000 0000 1: ink at both ends of nine columns; row 1 is 0111 1111 0.
  std::string rows;
  // InkAt takes the column first and then the row, counted from the top bitmap line. The two rows
  // are joined into one string of 18 characters.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 9; ++c) rows += a.InkAt(c, r) ? '#' : '.';
  EXPECT_EQ(rows,
            "#.......#"
            ".#######.");
  EXPECT_EQ(glyphs.at(32).Advance, 3);
  // A box of 0 by 0 is valid: the glyph has no ink but keeps its advance, as a space needs.
  EXPECT_TRUE(glyphs.at(32).Ink.empty());
}

TEST(BdfReaderTest, AFontWideAdvanceStandsForGlyphsWithout) {
  // The DWIDTH before the first STARTCHAR is the default for the font. Glyph 97 has none of its
  // own and gets 6, while glyph 98 keeps its 2. The text also shows that a font is read without
  // the bounding box, properties and CHARS lines of kHeader.
  const BdfReader::Glyphs glyphs = Read(
      "STARTFONT 2.1\nDWIDTH 6 0\n"
      "STARTCHAR a\nENCODING 97\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
      "STARTCHAR b\nENCODING 98\nDWIDTH 2 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n");
  EXPECT_EQ(glyphs.at(97).Advance, 6);
  EXPECT_EQ(glyphs.at(98).Advance, 2);
}

struct Malformed {
  const char* Body;  // what follows the header, whose last line is 8
  const char* Error;

  // GoogleTest finds this function through the type of its argument and prints the expected
  // message as the parameter's value.
  friend void PrintTo(const Malformed& m, std::ostream* os) { *os << m.Error; }
};

class BdfReaderMalformedTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(BdfReaderMalformedTest, NamesTheFileTheLineAndTheReason) {
  // The comparison covers the full text, so a change to the wording or to the line reported for an
  // error must be made in the table too.
  EXPECT_EQ(ErrorOf(kHeader + GetParam().Body), GetParam().Error);
}

// Glyph lines: 9 STARTCHAR, 10 ENCODING, 11 DWIDTH, 12 BBX, 13 BITMAP, 14.. rows.
INSTANTIATE_TEST_SUITE_P(
    Lines, BdfReaderMalformedTest,
    ::testing::Values(
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 1 1 0\n",
                  "test.bdf:12: BBX needs 4 integers"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3x 0\n",
                  "test.bdf:11: DWIDTH: \"3x\" is not an integer"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX -1 1 0 0\n",
                  "test.bdf:12: BBX has a negative size"},
        // Refused at the BBX line, before the bitmap is allocated.
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 2000000000 2000000000 0 0\nBITMAP\n",
                  "test.bdf:12: BBX 2000000000 x 2000000000 is larger than a glyph can be "
                  "(255 x 255)"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 256 1 0 0\nBITMAP\n",
                  "test.bdf:12: BBX 256 x 1 is larger than a glyph can be (255 x 255)"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 1 256 0 0\nBITMAP\n",
                  "test.bdf:12: BBX 1 x 256 is larger than a glyph can be (255 x 255)"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 9 1 0 0\nBITMAP\nFF\nENDCHAR\n",
                  "test.bdf:14: bitmap row \"FF\" of glyph a is not 4 hex digits"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 1 1 0 0\nBITMAP\nG0\nENDCHAR\n",
                  "test.bdf:14: bitmap row \"G0\" of glyph a is not 2 hex digits"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 1 2 0 0\nBITMAP\n80\nENDCHAR\n",
                  "test.bdf:15: glyph a ends after 1 of its 2 bitmap rows"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 1 1 0 0\nBITMAP\n80\n80\nENDCHAR\n",
                  "test.bdf:15: glyph a has more bitmap rows than the 1 of its BBX"},
        Malformed{"STARTCHAR a\nDWIDTH 3 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n",
                  "test.bdf:9: glyph a has no ENCODING"},
        Malformed{"STARTCHAR a\nENCODING 97\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n",
                  "test.bdf:9: glyph a has no DWIDTH"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBITMAP\nENDCHAR\n",
                  "test.bdf:9: glyph a has no BBX"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nENDCHAR\n",
                  "test.bdf:12: ENDCHAR before the BITMAP of glyph a"},
        Malformed{"STARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                  "STARTCHAR b\nENCODING 97\nDWIDTH 3 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n",
                  "test.bdf:16: a second glyph for code 97"},
        Malformed{"BITMAP\n", "test.bdf:9: BITMAP outside a glyph"},
        Malformed{"STARTCHAR a\nENCODING 97\n", "test.bdf:11: the file ends inside glyph a"},
        Malformed{"", "test.bdf:9: the file ends before ENDFONT"}));

TEST(BdfReaderTest, ReadsTheLargestBox) {
  // A row of 255 columns is padded to 256 bits, which is 64 hex digits. The closing digit 2 is
  // 0010 in binary and covers columns 252 to 255, so the ink falls on column 254.
  std::string bdf =
      "STARTFONT 2.1\nSTARTCHAR a\nENCODING 97\nDWIDTH 3 0\nBBX 255 255 0 0\nBITMAP\n";
  for (int row = 0; row < 255; ++row) bdf += std::string(63, '0') + "2\n";
  // The glyph is copied, because the returned collection is gone at the end of this statement.
  const BdfGlyph a = Read(bdf + "ENDCHAR\nENDFONT\n").at(97);
  EXPECT_TRUE(a.InkAt(254, 254));  // the row's last bit is padding, the one before it ink
  EXPECT_FALSE(a.InkAt(253, 254));
}

TEST(BdfReaderTest, RejectsWhatIsNotABdfFont) {
  EXPECT_EQ(ErrorOf("\x89PNG\r\n"), "test.bdf:1: not a BDF font: it does not begin with STARTFONT");
  EXPECT_EQ(ErrorOf(""), "test.bdf:1: not a BDF font: it does not begin with STARTFONT");
  // The text has three lines, and the end of the file is reported as the line after the last one,
  // here 4.
  EXPECT_EQ(ErrorOf("STARTFONT 2.1\nSTARTPROPERTIES 1\nFOO 1\n"),
            "test.bdf:4: the file ends inside the properties");
}

TEST(BdfReaderTest, AFileThatCannotBeOpenedIsNamed) {
  const std::string missing = ::testing::TempDir() + "no-such-font.bdf";
  try {
    BdfReader::ReadFile(missing);
    // Reached only if nothing was thrown; without it, a read that succeeded would let the test
    // pass.
    FAIL() << "read a missing file";
  } catch (const PgxError& e) {
    // No line number appears, since no line was read; the system's own reason follows instead.
    EXPECT_EQ(std::string(e.what()), missing + ": cannot open: No such file or directory");
  }
}

}  // namespace
}  // namespace pgx
