/*
 * Draws a Mac window frame and title bar on the test screen and compares the pixels with expected
 * pictures and colour runs. MacTitleBar gets its bounds and title from Assign, and Layout,
 * DrawBoxes, DrawBar and Draw then work from those, so the fixture assigns first. Draw paints the
 * whole window, DrawBar the bar and DrawBoxes the two boxes alone. Because the screen starts out
 * cyan, pixels that a call left alone can be told from the white it painted. The dot fonts reduce
 * a caption to one pixel per glyph, which makes its position exact.
 */
#include "toolkit/looks/mac/MacTitleBar.h"

#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/looks/mac/MacDrawingTest.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/text/Fonts.h"

namespace {

using namespace bevel;
using Rows = std::vector<std::string>;

// One hexadecimal palette index per pixel, 14 columns by 11 rows. The white columns, one at the
// left and two at the right, belong to the picture: they appear even when it is drawn on the bare
// cyan screen.
const Rows kCloseBox = {
    "F00000000000FF", "F09999999999FF", "F09EEEEEEE09FF", "F09EEEEEEE09FF",
    "F09EEEEEEE09FF", "F09EEEEEEE09FF", "F09EEEEEEE09FF", "F09EEEEEEE09FF",
    "F09EEEEEEE09FF", "F09000000009FF", "F09999999999FF",
};
// Shared by both boxes: a pressed close box and a pressed zoom box look the same.
const Rows kPressedBox = {
    "F00000000000FF", "F08999899980FF", "F09899899890FF", "F09989898990FF",
    "F09999899990FF", "F88889998888FF", "F09999999990FF", "F09989898990FF",
    "F09899899890FF", "F08999899980FF", "F00000000000FF",
};
// The close box plus a black line down column 6 and along row 6, which marks off a smaller box at
// the top left.
const Rows kZoomBox = {
    "F00000000000FF", "F09999999999FF", "F09EEE0EEE09FF", "F09EEE0EEE09FF",
    "F09EEE0EEE09FF", "F09EEE0EEE09FF", "F090000EEE09FF", "F09EEEEEEE09FF",
    "F09EEEEEEE09FF", "F09000000009FF", "F09999999999FF",
};

// A window at (100, 50, 400, 300) titled "Hello": in slot 2's 6-pixel glyphs the title is 30
// wide, centred on column 249, so its patch spans 229..269 and its glyphs' ink lies on row 53 at
// columns 234, 240, ..., 258.
class MacTitleBarTest : public MacDrawingTest {
 protected:
  // Kept clear of the screen's edges, so the pixels around the window can be checked too.
  static constexpr int kX1 = 100, kY1 = 50, kX2 = 400, kY2 = 300;
  static constexpr int kPatchX1 = 229, kPatchX2 = 269, kInkX = 234, kInkY = 53;

  MacTitleBarTest() { bar.Assign(kX1, kY1, kX2, kY2, "Hello"); }

  // The two pictures sit symmetrically in the columns x1 to x2 - 1: nine columns lie before the
  // close box (100 to 108) and nine after the zoom box (391 to 399).
  Rows CloseBox() const { return Capture(kX1 + 9, kY1 + 4, 14, 11); }
  Rows ZoomBox() const { return Capture(kX2 - 23, kY1 + 4, 14, 11); }

  void ExpectTitle(uint8_t colour) const {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pixel(kInkX + 6 * i, kInkY), colour) << "glyph " << i;
  }

