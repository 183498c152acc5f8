/*
 * Drives the graphics calls against an in-memory 640 x 480 screen and judges them by the pixels
 * they leave there. A test sets colour, style, write mode or viewport, draws, and compares the lit
 * or changed pixels, as a set of points, with a set built by simple loops or with a slower
 * reference drawing. State carries over from call to call within one test, so tests clear the
 * screen or set the viewport again before a new case. Tests of the touched area first empty the
 * record with TakeChanged, then draw, then take it again, because it gathers everything since it
 * was last taken.
 */
#include "platform/pc/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/PcTest.h"

namespace {

using Point = std::pair<int, int>;
using Points = std::set<Point>;
using Screen = std::vector<uint8_t>;

constexpr int kW = pc::Vga::kWidth, kH = pc::Vga::kHeight;

Screen Snapshot(const pc::Vga& vga) { return Screen(vga.Pixels(), vga.Pixels() + kW * kH); }

// Screen pixels that differ between two snapshots.
Points Changed(const Screen& before, const Screen& after) {
  // The screen is stored row by row, one byte per pixel, so index 645 is x = 645 % 640 = 5 and y =
  // 645 / 640 = 1. Both snapshots must hold kW * kH bytes.
  Points out;
  for (int i = 0; i < kW * kH; ++i)
    if (before[i] != after[i]) out.insert({i % kW, i / kW});
  return out;
}

// Compares with an all-black screen, so a pixel drawn in colour 0 does not count as lit. Points
// are in screen coordinates whatever the viewport.
Points Lit(const pc::Vga& vga) { return Changed(Screen(kW * kH, 0), Snapshot(vga)); }

// Both ends are included: Span(0, 0, 3, 0) has four points. If an end lies before its start the
// set is empty.
Points Span(int x1, int y1, int x2, int y2) {
  Points out;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) out.insert({x, y});
  return out;
}

// The outline of a normalised rectangle, each pixel once.
Points Outline(int x1, int y1, int x2, int y2) {
  // The four edges share their corners, and the set keeps one of each. The corners must be given
  // in order, since Span returns nothing for a reversed range.
  Points out = Span(x1, y1, x2, y1);
  for (Point p : Span(x1, y2, x2, y2)) out.insert(p);
  for (Point p : Span(x1, y1, x1, y2)) out.insert(p);
  for (Point p : Span(x2, y1, x2, y2)) out.insert(p);
  return out;
}

// Fixture that opens graphics mode before each test. The helpers work on the same screen the tests
// draw on, and leave colour, style, write mode and viewport as they are.
class GraphicsTest : public PcTest {
 protected:
  void SetUp() override {
    int16_t driver = 0, mode = 0;
    g.InitGraph(driver, mode, "");
    // Opening the mode touches the screen too; taking that record here leaves only the test's own
    // drawing to be reported.
    vga.TakeChanged();
  }

  // Lights the line on a black screen and returns its pixels.
  Points LineAlone(int x1, int y1, int x2, int y2) {
    // Clears the bytes directly instead of calling InitGraph, which would reset the line style and
    // viewport the caller has set. The line's coordinates are relative to that viewport, while the
    // result is in screen coordinates.
    std::fill_n(vga.Pixels(), kW * kH, 0);
    g.Line(x1, y1, x2, y2);
    return Lit(vga);
  }

  // A background of every colour, so copy and XOR results differ from pixel to pixel.
  void Stripes() {
    // The colour is (x + y) % 16, so neighbours differ and (17, 0) holds 1. A pixel that already
    // has the drawn colour does not show up in Changed.
    for (int i = 0; i < kW * kH; ++i)
      vga.Pixels()[i] = static_cast<uint8_t>((i % kW + i / kW) % 16);
  }

  // Both references point into the machine inherited from PcTest, which is constructed before
  // these members are bound.
  pc::Graphics& g = machine.graphics();
  pc::Vga& vga = machine.vga();
};

// Puts each setting in an unusual state first, so that a value InitGraph fails to reset shows in
// the checks after the second call.
TEST_F(GraphicsTest, InitGraphChoosesVgaAndResetsTheState) {
  g.SetColor(3);
  g.SetFillStyle(1, 4);
  g.SetLineStyle(4, 0x0F0F, 1);
  g.SetWriteMode(1);
  g.SetViewPort(10, 10, 20, 20, true);
  g.MoveTo(7, 7);
  g.PutPixel(0, 0, 9);

  int16_t driver = 0, mode = 0;
  g.InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::Graphics::kVgaDriver);
  EXPECT_EQ(mode, pc::Graphics::kVgaHiMode);
  EXPECT_TRUE(g.Active());
  EXPECT_TRUE(Lit(vga).empty());
  EXPECT_EQ(g.GetColor(), 15);
  EXPECT_EQ(g.GetX(), 0);
  EXPECT_EQ(g.GetY(), 0);
  EXPECT_EQ(g.GetMaxX(), 639);
  EXPECT_EQ(g.GetMaxY(), 479);

  // Solid copy lines in colour 15 anywhere on the screen; solid bars in colour 15.
  g.Line(0, 0, 3, 0);
  // Goes over the first two pixels again: with the XOR mode set above still in force they would
  // return to black and only x = 2 and 3 would stay lit.
  g.Line(0, 0, 1, 0);
  EXPECT_EQ(Lit(vga), Span(0, 0, 3, 0));
  // The old viewport, 10..20 on both axes, would clip this bar away, and the old fill style would
  // paint it in colour 4.
  g.Bar(600, 470, 639, 479);
  EXPECT_EQ(vga.Pixel(639, 479), 15);
}

