#include "toolkit/devices/Mouse.h"

#include "tests/support/ToolkitTest.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/startup/StartUp.h"

namespace {

using namespace bevel;
using MouseTest = ToolkitTest;

TEST_F(MouseTest, PositionIsEvenAndRelativeToTheClip) {
  struct Case {
    Rect Clip;
    int X, Y;
    int16_t MouseX, MouseY;
  };
  const Case cases[] = {
      {{0, 0, 639, 479}, 301, 200, 300, 200},
      {{100, 50, 300, 250}, 301, 200, 200, 150},
      {{100, 50, 300, 250}, 51, 20, -50, -30},
      {{0, 0, 639, 479}, 639, 479, 638, 479},
  };
  for (const auto& c : cases) {
    ClipRect = c.Clip;
    machine.PointerMoved(c.X, c.Y);
    EXPECT_EQ(MouseX(), c.MouseX) << c.X << "," << c.Y << " clip at " << c.Clip.X1;
    EXPECT_EQ(MouseY(), c.MouseY) << c.X << "," << c.Y << " clip at " << c.Clip.Y1;
  }
}

TEST_F(MouseTest, PredicatesCompareTheWholeButtonWord) {
  struct Case {
    uint16_t Bits;
    bool Any, LeftOnly, RightOnly, None;
  };
  const Case cases[] = {
      {0, false, false, false, true}, {1, true, true, false, false},
      {2, true, false, true, false},  {3, true, false, false, false},  // left and right
      {4, true, false, false, false},                                  // middle
  };
  for (const auto& c : cases) {
    machine.ButtonsChanged(c.Bits);
    machine.Delay(120);  // the driver reports each state for at least two ticks
    EXPECT_EQ(MouseButtons(), c.Bits);
    EXPECT_EQ(AnyButtonDown(), c.Any) << "buttons " << c.Bits;
    EXPECT_EQ(LeftButtonOnly(), c.LeftOnly) << "buttons " << c.Bits;
    EXPECT_EQ(RightButtonOnly(), c.RightOnly) << "buttons " << c.Bits;
    EXPECT_EQ(NoButtonDown(), c.None) << "buttons " << c.Bits;
  }
}

TEST_F(MouseTest, ShowAndHideNestAndNeverGoAboveVisible) {
  ResetMouse();
  EXPECT_FALSE(machine.mouse().Visible());
  ShowMouse();
  EXPECT_TRUE(machine.mouse().Visible());

  HideMouse();
  HideMouse();
  ShowMouse();
  EXPECT_FALSE(machine.mouse().Visible());
  ShowMouse();
  EXPECT_TRUE(machine.mouse().Visible());

  ShowMouse();  // one too many: stays at visible, so one hide hides again
  HideMouse();
  EXPECT_FALSE(machine.mouse().Visible());
}

// The toolkit counts nested hides itself and asks the driver only when the pointer appears or
// disappears, so the driver is never more than one hide deep: one show of its own reveals it.
TEST_F(MouseTest, DriverHearsOnlyChangesOfVisibility) {
  const auto driverShow = [this] {
    pc::Registers r{pc::MouseDriver::kShow};
    machine.Int33(r);
  };
  ResetMouse();
  HideMouse();
  HideMouse();
  driverShow();
  EXPECT_TRUE(machine.mouse().Visible()) << "three hides deep in the toolkit, one in the driver";

  ResetMouse();
  ShowMouse();
  HideMouse();
  HideMouse();
  HideMouse();
  ShowMouse();
  EXPECT_FALSE(machine.mouse().Visible());
  driverShow();
  EXPECT_TRUE(machine.mouse().Visible()) << "two hides deep in the toolkit, one in the driver";
}

// StartUp forgets the nesting of the machine before, as the next machine's driver starts hidden.
TEST_F(MouseTest, StartUpStartsHiddenOnTheNextMachine) {
  ResetMouse();
  ShowMouse();
  headless::HeadlessHost nextHost;
  pc::Machine next{nextHost};
  StartUp();
  EXPECT_FALSE(next.mouse().Visible());
  ShowMouse();
  EXPECT_TRUE(next.mouse().Visible());
}

TEST_F(MouseTest, SetMousePositionIsAbsolute) {
  ClipRect = Rect{100, 50, 300, 250};
  SetMousePosition(639, 479);
  EXPECT_EQ(machine.mouse().X(), 639);
  EXPECT_EQ(machine.mouse().Y(), 479);
  EXPECT_EQ(MouseX(), 538);
  EXPECT_EQ(MouseY(), 429);
}

}  // namespace
