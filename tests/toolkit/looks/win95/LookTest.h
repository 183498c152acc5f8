#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/ToolkitTest.h"
#include "toolkit/base/Colours.h"
#include "toolkit/base/Rect.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/FontData.h"
#include "toolkit/text/Fonts.h"

// Graphics open with the whole screen as the clip, as the Application leaves them, the screen
// painted in a colour the look never uses so that untouched pixels show, and the pointer shown:
// every test then checks that the drawing left it shown, each hide matched by a show.
class LookTest : public ToolkitTest {
 protected:
  static constexpr uint8_t kUntouched = 5;

  LookTest() {
    using namespace bevel;
    InitFonts();
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    SetFillStyle(1, kUntouched);
    Bar(0, 0, GetMaxX(), GetMaxY());
    ResetMouse();
    ShowMouse();
  }

  void TearDown() override {
    EXPECT_TRUE(machine.mouse().Visible()) << "a drawing left the pointer hidden";
  }

  // Whether no pixel of the inclusive rectangle has `colour`.
  ::testing::AssertionResult NoneOf(int x1, int y1, int x2, int y2, uint8_t colour) const {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (Pixel(x, y) == colour)
          return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int{colour};
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Whether the block of `width` columns at (x, y) shows `picture`, one character per pixel:
  // '#' black, '.' light grey, 'W' white, 'D' dark grey, 'B' blue, 'C' cyan.
  ::testing::AssertionResult Shows(int x, int y, int width, std::string_view picture) const {
    for (int i = 0; i < static_cast<int>(picture.size()); ++i) {
      const uint8_t want = ColourOf(picture[i]);
      const int px = x + i % width, py = y + i / width;
      if (Pixel(px, py) != want)
        return ::testing::AssertionFailure()
               << "(" << px << ", " << py << ") is " << int{Pixel(px, py)} << ", not " << int{want};
    }
    return ::testing::AssertionSuccess();
  }

  // A font whose every glyph is a block of ink on rows 0..9, as wide as its advance `width(c)`
  // (up to the cell's 13 columns), so a caption's ink starts exactly at its top-left and the rows
  // below it hold nothing but an underline.
  static std::unique_ptr<bevel::FontData> BlockFont(const std::function<uint8_t(uint8_t)>& width) {
    auto font = std::make_unique<bevel::FontData>();
    for (int c = bevel::FontData::kFirstChar; c <= bevel::FontData::kLastChar; ++c) {
      bevel::FontData::Glyph& g = (*font)[static_cast<uint8_t>(c)];
      g.Cell.fill(0);
      g.Width = width(static_cast<uint8_t>(c));
      for (int r = 0; r < 10; ++r) {
        for (int k = 0; k < g.Width && k < bevel::FontData::kCellSize; ++k)
          g.Cell[r * bevel::FontData::kCellSize + k] = 1;
      }
    }
    return font;
  }

  static uint8_t ColourOf(char c) {
    using namespace bevel;
    switch (c) {
      case '#':
        return kBlack;
      case 'W':
        return kWhite;
      case 'D':
        return kDarkGrey;
      case 'B':
        return kBlue;
      case 'C':
        return kCyan;
      default:
        return kLightGrey;
    }
  }

  // Makes `font` the only one loaded and selects it, as a successful first LoadFont does.
  static void UseFont(std::unique_ptr<bevel::FontData> font) {
    using namespace bevel;
    InitFonts();
    FontSlots[0] = std::move(font);
    FontCount = 1;
    CurrentFont = 1;
    UseSystemFont = false;
  }
};
