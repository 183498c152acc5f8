#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ToolkitTest.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Fonts.h"

// Graphics open on a cyan screen clipped to the whole of it, and two test fonts loaded as the
// look's start-up leaves them: every glyph of slot 1 is 4 pixels wide, every glyph of slot 2 is 6
// wide, and each glyph's only ink is its top-left pixel. So a caption's position and colour show
// without depending on the shapes of any real font, and a caption drawn in the wrong slot lands
// elsewhere.
class MacDrawingTest : public ToolkitTest {
 protected:
  static constexpr uint8_t kBackground = 3;
  static constexpr int kSlot1Width = 4;
  static constexpr int kSlot2Width = 6;

  MacDrawingTest() {
    using namespace bevel;
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    SetFillStyle(1, kBackground);
    Bar(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2);
    FontSlots[0] = DotFont(kSlot1Width);
    FontSlots[1] = DotFont(kSlot2Width);
    FontCount = 2;
    CurrentFont = 1;
    UseSystemFont = false;
  }
  ~MacDrawingTest() override { bevel::InitFonts(); }

  static std::unique_ptr<bevel::FontData> DotFont(int width) {
    auto font = std::make_unique<bevel::FontData>();
    for (auto& glyph : font->Glyphs) {
      glyph.Cell[0] = 1;
      glyph.Width = static_cast<uint8_t>(width);
    }
    return font;
  }

  uint8_t Pixel(int x, int y) const { return machine.vga().Pixel(x, y); }

  // The screen's rectangle of `width` x `height` pixels at (x, y), a row string per pixel row and
  // a hexadecimal palette index per pixel.
  std::vector<std::string> Capture(int x, int y, int width, int height) const {
    std::vector<std::string> rows;
    for (int r = 0; r < height; ++r) {
      std::string row;
      for (int k = 0; k < width; ++k) row += "0123456789ABCDEF"[Pixel(x + k, y + r)];
      rows.push_back(row);
    }
    return rows;
  }

  // Whether every pixel of the inclusive rectangle has `colour`.
  bool All(int x1, int y1, int x2, int y2, uint8_t colour) const {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (Pixel(x, y) != colour) return false;
      }
    }
    return true;
  }
};
