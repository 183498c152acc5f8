/*
 * Checks where a 640 x 480 screen is placed in a window and how points are mapped between the two.
 * A transform is built from the output size in pixels and the window size in points. Screen()
 * gives the place of the picture in output pixels, ToScreen() takes a window point to a screen
 * pixel, and ToWindow() goes the other way. The mapping tests reuse sizes from the layout table,
 * so the offsets behind their points can be looked up there.
 */
#include "platform/hosts/common/ViewTransform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace hosts {
namespace {

using Point = ViewTransform::Point;

using Area = ViewTransform::Area;

// Screen is in output pixels, not points: 1280 x 960 pixels in a 640 x 480 window give a Screen
// 1280 wide. The table fills the fields by position, so their order matters.
struct Layout {
  int OutputW, OutputH, WindowW, WindowH;
  Area Screen;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Layout.
void PrintTo(const Layout& l, std::ostream* os) {
  *os << l.OutputW << "x" << l.OutputH << " pixels in " << l.WindowW << "x" << l.WindowH
      << " points";
}

class ViewTransformLayout : public ::testing::TestWithParam<Layout> {};

// The smaller side ratio decides, rounded down once it is 1 or more: 1920 / 640 = 3 and 1080 / 480
// = 2.25 give 2, so (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60 are left as bars. Below 1 it
// stays a fraction: 500 x 300 gives 0.625.
TEST_P(ViewTransformLayout, ScalesByTheLargestWholeFactorOrDownAndCentres) {
  const Layout& l = GetParam();
  EXPECT_EQ(ViewTransform(l.OutputW, l.OutputH, l.WindowW, l.WindowH).Screen(), l.Screen);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ViewTransformLayout,
                         ::testing::Values(Layout{640, 480, 640, 480, {0, 0, 640, 480}},
                                           Layout{1280, 960, 1280, 960, {0, 0, 1280, 960}},
                                           // wider than tall: bars left and right
                                           Layout{1920, 1080, 1920, 1080, {320, 60, 1280, 960}},
                                           // just short of the next factor
                                           Layout{1919, 1439, 1919, 1439, {319, 239, 1280, 960}},
                                           // high DPI: output pixels twice the points
                                           Layout{1280, 960, 640, 480, {0, 0, 1280, 960}},
                                           Layout{2000, 1000, 1000, 500, {360, 20, 1280, 960}},
                                           // smaller than the screen: scaled down, never cropped
                                           Layout{320, 240, 320, 240, {0, 0, 320, 240}},
                                           Layout{500, 300, 500, 300, {50, 0, 400, 300}},
                                           Layout{639, 480, 639, 480, {0, 0, 639, 479}},
                                           // no output at all, as while minimised
                                           Layout{0, 0, 640, 480, {0, 0, 1, 1}}),
                         [](const auto& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores. The window size is needed in them because 1280 x 960
                           // pixels occur with two window sizes.
                           const Layout& l = info.param;
                           return std::to_string(l.OutputW) + "x" + std::to_string(l.OutputH) +
                                  "PixelsIn" + std::to_string(l.WindowW) + "x" +
                                  std::to_string(l.WindowH) + "Points";
                         });

TEST(ViewTransformTest, MapsWindowPointsToScreenPixels) {
  const ViewTransform view(1920, 1080, 1920, 1080);  // scale 2, offset (320, 60)
  EXPECT_EQ(view.ToScreen(320, 60), (Point{0, 0}));
  EXPECT_EQ(view.ToScreen(321, 61), (Point{0, 0}));
  EXPECT_EQ(view.ToScreen(322, 62), (Point{1, 1}));
  // (1599 - 320) / 2 is 639.5, rounded down to 639, the last column.
  EXPECT_EQ(view.ToScreen(1599, 1019), (Point{639, 479}));
}

TEST(ViewTransformTest, HighDpiMapsPointsThroughThePixelRatio) {
  const ViewTransform view(2000, 1000, 1000, 500);  // scale 2, offset (360, 20) in pixels
  EXPECT_EQ(view.ToScreen(180, 10), (Point{0, 0}));
  EXPECT_EQ(view.ToScreen(181, 11), (Point{1, 1}));
  // 819 points are 1638 pixels, and (1638 - 360) / 2 = 639.
  EXPECT_EQ(view.ToScreen(819, 489), (Point{639, 479}));
}

TEST(ViewTransformTest, ClampsPointsInTheBarsAndOutsideTheWindow) {
  const ViewTransform view(1920, 1080, 1920, 1080);
  EXPECT_EQ(view.ToScreen(0, 0), (Point{0, 0}));            // top-left bar corner
  // Each axis is clamped alone: x is left of the picture and becomes 0, while y is still (500 -
  // 60) / 2 = 220.
  EXPECT_EQ(view.ToScreen(319, 500), (Point{0, 220}));      // left bar
  EXPECT_EQ(view.ToScreen(1700, 1070), (Point{639, 479}));  // right and bottom bars
  EXPECT_EQ(view.ToScreen(-50, -7), (Point{0, 0}));         // captured motion left of the window
  EXPECT_EQ(view.ToScreen(5000, 4000), (Point{639, 479}));
}

TEST(ViewTransformTest, WindowPointOfAPixelMapsBackToIt) {
  // These four views have a factor of 1 or more. Scaled down, several screen pixels share one
  // window point, and the way back could not give each of them.
  for (const ViewTransform& view :
       {ViewTransform(640, 480, 640, 480), ViewTransform(1920, 1080, 1920, 1080),
        ViewTransform(2000, 1000, 1000, 500), ViewTransform(1280, 960, 640, 480)}) {
    for (const Point s : {Point{0, 0}, Point{1, 1}, Point{317, 201}, Point{639, 479}}) {
      const Point w = view.ToWindow(s.X, s.Y);
      EXPECT_EQ(view.ToScreen(w.X, w.Y), s)
          << "screen " << view.Screen().Width << " wide, at " << s.X << "," << s.Y;
    }
  }
}

TEST(ViewTransformTest, ScaledDownEveryScreenPixelIsReachable) {
  const ViewTransform view(500, 300, 500, 300);  // 400 x 300 at (50, 0)
  EXPECT_EQ(view.ToScreen(50, 0), (Point{0, 0}));
  EXPECT_EQ(view.ToScreen(51, 1), (Point{1, 1}));
  // The picture ends at x 449, and 399 / 0.625 = 638.4 gives 638; the next line gets 639 by
  // clamping a point beyond the picture.
  EXPECT_EQ(view.ToScreen(449, 299), (Point{638, 478}));
  EXPECT_EQ(view.ToScreen(460, 320), (Point{639, 479}));
}

// A renderer that reports no output pixels must not turn points into infinities.
TEST(ViewTransformTest, NoOutputMapsPointsOneToOne) {
  const ViewTransform view(0, 0, 640, 480);
  // The picture is a single pixel at the origin, so this point lies right of and below it and
  // clamps to the last screen pixel.
  EXPECT_EQ(view.ToScreen(300, 200), (Point{639, 479}));
  EXPECT_EQ(view.ToWindow(0, 0), (Point{0, 0}));
}

TEST(ViewTransformTest, WindowPointOfAPixelLiesOverTheScreen) {
  const ViewTransform view(1920, 1080, 1920, 1080);
  // The answer is the middle of the 2 x 2 block of a screen pixel, 320 + 0.5 * 2 = 321, not its
  // corner, which leaves room for rounding on the way back.
  EXPECT_EQ(view.ToWindow(0, 0), (Point{321, 61}));
  EXPECT_EQ(view.ToWindow(639, 479), (Point{1599, 1019}));
}

}  // namespace
}  // namespace hosts