TEST_F(GraphicsTest, ClosedGraphicsDrawNothing) {
  std::vector<uint8_t> image(pc::Graphics::ImageSize(0, 0, 3, 3), 0xFF);  // white 4 x 4
  // The size fields hold width - 1 and height - 1, low byte first, so 3 and 0 mean four pixels.
  // The remaining 0xFF bytes set all four colour planes, giving colour 15.
  image[0] = image[2] = 3;
  image[1] = image[3] = 0;
  const std::vector<std::function<void(pc::Graphics&)>> draws = {
      [](pc::Graphics& gr) { gr.PutPixel(0, 0, 15); },
      [](pc::Graphics& gr) { gr.PutPixel(5, 5, 15); },
      [](pc::Graphics& gr) { gr.Line(0, 0, 639, 479); },
      [](pc::Graphics& gr) { gr.Line(0, 10, 639, 10); },
      [](pc::Graphics& gr) { gr.Rectangle(1, 1, 50, 50); },
      [](pc::Graphics& gr) { gr.Bar(0, 0, 639, 479); },
      [&](pc::Graphics& gr) { gr.PutImage(0, 0, image, 0); },
      [](pc::Graphics& gr) {
        // Setting a valid viewport must not bring drawing back while graphics is closed.
        gr.SetViewPort(0, 0, 639, 479, true);
        gr.Bar(0, 0, 639, 479);
      },
  };
  g.CloseGraph();
  EXPECT_FALSE(g.Active());
  EXPECT_EQ(vga.TakeChanged(), (pc::Box{0, 0, 639, 479}));  // a host then shows black

  headless::HeadlessHost otherHost;
  pc::Machine fresh(otherHost);  // never opened
  // Runs the same calls on a machine that was closed after use and on one where InitGraph was
  // never called, as the two reach the inactive state by different routes.
  for (pc::Machine* m : {&machine, &fresh}) {
    for (const auto& draw : draws) draw(m->graphics());
    EXPECT_TRUE(Lit(m->vga()).empty());
  }
}

TEST_F(GraphicsTest, ViewPortMovesTheOriginAndClips) {
  g.MoveTo(5, 6);
  // An accepted viewport also moves the current position to its own origin, which is why (5, 6)
  // reads back as (0, 0).
  g.SetViewPort(100, 50, 200, 150, true);
  EXPECT_EQ(g.GetX(), 0);
  EXPECT_EQ(g.GetY(), 0);

  g.MoveTo(7, 8);
  g.Line(0, 0, 10, 0);
  EXPECT_EQ(Lit(vga), Span(100, 50, 110, 50));
  EXPECT_EQ(g.GetX(), 7);  // lines leave the current position alone
  EXPECT_EQ(g.GetY(), 8);

  g.Bar(0, 0, 500, 500);
  EXPECT_EQ(Lit(vga), Span(100, 50, 200, 150));

  // With the origin at (100, 50) these land on (99, 50) and (100, 151), each one pixel outside the
  // clip, while (100, 100) lands on (200, 150), the last pixel inside.
  g.PutPixel(-1, 0, 4);
  g.PutPixel(0, 101, 4);
  g.PutPixel(100, 100, 4);
  EXPECT_EQ(Lit(vga), Span(100, 50, 200, 150));
  EXPECT_EQ(vga.Pixel(200, 150), 4);
  EXPECT_EQ(g.GetPixel(100, 100), 4);
  // Reading is not bound by the clip, only by the screen: (-100, -50) is screen pixel (0, 0),
  // while (-101, 0) and (540, 0) fall on columns -1 and 640 and read as 0.
  vga.Pixels()[0] = 9;
  EXPECT_EQ(g.GetPixel(-100, -50), 9);
  EXPECT_EQ(g.GetPixel(-101, 0), 0);  // off the screen
  EXPECT_EQ(g.GetPixel(540, 0), 0);
}

TEST_F(GraphicsTest, RefusedViewPortKeepsThePreviousOne) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // Each case breaks one rule: a corner outside the screen or corners in the wrong order. In the
  // last, x2 - x1 does not fit in an int, so a check based on the width could be fooled.
  const Case refused[] = {
      {-1, 0, 10, 10},
      {0, -1, 10, 10},
      {0, 0, 640, 10},
      {0, 0, 10, 480},
      {10, 0, 9, 10},
      {0, 10, 10, 9},
      {INT_MIN, 0, INT_MAX, 479},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2);
    // Set again in each round so that one case cannot affect the next. The position is moved off
    // the origin because an accepted viewport would reset it to (0, 0).
    g.SetViewPort(20, 30, 40, 50, true);
    g.MoveTo(3, 4);
    g.SetViewPort(c.x1, c.y1, c.x2, c.y2, true);
    EXPECT_EQ(g.GetX(), 3);
    EXPECT_EQ(g.GetY(), 4);
    std::fill_n(vga.Pixels(), kW * kH, 0);
    g.Bar(0, 0, 639, 479);
    EXPECT_EQ(Lit(vga), Span(20, 30, 40, 50));
  }
}

