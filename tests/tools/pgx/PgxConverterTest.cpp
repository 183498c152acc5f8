#include "tools/pgx/PgxConverter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

using bevel::FontData;

// A BDF glyph drawn as rows of '#' (ink) and '.', top row first.
BdfGlyph Glyph(int code, int advance, int xOffset, int yOffset,
               std::initializer_list<std::string> rows) {
  BdfGlyph g;
  g.Name = "g" + std::to_string(code);
  g.Encoding = code;
  g.Line = 100 + code;
  g.Advance = advance;
  g.Height = static_cast<int>(rows.size());
  g.Width = rows.size() ? static_cast<int>(rows.begin()->size()) : 0;
  g.XOffset = xOffset, g.YOffset = yOffset;
  for (const std::string& row : rows)
    for (char c : row) g.Ink.push_back(c == '#');
  return g;
}

// The cells of a glyph record that hold ink, as (column, row) pairs in reading order.
std::vector<std::pair<int, int>> InkOf(const FontData::Glyph& g) {
  std::vector<std::pair<int, int>> ink;
  for (int r = 0; r < FontData::kCellSize; ++r)
    for (int k = 0; k < FontData::kCellSize; ++k)
      if (g.Cell[FontData::kCellSize * r + k]) ink.emplace_back(k, r);
  return ink;
}

// Every code a font file holds as a blank glyph, for a test to replace the ones it looks at.
class PgxConverterTest : public ::testing::Test {
 protected:
  PgxConverterTest() {
    for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c)
      glyphs[c] = Glyph(c, 4, 0, 0, {});
  }

  std::string ErrorOf(int baseline) const {
    try {
      PgxConverter::Convert(glyphs, baseline, "f.bdf");
    } catch (const PgxError& e) {
      return e.what();
    }
    return {};
  }

  BdfReader::Glyphs glyphs;
};

TEST_F(PgxConverterTest, PutsTheBaselineOnTheGivenRow) {
  glyphs['H'] = Glyph('H', 5, 1, 0, {"#..#", "####", "#..#"});
  glyphs['p'] = Glyph('p', 4, 0, -2, {"##", "#.", "#."});  // descends two rows
  const FontData font = PgxConverter::Convert(glyphs, 10, "f.bdf");
  EXPECT_EQ(InkOf(font['H']),
            (std::vector<std::pair<int, int>>{
                {1, 8}, {4, 8}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {1, 10}, {4, 10}}));
  EXPECT_EQ(InkOf(font['p']),
            (std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {0, 11}, {0, 12}}));
  EXPECT_EQ(font['H'].Width, 5);
  EXPECT_EQ(font['p'].Width, 4);
  EXPECT_EQ(font[' '].Width, 4);
  EXPECT_TRUE(InkOf(font[' ']).empty());
}

TEST_F(PgxConverterTest, MovesAGlyphThatStartsLeftOfItsOriginRight) {
  glyphs['j'] = Glyph('j', 2, -1, -2, {".#", "##"});
  const FontData font = PgxConverter::Convert(glyphs, 10, "f.bdf");
  EXPECT_EQ(InkOf(font['j']), (std::vector<std::pair<int, int>>{{1, 11}, {0, 12}, {1, 12}}));
  EXPECT_EQ(font['j'].Width, 2);
}

TEST_F(PgxConverterTest, KeepsAnAdvanceWiderThanTheCell) {
  glyphs['W'] = Glyph('W', 20, 0, 0, {"#############"});
  const FontData font = PgxConverter::Convert(glyphs, 12, "f.bdf");
  EXPECT_EQ(font['W'].Width, 20);
  EXPECT_EQ(InkOf(font['W']).size(), 13u);
}

TEST_F(PgxConverterTest, OnlyInkMustFit) {
  // Blank rows and columns of the box may lie outside the cell.
  glyphs['.'] = Glyph('.', 13, 12, 9, {"..", "#.", "..", ".."});
  EXPECT_EQ(InkOf(PgxConverter::Convert(glyphs, 11, "f.bdf")['.']),
            (std::vector<std::pair<int, int>>{{12, 0}}));
}

