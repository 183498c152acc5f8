// Region repaints against the plain order of drawing: the desktop, then every window bottom to
// top, all under the clip of the whole area. Built once for each look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ToolkitTest.h"
#include "tests/toolkit/text/TestFont.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/CheckBoxGroup.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/controls/InputLine.h"
#include "toolkit/controls/Label.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/View.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Fonts.h"
#ifdef BEVEL_LOOK_MAC
#include "toolkit/looks/mac/MacWindow.h"
#endif

namespace {

using namespace bevel;

// A program's window whose Draw is its own and leaves most of its bounds to what lies beneath:
// an outline, a diagonal and XOR rows over what is there, so that drawing it twice at a pixel
// or before what it lies on shows.
class SketchWindow : public Window {
 public:
  using Window::Window;
  void Draw() override {
    HiddenPointer hidden;
    const auto [x1, y1, x2, y2] = Bounds;
    SetColor(12);
    Rectangle(x1, y1, x2, y2);
    Line(x1, y1, x2, y2);
    const int16_t savedMode = CurrentWriteMode;
    SetWriteMode(kXorMode);
    SetColor(9);
    for (int y = y1 + 2; y < y2; y += 3)
      Line(x1 + 2, static_cast<int16_t>(y), x2 - 2, static_cast<int16_t>(y));
    SetWriteMode(savedMode);
    for (int16_t i = 1; i <= ControlCount; ++i) ControlAt(i).Draw();
  }
};

int16_t Coord(int value) { return static_cast<int16_t>(value); }

// The look's button: the Mac build's has neither underline nor face style.
std::unique_ptr<View> NewButton(uint8_t style) {
  const Rect bounds{10, 30, 80, 50};
#ifdef BEVEL_LOOK_MAC
  (void)style;
  return std::make_unique<Button>(bounds, cmClose, "Close", HotKey{});
#else
  return std::make_unique<Button>(bounds, cmClose, "Close", HotKey{}, 1, style);
#endif
}

class RepaintTest : public ToolkitTest {
 protected:
  std::mt19937 random;
  std::unique_ptr<Application> app;
  std::ostringstream stack;  // what was built, for the failure message

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

  std::unique_ptr<Window> NewWindow(const Rect& bounds) {
    switch (Uniform(0, 3)) {
      case 0:
        stack << "sketch ";
        return std::make_unique<SketchWindow>(bounds, 0, "Sketch");
#ifdef BEVEL_LOOK_MAC
      case 1:
      case 2:
        stack << "mac ";
        return std::make_unique<MacWindow>(bounds, 0, "Mac window");
#endif
      default:
        stack << "window ";
        return std::make_unique<Window>(bounds, 0, "Window");
    }
  }

  // A stack of up to 12 windows of random kinds, sizes and places, some partly or wholly off the
  // screen, some holding a button of any face and an input line, and the larger of those a label
  // and a check-box group as well, at places of their own; drawn once, its top window active. A
  // repaint draws a window only within its bounds, so each is large enough for its frame, caption
  // and controls to lie inside them.
  void BuildStack() {
    app = std::make_unique<Application>();
    const int count = Uniform(0, 12);
    for (int i = 0; i < count; ++i) {
      const int x = Uniform(-200, 620), y = Uniform(-150, 460);
      const Rect bounds{Coord(x), Coord(y), Coord(x + Uniform(120, 420)),
                        Coord(y + Uniform(40, 320))};
      stack << "(" << bounds.X1 << ", " << bounds.Y1 << ", " << bounds.X2 << ", " << bounds.Y2
            << ") ";
      std::unique_ptr<Window> w = NewWindow(bounds);
      if (bounds.X2 - bounds.X1 >= 180 && bounds.Y2 - bounds.Y1 >= 100 && Uniform(0, 1) == 1) {
        w->Insert(NewButton(static_cast<uint8_t>(Uniform(Button::kBevel, Button::kThin))));
        w->Insert(
            std::make_unique<InputLine>(Rect{10, 60, 160, 80}, 7, "Some text", PrintableChars, 40));
        if (bounds.X2 - bounds.X1 >= 220 && bounds.Y2 - bounds.Y1 >= 140) {
          const int16_t x = Coord(Uniform(5, 60)), y = Coord(Uniform(84, 100));
          w->Insert(std::make_unique<Label>(Rect{x, y, x, y}, "Label", nullptr, HotKey{}, 2));
          auto group = std::make_unique<CheckBoxGroup>(Rect{100, 84, 200, 120});
          group->AddItem(Coord(Uniform(0, 10)), 0, "One", HotKey{}, 1, true);
          group->AddItem(Coord(Uniform(0, 10)), 16, "Two", HotKey{}, 0, false);
          w->Insert(std::move(group));
        }
      }
      app->Insert(std::move(w));
    }
    if (app->Count > 0) app->Top().Select();
    app->DrawAll();
  }