TEST_F(GraphicsTest, ViewPortWithoutClipCutsOnlyAtTheScreen) {
  g.SetViewPort(100, 100, 200, 200, false);
  // The origin still applies without clipping: 100 - 50 = 50 and 100 - 60 = 40, outside the
  // viewport but on the screen.
  g.PutPixel(-50, -60, 15);
  EXPECT_EQ(Lit(vga), (Points{{50, 40}}));
  g.Bar(-1000, -1000, 1000, 1000);
  EXPECT_EQ(Lit(vga).size(), size_t{kW * kH});
}

TEST_F(GraphicsTest, XorFiguresDrawnTwiceRestoreTheScreen) {
  Stripes();
  const Screen before = Snapshot(vga);
  g.SetWriteMode(1);
  g.SetColor(9);
  // Covers solid lines and patterned ones. Each figure is drawn as a pair, so the screen is back
  // at its starting state for the next one and a single snapshot serves them all.
  for (int style : {0, 4}) {
    g.SetLineStyle(style, 0xAAAA, 0);
    g.Rectangle(10, 20, 300, 200);
    EXPECT_NE(Snapshot(vga), before);
    g.Rectangle(10, 20, 300, 200);
    EXPECT_EQ(Snapshot(vga), before);
    g.Line(5, 400, 620, 7);
    EXPECT_NE(Snapshot(vga), before);
    g.Line(5, 400, 620, 7);
    EXPECT_EQ(Snapshot(vga), before);
  }
}

TEST_F(GraphicsTest, XorRectangleFlipsEachOutlinePixelOnce) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {10, 10, 20, 15},  // ordinary
      {20, 15, 10, 10},  // swapped corners
      {10, 10, 10, 15},  // one column
      {10, 10, 20, 10},  // one row
      {10, 10, 11, 11},  // two by two: corners only
      {10, 10, 20, 11},  // two rows, no side edges
      {10, 10, 10, 10},  // one pixel
      {-5, -5, 5, 5},    // corners off the screen
  };
  g.SetWriteMode(1);
  g.SetColor(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2);
    // On black, a pixel flipped twice returns to 0 and drops out of Lit, so a corner drawn by both
    // of its edges shows as a gap in the outline.
    std::fill_n(vga.Pixels(), kW * kH, 0);
    g.Rectangle(c.x1, c.y1, c.x2, c.y2);
    Points expected;
    // The outline needs ordered corners, so swapped ones are sorted first. Dropping negative
    // coordinates is enough here because no case reaches past the right or bottom edge.
    for (Point p : Outline(std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2),
                           std::max(c.y1, c.y2)))
      if (p.first >= 0 && p.second >= 0) expected.insert(p);
    EXPECT_EQ(Lit(vga), expected);
    for (Point p : expected) EXPECT_EQ(vga.Pixel(p.first, p.second), 5);  // 5, not 5 ^ 5
  }
}

TEST_F(GraphicsTest, BarAndPutPixelCopyInXorMode) {
  Stripes();
  g.SetWriteMode(1);
  g.SetFillStyle(1, 6);
  // Drawn twice on purpose: under XOR the second bar would bring the stripes back, while a copy
  // leaves colour 6. The pixel below is tested in the same way.
  g.Bar(10, 10, 20, 20);
  g.Bar(10, 10, 20, 20);
  g.PutPixel(30, 30, 2);
  g.PutPixel(30, 30, 2);
  for (Point p : Span(10, 10, 20, 20)) EXPECT_EQ(vga.Pixel(p.first, p.second), 6);
  EXPECT_EQ(vga.Pixel(30, 30), 2);
}

TEST_F(GraphicsTest, ColoursAreMaskedToFourBits) {
  g.SetColor(0x1F);
  EXPECT_EQ(g.GetColor(), 15);
  // Only the low four bits count: 0x23 becomes 3, and 0xF4 below becomes 4.
  g.SetFillStyle(7, 0x23);  // any pattern fills solid
  g.Bar(0, 0, 1, 0);
  g.PutPixel(2, 0, 0xF4);
  EXPECT_EQ(vga.Pixel(0, 0), 3);
  EXPECT_EQ(vga.Pixel(1, 0), 3);
  EXPECT_EQ(vga.Pixel(2, 0), 4);
}

