#include "toolkit/controls/Label.h"

#include <gtest/gtest.h>

#include <cstdint>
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
using coretest::Probe;
using coretest::Timeline;

constexpr uint8_t kAltO = 0x18, kAltI = 0x17, kAltX = 0x2D;
constexpr uint8_t kBlack = 0, kBackdrop = 4;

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
  static constexpr int16_t kWx = 80, kWy = 80;

  LabelTest() {
    app.Insert(Own(window));
    window->Insert(Own(ok));
    window->Insert(Own(linked));
    window->Insert(Own(label));
  }

  void Run(Timeline& timeline) {
    timeline.At(1000, [](pc::Machine& pc) { pc.KeyStroke(0, kAltX); });
    WithTimeline(timeline, [this] { app.Run(); });
  }

  static Timeline::Action Type(uint8_t ch, uint8_t scan) {
    return [=](pc::Machine& pc) { pc.KeyStroke(ch, scan); };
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

TEST_F(LabelTest, HotKeyPostsFocusLinkedNamingTheLink) {
  Event e;
  e.What = evInput;
  e.HasKey = true;
  e.Key = kAltI;
  e.Extended = true;
  label->HandleEvent(e);
  EXPECT_EQ(e.What, evWindowCommand);
  EXPECT_EQ(e.Command, cmFocusLinked);
  EXPECT_EQ(e.Info, linked);

  // Only input is looked at.
  Event command;
  command.What = evCommand;
  command.HasKey = true;
  command.Key = kAltI;
  command.Extended = true;
  label->HandleEvent(command);
  EXPECT_EQ(command.What, evCommand);
  EXPECT_EQ(command.Command, 0);
  EXPECT_EQ(command.Info, nullptr);
}

TEST_F(LabelTest, HotKeyMovesTheFocusToTheLinkedControl) {
  Timeline timeline;
  timeline.At(100, Type(0, kAltI));
  Run(timeline);

  EXPECT_EQ(window->FocusIndex, 2);
  EXPECT_TRUE(linked->Focused);
  EXPECT_TRUE(linked->FocusByKey);
  EXPECT_FALSE(ok->Focused);
  EXPECT_FALSE(LooksFocused(*ok));
  EXPECT_FALSE(label->Focused);
  ASSERT_FALSE(window->Finished.empty());
  // Spent inside the window: an application command that nothing acts on.
  EXPECT_EQ(window->Finished.front().What, evAppCommand);
  EXPECT_EQ(window->Finished.front().Command, 0);
}

TEST_F(LabelTest, HotKeyChangesNothingWhenTheLinkHasTheFocus) {
  window->FocusIndex = 2;
  Timeline timeline;
  timeline.At(100, Type(0, kAltI));
  Run(timeline);

  EXPECT_EQ(window->FocusIndex, 2);
  // Selected once, when the window became active, and never again.
  EXPECT_EQ(linked->Selected, 1);
  EXPECT_EQ(linked->Deselected, 0);
  EXPECT_FALSE(linked->FocusByKey);
}

TEST_F(LabelTest, AClickOnTheLabelMovesNoFocus) {
  Timeline timeline;
  timeline.At(100, [](pc::Machine& pc) {
    pc.PointerMoved(kWx + 24, kWy + 110);
    pc.ButtonsChanged(1);
  });
  timeline.At(300, [](pc::Machine& pc) { pc.ButtonsChanged(0); });
  Run(timeline);

  EXPECT_EQ(window->FocusIndex, 1);
  EXPECT_TRUE(ok->Focused);
  EXPECT_EQ(linked->Selected, 0);
  EXPECT_FALSE(label->Focused);
}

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
