/*
 * Prints the metrics of a hand-built font to a string stream and compares chosen lines of the
 * listing: two heading lines, a line for each of the 94 characters, then three lines about the
 * whole font.
 */
#include "tools/pgx/PgxMetrics.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pgx {
namespace {

using bevel::FontData;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PgxMetricsTest, ListsEachCharacterThenTheWholeFont) {
  FontData font{};
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c)
    font[static_cast<uint8_t>(c)].Width = 4;
  // 'H' from (1, 3) to (3, 10); 'v' with ink past its advance of 2.
  font['H'].Cell[FontData::kCellSize * 3 + 1] = font['H'].Cell[FontData::kCellSize * 10 + 3] = 1;
  font['v'].Cell[FontData::kCellSize * 12 + 2] = 1;
  font['v'].Width = 2;
  font['W'].Width = 14;

  std::ostringstream out;
  PgxMetrics::Print(font, "t.pgx", out);
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 2u + 94u + 3u);
  EXPECT_EQ(lines[0], "t.pgx: characters 32..125 in 13 x 13 cells");
  EXPECT_EQ(lines[1], "code  char  advance  columns  rows");
  // The two heading lines come first, so the line for code c is at index 2 + c - 32.
  EXPECT_EQ(lines[2 + ' ' - 32], "  32  ' '        4  -        -");
  EXPECT_EQ(lines[2 + 'H' - 32], "  72  'H'        4  1..3     3..10");
  EXPECT_EQ(lines[2 + 'v' - 32],
            " 118  'v'        2  2..2     12..12  (ink past the drawn columns)");
  EXPECT_EQ(lines[2 + 'W' - 32], "  87  'W'       14  -        -");
  // 92 characters advance by 4, 'v' by 2 and 'W' by 14: 384 / 94 = 4.085, printed as 4.09.
  EXPECT_EQ(lines[96], "advance 2..14, mean 4.09");
  EXPECT_EQ(lines[97], "ink columns 1..3, rows 3..12");
  // The ink of 'H' covers rows 3 to 10, so the cap height is 10 - 3 + 1 = 8.
  EXPECT_EQ(lines[98], "baseline row 10 (the bottom of 'H'), cap height 8");
}

}  // namespace
}  // namespace pgx