TEST_F(GraphicsTest, UserPatternStartsAtTheFirstPoint) {
  // 0xAAAA has bits 15, 13, 11 and so on set, which lights the first pixel and then every second
  // one, counted from the line's first point and not from its left end.
  g.SetLineStyle(4, 0xAAAA, 1);
  g.Line(10, 5, 30, 5);
  g.Line(31, 8, 10, 8);  // reversed: the pattern starts at x = 31
  g.Line(41, 0, 41, 32);
  Points expected;
  for (int i = 0; i <= 20; i += 2) {
    expected.insert({10 + i, 5});
    expected.insert({31 - i, 8});
  }
  // This line has 33 pixels, so it also passes the point where the 16-bit pattern starts over.
  for (int i = 0; i <= 32; i += 2) expected.insert({41, i});
  EXPECT_EQ(Lit(vga), expected);

  // Bits run from 15 down and repeat every 16 pixels.
  std::fill_n(vga.Pixels(), kW * kH, 0);
  // Bits 15, 14 and 0 are set, which lights steps 0, 1 and 15, then 16, 17 and 31, then 32 and 33.
  g.SetLineStyle(4, 0xC001, 0);
  g.Line(0, 0, 33, 0);
  EXPECT_EQ(Lit(vga),
            (Points{{0, 0}, {1, 0}, {15, 0}, {16, 0}, {17, 0}, {31, 0}, {32, 0}, {33, 0}}));

  // Any other style draws solid.
  std::fill_n(vga.Pixels(), kW * kH, 0);
  g.SetLineStyle(1, 0xAAAA, 3);
  g.Line(0, 0, 9, 0);
  EXPECT_EQ(Lit(vga), Span(0, 0, 9, 0));
}

TEST_F(GraphicsTest, RectanglePatternRestartsAtEachEdge) {
  // Edges here are at most 15 pixels long, so the pattern never repeats within one. The points
  // expected below show that the horizontal edges start at the left corner and the side edges one
  // row below the top, which keeps the corners from being drawn twice.
  g.SetLineStyle(4, 0x8000, 0);  // only the first pixel of each edge
  g.Rectangle(10, 10, 24, 22);
  EXPECT_EQ(Lit(vga), (Points{{10, 10}, {10, 22}, {10, 11}, {24, 11}}));
}

// The pixels of a line are the same whichever way it is drawn, include both ends, and advance
// one step along the major axis per pixel, staying within half a pixel of the true line.
TEST_F(GraphicsTest, LinesAreSymmetricInclusiveAndExact) {
  const std::pair<Point, Point> lines[] = {
      {{100, 100}, {150, 120}}, {{100, 100}, {120, 150}}, {{100, 100}, {80, 150}},
      {{100, 100}, {50, 120}},  {{100, 100}, {50, 80}},   {{100, 100}, {80, 50}},
      {{100, 100}, {120, 50}},  {{100, 100}, {150, 80}},  {{100, 100}, {104, 102}},
      {{100, 100}, {102, 106}}, {{100, 100}, {130, 130}}, {{100, 100}, {130, 70}},
      {{100, 100}, {100, 100}}, {{100, 100}, {100, 90}},  {{0, 0}, {639, 479}},
  };
  for (const auto& [a, b] : lines) {
    SCOPED_TRACE(testing::Message()
                 << a.first << "," << a.second << " - " << b.first << "," << b.second);
    const Points forward = LineAlone(a.first, a.second, b.first, b.second);
    // Matters where the true line runs midway between two pixels. From (100, 100) to (104, 102), x
    // = 101 gives y = 100.5; either row passes the half-pixel check below, but both directions
    // must choose the same one.
    EXPECT_EQ(LineAlone(b.first, b.second, a.first, a.second), forward);
    EXPECT_TRUE(forward.count(a) && forward.count(b));
    const int dx = b.first - a.first, dy = b.second - a.second;
    const int n = std::max(std::abs(dx), std::abs(dy));
    ASSERT_EQ(forward.size(), size_t(n + 1));
    const bool flat = std::abs(dx) >= std::abs(dy);
    std::set<int> majors;
    for (auto [x, y] : forward) {
      majors.insert(flat ? x : y);
      // A line of one point has no direction, and the divisions below would divide by zero.
      if (n == 0) continue;
      const double t = flat ? double(x - a.first) / dx : double(y - a.second) / dy;
      const double minor = flat ? a.second + t * dy : a.first + t * dx;
      EXPECT_LE(std::abs((flat ? y : x) - minor), 0.5);
    }
    // As many different major coordinates as pixels means that no column of a flat line, or row of
    // a steep one, is lit twice.
    EXPECT_EQ(majors.size(), forward.size());
  }
}

