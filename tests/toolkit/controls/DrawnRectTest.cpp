// A region repaint leaves out a control whose DrawnRect misses the part it draws, so no control may
// paint outside its DrawnRect, whatever its state. Each control is drawn on a screen of noise under
// the whole screen's clip, in a table of states, and every pixel it changed must lie inside.
// Built once for each look.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ToolkitTest.h"
#include "tests/toolkit/text/TestFont.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/CheckBoxGroup.h"
#include "toolkit/controls/InputLine.h"
#include "toolkit/controls/Label.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Fonts.h"

namespace {

using namespace bevel;

class DrawnRectTest : public ToolkitTest {
 protected:
  DrawnRectTest() {
    LoadFont(WriteFontFile("test.pgx", *MakeTestFont()));
    CurrentFont = 1;
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
  }

  // Puts `control` in a window, so that it has an owner, and checks it in each state `states`
  // sets: drawn as a region repaint draws it (no clip of its own), on noise, it changes no pixel
  // outside its DrawnRect, and it changes some pixel.
  template <typename T>
  void Check(std::unique_ptr<T> owned, const std::vector<std::function<void(T&)>>& states) {
    T& control = *owned;
    Window window(Rect{0, 0, GetMaxX(), GetMaxY()}, 0, "Window");
    window.Insert(std::move(owned));
    for (std::size_t i = 0; i < states.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "state " << i);
      states[i](control);
      std::mt19937 noise(static_cast<uint32_t>(i + 1));
      uint8_t* p = machine.vga().Pixels();
      for (int k = 0; k < pc::Vga::kWidth * pc::Vga::kHeight; ++k)
        p[k] = static_cast<uint8_t>(noise() & 15);
      const std::vector<uint8_t> before(p, p + pc::Vga::kWidth * pc::Vga::kHeight);
      const Rect drawn = control.DrawnRect();
      RepaintingRegion = true;
      control.Draw();
      RepaintingRegion = false;
      bool changed = false;
      for (int k = 0; k < pc::Vga::kWidth * pc::Vga::kHeight; ++k) {
        if (p[k] == before[k]) continue;
        changed = true;
        const auto x = static_cast<int16_t>(k % pc::Vga::kWidth);
        const auto y = static_cast<int16_t>(k / pc::Vga::kWidth);
        ASSERT_TRUE(ContainsPoint(x, y, drawn))
            << "(" << x << ", " << y << ") changed outside (" << drawn.X1 << ", " << drawn.Y1
            << ", " << drawn.X2 << ", " << drawn.Y2 << ")";
      }
      EXPECT_TRUE(changed);
    }
  }
};

// Each look's build names its own suite.
#ifdef BEVEL_LOOK_MAC
using MacDrawnRectTest = DrawnRectTest;
#define BEVEL_DRAWN_RECT_SUITE MacDrawnRectTest
#else
using Win95DrawnRectTest = DrawnRectTest;
#define BEVEL_DRAWN_RECT_SUITE Win95DrawnRectTest
#endif

const std::string_view kCaptions[] = {"Ok", "Cancel!", "A caption far wider than its button"};

TEST_F(BEVEL_DRAWN_RECT_SUITE, ButtonsPaintInsideTheirRectangle) {
  const Rect bounds[] = {{200, 200, 270, 222}, {200, 200, 260, 204}, {200, 200, 214, 230}};
  for (const Rect& b : bounds) {
    for (const std::string_view caption : kCaptions) {
      for (const bool system : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << caption << " in (" << b.X1 << ", " << b.Y1 << ", " << b.X2 << ", " << b.Y2
                     << ")" << (system ? " system" : ""));
        UseSystemFont = system;
        std::vector<std::function<void(Button&)>> states;
        for (const bool pressed : {false, true}) {
          for (const bool focused : {false, true}) {
#ifdef BEVEL_LOOK_MAC
            states.push_back([=](Button& button) {
              button.Pressed = pressed;
              button.Focused = focused;
            });
#else
            for (const uint8_t style : {Button::kBevel, Button::kEmbossed, Button::kThin}) {
              for (const std::size_t hotKey : {std::size_t{0}, std::size_t{1}, caption.size()}) {
                states.push_back([=](Button& button) {
                  button.Pressed = pressed;
                  button.Focused = focused;
                  button.Style = style;
                  button.UnderlinePos = static_cast<uint8_t>(hotKey);
                });
              }
            }
#endif
          }
        }
#ifdef BEVEL_LOOK_MAC
        Check(std::make_unique<Button>(b, cmClose, caption, HotKey{}), states);
#else
        Check(std::make_unique<Button>(b, cmClose, caption, HotKey{}, 0, Button::kBevel), states);
#endif
      }
    }
  }
}

TEST_F(BEVEL_DRAWN_RECT_SUITE, LabelsPaintInsideTheirRectangle) {
  for (const std::string_view caption : kCaptions) {
    for (const bool system : {false, true}) {
      SCOPED_TRACE(testing::Message() << caption << (system ? " system" : ""));
      UseSystemFont = system;
      std::vector<std::function<void(Label&)>> states;
      for (const std::size_t hotKey : {std::size_t{0}, std::size_t{1}, caption.size()})
        states.push_back([=](Label& label) { label.UnderlinePos = static_cast<uint8_t>(hotKey); });
      Check(std::make_unique<Label>(Rect{300, 100, 300, 100}, caption, nullptr, HotKey{}, 0),
            states);
    }
  }
}

TEST_F(BEVEL_DRAWN_RECT_SUITE, CheckBoxGroupsPaintInsideTheirRectangle) {
  for (const bool system : {false, true}) {
    SCOPED_TRACE(system ? "system" : "loaded");
    UseSystemFont = system;
    auto group = std::make_unique<CheckBoxGroup>(Rect{200, 150, 260, 170});
    // Items left of and below the group's bounds, and one whose caption reaches far past them.
    group->AddItem(-30, 0, "One", HotKey{}, 3, true);
    group->AddItem(0, 40, kCaptions[2], HotKey{}, 1, false);
    group->AddItem(10, -20, "Three", HotKey{}, 0, false);
    std::vector<std::function<void(CheckBoxGroup&)>> states;
    for (const bool focused : {false, true}) {
      for (const uint8_t current : {1, 2, 3}) {
        states.push_back([=](CheckBoxGroup& g) {
          g.Focused = focused;
          g.Current = current;
          g.ItemAt(current).Marked = !g.ItemAt(current).Marked;
        });
      }
    }
    Check(std::move(group), states);
  }
}

TEST_F(BEVEL_DRAWN_RECT_SUITE, InputLinesPaintInsideTheirRectangle) {
  const std::string_view texts[] = {"", "Some text", "A text much longer than the field shows"};
  for (const std::string_view text : texts) {
    SCOPED_TRACE(text);
    std::vector<std::function<void(InputLine&)>> states = {
        [](InputLine& line) { line.Deselect(); },
        [](InputLine& line) {
          line.FocusByKey = true;
          line.Select();
        },
        [](InputLine& line) {
          line.Deselect();
          line.FocusByKey = false;
          line.Select();
        },
    };
    Check(std::make_unique<InputLine>(Rect{200, 300, 330, 320}, 7, text, PrintableChars, 60),
          states);
  }
}

}  // namespace
