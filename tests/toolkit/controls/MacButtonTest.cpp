// The button of the Mac build: its constructor without underline and style, and its one face.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/base/Colours.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"

namespace {

using namespace bevel;
using coretest::DesktopTest;
using coretest::Press;
using coretest::RecordingWindow;
using coretest::Release;
using coretest::Timeline;
using coretest::Type;

constexpr uint8_t kAltO = 0x18;
constexpr uint16_t kOkCommand = 2;

// The demo's "Ok" and "Cancel" in a window at (100, 50) on the Application's stack.
class MacButtonTest : public DesktopTest {
 protected:
  static constexpr int16_t kWx = 100, kWy = 50;

  MacButtonTest() {
    app.Insert(Own(window));
    window->Insert(Own(ok));
    window->Insert(Own(cancel));
  }

  // The outer ring's top edge, black only while focused, and a pixel of the face, black only
  // while pressed.
  static uint8_t Ring(const pc::Machine& pc, const Button& b) {
    return pc.vga().Pixel(kWx + b.Bounds.X1 + 3, kWy + b.Bounds.Y1);
  }
  static uint8_t Face(const pc::Machine& pc, const Button& b) {
    return pc.vga().Pixel(kWx + b.Bounds.X1 + 4, kWy + b.Bounds.Y1 + 4);
  }

  Application app;
  RecordingWindow* window = new RecordingWindow(Rect{kWx, kWy, kWx + 320, kWy + 130}, 1, "Mac");
  Button* ok = new Button(Rect{20, 90, 100, 110}, kOkCommand, "Ok", MakeHotKey(kAltO, true));
  Button* cancel = new Button(Rect{120, 90, 200, 110}, cmClose, "Cancel", HotKey{});
};

TEST_F(MacButtonTest, ConstructsAsASelectableUnfocusedButton) {
  EXPECT_TRUE(ok->Selectable);
  EXPECT_TRUE(ok->Enabled);
  EXPECT_FALSE(ok->Focused);
  EXPECT_FALSE(ok->Pressed);
  EXPECT_EQ(ok->Caption, "Ok");
  EXPECT_EQ(ok->HotKey, MakeHotKey(kAltO, true));
}

TEST_F(MacButtonTest, TheFaceShowsFocusAndPress) {
  window->Draw();
  EXPECT_EQ(Ring(machine, *ok), kWhite);
  EXPECT_EQ(Face(machine, *ok), kWhite);

  ok->Select();
  EXPECT_EQ(Ring(machine, *ok), kBlack);
  EXPECT_EQ(Face(machine, *ok), kWhite);

  ok->Pressed = true;
  ok->Draw();
  EXPECT_EQ(Face(machine, *ok), kBlack);
  // Drawn relative to the window: nothing left of the window's body.
  EXPECT_EQ(Face(machine, *cancel), kWhite);
}

TEST_F(MacButtonTest, HotKeyPostsAndFlashesWhileAnotherHasTheFocus) {
  window->FocusIndex = 2;
  Timeline timeline;
  std::vector<uint8_t> faces;
  const auto sample = [&](uint64_t ms) {
    timeline.At(ms, [&, this](pc::Machine& pc) { faces.push_back(Face(pc, *ok)); });
  };
  sample(50);
  timeline.At(100, Type(0, kAltO));
  sample(200);
  sample(400);
  RunApp(app, timeline, 500);

  EXPECT_EQ(window->Posted, std::vector<uint16_t>{kOkCommand});
  EXPECT_EQ(faces, (std::vector<uint8_t>{kWhite, kBlack, kWhite}));
  EXPECT_TRUE(cancel->Focused);
}

TEST_F(MacButtonTest, AClickOnTheFocusedButtonPosts) {
  Timeline timeline;
  timeline.At(100, Press(kWx + 40, kWy + 100)).At(300, Release);
  RunApp(app, timeline, 500);

  EXPECT_EQ(window->Posted, std::vector<uint16_t>{kOkCommand});
}

}  // namespace