// Clipping cuts a line without moving its pixels or the phase of its pattern.
TEST_F(GraphicsTest, ClippedLinesKeepTheirPixelsAndPattern) {
  const std::pair<Point, Point> lines[] = {
      {{0, 100}, {639, 100}}, {{639, 100}, {0, 100}}, {{0, 0}, {639, 479}},
      {{639, 3}, {2, 470}},   {{300, 0}, {340, 479}}, {{310, 479}, {290, 0}},
  };
  // A block in the middle, a strip two columns wide and a single row, so lines are cut at both
  // ends, down to very few pixels, or miss the view altogether.
  const pc::Box views[] = {{201, 97, 433, 305}, {317, 0, 318, 479}, {0, 240, 639, 240}};
  for (uint16_t pattern : {0xFFFF, 0xAAAA, 0xF0C4}) {
    g.SetLineStyle(4, pattern, 0);
    for (const auto& [a, b] : lines) {
      // Back to the full screen, since the view of the previous line is still set and would clip
      // the reference.
      g.SetViewPort(0, 0, 639, 479, true);
      const Points whole = LineAlone(a.first, a.second, b.first, b.second);
      for (const pc::Box& v : views) {
        SCOPED_TRACE(testing::Message()
                     << pattern << " " << a.first << "," << a.second << " - " << b.first << ","
                     << b.second << " in " << v.X1 << "," << v.Y1);
        g.SetViewPort(v.X1, v.Y1, v.X2, v.Y2, true);
        // Subtracting the view's origin puts the line on the same screen pixels as before. For the
        // line from (639, 100) to (0, 100) with 0xF0C4, x = 433 is step 206, which is step 14 of
        // the pattern, bit 1, and dark; a pattern restarted at the clip would light it.
        const Points clipped =
            LineAlone(a.first - v.X1, a.second - v.Y1, b.first - v.X1, b.second - v.Y1);
        Points expected;
        for (Point p : whole)
          if (p.first >= v.X1 && p.first <= v.X2 && p.second >= v.Y1 && p.second <= v.Y2)
            expected.insert(p);
        EXPECT_EQ(clipped, expected);
      }
    }
  }
}

// Lines far beyond the screen still light exactly their pixels on it.
TEST_F(GraphicsTest, FarLinesCrossTheScreenExactly) {
  Points diagonal, antiDiagonal;
  for (int i = 0; i < kH; ++i) {
    diagonal.insert({i, i});
    antiDiagonal.insert({639 - i, i});
  }
  EXPECT_EQ(LineAlone(-1000000, -1000000, 1000000, 1000000), diagonal);
  // The ends are 2^32 - 2 apart, more than a 32-bit int holds, so the clipping arithmetic needs a
  // wider type.
  EXPECT_EQ(LineAlone(INT_MAX, INT_MAX, INT_MIN + 1, INT_MIN + 1), diagonal);
  EXPECT_EQ(LineAlone(639 + 1000000, -1000000, 639 - 1000000, 1000000), antiDiagonal);
  EXPECT_EQ(LineAlone(INT_MIN, 7, INT_MAX, 7), Span(0, 7, 639, 7));
  EXPECT_EQ(LineAlone(9, INT_MAX, 9, INT_MIN), Span(9, 0, 9, 479));
  EXPECT_TRUE(LineAlone(INT_MIN, INT_MIN, INT_MAX, INT_MIN).empty());
}

// Every operation with coordinates far outside the screen stays inside its memory and reports
// only screen pixels.
TEST_F(GraphicsTest, FarCoordinatesNeverLeaveTheScreen) {
  const int far[] = {-30000, 30000, -1000000, 1000000, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1};
  std::vector<uint8_t> image(pc::Graphics::ImageSize(0, 0, 15, 15), 0);
  // Fills in the size fields, so that the later PutImage calls get a valid 16 x 16 image rather
  // than zeroed bytes.
  g.GetImage(0, 0, 15, 15, image);
  // Large enough for one pixel, 4 + 4 bytes, as asked for when a equals b, but far too small for
  // nearly all other pairs, which GetImage has to refuse without writing.
  std::vector<uint8_t> small(64);
  const std::vector<uint8_t> bitRows(8, 0xFF), inkCell(13 * 13, 1);
  for (bool clip : {true, false}) {
    // The origin at (1, 1) makes adding it to INT_MAX overflow an int, which an origin of (0, 0)
    // would hide.
    g.SetViewPort(1, 1, 638, 478, clip);
    for (int a : far) {
      for (int b : far) {
        // INT_MAX and INT_MIN + 1 are odd, the other values even, so the calls run in both XOR and
        // copy mode.
        g.SetWriteMode(a & 1);
        g.Line(a, b, b, a);
        g.Line(a, 5, b, 5);
        g.Line(5, a, 5, b);
        g.Rectangle(a, b, b, 200);
        g.Rectangle(a, 4, b, 4);
        g.Bar(a, b, 6, 6);
        g.PutPixel(a, b, 15);
        g.PutBitRows(a, b, bitRows, 15);
        g.PutInkCell(a, b, inkCell, 13, 13, 13, 15);
        g.PutImage(a, b, image, 1);
        g.GetImage(a, b, b, a, small);
        EXPECT_EQ(g.GetPixel(a, b), 0);
        const pc::Box touched = vga.TakeChanged();
        if (!touched.Empty()) {
          EXPECT_GE(touched.X1, 0);
          EXPECT_GE(touched.Y1, 0);
          EXPECT_LE(touched.X2, 639);
          EXPECT_LE(touched.Y2, 479);
        }
      }
    }
  }
  // What lies next to the screen memory is intact.
  EXPECT_EQ(vga.Argb(), pc::Vga().Argb());
  EXPECT_EQ(g.GetColor(), 15);
}

