#include "toolkit/base/Colours.h"
#include "toolkit/controls/Button.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/text/Text.h"

namespace {

using namespace bevel;
using coretest::DesktopTest;
using coretest::MoveTo;
using coretest::Press;
using coretest::RecordingWindow;
using coretest::Release;
using coretest::Timeline;
using coretest::Type;

// Scan codes of the keys the tests type.
constexpr uint8_t kAltO = 0x18, kAltC = 0x2E, kAltE = 0x12, kAltD = 0x20;
constexpr uint8_t kEnterScan = 0x1C, kSpaceScan = 0x39;

// Commands that the Application leaves alone, so the window's record shows them.
constexpr uint16_t kOkCommand = 101, kCancelCommand = 102, kExecCommand = 103;

constexpr uint8_t kPanel = kLightGrey;

// Test cases are named and printed by their Name field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.Name;
  }
};
template <typename Case>
requires requires(const Case& c) { c.Name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// The three buttons of a demo dialog, one per face style, in a window at (80, 80) on the
// Application's stack. "Ok" is the first control and so has the focus once the loop runs.
class ButtonTest : public DesktopTest {
 protected:
  static constexpr int16_t kWx = 80, kWy = 80;

  ButtonTest() {
    app.Insert(Own(window));
    window->Insert(Own(ok));
    window->Insert(Own(cancel));
    window->Insert(Own(exec));
  }

  // Runs the main loop while `timeline` acts, then ends it with Alt+X at `endMs`.
  void Run(Timeline& timeline, uint64_t endMs = 1000) { RunApp(app, timeline, endMs); }

  // The screen position of point (dx, dy) of `b`'s bounds.
  static int ScreenX(const Button& b, int dx = 0) { return kWx + b.Bounds.X1 + dx; }
  static int ScreenY(const Button& b, int dy = 0) { return kWy + b.Bounds.Y1 + dy; }

  // Each face lights one pixel near its top-left corner white only while raised: the corner of
  // the bevel and thin faces, the pixel inside it on the embossed face.
  static bool LooksPressed(const pc::Machine& pc, const Button& b) {
    const int inset = b.Style == Button::kEmbossed ? 1 : 0;
    return pc.vga().Pixel(ScreenX(b, inset), ScreenY(b, inset)) != kWhite;
  }
  // The focus outline, one pixel outside the face.
  bool LooksFocused(const Button& b) const {
    return Pixel(ScreenX(b, -1), ScreenY(b, -1)) == kBlack;
  }

  // Records at `ms` whether `b` looks pressed.
  void SampleAt(Timeline& timeline, uint64_t ms, const Button& b, std::vector<bool>& looks) {
    timeline.At(ms, [&b, &looks](pc::Machine& pc) { looks.push_back(LooksPressed(pc, b)); });
  }

  Application app;
  RecordingWindow* window = new RecordingWindow(Rect{kWx, kWy, kWx + 300, kWy + 200}, 0, "W");
  Button* ok = new Button(Rect{220, 40, 280, 60}, kOkCommand, "Ok", MakeHotKey(kAltO, true), 1,
                          Button::kBevel);
  Button* cancel = new Button(Rect{220, 70, 280, 90}, kCancelCommand, "Cancel",
                              MakeHotKey(kAltC, true), 1, Button::kEmbossed);
  Button* exec = new Button(Rect{220, 100, 280, 120}, kExecCommand, "Exec", MakeHotKey(kAltE, true),
                            1, Button::kThin);
};

TEST_F(ButtonTest, ConstructsAsASelectableUnfocusedButton) {
  EXPECT_TRUE(ok->Selectable);
  EXPECT_TRUE(ok->Enabled);
  EXPECT_FALSE(ok->Focused);
  EXPECT_FALSE(ok->Active);
  EXPECT_FALSE(ok->Pressed);
  EXPECT_EQ(ok->Caption, "Ok");
  EXPECT_EQ(ok->Command, kOkCommand);
  EXPECT_EQ(ok->HotKey, MakeHotKey(kAltO, true));
  EXPECT_EQ(ok->UnderlinePos, 1);
  EXPECT_EQ(ok->Style, Button::kBevel);
}

TEST_F(ButtonTest, CaptionKeepsAtMost255Characters) {
  const std::string longCaption(300, 'x');
  const Button b(Rect{0, 0, 10, 10}, 0, longCaption, HotKey{}, 0, Button::kBevel);
  EXPECT_EQ(b.Caption.Length(), 255);
}

struct HotKeyCase {
  const char* Name;
  uint8_t Scan;
  int16_t Control;  // 1-based, in the window
  uint16_t Command;
};

class ButtonHotKeyTest : public ButtonTest, public ::testing::WithParamInterface<HotKeyCase> {};

// The focus stays on "Ok" throughout; the hot keys of the others work all the same.
TEST_P(ButtonHotKeyTest, HotKeyPostsAndFlashesWhereverTheFocusIs) {
  const auto& target = static_cast<const Button&>(window->ControlAt(GetParam().Control));
  Timeline timeline;
  std::vector<bool> looks;
  SampleAt(timeline, 50, target, looks);
  timeline.At(100, Type(0, GetParam().Scan));
  SampleAt(timeline, 200, target, looks);
  SampleAt(timeline, 400, target, looks);
  Run(timeline);

  EXPECT_EQ(window->Posted, std::vector<uint16_t>{GetParam().Command});
  EXPECT_EQ(looks, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(window->FocusIndex, 1);
  EXPECT_TRUE(LooksFocused(*ok));
}

INSTANTIATE_TEST_SUITE_P(EachStyle, ButtonHotKeyTest,
                         ::testing::Values(HotKeyCase{"Bevel", kAltO, 1, kOkCommand},
                                           HotKeyCase{"Embossed", kAltC, 2, kCancelCommand},
                                           HotKeyCase{"Thin", kAltE, 3, kExecCommand}),
                         CaseName());

struct KeyCase {
  const char* Name;
  uint8_t Char, Scan;
};

class ButtonKeyTest : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

// Only the focused button takes them; Alt+D arrives as the extended key 32, which is Space's
// character code.
TEST_P(ButtonKeyTest, PressesOnlyTheFocusedButton) {
  Timeline timeline;
  std::vector<bool> looks;
  timeline.At(100, Type(GetParam().Char, GetParam().Scan));
  SampleAt(timeline, 200, *ok, looks);
  SampleAt(timeline, 400, *ok, looks);
  Run(timeline);

  EXPECT_EQ(window->Posted, std::vector<uint16_t>{kOkCommand});
  EXPECT_EQ(looks, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         ::testing::Values(KeyCase{"Enter", 13, kEnterScan},
                                           KeyCase{"Space", ' ', kSpaceScan},
                                           KeyCase{"AltD", 0, kAltD}),
                         CaseName());

struct TrackCase {
  const char* Name;
  bool OutAndBack;  // the pointer leaves the button during the press and comes back
  bool ReleaseInside;
  bool Posts;
};

class ButtonTrackTest : public ButtonTest, public ::testing::WithParamInterface<TrackCase> {};

// The face stays pressed while the pointer wanders; only where the button is released counts.
TEST_P(ButtonTrackTest, OnlyTheReleasePositionDecides) {
  const TrackCase& c = GetParam();
  const int insideX = ScreenX(*ok, 10), insideY = ScreenY(*ok, 10);
  const int outsideX = 40, outsideY = 40;  // on the desktop
  Timeline timeline;
  std::vector<bool> looks;
  timeline.At(100, Press(insideX, insideY));
  SampleAt(timeline, 200, *ok, looks);
  if (c.OutAndBack) {
    timeline.At(250, MoveTo(outsideX, outsideY));
    SampleAt(timeline, 300, *ok, looks);
    timeline.At(350, MoveTo(insideX, insideY));
  }
  timeline.At(400, c.ReleaseInside ? MoveTo(insideX, insideY) : MoveTo(outsideX, outsideY));
  SampleAt(timeline, 450, *ok, looks);
  timeline.At(500, Release);
  SampleAt(timeline, 600, *ok, looks);
  Run(timeline);

  EXPECT_EQ(window->Posted, c.Posts ? std::vector<uint16_t>{kOkCommand} : std::vector<uint16_t>{});
  // Pressed from the start of the press to its release, then raised.
  std::vector<bool> expected(looks.size(), true);
  expected.back() = false;
  EXPECT_EQ(looks, expected);
}

INSTANTIATE_TEST_SUITE_P(Releases, ButtonTrackTest,
                         ::testing::Values(TrackCase{"Inside", false, true, true},
                                           TrackCase{"Outside", false, false, false},
                                           TrackCase{"OutAndBackInside", true, true, true},
                                           TrackCase{"OutAndBackOutside", true, false, false}),
                         CaseName());

TEST_F(ButtonTest, OneClickFocusesAndPressesAnUnfocusedButton) {
  Timeline timeline;
  std::vector<bool> looks;
  timeline.At(100, Press(ScreenX(*cancel, 10), ScreenY(*cancel, 10)));
  SampleAt(timeline, 250, *cancel, looks);
  timeline.At(300, Release);
  Run(timeline);

  EXPECT_EQ(window->Posted, std::vector<uint16_t>{kCancelCommand});
  EXPECT_EQ(looks, std::vector<bool>{true});
  EXPECT_EQ(window->FocusIndex, 2);
  EXPECT_TRUE(LooksFocused(*cancel));
  EXPECT_FALSE(LooksFocused(*ok));
}

// On the focused button the right press is delivered and ignored; on another it moves the focus.
TEST_F(ButtonTest, TheRightButtonNeverPresses) {
  for (Button* target : {ok, cancel}) {
    Timeline timeline;
    std::vector<bool> looks;
    const uint64_t start = host.Now() / 1000 + 100;
    timeline.At(start, Press(ScreenX(*target, 10), ScreenY(*target, 10), 2));
    SampleAt(timeline, start + 200, *target, looks);
    timeline.At(start + 300, Release);
    Run(timeline, start + 400);

    EXPECT_TRUE(window->Posted.empty());
    EXPECT_EQ(looks, std::vector<bool>{false});
    EXPECT_TRUE(target->Focused);
  }
}

TEST_F(ButtonTest, KeysTypedDuringAPressAreDiscarded) {
  Timeline timeline;
  timeline.At(100, Press(ScreenX(*ok, 10), ScreenY(*ok, 10)));
  timeline.At(200, Type(0, kAltC));
  timeline.At(300, Release);
  Run(timeline);

  EXPECT_EQ(window->Posted, std::vector<uint16_t>{kOkCommand});
}

struct ClickCase {
  const char* Name;
  int16_t PressDx, PressDy;  // from the button's screen top-left
  int16_t MouseDx, MouseDy;
  bool Inside;
};

class ButtonClickInsideTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

// The button lies at (300, 120)-(360, 140) on the screen. The pointer's column is always even.
TEST_P(ButtonClickInsideTest, NeedsThePressAndThePointerInside) {
  const ClickCase& c = GetParam();
  machine.PointerMoved(ScreenX(*ok, c.MouseDx), ScreenY(*ok, c.MouseDy));
  machine.ButtonsChanged(1);
  PressX = static_cast<int16_t>(ScreenX(*ok, c.PressDx));
  PressY = static_cast<int16_t>(ScreenY(*ok, c.PressDy));
  ButtonHeld = true;

  EXPECT_EQ(ok->ClickInside(), c.Inside);
}

INSTANTIATE_TEST_SUITE_P(Positions, ButtonClickInsideTest,
                         ::testing::Values(ClickCase{"BothInside", 10, 10, 20, 10, true},
                                           ClickCase{"OnTheCorners", 0, 0, 60, 20, true},
                                           ClickCase{"PressRightOfIt", 61, 10, 10, 10, false},
                                           ClickCase{"PressBelowIt", 10, 21, 10, 10, false},
                                           ClickCase{"PointerLeftOfIt", 10, 10, -2, 10, false},
                                           ClickCase{"PointerBelowIt", 10, 10, 10, 21, false}),
                         CaseName());

TEST_F(ButtonTest, SelectAndDeselectRedrawOnlyWhenTheFocusChanges) {
  window->Draw();
  EXPECT_FALSE(LooksFocused(*cancel));
  // A mark on the face shows whether the face was drawn again.
  const int markX = ScreenX(*cancel, 30), markY = ScreenY(*cancel, 5);
  const auto mark = [&] { PutPixel(static_cast<int16_t>(markX), static_cast<int16_t>(markY), 4); };

  mark();
  cancel->Deselect();
  EXPECT_EQ(Pixel(markX, markY), 4);

  cancel->Select();
  EXPECT_TRUE(cancel->Focused);
  EXPECT_TRUE(cancel->Active);
  EXPECT_TRUE(LooksFocused(*cancel));
  EXPECT_EQ(Pixel(markX, markY), kPanel);

  mark();
  cancel->Select();
  EXPECT_EQ(Pixel(markX, markY), 4);

  cancel->Deselect();
  EXPECT_FALSE(cancel->Focused);
  EXPECT_FALSE(cancel->Active);
  EXPECT_FALSE(LooksFocused(*cancel));
  EXPECT_EQ(Pixel(markX, markY), kPanel);
}

// Drawn relative to the window and cut at its edges, with the hot-key letter underlined.
TEST_F(ButtonTest, DrawsInsideItsWindow) {
  auto* wide =
      new Button(Rect{250, 130, 340, 150}, 0, "Ok", MakeHotKey(kAltO, true), 1, Button::kBevel);
  window->Insert(Own(wide));
  window->Draw();
  ok->Select();

  // The focus outline of "Ok", and the underline under its "O" as the font in force places it.
  EXPECT_TRUE(AllOf(kWx + 219, kWy + 39, kWx + 281, kWy + 39, kBlack));
  const int top = 50 - TextHeight("Ok") / 2 + 1;
  const int row = top + TextHeight("H") - 2;
  const int width = TextWidth("O");
  EXPECT_TRUE(
      AllOf(kWx + 231, kWy + row, kWx + 231 + (width > 5 ? width - 2 : width), kWy + row, kBlack));
  // The wide button is cut at the window's right edge.
  EXPECT_EQ(Pixel(kWx + 299, kWy + 130), kWhite);  // the face's top edge
  EXPECT_TRUE(AllOf(kWx + 301, kWy + 129, kWx + 341, kWy + 151, coretest::kDesktop));
}

// An unknown style draws nothing, not even the focus outline, and the button still presses.
TEST_F(ButtonTest, AnUnknownStyleDrawsNothingButStillWorks) {
  auto* plain = new Button(Rect{20, 40, 80, 60}, kOkCommand, "Plain", HotKey{}, 1, 0);
  auto* only = new RecordingWindow(Rect{kWx, kWy, kWx + 300, kWy + 200}, 0, "P");
  only->Insert(Own(plain));
  app.Insert(Own(only));
  Timeline timeline;
  timeline.At(100, Type(13, kEnterScan));
  Run(timeline);

  EXPECT_EQ(only->Posted, std::vector<uint16_t>{kOkCommand});
  EXPECT_TRUE(AllOf(kWx + 19, kWy + 39, kWx + 81, kWy + 61, kPanel));
}

}  // namespace
