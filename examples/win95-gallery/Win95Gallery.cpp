// Every drawing operation of the Win95 look in each of its states, on one labelled screen, until
// Alt+X.

#include <cstdint>
#include <string_view>

#include "toolkit/base/Colours.h"
#include "toolkit/base/Rect.h"
#include "toolkit/devices/Input.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/looks/win95/Bevels.h"
#include "toolkit/looks/win95/ButtonFaces.h"
#include "toolkit/looks/win95/Icons.h"
#include "toolkit/looks/win95/TitleBar.h"
#include "toolkit/startup/StartUp.h"
#include "toolkit/text/Text.h"

using namespace bevel;

namespace {

constexpr uint8_t kDesktop = kCyan;

bool IsAltX(const Event& e) { return e.HasKey && e.Extended && e.Key == keys::Alt('x'); }

void OpenDesktop() {
  OpenGraphics();
  ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
  SetFillStyle(1, kDesktop);
  Bar(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2);
  ResetMouse();
  ShowMouse();
  SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
}

Rect At(int x1, int y1, int x2, int y2) {
  return Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
              static_cast<int16_t>(y2)};
}

void Label(std::string_view text, int x, int y) {
  SetColor(kBlack);
  MoveTo(x, y);
  DrawText(text);
}

// A window as the view layer draws one: frame, body and title bar, the sunken light-grey panel
// its controls sit on, and the title bar painted over as inactive unless it is the top window.
void Window(const Rect& bounds, std::string_view title, bool active) {
  DrawWindowFrame(bounds, title);
  DrawFilledEdge(At(bounds.X1 + 5, bounds.Y1 + 28, bounds.X2 - 5, bounds.Y2 - 5), false,
                 kLightGrey);
  if (!active) DrawTitleBar(bounds, title, false);
}

using Face = void (*)(int16_t, int16_t, int16_t, int16_t, uint8_t, std::string_view, bool, bool);

// The three faces in columns, one state a row; the last row has no hot key.
void ButtonsWindow() {
  Window({8, 8, 420, 230}, "Button faces", true);
  struct Column {
    std::string_view Name, Caption;
    Face Draw;
  };
  constexpr Column columns[] = {{"Bevel", "OK", DrawButtonFaceBevel},
                                {"Thin", "Cancel", DrawButtonFaceThin},
                                {"Embossed", "Help", DrawButtonFaceEmbossed}};
  struct Row {
    std::string_view Name;
    bool Pressed, Focused;
    uint8_t HotKey;
  };
  constexpr Row rows[] = {{"Raised", false, false, 1},
                          {"Raised, focused", false, true, 1},
                          {"Pressed", true, false, 1},
                          {"Pressed, focused", true, true, 1},
                          {"No hot key", false, false, 0}};
  for (int c = 0; c < 3; ++c) Label(columns[c].Name, 136 + 96 * c, 42);
  for (int r = 0; r < 5; ++r) {
    const int y = 64 + 32 * r;
    Label(rows[r].Name, 22, y + 5);
    for (int c = 0; c < 3; ++c) {
      const int x = 136 + 96 * c;
      columns[c].Draw(x, y, x + 80, y + 22, rows[r].HotKey, columns[c].Caption, rows[r].Pressed,
                      rows[r].Focused);
    }
  }
}

// Window states: inactive, close box pressed, a caption too wide to show.
void WindowsColumn() {
  Window({432, 8, 632, 120}, "Inactive", false);
  DrawCheckMark({446, 44, 0, 0}, true);
  Label("Marked", 464, 44);
  DrawCheckMark({446, 66, 0, 0}, false);
  Label("Not marked", 464, 66);
  DrawSunkenField({446, 88, 618, 106});
  Label("Sunken field", 452, 91);

  const Rect pressed{432, 128, 632, 190};
  Window(pressed, "Close box pressed", true);
  DrawCloseBox(pressed, true);
  Label("Pressed in, the cross", 444, 160);
  Label("stays where it was", 444, 172);

  Window({432, 198, 632, 260},
         "A caption as wide as its window is not drawn at all, so this title is left out", true);
  Label("Title too wide: left out", 444, 230);
}

// The primitives the faces and windows are built from, each labelled below.
void PrimitivesWindow() {
  Window({8, 270, 632, 472}, "Edges, bevels and icons", true);
  struct Sample {
    std::string_view Name, State;
    void (*Draw)(const Rect&);
  };
  constexpr Sample samples[] = {
      {"Edge", "raised", [](const Rect& r) { DrawEdge(r, true); }},
      {"Edge", "sunken", [](const Rect& r) { DrawEdge(r, false); }},
      {"Filled edge", "raised", [](const Rect& r) { DrawFilledEdge(r, true, kLightBlue); }},
      {"Thin bevel", "raised", [](const Rect& r) { DrawThinBevel(r, 1, kLightGrey, false); }},
      {"Thin bevel", "pressed", [](const Rect& r) { DrawThinBevel(r, 1, kLightGrey, true); }},
      {"Bevel frame", "raised", [](const Rect& r) { DrawBevelFrame(r, false); }},
      {"Bevel frame", "pressed", [](const Rect& r) { DrawBevelFrame(r, true); }},
      {"Sunken field", "", DrawSunkenField},
  };
  int x = 24;
  for (const Sample& sample : samples) {
    sample.Draw(At(x, 312, x + 56, 346));
    Label(sample.Name, x, 352);
    Label(sample.State, x, 365);
    x += 74;
  }

  // The icons, their ink in the colour passed.
  BlitIcon(CheckOffIcon, 30, 400, 12, 12, kBlack);
  BlitIcon(CheckOnIcon, 50, 400, 12, 12, kBlue);
  BlitIcon(CloseIcon, 70, 400, 12, 11, kRed);
  Label("Icons in black, blue, red", 24, 418);

  DrawWindowBody({250, 396, 390, 456});
  Label("Window body", 400, 420);
}

}  // namespace

int ProgramMain() {
  StartUp();
  OpenDesktop();
  ButtonsWindow();
  WindowsColumn();
  PrimitivesWindow();

  InstallTick();
  Event e;
  do {
    GetEvent(e);
  } while (!IsAltX(e));
  RemoveTick();
  CloseGraphics();
  return 0;
}