TEST_F(GraphicsTest, TouchedBoxCoversWhatChanged) {
  const std::vector<std::function<void(pc::Graphics&)>> draws = {
      [](pc::Graphics& gr) { gr.Line(5, 300, 600, 9); },
      [](pc::Graphics& gr) { gr.Line(600, 9, 300, 470); },
      [](pc::Graphics& gr) { gr.Line(-20, 40, 700, 40); },
      [](pc::Graphics& gr) { gr.Line(40, -20, 40, 700); },
      [](pc::Graphics& gr) { gr.Rectangle(30, 40, 50, 60); },
      [](pc::Graphics& gr) { gr.Bar(620, 470, 700, 500); },
      [](pc::Graphics& gr) { gr.PutPixel(633, 0, 1); },
      [](pc::Graphics& gr) {
        std::vector<uint8_t> image(pc::Graphics::ImageSize(0, 0, 20, 9));
        gr.GetImage(0, 0, 20, 9, image);
        gr.PutImage(630, 475, image, 4);
      },
  };
  // Slightly smaller than the screen, so several of the figures are cut by the clip and not by the
  // screen edge.
  g.SetViewPort(3, 2, 636, 477, true);
  for (size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(i);
    Stripes();
    vga.TakeChanged();
    const Screen before = Snapshot(vga);
    draws[i](g);
    const pc::Box touched = vga.TakeChanged();
    const Points changed = Changed(before, Snapshot(vga));
    // With nothing changed the loop below would pass without checking a single point. The box may
    // be larger than the change, but must not leave out a changed pixel.
    ASSERT_FALSE(changed.empty());
    for (auto [x, y] : changed)
      EXPECT_TRUE(x >= touched.X1 && x <= touched.X2 && y >= touched.Y1 && y <= touched.Y2);
  }
}

// PutInkCell gives exactly the pixels of one PutPixel per non-zero byte, inside the box it
// touches: every width it blends, at unaligned starts and against the screen's right edge where
// sixteen bytes no longer fit, cells shorter than sixteen bytes or whose last row ends fewer than
// sixteen bytes before their end, more columns than it draws, colours past four bits, and blocks
// on every edge of a viewport's clip, cut by it or wholly outside it.
TEST_F(GraphicsTest, InkCellsDrawWhatPutPixelDraws) {
  struct Case {
    int Stride, Columns, Rows, X, Y;
    uint8_t Colour;
    bool Clip;  // in a viewport at (100, 50) that clips at 100..300 x 50..250
  };
  std::vector<Case> cases = {
      {3, 3, 3, 10, 10, 9, false},       {5, 2, 2, 10, 10, 9, false},
      {13, 13, 13, 100, 50, 9, false},   {13, 7, 13, 627, 467, 9, false},
      {20, 20, 4, 200, 30, 0x1A, false}, {13, 13, 13, -4, -6, 9, false},
      {13, 13, 13, 630, 470, 9, false},  {16, 16, 16, 624, 464, 0xFF, false}};
  const uint8_t colours[] = {0, 5, 9, 15, 0xF3};
  for (int columns = 1; columns <= 17; ++columns) {
    // 624 is the last start at which sixteen bytes fit in a row of 640, so the values around it
    // and kW - columns test both sides of that limit.
    for (int x : {0, 1, 7, 301, 623, 624, 625, kW - columns}) {
      const uint8_t colour = colours[(columns + x) % 5];
      cases.push_back({std::max(13, columns), columns, 13, x, 467, colour, false});
      // Rows packed without a gap and only five of them: up to three columns, the whole cell is at
      // most 15 bytes long.
      cases.push_back({columns, columns, 5, x, 100, colour, false});
    }
  }
  // The clip covers 0..200 in viewport coordinates. At x = -15 all 13 columns lie outside although
  // sixteen would reach column 0; y = -12 leaves one row inside, y = 188 just fits and 201 is
  // wholly outside.
  for (int x : {-16, -15, -5, -1, 0, 1, 185, 186, 195, 200, 201})
    for (int y : {-13, -12, -3, 0, 1, 187, 188, 195, 200, 201})
      cases.push_back({13, 13, 13, x, y, 12, true});
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << c.Columns << " of " << c.Stride << " x " << c.Rows << " at "
                                    << c.X << ", " << c.Y << (c.Clip ? " clipped" : ""));
    if (c.Clip) {
      g.SetViewPort(100, 50, 300, 250, true);
    } else {
      g.SetViewPort(0, 0, kW - 1, kH - 1, true);
    }
    std::vector<uint8_t> cell(static_cast<size_t>(c.Stride) * c.Rows);
    // Mixes zero bytes with values from 1 to 251, which never wrap to 0. The first four are 0, 2,
    // 3, 0; only being non-zero should matter, not the value.
    for (size_t i = 0; i < cell.size(); ++i) cell[i] = (i * 7 + i / 5) % 3 == 0 ? 0 : i % 251 + 1;
    Stripes();
    for (int r = 0; r < c.Rows; ++r)
      for (int k = 0; k < std::min(c.Columns, pc::Graphics::kMaxInkColumns); ++k)
        if (cell[r * c.Stride + k] != 0) g.PutPixel(c.X + k, c.Y + r, c.Colour);
    const Screen expected = Snapshot(vga);
    Stripes();
    const Screen before = Snapshot(vga);
    // The reference drawing was recorded as well. Without this call the box would cover its pixels
    // even if PutInkCell reported nothing.
    vga.TakeChanged();
    g.PutInkCell(c.X, c.Y, cell, c.Stride, c.Columns, c.Rows, c.Colour);
    EXPECT_EQ(Changed(expected, Snapshot(vga)), Points{});
    const pc::Box touched = vga.TakeChanged();
    for (auto [x, y] : Changed(before, Snapshot(vga)))
      EXPECT_TRUE(x >= touched.X1 && x <= touched.X2 && y >= touched.Y1 && y <= touched.Y2);
  }
}

