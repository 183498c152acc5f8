#include "toolkit/base/Colours.h"
#include "toolkit/looks/mac/MacWindow.h"

#include <cstdint>
#include <memory>
#include <ostream>

#include "tests/support/DesktopTest.h"
#include "toolkit/core/Application.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/looks/win95/TitleBar.h"

namespace bevel {

void PrintTo(const Rect& r, std::ostream* out) {
  *out << '(' << r.X1 << ", " << r.Y1 << ", " << r.X2 << ", " << r.Y2 << ')';
}

}  // namespace bevel

namespace {

using namespace bevel;

constexpr uint8_t kDesktop = 3;
constexpr uint8_t kStripe = 8;
constexpr uint8_t kProbeColour = 10;

// A control that fills its bounds, so a test sees where and whether it was drawn.
class Probe : public View {
 public:
  explicit Probe(const Rect& bounds) : View(bounds, 0) {}
  void HandleEvent(Event&) override {}
  void Draw() override {
    BeginDraw();
    SetFillStyle(1, kProbeColour);
    Bar(Bounds.X1, Bounds.Y1, Bounds.X2, Bounds.Y2);
    EndDraw();
  }
};

// The desktop with one Mac window at (100, 50, 400, 300), not on the Application's stack.
class MacWindowTest : public coretest::DesktopTest {
 protected:
  static constexpr int16_t kX1 = 100, kY1 = 50, kX2 = 400, kY2 = 300;

  // Screen pixels that only the Mac frame colours: a stripe of the active title bar, right of
  // the caption, and a pixel of the close box that is 9 in the box and 8 while it is pressed.
  static constexpr int kStripeX = kX2 - 6, kStripeY = kY1 + 4;
  static constexpr int kBoxX = kX1 + 11, kBoxY = kY1 + 5;

  // The button let go at (x, y) a little after the press, while the window tracks it.
  static coretest::Timeline ReleaseAt(int x, int y) {
    coretest::Timeline input;
    input.At(50, [x, y](pc::Machine& pc) {
      pc.PointerMoved(x, y);
      pc.ButtonsChanged(0);
    });
    return input;
  }

  // What the window makes of one poll of the held press.
  Event Handle() {
    Event e;
    e.MouseButton = mbLeft;
    e.What = evInput;
    window->HandleEvent(e);
    return e;
  }