  // The black frame with its two-pixel shadow, the column x2 and the outer corners untouched.
  void ExpectFrame() const {
    EXPECT_TRUE(All(kX1, kY1, kX1, kY2 - 1, 0)) << "left edge";
    EXPECT_TRUE(All(kX1 + 1, kY1, kX2 - 3, kY1, 0)) << "top edge";
    EXPECT_TRUE(All(kX1 + 1, kY1 + 18, kX2 - 3, kY1 + 18, 0)) << "under the bar";
    EXPECT_TRUE(All(kX1 + 1, kY2 - 1, kX2 - 3, kY2, 0)) << "bottom and its shadow";
    EXPECT_TRUE(All(kX2 - 2, kY1 + 1, kX2 - 1, kY2, 0)) << "right and its shadow";
    // The frame stops one column short of x2, although the bottom shadow does reach row y2.
    EXPECT_TRUE(All(kX2, kY1, kX2, kY2, kBackground)) << "column x2";
    // The shadow starts one row below the top and one column right of the left edge, which leaves
    // these corners in the background colour.
    EXPECT_TRUE(All(kX2 - 2, kY1, kX2 - 1, kY1, kBackground)) << "top right corner";
    EXPECT_EQ(Pixel(kX1, kY2), kBackground) << "bottom left corner";
    EXPECT_TRUE(All(kX1 + 1, kY1 + 19, kX2 - 3, kY2 - 2, 15)) << "body";
  }

  MacTitleBar bar;
};

TEST_F(MacTitleBarTest, AssignCopiesBoundsAndCutsTheTitleAt255Characters) {
  // 301 characters go in, so both the last x's and the y are cut; the second title is exactly 255
  // long and must keep its y.
  bar.Assign(1, 2, 3, 4, std::string(300, 'x') + "y");
  EXPECT_EQ(bar.Bounds, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(bar.Title, std::string(255, 'x'));
  bar.Assign(1, 2, 3, 4, std::string(254, 'x') + "y");
  EXPECT_EQ(bar.Title.size(), 255u);
  EXPECT_EQ(bar.Title.back(), 'y');
}

TEST_F(MacTitleBarTest, LayoutPutsThePressAreasOnePixelInsideTheBoxPictures) {
  Rect title, close, zoom;
  bar.Layout(title, close, zoom);
  // The bar's area runs from x1 + 1 to x2 - 3 and from y1 to y1 + 17. Its middle column, (101 +
  // 397) / 2 = 249, is the one the title is centred on.
  EXPECT_EQ(title, (Rect{101, 50, 397, 67}));
  // The inset is horizontal only: 109 to 122 becomes 110 to 121, while rows 54 to 64 are the
  // picture's own.
  EXPECT_EQ(close, (Rect{110, 54, 121, 64}));
  EXPECT_EQ(zoom, (Rect{378, 54, 389, 64}));
  // The pictures themselves cover (109, 54)-(122, 64) and (377, 54)-(390, 64).
  bar.DrawBoxes(false, false);
  EXPECT_EQ(Capture(109, 54, 14, 11), kCloseBox);
  EXPECT_EQ(Capture(377, 54, 14, 11), kZoomBox);
}

TEST_F(MacTitleBarTest, DrawBoxesDrawsTheTwoPicturesAndNothingElse) {
  bar.DrawBoxes(false, false);
  // With no bar beneath, anything drawn outside the pictures would replace the cyan: the columns
  // beside and between them are checked first, then the rows above and below.
  EXPECT_TRUE(All(kX1 + 8, kY1 + 3, kX1 + 8, kY1 + 15, kBackground));
  EXPECT_TRUE(All(kX1 + 23, kY1 + 3, kX2 - 24, kY1 + 15, kBackground));
  EXPECT_TRUE(All(kX2 - 9, kY1 + 3, kX2 - 9, kY1 + 15, kBackground));
  EXPECT_TRUE(All(kX1 + 9, kY1 + 3, kX2 - 10, kY1 + 3, kBackground));
  EXPECT_TRUE(All(kX1 + 9, kY1 + 15, kX2 - 10, kY1 + 15, kBackground));
}

struct BoxCase {
  const char* Name;
  bool ClosePressed, ZoomPressed;
  // References to the pictures above, which last as long as the program, so copies of a case stay
  // valid.
  const Rows& Close;
  const Rows& Zoom;
};

// GoogleTest calls this to describe a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.Name; }

class MacTitleBarBoxesTest : public MacTitleBarTest,
                             public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MacTitleBarBoxesTest, ActiveBarShowsThePressedPictureOnlyWherePressed) {
  bar.DrawBar(GetParam().ClosePressed, GetParam().ZoomPressed, true);
  EXPECT_EQ(CloseBox(), GetParam().Close);
  EXPECT_EQ(ZoomBox(), GetParam().Zoom);
}

