#include "tools/pgx/PgxSpecimen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ReadPng.h"
#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

using bevel::FontData;

constexpr int kMargin = PgxSpecimen::kMargin;

// 'I': a bar in column 0; 'W': 20 wide with ink in all 13 columns of row 0; 'v': ink at and
// past its advance of 2, which the toolkit does not draw.
FontData TestFont() {
  FontData font{};
  for (int r = 0; r < FontData::kCellSize; ++r) font['I'].Cell[FontData::kCellSize * r] = 1;
  font['I'].Width = 2;
  for (int k = 0; k < FontData::kCellSize; ++k) font['W'].Cell[k] = 1;
  font['W'].Width = 20;
  font['v'].Cell[1] = font['v'].Cell[2] = font['v'].Cell[3] = 1;
  font['v'].Width = 2;
  return font;
}

// The ink columns of one specimen row at scale 1, relative to the text's left edge.
std::string RowOf(const PgxSpecimen& s, int row) {
  std::string ink;
  for (int x = 0; x < s.Width(); ++x) ink += s.At(x, kMargin + row) ? '#' : '.';
  return ink.substr(kMargin, s.Width() - 2 * kMargin);
}

TEST(PgxSpecimenTest, DrawsAsTheToolkitDoes) {
  const PgxSpecimen s(TestFont(), "t.pgx", "IvWI", 1);
  EXPECT_EQ(s.Width(), 2 + 2 + 20 + 2 + 2 * kMargin);
  EXPECT_EQ(s.Height(), 13 + 2 * kMargin);
  // 'v' shows only column 1; 'W' its 13 cell columns, then 7 blank ones up to its advance.
  EXPECT_EQ(RowOf(s, 0),
            "#."
            ".#"
            "#############......."
            "#.");
  EXPECT_EQ(RowOf(s, 12),
            "#."
            ".."
            "...................."
            "#.");
  for (int x = 0; x < s.Width(); ++x) EXPECT_EQ(s.At(x, kMargin - 1), 0) << x;
}

TEST(PgxSpecimenTest, ScalesEveryPixelToASquare) {
  const PgxSpecimen s(TestFont(), "t.pgx", "I", 3);
  EXPECT_EQ(s.Width(), (2 + 2 * kMargin) * 3);
  EXPECT_EQ(s.Height(), (13 + 2 * kMargin) * 3);
  const int left = kMargin * 3, top = kMargin * 3;
  for (int dy = 0; dy < 3; ++dy)
    for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(s.At(left + dx, top + dy), 1);
  EXPECT_EQ(s.At(left + 3, top), 0);
  EXPECT_EQ(s.At(left - 1, top), 0);
}

TEST(PgxSpecimenTest, WritesTheImageAsAPng) {
  const PgxSpecimen s(TestFont(), "t.pgx", "II", 2);
  const std::string file = ::testing::TempDir() + "specimen.png";
  s.WritePng(file);
  const std::optional<ReadBack> png = ReadPng(file);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width, s.Width());
  EXPECT_EQ(png->Height, s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      ASSERT_EQ(png->Pixels[std::size_t(y) * s.Width() + x], s.At(x, y)) << x << "," << y;
  EXPECT_EQ(png->Palette[0], (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_EQ(png->Palette[1], (std::array<uint8_t, 3>{0, 0, 0}));
}

TEST(PgxSpecimenTest, RefusesACharacterTheFontLacks) {
  for (const char* text : {"I~", "\x7F", "\x1F", "\xE1"}) {
    try {
      PgxSpecimen(TestFont(), "t.pgx", text, 1);
      ADD_FAILURE() << "drew " << text;
    } catch (const PgxError& e) {
      const int code = static_cast<uint8_t>(std::string(text).back());
      EXPECT_EQ(std::string(e.what()), "t.pgx: has no glyph for character code " +
                                           std::to_string(code) +
                                           "; a font file holds codes 32..125");
    }
  }
}

}  // namespace
}  // namespace pgx
