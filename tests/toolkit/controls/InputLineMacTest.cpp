/*
 * Checks what the Mac look's input line paints: the selection's colours, the 18 cells, and an
 * outline that leaves the window visible between border and cells.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/controls/InputLineTest.h"
#include "toolkit/looks/mac/MacInputLine.h"

namespace inputlinetest {
namespace {

class InputLineMacTest : public InputLineTest {
 protected:
  MacInputLine& OpenMac(std::string_view text) {
    return Place(new MacInputLine(kField, 7, text, PrintableChars, 70));
  }
};

TEST_F(InputLineMacTest, SelectsInBlackOnLightGreen) {
  const MacInputLine& l = OpenMac(kDemoText);
  EXPECT_EQ(l.SelColor, 10);
  EXPECT_EQ(l.SelTextColor, 0);
  EXPECT_EQ(l.VisibleChars, 18);
  Key(kTab);
  Key(kTab);
  EXPECT_EQ(l.Selection, Range(1, 21));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineMacTest, TheFieldIsAPlainOutlineFilledOnlyWhereCellsArePainted) {
  const MacInputLine& l = OpenMac("ab");
  const int x1 = kWx + kField.X1, y1 = kWy + kField.Y1, x2 = kWx + kField.X2, y2 = kWy + kField.Y2;
  for (const auto& [x, y] : {std::pair(x1, y1), std::pair(x2, y2), std::pair(x1, y2 - 5)}) {
    EXPECT_EQ(Pixel(x, y), 0) << x << ", " << y;
  }
  // Inside, around the 18 painted cells, the window shows through; the cells are white.
  const uint8_t behind = Pixel(x1 + 1, y1 + 1);
  EXPECT_EQ(Pixel(x2 - 1, y1 + 5), behind);
  EXPECT_EQ(Pixel(x1 + 3, y1 + 5), behind);
  // The window behind must not be white itself, or the two checks above would also pass for a
  // field filled with white.
  EXPECT_NE(behind, 15);
  // Offset 15 is the last pixel column of the second cell, which holds 'b'.
  EXPECT_EQ(Pixel(kWx + l.TextX + 15, kWy + kField.Y1 + 2), 15);
}

}  // namespace
}  // namespace inputlinetest