  Application app;
  std::unique_ptr<MacWindow> window =
      std::make_unique<MacWindow>(Rect{kX1, kY1, kX2, kY2}, 1, "Hello");
};

TEST_F(MacWindowTest, IsLaidOutAsAMacWindowOnceConstructed) {
  EXPECT_EQ(window->LookFrame.Bounds, (Rect{kX1, kY1, kX2, kY2}));
  EXPECT_EQ(window->LookFrame.Title, "Hello");
  EXPECT_EQ(window->TitleRect, (Rect{101, 50, 397, 67}));
  EXPECT_EQ(window->CloseRect, (Rect{110, 54, 121, 64}));
  EXPECT_EQ(window->ZoomRect, (Rect{378, 54, 389, 64}));

  // Not the plain title-bar layout, whose close box is at the right.
  Rect titleRect, closeRect;
  LayoutTitleBar(window->Bounds, titleRect, closeRect);
  EXPECT_NE(window->CloseRect, closeRect);
}

TEST_F(MacWindowTest, FrameFollowsMovesAndOriginShifts) {
  window->MoveBy(10, -5);
  EXPECT_EQ(window->LookFrame.Bounds, (Rect{110, 45, 410, 295}));
  EXPECT_EQ(window->CloseRect, (Rect{120, 49, 131, 59}));
  EXPECT_EQ(window->ZoomRect, (Rect{388, 49, 399, 59}));

  window->ShiftOrigin(100, 40);
  EXPECT_EQ(window->LookFrame.Bounds, (Rect{10, 5, 310, 255}));
  EXPECT_EQ(window->TitleRect, (Rect{11, 5, 307, 22}));
  window->RestoreOrigin();
  EXPECT_EQ(window->LookFrame.Bounds, (Rect{110, 45, 410, 295}));
  EXPECT_EQ(window->CloseRect, (Rect{120, 49, 131, 59}));
}

TEST_F(MacWindowTest, DrawsTheMacFrameThenItsControls) {
  window->Insert(std::make_unique<Probe>(Rect{20, 40, 60, 60}));
  window->Select();
  window->Draw();
  EXPECT_EQ(Pixel(kX1, 200), 0) << "left edge";
  EXPECT_EQ(Pixel(kX2 - 1, 200), 0) << "shadow";
  EXPECT_EQ(Pixel(kX2, 200), kDesktop) << "column x2";
  EXPECT_EQ(Pixel(kStripeX, kStripeY), kStripe);
  EXPECT_EQ(Pixel(kBoxX, kBoxY), 9);
  EXPECT_EQ(Pixel(kX1 + 20, kY1 + 40), kProbeColour) << "the control, over the body";
  EXPECT_EQ(Pixel(kX1 + 61, kY1 + 40), kWhite) << "the body beside it";

  window->Deselect();
  window->Draw();
  EXPECT_EQ(Pixel(kStripeX, kStripeY), kWhite) << "an inactive bar has no stripes";
  EXPECT_EQ(Pixel(kBoxX, kBoxY), kWhite) << "nor boxes";
}

TEST_F(MacWindowTest, DrawTitleRedrawsTheBarAlone) {
  window->Select();
  window->Draw();
  SetFillStyle(1, kProbeColour);
  Bar(kX1 + 30, kY1 + 30, kX1 + 40, kY1 + 40);

  window->DrawTitle(false);
  EXPECT_EQ(Pixel(kStripeX, kStripeY), kWhite);
  window->DrawTitle(true);
  EXPECT_EQ(Pixel(kStripeX, kStripeY), kStripe);
  EXPECT_EQ(Pixel(kX1 + 30, kY1 + 30), kProbeColour) << "the body is left alone";
}

TEST_F(MacWindowTest, CloseBoxAtTheLeftClosesOnlyWhenReleasedInside) {
  const struct {
    int ReleaseX, ReleaseY;
    int32_t What;
    uint16_t Command;
    uint8_t Box;  // drawn pressed (8) when left, redrawn (9) when the window stays
  } cases[] = {
      {116, 60, evCommand, cmClose, 8},
      {200, 59, evWindowCommand, cmCloseBox, 9},
  };
  for (const auto& c : cases) {
    window->Draw();
    HoldPress(115, 59);
    coretest::Timeline input = ReleaseAt(c.ReleaseX, c.ReleaseY);
    Event e;
    WithTimeline(input, [&] { e = Handle(); });
    EXPECT_EQ(e.What, c.What) << c.ReleaseX;
    EXPECT_EQ(e.Command, c.Command) << c.ReleaseX;
    EXPECT_EQ(Pixel(kBoxX, kBoxY), c.Box) << c.ReleaseX;
  }
}

// The zoom box lies in the title bar but outside the close box.
TEST_F(MacWindowTest, ZoomBoxStartsADrag) {
  HoldPress(384, 59);
  const Event e = Handle();
  EXPECT_EQ(e.What, evAppCommand);
  EXPECT_EQ(e.Command, cmMove);
}

TEST_F(MacWindowTest, TrackZoomBoxReportsWhereTheButtonCameUp) {
  struct Case {
    int ReleaseX;
    bool Inside;
  };
  for (const Case c : {Case{384, true}, Case{300, false}}) {
    window->Select();
    window->Draw();
    HoldPress(384, 59);
    coretest::Timeline input = ReleaseAt(c.ReleaseX, 59);
    bool inside = false;
    WithTimeline(input, [&] { inside = window->TrackZoomBox(); });
    EXPECT_EQ(inside, c.Inside) << c.ReleaseX;
    // Pressed, the zoom box shows the pressed picture at the close box's place in it.
    EXPECT_EQ(Pixel(kX2 - 21, kY1 + 5), c.Inside ? 8 : 9) << c.ReleaseX;
  }
}

}  // namespace