// PutBitRows gives exactly the pixels of one PutPixel per set bit, bit 0 leftmost, inside the box
// it touches: any number of rows, every bit pattern, against the screen's edges, colours past
// four bits, and on every edge of a viewport's clip.
TEST_F(GraphicsTest, BitRowsDrawWhatPutPixelDraws) {
  struct Case {
    int Rows, X, Y;
    bool Clip;  // in a viewport at (100, 50) that clips at 100..300 x 50..250
  };
  std::vector<Case> cases;
  // Column 632 is the last where eight pixels fit, and kH - rows the last row where the block
  // fits; the neighbouring values cut it by one. Zero rows must draw nothing.
  for (int rows : {0, 1, 8, 9})
    for (int x : {0, 1, 300, 631, 632, 633, -1, -7})
      for (int y : {0, 300, kH - rows, kH - rows + 1}) cases.push_back({rows, x, y, false});
  for (int x : {-8, -7, -1, 0, 193, 200, 201})
    for (int y : {-8, -7, 0, 193, 200, 201}) cases.push_back({8, x, y, true});
  // Runs on through all cases. As 37 is odd, 256 successive values give each byte pattern once,
  // starting with 0x81, which has only the leftmost and rightmost pixels set.
  int n = 0;
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.Rows << " rows at " << c.X << ", " << c.Y << (c.Clip ? " clipped" : ""));
    if (c.Clip) {
      g.SetViewPort(100, 50, 300, 250, true);
    } else {
      g.SetViewPort(0, 0, kW - 1, kH - 1, true);
    }
    std::vector<uint8_t> bits(static_cast<size_t>(c.Rows));
    for (uint8_t& b : bits) b = static_cast<uint8_t>(n++ * 37 + 0x81);
    // The high bits are set to show that they are masked off, while the low four take a different
    // colour as n moves on.
    const uint8_t colour = static_cast<uint8_t>(0xF0 + n % 16);
    Stripes();
    for (int r = 0; r < c.Rows; ++r)
      for (int k = 0; k < 8; ++k)
        if ((bits[r] >> k) & 1) g.PutPixel(c.X + k, c.Y + r, colour);
    const Screen expected = Snapshot(vga);
    Stripes();
    const Screen before = Snapshot(vga);
    vga.TakeChanged();
    g.PutBitRows(c.X, c.Y, bits, colour);
    EXPECT_EQ(Changed(expected, Snapshot(vga)), Points{});
    const pc::Box touched = vga.TakeChanged();
    for (auto [x, y] : Changed(before, Snapshot(vga)))
      EXPECT_TRUE(x >= touched.X1 && x <= touched.X2 && y >= touched.Y1 && y <= touched.Y2);
  }
}

// A 3 x 2 image: colours 0xA, 0x5, 0xF over 0x1, 0x8, 0x0.
TEST_F(GraphicsTest, StoredImageLayout) {
  const uint8_t colours[2][3] = {{0xA, 0x5, 0xF}, {0x1, 0x8, 0x0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) g.PutPixel(10 + x, 20 + y, colours[y][x]);
  // Each plane byte takes one bit from each pixel, leftmost pixel in bit 7. In row 0, bit 3 of
  // 0xA, 0x5, 0xF is 1, 0, 1, giving 0xA0, and bit 2 is 0, 1, 1, giving 0x60.
  const std::vector<uint8_t> expected = {
      2,    0,    1,    0,     // width - 1, height - 1
      0xA0, 0x60, 0xA0, 0x60,  // row 0: planes of bits 3, 2, 1, 0
      0x40, 0x00, 0x00, 0x80,  // row 1
  };
  ASSERT_EQ(pc::Graphics::ImageSize(12, 21, 10, 20), expected.size());
  // Two bytes more than needed, filled with a marker, to show that GetImage stops at the end of
  // the image.
  std::vector<uint8_t> image(expected.size() + 2, 0xEE);
  g.GetImage(12, 21, 10, 20, image);  // swapped corners
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 12), expected);
  EXPECT_EQ(image[12], 0xEE);

  // One byte short: the buffer must stay wholly unchanged, with not even the size fields written.
  std::vector<uint8_t> tooSmall(expected.size() - 1, 0xEE);
  g.GetImage(10, 20, 12, 21, tooSmall);
  EXPECT_EQ(tooSmall, std::vector<uint8_t>(expected.size() - 1, 0xEE));

  // Nine pixels need two bytes per plane, as each plane's row is rounded up to whole bytes.
  EXPECT_EQ(pc::Graphics::ImageSize(0, 0, 8, 0), 4u + 4 * 2);
  EXPECT_EQ(pc::Graphics::ImageSize(0, 0, 639, 479), 4u + 480 * 4 * 80);
}