INSTANTIATE_TEST_SUITE_P(States, MacTitleBarBoxesTest,
                         ::testing::Values(BoxCase{"NonePressed", false, false, kCloseBox,
                                                   kZoomBox},
                                           BoxCase{"Zoom", false, true, kCloseBox, kPressedBox},
                                           BoxCase{"Close", true, false, kPressedBox, kZoomBox},
                                           BoxCase{"Both", true, true, kPressedBox, kPressedBox}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MacTitleBarTest, ActiveWindowHasStripesOutlineBoxesAndABlackTitle) {
  bar.Draw(true);
  ExpectFrame();
  // light-blue outline, blue at the bottom and right
  EXPECT_TRUE(All(kX1 + 1, kY1 + 1, kX2 - 4, kY1 + 1, 9));
  // The blue edges own the corners they share with the light-blue ones: the left side stops at y1
  // + 16 and the top at x2 - 4.
  EXPECT_TRUE(All(kX1 + 1, kY1 + 1, kX1 + 1, kY1 + 16, 9));
  EXPECT_TRUE(All(kX1 + 1, kY1 + 17, kX2 - 3, kY1 + 17, 1));
  EXPECT_TRUE(All(kX2 - 3, kY1 + 1, kX2 - 3, kY1 + 17, 1));
  // Dark-grey stripes on the six even rows from y1 + 4, white between them, each running from
  // x1 + 3 to x2 - 5 except where the boxes and the title's patch interrupt it.
  for (int row = kY1 + 4; row <= kY1 + 14; row += 2) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Pixel(kX1 + 2, row), 15);
    EXPECT_TRUE(All(kX1 + 3, row, kX1 + 8, row, 8));
    EXPECT_TRUE(All(kX1 + 23, row, kPatchX1 - 1, row, 8));
    // The glyphs' ink is on row 53, above the first stripe, so the patch is plain white on these
    // rows.
    EXPECT_TRUE(All(kPatchX1, row, kPatchX2, row, 15));
    EXPECT_TRUE(All(kPatchX2 + 1, row, kX2 - 24, row, 8));
    // Only five stripe pixels, 391 to 395, remain to the right of the zoom picture.
    EXPECT_TRUE(All(kX2 - 9, row, kX2 - 5, row, 8));
    EXPECT_EQ(Pixel(kX2 - 4, row), 15);
    EXPECT_TRUE(All(kX1 + 2, row + 1, kX1 + 8, row + 1, 15));
  }
  EXPECT_EQ(CloseBox(), kCloseBox);
  EXPECT_EQ(ZoomBox(), kZoomBox);
  ExpectTitle(0);
  // Each glyph has a single ink pixel, so the one beside it shows the patch.
  EXPECT_EQ(Pixel(kInkX + 1, kInkY), 15);
}

TEST_F(MacTitleBarTest, InactiveWindowHasAGreyTitleOnPlainWhite) {
  bar.Draw(false);
  ExpectFrame();
  ExpectTitle(7);
  // no outline, no stripes, no boxes: only the title's ink breaks the white
  EXPECT_TRUE(All(kX1 + 1, kY1 + 1, kX2 - 3, kInkY - 1, 15));
  EXPECT_TRUE(All(kX1 + 1, kInkY, kInkX - 1, kInkY, 15));
  EXPECT_TRUE(All(kX1 + 1, kInkY + 1, kX2 - 3, kY1 + 17, 15));
}

