#include "toolkit/text/SystemFont.h"

#include <gtest/gtest.h>

namespace {

using bevel::SystemFont;

uint8_t Row(uint8_t c, int r) { return SystemFont[8 * c + r]; }

// The lines of the box-drawing characters must meet those of their neighbours: a horizontal arm
// reaches the cell's edge on its row, a vertical arm on its column.
TEST(SystemFontTest, BoxDrawingLinesReachTheCellEdges) {
  struct Case {
    uint8_t Code;
    bool Up, Down, Left, Right;
  };
  const Case cases[] = {
      {0xB3, true, true, false, false}, {0xC4, false, false, true, true},
      {0xC5, true, true, true, true},   {0xDA, false, true, false, true},
      {0xD9, true, false, true, false}, {0xCD, false, false, true, true},
      {0xBA, true, true, false, false}, {0xCE, true, true, true, true},
      {0xC9, false, true, false, true}, {0xD8, true, true, true, true},
  };
  for (const Case& c : cases) {
    const bool up = Row(c.Code, 0) != 0, down = Row(c.Code, 7) != 0;
    bool left = false, right = false;
    for (int r = 0; r < 8; ++r) {
      left |= (Row(c.Code, r) & 0x01) != 0;
      right |= (Row(c.Code, r) & 0x80) != 0;
    }
    EXPECT_EQ(up, c.Up) << std::hex << int{c.Code};
    EXPECT_EQ(down, c.Down) << std::hex << int{c.Code};
    EXPECT_EQ(left, c.Left) << std::hex << int{c.Code};
    EXPECT_EQ(right, c.Right) << std::hex << int{c.Code};
  }
}

TEST(SystemFontTest, BlankAndSolidCells) {
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(Row(' ', r), 0);
    EXPECT_EQ(Row(0xDB, r), 0xFF);  // full block
    EXPECT_EQ(Row(0xDD, r), 0x0F);  // left half: bits 0..3 are the left columns
  }
}

}  // namespace
