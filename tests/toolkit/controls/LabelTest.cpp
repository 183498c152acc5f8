#include "toolkit/base/Colours.h"
#include "toolkit/controls/Label.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Text.h"

namespace {

using namespace bevel;
using coretest::DesktopTest;
using coretest::Press;
using coretest::Probe;
using coretest::Release;
using coretest::Timeline;
using coretest::Type;

constexpr uint8_t kAltO = 0x18, kAltI = 0x17;
constexpr uint8_t kBackdrop = kRed;
constexpr int16_t kWx = 80, kWy = 80;  // the window's top-left

// A window that records every command that leaves it.
class RecordingWindow : public Window {
 public:
  using Window::Window;
  void HandleEvent(Event& e) override {
    Window::HandleEvent(e);
    if (e.What != evInput) Finished.push_back(e);
  }
  std::vector<Event> Finished;
};

// A focused button, the control the label names, and the label "Input" over the latter, in a
// window at (80, 80) on the Application's stack.
class LabelTest : public DesktopTest {
 protected:
  LabelTest() {
    app.Insert(Own(window));
    window->Insert(Own(ok));
    window->Insert(Own(linked));
    window->Insert(Own(label));
  }

  bool LooksFocused(const Button& b) const {
    return Pixel(kWx + b.Bounds.X1 - 1, kWy + b.Bounds.Y1 - 1) == kBlack;
  }

  Application app;
  RecordingWindow* window = new RecordingWindow(Rect{kWx, kWy, kWx + 300, kWy + 200}, 0, "W");
  Button* ok =
      new Button(Rect{220, 40, 280, 60}, 1, "Ok", MakeHotKey(kAltO, true), 1, Button::kBevel);
  Probe* linked = new Probe(Rect{20, 120, 170, 140}, {});
  Label* label = new Label(Rect{20, 105, 60, 118}, "Input", linked, MakeHotKey(kAltI, true), 1);
};

TEST_F(LabelTest, ConstructsAsAControlThatNeverTakesInputItself) {
  EXPECT_FALSE(label->Selectable);
  EXPECT_FALSE(label->Enabled);
  EXPECT_EQ(label->Command, 0);
  EXPECT_EQ(label->Caption, "Input");
  EXPECT_EQ(label->Link, linked);
  EXPECT_EQ(label->HotKey, MakeHotKey(kAltI, true));
  EXPECT_EQ(label->UnderlinePos, 1);

  const std::string longCaption = std::string(80, 'a') + "beyond";
  EXPECT_EQ(Label(Rect{}, longCaption, nullptr, HotKey{}, 0).Caption, std::string(80, 'a'));
}

// Only input is looked at.
TEST_F(LabelTest, HotKeyPostsFocusLinkedNamingTheLink) {
  const struct {
    int32_t What, WhatAfter;
    uint16_t Command;
    const View* Info;
  } cases[] = {
      {evInput, evWindowCommand, cmFocusLinked, linked},
      {evCommand, evCommand, 0, nullptr},
  };
  for (const auto& c : cases) {
    Event e;
    e.What = c.What;
    e.HasKey = true;
    e.Key = kAltI;
    e.Extended = true;
    label->HandleEvent(e);
    EXPECT_EQ(e.What, c.WhatAfter) << c.What;
    EXPECT_EQ(e.Command, c.Command) << c.What;
    EXPECT_EQ(e.Info, c.Info) << c.What;
  }
}

struct FocusCase {
  const char* Name;
  int16_t FocusBefore;                  // 1 the button, 2 the linked control
  std::vector<Timeline::Action> Input;  // 200 ms apart
  int16_t FocusAfter;
  int LinkSelected;  // how often the linked control was selected
  bool ByKey;        // the linked control's FocusByKey
  bool Spent;        // the key leaves the window spent: an application command nothing acts on
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.Name; }

class LabelFocusTest : public LabelTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(LabelFocusTest, OnlyTheHotKeyMovesTheFocusAndOnlyToTheLink) {
  const FocusCase& c = GetParam();
  window->FocusIndex = c.FocusBefore;
  Timeline timeline;
  for (std::size_t i = 0; i < c.Input.size(); ++i) timeline.At(100 + 200 * i, c.Input[i]);
  RunApp(app, timeline, 1000);

  EXPECT_EQ(window->FocusIndex, c.FocusAfter);
  EXPECT_EQ(linked->Focused, c.FocusAfter == 2);
  EXPECT_EQ(ok->Focused, c.FocusAfter == 1);
  EXPECT_EQ(LooksFocused(*ok), c.FocusAfter == 1);
  EXPECT_FALSE(label->Focused);
  EXPECT_EQ(linked->Selected, c.LinkSelected);
  EXPECT_EQ(linked->Deselected, 0);
  EXPECT_EQ(linked->FocusByKey, c.ByKey);
  if (c.Spent) {
    ASSERT_FALSE(window->Finished.empty());
    EXPECT_EQ(window->Finished.front().What, evAppCommand);
    EXPECT_EQ(window->Finished.front().Command, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Input, LabelFocusTest,
    ::testing::Values(
        FocusCase{"HotKey", 1, {Type(0, kAltI)}, 2, 1, true, true},
        // Selected once, when the window became active, and never again.
        FocusCase{"HotKeyWhenTheLinkHasTheFocus", 2, {Type(0, kAltI)}, 2, 1, false, false},
        FocusCase{"ClickOnTheLabel", 1, {Press(kWx + 24, kWy + 110), Release}, 1, 0, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only the top-left corner counts: the demo's label has its other corner above and left of it.
TEST_F(LabelTest, DrawsBlackTextAtItsCornerAndNothingBehind) {
  Label inverted(Rect{20, 105, 1, 1}, "Input", linked, MakeHotKey(kAltI, true), 1);
  inverted.Owner = window;
  const int x = kWx + 20, y = kWy + 105;
  const int width = TextWidth("Input"), height = TextHeight("Input");
  SetFillStyle(1, kBackdrop);
  Bar(x - 10, y - 10, x + width + 10, y + height + 10);

  inverted.Draw();

  int ink = 0;
  for (int py = y - 10; py <= y + height + 10; ++py) {
    for (int px = x - 10; px <= x + width + 10; ++px) {
      const bool inText = px >= x && px < x + width && py >= y && py < y + height;
      const uint8_t p = Pixel(px, py);
      if (p == kBlack) ++ink;
      EXPECT_EQ(p, inText && p == kBlack ? kBlack : kBackdrop) << px << ", " << py;
    }
  }
  EXPECT_GT(ink, 0);
  // The underline under the "I", as text output places it.
  const int row = y + TextHeight("H") - 2;
  const int letter = TextWidth("I");
  EXPECT_TRUE(AllOf(x, row, x + (letter > 5 ? letter - 2 : letter), row, kBlack));
  EXPECT_EQ(ClipRect, ScreenRect);
}

}  // namespace