struct Misfit {
  BdfGlyph Glyph;
  int Baseline;
  const char* Error;

  friend void PrintTo(const Misfit& m, std::ostream* os) { *os << m.Error; }
};

class PgxConverterMisfitTest : public PgxConverterTest,
                               public ::testing::WithParamInterface<Misfit> {};

TEST_P(PgxConverterMisfitTest, NamesTheGlyphAndWhy) {
  glyphs[GetParam().Glyph.Encoding] = GetParam().Glyph;
  EXPECT_EQ(ErrorOf(GetParam().Baseline), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, PgxConverterMisfitTest,
    ::testing::Values(
        Misfit{
            Glyph('A', 5, 0, 0, {"#", "#", "#"}), 1,
            "f.bdf:165: glyph g65 (code 65) does not fit the 13 x 13 cell: its ink reaches 1 row "
            "above the top"},
        Misfit{
            Glyph('g', 5, 0, -3, {"#", "#", "#", "#"}), 10,
            "f.bdf:203: glyph g103 (code 103) does not fit the 13 x 13 cell: its ink reaches 1 row "
            "below the bottom"},
        Misfit{Glyph('M', 16, 3, 0, {"###########.#"}), 10,
               "f.bdf:177: glyph g77 (code 77) does not fit the 13 x 13 cell: its ink reaches 3 "
               "columns past the right"},
        Misfit{Glyph('f', 3, 0, 0, {"####"}), 10,
               "f.bdf:202: glyph g102 (code 102) has ink in column 3, past its advance width of 3, "
               "which is never drawn"},
        Misfit{Glyph('}', 256, 0, 0, {}), 10,
               "f.bdf:225: glyph g125 (code 125) has an advance width of 256, outside 0..255"},
        Misfit{Glyph('!', -1, 0, 0, {}), 10,
               "f.bdf:133: glyph g33 (code 33) has an advance width of -1, outside 0..255"},
        // Ink wholly above the cell is still ink, however far up it lies.
        Misfit{
            Glyph('a', 4, 0, 1, {"#"}), 0,
            "f.bdf:197: glyph g97 (code 97) does not fit the 13 x 13 cell: its ink reaches 1 row "
            "above the top"},
        Misfit{Glyph(' ', 4, 0, 30, {"########", "########"}), 0,
               "f.bdf:132: glyph g32 (code 32) does not fit the 13 x 13 cell: its ink reaches 31 "
               "rows above the top"},
        // Offsets at the ends of int place the ink far outside, not back inside by overflow.
        Misfit{Glyph('x', 4, INT_MAX, 0, {".#"}), 10,
               "f.bdf:220: glyph g120 (code 120) does not fit the 13 x 13 cell: its ink reaches "
               "2147483636 columns past the right"},
        Misfit{Glyph('y', 4, 0, INT_MAX, {"#", "#"}), 10,
               "f.bdf:221: glyph g121 (code 121) does not fit the 13 x 13 cell: its ink reaches "
               "2147483638 rows above the top"},
        Misfit{Glyph('z', 4, 0, INT_MIN, {"#"}), 10,
               "f.bdf:222: glyph g122 (code 122) does not fit the 13 x 13 cell: its ink reaches "
               "2147483646 rows below the bottom"}));

TEST_F(PgxConverterTest, NamesTheFirstMissingCharacter) {
  glyphs.erase('}');
  glyphs.erase('B');
  EXPECT_EQ(ErrorOf(10), "f.bdf: no glyph for code 66 ('B')");
}

TEST_F(PgxConverterTest, RejectsABaselineOutsideTheCell) {
  EXPECT_EQ(ErrorOf(13), "f.bdf: baseline row 13 is outside 0..12");
  EXPECT_EQ(ErrorOf(-1), "f.bdf: baseline row -1 is outside 0..12");
}

}  // namespace
}  // namespace pgx
