/*
 * Draws through the toolkit's screen calls and reads the outcome back from the machine's VGA.
 * Drawing coordinates are relative to the clip, while Pixel, Screen and Find use absolute screen
 * positions, so a clip away from the corner shows up as an offset between the two. Graphics must
 * be open before the clip is set, which the fixture's constructor takes care of.
 */
#include "toolkit/devices/Screen.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/pc/Vga.h"
#include "tests/support/ToolkitTest.h"

namespace {

using namespace bevel;

// Graphics open and the clip set to the whole screen, as the Application leaves them.
class ScreenTest : public ToolkitTest {
 protected:
  ScreenTest() {
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
  }

  uint8_t Pixel(int x, int y) const { return machine.vga().Pixel(x, y); }

  // Copies the pixels, so a snapshot keeps its content while later drawing changes the screen.
  std::vector<uint8_t> Screen() const {
    const uint8_t* p = machine.vga().Pixels();
    return {p, p + pc::Vga::kWidth * pc::Vga::kHeight};
  }

  // The bounding box and number of pixels of `colour`.
  struct Found {
    // Starts as an inverted box, so the first match sets all four sides; an absent colour leaves
    // X2 and Y2 at -1 and Count at 0.
    int X1 = pc::Vga::kWidth, Y1 = pc::Vga::kHeight, X2 = -1, Y2 = -1, Count = 0;
  };
  Found Find(uint8_t colour) const {
    Found f;
    for (int y = 0; y < pc::Vga::kHeight; ++y) {
      for (int x = 0; x < pc::Vga::kWidth; ++x) {
        if (Pixel(x, y) != colour) continue;
        f = {std::min(f.X1, x), std::min(f.Y1, y), std::max(f.X2, x), std::max(f.Y2, y),
             f.Count + 1};
      }
    }
    return f;
  }
};

TEST_F(ScreenTest, OpensTheWholeScreenWithTheDefaultPalette) {
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  struct Colour {
    int Index;
    std::array<uint8_t, 3> Rgb;
  };
  const Colour colours[] = {{0, {0, 0, 0}},     {1, {0, 0, 42}},   {3, {0, 42, 42}},
                            {7, {42, 42, 42}},  {8, {21, 21, 21}}, {9, {21, 21, 63}},
                            {14, {63, 63, 21}}, {15, {63, 63, 63}}};
  for (const auto& c : colours)
    EXPECT_EQ(machine.vga().Dac(pc::Vga::Route(c.Index)), c.Rgb) << "index " << c.Index;
}

TEST_F(ScreenTest, SetClipClampsToTheScreen) {
  // A smaller clip goes first, so the second call has to move the viewport back.
  SetClip(100, 50, 200, 150, true);
  SetClip(-5, -5, 10000, 10000, true);
  EXPECT_EQ(ClipRect.X1, 0);
  EXPECT_EQ(ClipRect.Y1, 0);
  EXPECT_EQ(ClipRect.X2, 639);
  EXPECT_EQ(ClipRect.Y2, 479);
  // The viewport followed: its origin is back at the screen's corner and nothing is cut.
  PutPixel(0, 0, 14);
  PutPixel(639, 479, 14);
  EXPECT_EQ(Pixel(0, 0), 14);
  EXPECT_EQ(Pixel(639, 479), 14);
}

TEST_F(ScreenTest, DrawingIsRelativeToTheClipAndCutAtIt) {
  // Moves the pen off the origin, so the zeros below come from SetClip.
  MoveTo(5, 7);
  SetClip(100, 50, 200, 150, true);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);

  SetColor(15);
  Line(0, 0, 10, 0);
  const auto line = Find(15);
  EXPECT_EQ(line.X1, 100);
  EXPECT_EQ(line.Y1, 50);
  EXPECT_EQ(line.X2, 110);
  EXPECT_EQ(line.Y2, 50);
  EXPECT_EQ(line.Count, 11);

  SetFillStyle(1, 14);
  // Clip edges are inclusive: columns 100 to 200 and rows 50 to 150 remain, 101 each way.
  Bar(0, 0, 500, 500);
  const auto bar = Find(14);
  EXPECT_EQ(bar.X1, 100);
  EXPECT_EQ(bar.Y1, 50);
  EXPECT_EQ(bar.X2, 200);
  EXPECT_EQ(bar.Y2, 150);
  EXPECT_EQ(bar.Count, 101 * 101);
}

TEST_F(ScreenTest, XorRectangleTwiceRestoresTheScreen) {
  SetFillStyle(1, 3);
  Bar(0, 0, 30, 479);
  const auto before = Screen();

  SetWriteMode(kXorMode);
  SetColor(9);
  Rectangle(10, 10, 60, 40);
  // The outline crosses the bar and the black beside it: 3 ^ 9 is 10 at column 20, and 0 ^ 9 is 9
  // at column 45.
  EXPECT_EQ(Pixel(20, 10), 3 ^ 9);
  EXPECT_EQ(Pixel(45, 40), 9);
  Rectangle(10, 10, 60, 40);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(CurrentWriteMode, 1);
  SetWriteMode(kCopyMode);
  EXPECT_EQ(CurrentWriteMode, 0);
}

TEST_F(ScreenTest, BarAndPutPixelCopyInXorMode) {
  SetFillStyle(1, 3);
  Bar(0, 0, 20, 20);
  SetWriteMode(kXorMode);
  SetFillStyle(1, 5);
  Bar(0, 0, 10, 10);
  PutPixel(15, 15, 12);
  // Combined with the 3 beneath, these would read 3 ^ 5 = 6 and 3 ^ 12 = 15 instead.
  EXPECT_EQ(Pixel(5, 5), 5);
  EXPECT_EQ(Pixel(15, 15), 12);
}

TEST_F(ScreenTest, PutImageCopiesAtTheClipOrigin) {
  SetFillStyle(1, 9);
  Bar(0, 0, 7, 4);
  PutPixel(2, 1, 0);
  PutPixel(7, 4, 14);
  std::vector<uint8_t> image(machine.graphics().ImageSize(0, 0, 7, 4));
  machine.graphics().GetImage(0, 0, 7, 4, image);

  // The source stays on screen for the comparison; the copy lands clear of it, at (300 + 10, 200 +
  // 20).
  SetClip(300, 200, 639, 479, true);
  PutImage(10, 20, image, 0);
  for (int y = 0; y <= 4; ++y)
    for (int x = 0; x <= 7; ++x) EXPECT_EQ(Pixel(310 + x, 220 + y), Pixel(x, y)) << x << "," << y;
}

TEST_F(ScreenTest, SetDacColorWritesTheRoutedRegister) {
  struct Case {
    uint8_t Index;
    std::array<uint8_t, 3> Rgb;
    int Register;
  };
  const Case cases[] = {{9, {54, 54, 63}, 57}, {3, {0, 32, 32}, 3}, {15, {1, 2, 3}, 63}};
  for (const auto& c : cases) {
    // Read before the write: index 9 goes to register 57, so register 9 must keep its old colour.
    // Index 3 routes to register 3 itself, where this check would contradict the one above it.
    const auto sameNumber = machine.vga().Dac(c.Index);
    SetDacColor(c.Index, c.Rgb[0], c.Rgb[1], c.Rgb[2]);
    EXPECT_EQ(machine.vga().Dac(c.Register), c.Rgb) << "index " << int{c.Index};
    if (c.Register != c.Index) {
      EXPECT_EQ(machine.vga().Dac(c.Index), sameNumber) << "index " << int{c.Index};
    }
  }
}

}  // namespace
