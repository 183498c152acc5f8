/*
 * Blits small icons of one byte per pixel and checks how bytes turn into colours, how the clip
 * cuts an icon, and what an empty size does. The check mark is compared with a character picture
 * of each state. Loops that blit repeatedly repaint the background first, because transparent
 * bytes leave the old pixels standing.
 */
#include "toolkit/looks/win95/Icons.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/toolkit/looks/win95/LookTest.h"

namespace {

using namespace bevel;

using IconsTest = LookTest;

TEST_F(IconsTest, ByteTenTakesTheCallersColourOtherBytesAreTheirOwnAndZeroIsTransparent) {
  // Row by row, three to a row: the 15 at index 3 is the first pixel of the second row, (30, 41).
  const std::array<uint8_t, 6> icon = {0, 10, 4, 15, 10, 0};
  BlitIcon(icon, 30, 40, 3, 2, 12);
  EXPECT_EQ(Pixel(30, 40), kUntouched);
  EXPECT_EQ(Pixel(31, 40), 12);
  EXPECT_EQ(Pixel(32, 40), 4);
  EXPECT_EQ(Pixel(30, 41), 15);
  EXPECT_EQ(Pixel(31, 41), 12);
  EXPECT_EQ(Pixel(32, 41), kUntouched);
  EXPECT_TRUE(AllOf(29, 39, 33, 39, kUntouched));
  EXPECT_TRUE(AllOf(29, 42, 33, 42, kUntouched));
}

// An icon of ink alone skips the pass for bytes of their own colour, so one such byte must show
// wherever it lies among the bytes tested together, in the icon's first and last eight.
TEST_F(IconsTest, AByteOfItsOwnColourShowsAnywhereInAnIconOfInk) {
  for (const std::size_t at : {0, 5, 7, 8, 9, 63, 64, 100, 123, 124, 127, 128, 131}) {
    // The values from 0x80 up have low four bits 0, 10 and 12. 0x80 must still draw colour 0
    // rather than be transparent, and 0x8A must draw colour 10 rather than the caller's ink.
    for (const uint8_t own : {4, 15, 0x80, 0x8A, 0x8C}) {
      SCOPED_TRACE(testing::Message() << "byte " << at << " = " << int{own});
      std::array<uint8_t, 12 * 11> icon = CloseIcon;
      icon[at] = own;
      // Clears the previous round's icon, whose changed byte could otherwise show through a
      // transparent one.
      SetFillStyle(1, kUntouched);
      Bar(30, 40, 41, 50);
      BlitIcon(icon, 30, 40, 12, 11, kBlue);
      for (std::size_t i = 0; i < icon.size(); ++i) {
        const uint8_t b = icon[i];
        const uint8_t expected = b == 0 ? kUntouched : b == kIconInk ? kBlue : b & 15;
        ASSERT_EQ(Pixel(30 + static_cast<int>(i % 12), 40 + static_cast<int>(i / 12)), expected)
            << "pixel " << i;
      }
    }
  }
}

// An icon that misses the clip is skipped whole: placed just beside each edge of the clip, and
// just over it, an icon inked to its edges shows exactly its pixels inside the clip.
TEST_F(IconsTest, AnIconJustBesideOrOverTheClipShowsWhatTheClipLets) {
  constexpr int kW = 4, kH = 3;
  std::array<uint8_t, kW * kH> icon;
  icon.fill(kIconInk);
  const Rect clip{100, 100, 150, 140};
  const int clipW = clip.X2 - clip.X1 + 1, clipH = clip.Y2 - clip.Y1 + 1;
  // Positions relative to the clip's corner. The clip is 51 wide, so x runs over -5, -4 and -3 on
  // the left, where only -3 leaves a column inside, and over 49, 50 and 51 on the right, where 51
  // is the first wholly outside.
  std::vector<std::pair<int, int>> places;
  for (const int d : {-1, 0, 1}) {
    places.push_back({-kW + d, 5});
    places.push_back({clipW - 1 + d, 5});
    places.push_back({5, -kH + d});
    places.push_back({5, clipH - 1 + d});
  }
  for (const auto& [x, y] : places) {
    SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
    // The clip is opened to the whole screen for the repaint, so that the pixels around the small
    // clip are known too.
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    SetFillStyle(1, kUntouched);
    Bar(0, 0, GetMaxX(), GetMaxY());
    SetClip(clip.X1, clip.Y1, clip.X2, clip.Y2, true);
    BlitIcon(icon, static_cast<int16_t>(x), static_cast<int16_t>(y), kW, kH, kBlue);
    // One pixel beyond the clip on each side, to catch ink that leaks over its edge.
    for (int py = clip.Y1 - 1; py <= clip.Y2 + 1; ++py) {
      for (int px = clip.X1 - 1; px <= clip.X2 + 1; ++px) {
        const int col = px - clip.X1 - x, row = py - clip.Y1 - y;
        const bool ink =
            ContainsPoint(px, py, clip) && col >= 0 && col < kW && row >= 0 && row < kH;
        ASSERT_EQ(Pixel(px, py), ink ? kBlue : kUntouched) << px << ", " << py;
      }
    }
  }
}

TEST_F(IconsTest, AnEmptyExtentDrawsNothing) {
  BlitIcon(CloseIcon, 10, 10, 0, 11, 0);
  BlitIcon(CloseIcon, 10, 10, 12, 0, 0);
  EXPECT_TRUE(AllOf(0, 0, 40, 40, kUntouched));
}

TEST_F(IconsTest, CheckMarkIsALightGreySquareWithTheBoxOrTheCross) {
  constexpr std::string_view kOff =
      "............."
      "##########..."
      "#........#..."
      "#........#..."
      "#........#..."
      "#........#..."
      "#........#..."
      "#........#..."
      "#........#..."
      "#........#..."
      "##########..."
      "............."
      ".............";
  constexpr std::string_view kOn =
      "............."
      "##########..."
      "##......##..."
      "#.#....#.#..."
      "#..#..#..#..."
      "#...##...#..."
      "#...##...#..."
      "#..#..#..#..."
      "#.#....#.#..."
      "##......##..."
      "##########..."
      "............."
      ".............";
  // Only the top-left corner matters: the far corner is given as 0, 0 and the square still comes
  // out 13 by 13.
  DrawCheckMark({100, 100, 0, 0}, false);
  DrawCheckMark({200, 100, 0, 0}, true);
  EXPECT_TRUE(Shows(100, 100, 13, kOff));
  EXPECT_TRUE(Shows(200, 100, 13, kOn));
  EXPECT_TRUE(AllOf(99, 113, 113, 113, kUntouched)) << "the square is 13 pixels high";
  EXPECT_TRUE(AllOf(113, 99, 113, 113, kUntouched)) << "the square is 13 pixels wide";
}

}  // namespace