TEST_F(GraphicsTest, ImageRoundTripAndModes) {
  Stripes();
  std::vector<uint8_t> image(pc::Graphics::ImageSize(0, 0, 18, 6));
  g.GetImage(100, 100, 118, 106, image);
  g.SetViewPort(300, 200, 400, 300, true);
  g.PutImage(0, 0, image, 0);
  for (int y = 0; y <= 6; ++y)
    for (int x = 0; x <= 18; ++x)
      ASSERT_EQ(vga.Pixel(300 + x, 200 + y), vga.Pixel(100 + x, 100 + y));

  struct Case {
    int mode;
    uint8_t expected;  // the image's colour 0b1010 over the screen's 0b0110
  };
  // On 1010 over 0110, mode 0 copies, 1 is XOR (1100), 2 is OR (1110), 3 is AND (0010), and 4
  // copies the image inverted (0101).
  const Case cases[] = {{0, 0xA}, {1, 0xC}, {2, 0xE}, {3, 0x2}, {4, 0x5}};
  g.SetViewPort(0, 0, 639, 479, true);
  std::vector<uint8_t> pixel(pc::Graphics::ImageSize(0, 0, 0, 0));
  g.PutPixel(0, 0, 0xA);
  g.GetImage(0, 0, 0, 0, pixel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    g.PutPixel(5, 5, 0x6);
    g.PutImage(5, 5, pixel, c.mode);
    EXPECT_EQ(vga.Pixel(5, 5), c.expected);
  }
  // Copy draws colour 0 too.
  g.PutPixel(0, 0, 0);
  // The target still holds 5 from the last case above, so reading 0 afterwards proves that the
  // pixel was written.
  g.GetImage(0, 0, 0, 0, pixel);
  g.PutImage(5, 5, pixel, 0);
  EXPECT_EQ(vga.Pixel(5, 5), 0);
}

TEST_F(GraphicsTest, ImagesAreClippedAndOffScreenPixelsReadZero) {
  g.SetFillStyle(1, 7);
  g.Bar(0, 0, 639, 479);
  std::vector<uint8_t> image(pc::Graphics::ImageSize(-2, -1, 1, 0));
  // The part has four columns and two rows. In its second row only the last two pixels are colour
  // 7, binary 0111, so the plane of bit 3 is 0 and the other three are 0011 0000, or 0x30.
  g.GetImage(-2, -1, 1, 0, image);
  // Row -1 is off the screen; on row 0 only columns 0 and 1 (colour 7) are on it.
  EXPECT_EQ(image, (std::vector<uint8_t>{3, 0, 1, 0, 0, 0, 0, 0, 0, 0x30, 0x30, 0x30}));

  std::fill_n(vga.Pixels(), kW * kH, 0);
  std::vector<uint8_t> grey(pc::Graphics::ImageSize(0, 0, 9, 9));
  g.Bar(0, 0, 9, 9);
  g.GetImage(0, 0, 9, 9, grey);
  std::fill_n(vga.Pixels(), kW * kH, 0);
  g.SetViewPort(20, 20, 24, 23, true);
  // The image would cover x 17..26 and y 22..31 on the screen; the clip leaves x 20..24 and y
  // 22..23, so columns are cut on both sides and rows at the bottom.
  g.PutImage(-3, 2, grey, 0);
  EXPECT_EQ(Lit(vga), Span(20, 22, 24, 23));
}

TEST_F(GraphicsTest, TruncatedImageDrawsNothing) {
  g.SetFillStyle(1, 12);
  g.Bar(0, 0, 9, 9);
  std::vector<uint8_t> image(pc::Graphics::ImageSize(0, 0, 9, 9));
  g.GetImage(0, 0, 9, 9, image);
  std::fill_n(vga.Pixels(), kW * kH, 0);
  // No data at all, a cut size field, size fields with no pixels, and one byte short of the full
  // 84.
  for (size_t size : {size_t{0}, size_t{3}, size_t{4}, image.size() - 1}) {
    g.PutImage(50, 50, std::span<const uint8_t>(image.data(), size), 0);
    EXPECT_TRUE(Lit(vga).empty()) << size;
  }
  // The same data at full length does draw, so the refusals above were due to the length alone.
  g.PutImage(50, 50, image, 0);
  EXPECT_EQ(Lit(vga), Span(50, 50, 59, 59));
}

}  // namespace
