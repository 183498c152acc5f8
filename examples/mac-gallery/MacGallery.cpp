// Every drawing operation of the Mac look, and the ones it shares with the Win95 look, in each of
// their states on one labelled screen, until Alt+X.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/base/Colours.h"
#include "toolkit/base/Rect.h"
#include "toolkit/devices/Input.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/looks/mac/MacBoxImages.h"
#include "toolkit/looks/mac/MacLook.h"
#include "toolkit/looks/mac/MacTitleBar.h"
#include "toolkit/looks/win95/LookSetup.h"
#include "toolkit/looks/win95/TitleBar.h"
#include "toolkit/startup/StartUp.h"
#include "toolkit/text/Fonts.h"
#include "toolkit/text/Text.h"

using namespace bevel;

namespace {

constexpr uint8_t kDesktop = kCyan;
constexpr uint8_t kLabel = kWhite;
// DrawEnlarged turns each image pixel into a 4 x 4 block, and DrawBoxImages sizes its frames by
// the same factor.
constexpr int kZoom = 4;

bool IsAltX(const Event& e) { return e.HasKey && e.Extended && e.Key == keys::Alt('x'); }

// Leaves `colour` as the current drawing colour, so a caller that draws outlines after a label has
// to set its own colour again.
void Label(std::string_view text, int16_t x, int16_t y, uint8_t colour = kLabel) {
  SetColor(colour);
  DrawSystemText(text, x, y);
}

void OpenDesktop() {
  OpenGraphics();
  ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
  SetLookPalette();
  SetFillStyle(1, kDesktop);
  Bar(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2);
  SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
}

// The window is painted at once. The bar is returned so that a caller can paint it again in
// another state; callers that need only the plain window drop it.
MacTitleBar Window(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::string_view title,
                   bool active) {
  MacTitleBar bar;
  bar.Assign(x1, y1, x2, y2, title);
  bar.Draw(active);
  return bar;
}

// The four button states side by side in a window's body, each named below its button.
void DrawButtons(int16_t x, int16_t y) {
  struct State {
    std::string_view Caption, Name;
    bool Pressed, Focused;
  };
  constexpr State kStates[] = {{"OK", "plain", false, false},
                               {"OK", "focused", false, true},
                               {"OK", "pressed", true, false},
                               {"OK", "both", true, true}};
  for (const State& s : kStates) {
    DrawButtonFace(Rect{x, y, static_cast<int16_t>(x + 64), static_cast<int16_t>(y + 26)},
                   s.Caption, s.Pressed, s.Focused);
    // Centres the name under the 64-pixel button, counting 8 pixels a character: "plain" has 5, so
    // it starts at x + 32 - 20 = x + 12. The cast keeps the arithmetic signed.
    Label(s.Name, x + 32 - 4 * static_cast<int16_t>(s.Name.size()), y + 32, kBlack);
    x += 72;
  }
}

void DrawRoundedRects(int16_t x, int16_t y) {
  SetColor(kBlack);
  DrawRoundedRect(x, y, x + 10, y + 10);
  DrawRoundedRect(x + 24, y, x + 84, y + 20);
  DrawRoundedRect(x + 98, y, x + 258, y + 40);
  Label("DrawRoundedRect", x + 116, y + 16, kBlack);
}

// A stored image enlarged kZoom times, read back from its bit planes, so single pixels show.
void DrawEnlarged(std::span<const uint8_t> image, int16_t x, int16_t y) {
  // The image starts with two little-endian words, width less one and height less one, so bytes 13
  // and 0 mean a width of 14.
  const int width = (image[0] | image[1] << 8) + 1, height = (image[2] | image[3] << 8) + 1;
  // Each plane's row is padded to whole bytes: 14 pixels take 2 bytes, so the four planes of one
  // row take 8.
  const int planeBytes = (width + 7) / 8;
  for (int r = 0; r < height; ++r) {
    // Rows follow the 4 header bytes, each holding its four planes one after another. With 2 bytes
    // a plane, row 2 starts at byte 4 + 2 * 8 = 20.
    const uint8_t* row = image.data() + 4 + r * 4 * planeBytes;
    for (int k = 0; k < width; ++k) {
      uint8_t colour = 0;
      for (int p = 0; p < 4; ++p) {
        // The leftmost pixel is the top bit of its byte: pixel 9 is tested in byte 1 with mask
        // 0x40.
        const bool set = row[p * planeBytes + k / 8] & (0x80 >> (k % 8));
        // The first plane gives the highest bit of the colour, so plane bits 1, 0, 1, 1 make
        // colour 11.
        colour = static_cast<uint8_t>(colour << 1 | (set ? 1 : 0));
      }
      SetFillStyle(1, colour);
      // Bar includes both corners, hence the - 1: without it each block would spill into the next
      // column and row.
      Bar(x + k * kZoom, y + r * kZoom, x + k * kZoom + kZoom - 1, y + r * kZoom + kZoom - 1);
    }
  }
}

void DrawBoxImages(int16_t x, int16_t y) {
  struct Named {
    std::span<const uint8_t> Image;
    std::string_view Name;
  };
  const Named kImages[] = {{CloseBoxImage, "CloseBoxImage"},
                           {PressedBoxImage, "PressedBoxImage"},
                           {ZoomBoxImage, "ZoomBoxImage"}};
  for (const Named& n : kImages) {
    PutImage(x, y + 12, n.Image, 0);
    SetColor(kBlack);
    // The frame lies one pixel outside the enlargement and is sized for a 14 x 11 image: that
    // covers x + 22 to x + 77, and the frame's sides are at x + 21 and x + 78. An image of another
    // size needs other numbers here.
    Rectangle(x + 21, y + 11, x + 22 + 14 * kZoom, y + 12 + 11 * kZoom);
    DrawEnlarged(n.Image, x + 22, y + 12);
    Label(n.Name, x, y);
    x += 136;
  }
}

// Palette indices 0..15 as the look's palette leaves them, numbered.
void DrawPalette(int16_t x, int16_t y) {
  Label("SetLookPalette", x, y);
  for (int i = 0; i < 16; ++i) {
    const int16_t left = x + i * 24;
    SetFillStyle(1, static_cast<uint8_t>(i));
    Bar(left, y + 12, left + 21, y + 29);
    SetColor(kBlack);
    Rectangle(left, y + 12, left + 21, y + 29);
    // Two digits for each index, so 7 is shown as "07". The array has no terminating zero, which
    // is why the view below is given its length.
    const char digits[] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    Label(std::string_view(digits, 2), left + 3, y + 33);
  }
}

// A line of text in each font LoadLookFonts filled, and in the system font.
void DrawFonts(int16_t x, int16_t y) {
  Label("LoadLookFonts", x, y);
  SetColor(kBlack);
  SetFillStyle(1, 15);
  Bar(x, y + 12, x + 240, y + 66);
  Rectangle(x, y + 12, x + 240, y + 66);
  // The font choice is shared state. This flag is saved and put back at the end, while CurrentFont
  // is left at 1.
  const bool system = UseSystemFont;
  for (int16_t slot = 1; slot <= 2; ++slot) {
    CurrentFont = slot;
    MoveTo(x + 6, y + 14 + 16 * (slot - 1));
    DrawText(slot == 1 ? "Slot 1: Quick brown fox 0123" : "Slot 2: Quick brown fox 0123");
  }
  CurrentFont = 1;
  UseSystemFont = true;
  MoveTo(x + 6, y + 50);
  DrawText("System: Quick brown 0123");
  UseSystemFont = system;
}

// The rectangles LayoutTitleBar gives a plain view of these bounds, outlined.
void DrawLayout(int16_t x, int16_t y) {
  Label("LayoutTitleBar", x, y);
  const Rect bounds{x, static_cast<int16_t>(y + 12), static_cast<int16_t>(x + 140),
                    static_cast<int16_t>(y + 54)};
  Rect title, close;
  // The bounds go in and the two rectangles come back through `title` and `close`, which are empty
  // until this call.
  LayoutTitleBar(bounds, title, close);
  SetColor(kLabel);
  Rectangle(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2);
  SetColor(14);
  Rectangle(title.X1, title.Y1, title.X2, title.Y2);
  SetColor(kBlack);
  Rectangle(close.X1, close.Y1, close.X2, close.Y2);
  Label("title", title.X1 + 4, close.Y1 + 3, 14);
  // Five characters of 8 pixels take 40, so starting 44 to the left leaves a gap of 4 before the
  // close box.
  Label("close", close.X1 - 44, close.Y1 + 3, kBlack);
}

void DrawGallery() {
  // The pointer stays hidden until the whole gallery is painted, so that drawing does not run over
  // it or leave a stale background beneath it.
  HideMouse();
  Window(8, 8, 314, 130, "Active window", true);
  Label("DrawButtonFace", 18, 34, kBlack);
  DrawButtons(18, 50);
  Window(326, 8, 632, 130, "Inactive window", false);
  DrawRoundedRects(344, 50);
  // Window paints the bar in its normal state first, then DrawBar paints it again with a box
  // pressed: the first flag is for the close box, the second for the zoom box.
  Window(8, 142, 314, 206, "Close box pressed", true).DrawBar(true, false, true);
  Label("DrawBar(true, false, true)", 54, 180, kBlack);
  Window(326, 142, 632, 206, "Zoom box pressed", true).DrawBar(false, true, true);
  Label("DrawBar(false, true, true)", 372, 180, kBlack);
  DrawBoxImages(16, 222);
  DrawPalette(16, 296);
  DrawFonts(16, 354);
  DrawLayout(292, 354);
  Label("The Mac look. Alt+X ends.", 220, 456);
  ShowMouse();
}

}  // namespace

int ProgramMain() {
  StartUp();
  OpenDesktop();
  ResetMouse();
  ShowMouse();
  DrawGallery();

  InstallTick();
  Event e;
  do {
    GetEvent(e);
  } while (!IsAltX(e));
  RemoveTick();
  CloseGraphics();
  return 0;
}