TEST_F(MacTitleBarTest, RedrawingInactiveClearsWhatTheActiveBarDrew) {
  bar.Draw(true);
  bar.DrawBar(false, false, false);
  // Row 53 is left out because the grey title is drawn there again.
  EXPECT_TRUE(All(kX1 + 1, kY1 + 1, kX2 - 3, kInkY - 1, 15));
  EXPECT_TRUE(All(kX1 + 1, kInkY + 1, kX2 - 3, kY1 + 17, 15));
  // The frame's top line lies just above the cleared area and must survive.
  EXPECT_TRUE(All(kX1 + 1, kY1, kX2 - 3, kY1, 0));
}

TEST_F(MacTitleBarTest, CaptionIsDrawnInSlotTwoAndLeavesSlotOneSelected) {
  CurrentFont = 1;
  bar.DrawBar(false, false, true);
  // In slot 1's 4-pixel glyphs the title would be 20 wide and start at column 239, so ink at 234
  // shows that slot 2 was used.
  ExpectTitle(0);
  EXPECT_EQ(CurrentFont, 1);
}

TEST_F(MacTitleBarTest, TitleWiderThanTheBarIsNeitherCutNorDropped) {
  // Twenty 6-pixel glyphs centred on column 129 of a bar that ends at 157.
  bar.Assign(100, 50, 160, 200, std::string(20, 'W'));
  bar.DrawBar(false, false, true);
  // The title is 120 wide and starts at 129 - 60 = 69, left of the window; its last glyph starts
  // at 183, beyond the right edge at 160.
  EXPECT_EQ(Pixel(69, kInkY), 0);
  EXPECT_EQ(Pixel(69 + 6 * 19, kInkY), 0);
  // The patch still begins 5 pixels before the text, so it also paints outside the window.
  EXPECT_TRUE(All(64, 52, 68, 66, 15));
}

// With no font for slot 2 the title is measured in the system font: "Hi" is 16 wide, so its
// patch spans 236..262 with the text at 241..256, and interrupts the stripes there.
struct FallbackCase {
  const char* Name;
  void (*Setup)();
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.Name; }

class MacTitleBarFallbackTest : public MacTitleBarTest,
                                public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(MacTitleBarFallbackTest, PatchFitsTheSystemFontTitle) {
  // Runs in the test body because the fixture's constructor loads both fonts and clears
  // UseSystemFont, which would undo an earlier setup.
  GetParam().Setup();
  bar.Assign(kX1, kY1, kX2, kY2, "Hi");
  bar.DrawBar(false, false, true);
  const int stripe = kY1 + 4;
  EXPECT_EQ(Pixel(235, stripe), 8);
  // Slot 2's font would make the title 12 wide and start the patch at 238, leaving stripes at 236
  // and 237. Columns 241 to 256 are not compared, since they hold the system font's real glyph
  // shapes.
  EXPECT_TRUE(All(236, stripe, 240, stripe, 15));
  EXPECT_TRUE(All(257, stripe, 262, stripe, 15));
  EXPECT_EQ(Pixel(263, stripe), 8);
}

INSTANTIATE_TEST_SUITE_P(Fonts, MacTitleBarFallbackTest,
                         ::testing::Values(FallbackCase{"SystemFontForced",
                                                        [] { UseSystemFont = true; }},
                                           FallbackCase{"SlotTwoEmpty",
                                                        [] {
                                                          // Slots count from 1 and the array from 0, so index
                                                          // 1 is slot 2.
                                                          FontSlots[1].reset();
                                                          FontCount = 1;
                                                        }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MacTitleBarTest, DrawingLeavesThePointerShownAsItFoundIt) {
  ResetMouse();
  // The pointer has to be visible beforehand, or the check at the end would not show that drawing
  // preserves it.
  ShowMouse();
  bar.Draw(true);
  bar.DrawBar(true, true, false);
  bar.DrawBoxes(true, true);
  EXPECT_TRUE(machine.mouse().Visible());
}

}  // namespace
