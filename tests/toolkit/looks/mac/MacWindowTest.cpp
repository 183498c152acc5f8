#include "toolkit/looks/mac/MacWindow.h"

#include <cstdint>
#include <memory>
#include <ostream>

#include "platform/hosts/headless/HeadlessHost.h"
#include "tests/support/ToolkitTest.h"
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
constexpr uint8_t kWhite = 15;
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

// Releases every mouse button with the pointer at (x, y), once the virtual clock reaches `at`.
class ReleaseAt : public headless::HeadlessHost::Driver {
 public:
  ReleaseAt(uint64_t at, int x, int y) : at_(at), x_(x), y_(y) {}
  void Run(pc::Machine& pc, uint64_t now) override {
    if (done_ || now < at_) return;
    pc.PointerMoved(x_, y_);
    pc.ButtonsChanged(0);
    done_ = true;
  }
  uint64_t NextTime() const override { return done_ ? headless::HeadlessHost::kNever : at_; }

 private:
  uint64_t at_;
  int x_, y_;
  bool done_ = false;
};

// The desktop with one Mac window at (100, 50, 400, 300), not on the Application's stack.
class MacWindowTest : public ToolkitTest {
 protected:
  static constexpr int16_t kX1 = 100, kY1 = 50, kX2 = 400, kY2 = 300;

  // Screen pixels that only the Mac frame colours: a stripe of the active title bar, right of
  // the caption, and a pixel of the close box that is 9 in the box and 8 while it is pressed.
  static constexpr int kStripeX = kX2 - 6, kStripeY = kY1 + 4;
  static constexpr int kBoxX = kX1 + 11, kBoxY = kY1 + 5;

  uint8_t Pixel(int x, int y) const { return machine.vga().Pixel(x, y); }

  // A press that began at (x, y) and is still held there, as the tick service records it.
  void HoldPress(int16_t x, int16_t y) {
    machine.PointerMoved(x, y);
    machine.ButtonsChanged(1);
    PollThroughTicks(2);
    PressX = x;
    PressY = y;
    ButtonHeld = true;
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

TEST_F(MacWindowTest, CloseBoxAtTheLeftClosesWhenReleasedInside) {
  window->Draw();
  HoldPress(115, 59);
  ReleaseAt release(host.Now() + 50'000, 116, 60);
  host.SetDriver(&release);

  const Event e = Handle();
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, cmClose);
  EXPECT_EQ(Pixel(kBoxX, kBoxY), 8) << "left drawn pressed";
  host.SetDriver(nullptr);
}

TEST_F(MacWindowTest, CloseBoxReleasedOutsideIsRedrawnAndKeepsTheWindow) {
  window->Draw();
  HoldPress(115, 59);
  ReleaseAt release(host.Now() + 50'000, 200, 59);
  host.SetDriver(&release);

  const Event e = Handle();
  EXPECT_EQ(e.What, evWindowCommand);
  EXPECT_EQ(e.Command, cmCloseBox);
  EXPECT_EQ(Pixel(kBoxX, kBoxY), 9);
  host.SetDriver(nullptr);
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
    ReleaseAt release(host.Now() + 50'000, c.ReleaseX, 59);
    host.SetDriver(&release);
    EXPECT_EQ(window->TrackZoomBox(), c.Inside) << c.ReleaseX;
    // Pressed, the zoom box shows the pressed picture at the close box's place in it.
    EXPECT_EQ(Pixel(kX2 - 21, kY1 + 5), c.Inside ? 8 : 9) << c.ReleaseX;
    host.SetDriver(nullptr);
  }
}

}  // namespace
