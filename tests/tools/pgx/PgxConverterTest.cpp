/*
 * Checks the conversion of source glyphs into a font of 13 x 13 cells at a chosen baseline row.
 * The fixture starts with a blank glyph for each code a font file holds, so a test replaces just
 * the glyphs it looks at, then calls Convert for the font or ErrorOf for the message of a refusal.
 * Glyphs go in as rows of text and come back as lists of inked cells. The parameterised suite
 * takes one misfit at a time; the tests after it take several together, the widen and crop
 * options, and the search for a baseline that fits.
 */
#include "tools/pgx/PgxConverter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

using bevel::FontData;

// A glyph drawn as rows of '#' (ink) and '.', top row first.
SourceGlyph Glyph(int code, int advance, int xOffset, int yOffset,
                  std::initializer_list<std::string> rows) {
  // Ink is one flat list, row after row, while Width is taken from the first row alone, so the
  // rows must be equally long for the two to agree.
  SourceGlyph g;
  g.Code = code;
  g.Advance = advance;
  g.Height = static_cast<int>(rows.size());
  g.Width = rows.size() ? static_cast<int>(rows.begin()->size()) : 0;
  // The offsets place the lower left corner of the box relative to the origin. In the cell its top
  // row lands on baseline - yOffset - Height + 1: three rows with yOffset -2 at baseline 10 start
  // at row 10 + 2 - 3 + 1 = 10.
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
    // An empty list of rows makes a 0 x 0 box, so these glyphs have no ink that could misfit,
    // while their presence keeps Convert from reporting missing characters.
    for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c)
      glyphs[c] = Glyph(c, 4, 0, 0, {});
  }

  // Sets the baseline only. The widen and crop options stay off, so a glyph that does not fit
  // throws out of this call and fails the test.
  FontData Convert(int baseline) const {
    return PgxConverter::Convert(glyphs, {baseline}, "f").Font;
  }

  // The result is empty when the conversion succeeds, so comparing it with a message also catches
  // a misfit that was let through.
  std::string ErrorOf(ConvertOptions options) const {
    try {
      PgxConverter::Convert(glyphs, options, "f");
    } catch (const PgxError& e) {
      return e.what();
    }
    return {};
  }

  FontReader::Glyphs glyphs;
};