  // Two fonts of different widths in the first two slots, so that text drawn in the wrong one
  // shows: the Mac button leaves its caption font, the second, in force for what follows.
  static void LoadTwoFonts() {
    const auto font = MakeTestFont();
    LoadFont(WriteFontFile("narrow.pgx", *font));
    for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c)
      (*font)[static_cast<uint8_t>(c)].Width += 2;
    LoadFont(WriteFontFile("wide.pgx", *font));
    CurrentFont = 1;
  }

  // Every pixel set apart, so that one the repaint leaves alone shows as noise.
  void Scramble(uint32_t seed) {
    std::mt19937 noise(seed);
    uint8_t* p = machine.vga().Pixels();
    for (int i = 0; i < pc::Vga::kWidth * pc::Vga::kHeight; ++i)
      p[i] = static_cast<uint8_t>(noise() & 15);
  }

  std::vector<uint8_t> Screen() const {
    const uint8_t* p = machine.vga().Pixels();
    return {p, p + pc::Vga::kWidth * pc::Vga::kHeight};
  }

  // The plain order of drawing, for the area as RedrawRegion clamps it.
  void PaintInOrder(const Rect& r) {
    if (r.X2 == 0) return;
    const Rect area{std::max<int16_t>(r.X1, 0), std::max<int16_t>(r.Y1, 0),
                    std::min(r.X2, GetMaxX()), std::min(r.Y2, GetMaxY())};
    if (area.X2 < area.X1 || area.Y2 < area.Y1) return;
    HideMouse();
    SetClip(area.X1, area.Y1, area.X2, area.Y2, true);
    app->DrawDesktop();
    RepaintingRegion = true;
    for (int16_t i = 1; i <= app->Count; ++i) {
      app->At(i).ShiftOrigin(area.X1, area.Y1);
      app->At(i).Draw();
      app->At(i).RestoreOrigin();
    }
    RepaintingRegion = false;
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    ShowMouse();
  }
};

// Each look's build names its own suite.
#ifdef BEVEL_LOOK_MAC
using MacRepaintTest = RepaintTest;
#define BEVEL_REPAINT_SUITE MacRepaintTest
#else
using Win95RepaintTest = RepaintTest;
#define BEVEL_REPAINT_SUITE Win95RepaintTest
#endif

TEST_F(BEVEL_REPAINT_SUITE, ShowsWhatDrawingEveryWindowInOrderShows) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    StartUp();
    random.seed(seed);
    stack.str("");
    BuildStack();
    // One area in eight the whole screen; the others anywhere, often partly off the screen.
    Rect area = ScreenRect;
    if (Uniform(0, 7) != 0) {
      const int x = Uniform(-100, 639), y = Uniform(-100, 479);
      area = Rect{Coord(x), Coord(y), Coord(x + Uniform(0, 500)), Coord(y + Uniform(0, 400))};
    }
    SCOPED_TRACE(::testing::Message()
                 << "area (" << area.X1 << ", " << area.Y1 << ", " << area.X2 << ", " << area.Y2
                 << "), stack from the bottom: " << stack.str());
    std::vector<Rect> bounds;
    for (int16_t i = 1; i <= app->Count; ++i) bounds.push_back(app->At(i).Bounds);

    Scramble(seed);
    PaintInOrder(area);
    const std::vector<uint8_t> expected = Screen();
    Scramble(seed);
    app->RedrawRegion(area);
    const std::vector<uint8_t> seen = Screen();

    const auto differs = std::mismatch(seen.begin(), seen.end(), expected.begin());
    if (differs.first != seen.end()) {
      const auto at = differs.first - seen.begin();
      ADD_FAILURE() << "(" << at % pc::Vga::kWidth << ", " << at / pc::Vga::kWidth << ") is "
                    << int{*differs.first} << ", not " << int{*differs.second};
    }
    EXPECT_EQ(ClipRect, ScreenRect);
    EXPECT_TRUE(machine.mouse().Visible());
    EXPECT_FALSE(RepaintingRegion);
    for (int16_t i = 1; i <= app->Count; ++i) EXPECT_EQ(app->At(i).Bounds, bounds[i - 1]);
    app.reset();
    if (HasFailure()) break;
  }
}

#ifdef BEVEL_LOOK_MAC
// A plain window's caption is drawn in the font in force, which its Mac button leaves at the
// caption font. Drawn in two parts (a window above covers the middle of its title bar), the
// second part must start from the font the first did, as one drawing of the window does.
TEST_F(MacRepaintTest, EachPartOfAWindowStartsFromTheFontItsDrawingStartsFrom) {
  LoadTwoFonts();
  app = std::make_unique<Application>();
  auto below = std::make_unique<Window>(Rect{100, 100, 400, 300}, 0, "A caption that spans");
  below->Insert(NewButton(Button::kBevel));
  app->Insert(std::move(below));
  app->Insert(std::make_unique<Window>(Rect{220, 60, 280, 400}, 0, "Above"));
  app->DrawAll();
  Scramble(1);
  CurrentFont = 1;
  PaintInOrder(ScreenRect);
  const std::vector<uint8_t> expected = Screen();
  Scramble(1);
  CurrentFont = 1;
  app->RedrawRegion(ScreenRect);
  EXPECT_TRUE(Screen() == expected);
}
#endif

}  // namespace