TEST_F(PgxConverterTest, PutsTheBaselineOnTheGivenRow) {
  glyphs['H'] = Glyph('H', 5, 1, 0, {"#..#", "####", "#..#"});
  glyphs['p'] = Glyph('p', 4, 0, -2, {"##", "#.", "#."});  // descends two rows
  const FontData font = Convert(10);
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

// With an x offset of -1 the ink would fall in columns -1 and 0. It is moved one column right, to
// 0 and 1, and the advance of 2 still covers it, so it stays as it was.
TEST_F(PgxConverterTest, MovesAGlyphThatStartsLeftOfItsOriginRight) {
  glyphs['j'] = Glyph('j', 2, -1, -2, {".#", "##"});
  const FontData font = Convert(10);
  EXPECT_EQ(InkOf(font['j']), (std::vector<std::pair<int, int>>{{1, 11}, {0, 12}, {1, 12}}));
  EXPECT_EQ(font['j'].Width, 2);
}

// The 13 columns of ink fill the cell exactly, on its last row. The advance is bound by 0..255 and
// not by the cell, so 20 is kept.
TEST_F(PgxConverterTest, KeepsAnAdvanceWiderThanTheCell) {
  glyphs['W'] = Glyph('W', 20, 0, 0, {"#############"});
  const FontData font = Convert(12);
  EXPECT_EQ(font['W'].Width, 20);
  EXPECT_EQ(InkOf(font['W']).size(), 13u);
}

TEST_F(PgxConverterTest, OnlyInkMustFit) {
  // Blank rows and columns of the box may lie outside the cell.
  glyphs['.'] = Glyph('.', 13, 12, 9, {"..", "#.", "..", ".."});
  // The box starts at row 11 - 9 - 4 + 1 = -1 and covers columns 12 and 13. Its one inked pixel,
  // in the second row, lands on row 0, column 12, the top right corner of the cell.
  EXPECT_EQ(InkOf(Convert(11)['.']), (std::vector<std::pair<int, int>>{{12, 0}}));
}

struct Misfit {
  // Becomes the suffix of the test's name, so it must be unique among the cases and made of
  // letters, digits and underscores.
  const char* Name;
  SourceGlyph Glyph;
  int Baseline;
  const char* Error;  // its first line

  // GoogleTest finds this function through the argument's type and uses it to show the parameter;
  // without it the struct would be printed as raw bytes.
  friend void PrintTo(const Misfit& m, std::ostream* os) { *os << m.Error; }
};

class PgxConverterMisfitTest : public PgxConverterTest,
                               public ::testing::WithParamInterface<Misfit> {};

TEST_P(PgxConverterMisfitTest, NamesTheGlyphAndWhy) {
  glyphs[GetParam().Glyph.Code] = GetParam().Glyph;
  const std::string error = ErrorOf({GetParam().Baseline});
  // Advice such as a baseline that fits may follow on later lines, so only the text before the
  // first newline is compared. With no newline, find returns npos and substr keeps the whole
  // message.
  EXPECT_EQ(error.substr(0, error.find('\n')), GetParam().Error);
}

// The expected distances count from the cell's edge rows and columns, 0 and 12. 'M' has its last
// ink in column 3 + 12 = 15, 3 past the right. 'y' starts at row 10 - 2147483647 - 2 + 1 =
// -2147483638. 'z' lands on row 10 + 2147483648 = 2147483658, 2147483646 below row 12; that row is
// more than a 32-bit int holds, so the sums need a wider type.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, PgxConverterMisfitTest,
    ::testing::Values(
        Misfit{"InkAboveTheTop", Glyph('A', 5, 0, 0, {"#", "#", "#"}), 1,
               "f: code 65 ('A') does not fit the 13 x 13 cell: its ink reaches 1 row above the "
               "top"},
        Misfit{"InkBelowTheBottom", Glyph('g', 5, 0, -3, {"#", "#", "#", "#"}), 10,
               "f: code 103 ('g') does not fit the 13 x 13 cell: its ink reaches 1 row below the "
               "bottom"},
        Misfit{"InkPastTheRight", Glyph('M', 16, 3, 0, {"###########.#"}), 10,
               "f: code 77 ('M') does not fit the 13 x 13 cell: its ink reaches 3 columns past the "
               "right"},
        Misfit{"InkOutOnThreeSides",
               Glyph('|', 16, 3, -3,
                     {"###########.#", "#............", "#............", "#............",
                      "#............", "#............", "#............", "#............",
                      "#............", "#............", "#............", "#............",
                      "#............", "#............", "#............"}),
               10,
               "f: code 124 ('|') does not fit the 13 x 13 cell: its ink reaches 1 row above the "
               "top, 1 row below the bottom and 3 columns past the right"},
        Misfit{"InkPastTheAdvance", Glyph('f', 3, 0, 0, {"####"}), 10,
               "f: code 102 ('f') has ink in column 3, past its advance width of 3, which is "
               "never drawn"},
        Misfit{"AdvanceOver255", Glyph('}', 256, 0, 0, {}), 10,
               "f: code 125 ('}') has an advance width of 256, outside 0..255"},
        Misfit{"AdvanceNegative", Glyph('!', -1, 0, 0, {}), 10,
               "f: code 33 ('!') has an advance width of -1, outside 0..255"},
        // Ink wholly above the cell is still ink, however far up it lies.
        Misfit{"InkWhollyAbove", Glyph('a', 4, 0, 1, {"#"}), 0,
               "f: code 97 ('a') does not fit the 13 x 13 cell: its ink reaches 1 row above the "
               "top"},
        Misfit{"InkFarAbove", Glyph(' ', 4, 0, 30, {"########", "########"}), 0,
               "f: code 32 (' ') does not fit the 13 x 13 cell: its ink reaches 31 rows above the "
               "top"},
        // Offsets at the ends of int place the ink far outside, not back inside by overflow.
        Misfit{"OffsetXAtIntMax", Glyph('x', 4, INT_MAX, 0, {".#"}), 10,
               "f: code 120 ('x') does not fit the 13 x 13 cell: its ink reaches 2147483636 "
               "columns past the right"},
        Misfit{"OffsetYAtIntMax", Glyph('y', 4, 0, INT_MAX, {"#", "#"}), 10,
               "f: code 121 ('y') does not fit the 13 x 13 cell: its ink reaches 2147483638 rows "
               "above the top"},
        Misfit{"OffsetYAtIntMin", Glyph('z', 4, 0, INT_MIN, {"#"}), 10,
               "f: code 122 ('z') does not fit the 13 x 13 cell: its ink reaches 2147483646 rows "
               "below the bottom"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A face one row too tall for the cell, with a glyph whose ink passes its advance and one wider
// than the cell: every fault on a line of its own, then what would help.
TEST_F(PgxConverterTest, ReportsEveryMisfitAndWhatWouldFit) {
  glyphs['H'] = Glyph('H', 5, 0, 0, {"#", "#", "#", "#", "#", "#", "#", "#", "#"});
  glyphs['g'] = Glyph('g', 5, 0, -4, {"#", "#", "#", "#", "#"});
  glyphs['f'] = Glyph('f', 3, 0, 0, {"####"});
  glyphs['t'] = Glyph('t', 2, 0, 0, {"###"});
  // 'H' reaches 8 rows above the baseline and 'g' 4 below it, 13 rows in all, so 8 is the one
  // baseline that holds both. At 10, 'g' ends in row 14, two past the last. The faults come in
  // order of code, not of kind.
  EXPECT_EQ(ErrorOf({10}),
            "f: code 102 ('f') has ink in column 3, past its advance width of 3, which is never "
            "drawn\n"
            "f: code 103 ('g') does not fit the 13 x 13 cell: its ink reaches 2 rows below the "
            "bottom\n"
            "f: code 116 ('t') has ink in column 2, past its advance width of 2, which is never "
            "drawn\n"
            "f: baseline 8 fits\n"
            "f: --widen grows the advance of the 2 glyphs whose ink passes it");
  glyphs['W'] = Glyph('W', 14, 0, 0, {"##############"});
  glyphs['('] = Glyph('(', 3, 0, 12, {"#"});  // 12 rows above the baseline: 17 rows in all
  // Widening is on now, so 'f' and 't' are no longer faults. The ink spans 12 rows above the
  // baseline, the baseline row and 4 below, 17 in all. Baseline 8 cuts only '(' and baseline 12
  // only 'g'; the lower one is named. 'W' is too wide at any baseline, so it is left out of that
  // count and gets a line of its own.
  EXPECT_EQ(ErrorOf({10, true}),
            "f: code 40 ('(') does not fit the 13 x 13 cell: its ink reaches 2 rows above the "
            "top\n"
            "f: code 87 ('W') does not fit the 13 x 13 cell: its ink reaches 1 column past the "
            "right\n"
            "f: code 103 ('g') does not fit the 13 x 13 cell: its ink reaches 2 rows below the "
            "bottom\n"
            "f: no baseline fits, as the ink spans 17 rows; --crop cuts what lies outside the "
            "cell, the fewest glyphs (1) at baseline 8\n"
            "f: --crop cuts the ink past the cell's 13 columns of the glyph too wide for it");
}

TEST_F(PgxConverterTest, WidensAnAdvanceToHoldTheInk) {
  glyphs['f'] = Glyph('f', 3, 1, 0, {"####"});
  const Conversion c = PgxConverter::Convert(glyphs, {10, true}, "f");
  // The ink starts at column 1 and is four columns wide, so it ends in column 4 and the advance
  // must be 5 to cover it.
  EXPECT_EQ(c.Font['f'].Width, 5);
  EXPECT_EQ(InkOf(c.Font['f']).size(), 4u);
  EXPECT_EQ(c.Changes, std::vector<std::string>{"f: code 102 ('f'): advance widened from 3 to 5"});
  EXPECT_EQ(c.Font['A'].Width, 4);  // the others keep theirs
}

TEST_F(PgxConverterTest, CropsTheInkOutsideTheCellAndNamesTheGlyphsCut) {
  glyphs['|'] = Glyph('|', 2, 0, -3,
                      {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#",
                       "#"});                        // rows -2 to 12 at baseline 9
  glyphs['g'] = Glyph('g', 4, 0, -4, {"##", "#."});  // rows 12 and 13
  // Ink past the advance in a row that is cut does not count.
  glyphs['r'] = Glyph('r', 1, 0, 9, {"##", "#."});
  glyphs['W'] = Glyph('W', 14, 0, 0, {"###############"});  // columns 0 to 14
  // Crops without widening. The ink of 'W' runs to column 14, past its advance of 14 as well as
  // past the cell, but the cut at column 12 removes both faults, so it is not refused.
  const Conversion c = PgxConverter::Convert(glyphs, {9, false, true}, "f");
  // The changes are listed in order of code, whatever order the glyphs were set in.
  EXPECT_EQ(c.Changes, (std::vector<std::string>{"f: code 87 ('W'): cut 2 columns past the right",
                                                 "f: code 103 ('g'): cut 1 row below the bottom",
                                                 "f: code 114 ('r'): cut 1 row above the top",
                                                 "f: code 124 ('|'): cut 2 rows above the top"}));
  std::vector<std::pair<int, int>> bar;
  for (int r = 0; r < 13; ++r) bar.emplace_back(0, r);
  EXPECT_EQ(InkOf(c.Font['|']), bar);
  EXPECT_EQ(InkOf(c.Font['g']), (std::vector<std::pair<int, int>>{{0, 12}, {1, 12}}));
  EXPECT_EQ(InkOf(c.Font['r']), (std::vector<std::pair<int, int>>{{0, 0}}));
  std::vector<std::pair<int, int>> wide;
  for (int k = 0; k < 13; ++k) wide.emplace_back(k, 9);
  EXPECT_EQ(InkOf(c.Font['W']), wide);
  // Cropping removes ink and leaves the advance alone.
  EXPECT_EQ(c.Font['W'].Width, 14);
}

TEST_F(PgxConverterTest, NamesEveryMissingCharacter) {
  glyphs.erase('}');
  glyphs.erase('B');
  glyphs.erase('C');
  glyphs.erase('D');
  // Neighbouring codes are joined into a range, 66 to 68 here, and a lone code stands by itself,
  // so a font lacking many characters still gives a short message.
  EXPECT_EQ(ErrorOf({10}), "f: no glyph for code 66 ('B') to code 68 ('D') and code 125 ('}')");
}

TEST_F(PgxConverterTest, RejectsABaselineOutsideTheCell) {
  // Rows count from 0, so 13 and -1 are the nearest values outside the cell on either side.
  EXPECT_EQ(ErrorOf({13}), "f: baseline row 13 is outside 0..12");
  EXPECT_EQ(ErrorOf({-1}), "f: baseline row -1 is outside 0..12");
}

TEST_F(PgxConverterTest, FindsTheBaselinesThatFit) {
  glyphs['H'] = Glyph('H', 5, 0, 0, {"#", "#", "#", "#", "#", "#", "#", "#"});  // 7 above
  glyphs['g'] = Glyph('g', 5, 0, -2, {"#", "#", "#"});                          // 2 below
  // 'H' needs a baseline of at least 7 to keep its top on row 0, and 'g' one of at most 12 - 2 =
  // 10 to keep its bottom on row 12. Top and Bottom are the ink's extremes relative to the
  // baseline, negative upwards. No glyph is cut anywhere from 7 to 10, and Fewest is the lowest of
  // these.
  BaselineFit fit = PgxConverter::Baselines(glyphs);
  EXPECT_EQ(fit.Low, 7);
  EXPECT_EQ(fit.High, 10);
  EXPECT_EQ(fit.Top, -7);
  EXPECT_EQ(fit.Bottom, 2);
  EXPECT_EQ(fit.FewestCut, 0u);
  EXPECT_EQ(fit.Fewest, 7);
  // Two glyphs reach past a 13-row span at the bottom, one at the top: cutting the top is less.
  glyphs['p'] = Glyph('p', 5, 0, -5, {"#"});
  glyphs['q'] = Glyph('q', 5, 0, -5, {"#"});
  glyphs['['] = Glyph('[', 5, 0, 8, {"#"});
  fit = PgxConverter::Baselines(glyphs);
  // '[' now asks for at least 8, while 'p' and 'q' allow at most 12 - 5 = 7; a Low above High is
  // how the result says that no baseline fits. At 7 only '[' is cut, at 8 both 'p' and 'q' are.
  EXPECT_GT(fit.Low, fit.High);
  EXPECT_EQ(fit.Top, -8);
  EXPECT_EQ(fit.Bottom, 5);
  EXPECT_EQ(fit.Fewest, 7);
  EXPECT_EQ(fit.FewestCut, 1u);
}

}  // namespace
}  // namespace pgx
