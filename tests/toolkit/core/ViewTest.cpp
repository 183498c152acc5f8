#include "toolkit/core/View.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"

namespace coretest {
namespace {

// A window that remembers the moves a drag asks of it.
class MoveLog : public Window {
 public:
  using Window::Window;
  void MoveBy(int16_t dx, int16_t dy) override {
    Moves.push_back({dx, dy});
    Window::MoveBy(dx, dy);
  }
  std::vector<std::pair<int16_t, int16_t>> Moves;
};

class ViewTest : public DesktopTest {
 protected:
  Application app;
};

TEST_F(ViewTest, BeginDrawClipsToTheOwnerWindowUnderTheFullScreenClip) {
  Window w(Rect{80, 80, 380, 280}, 0, "W");
  auto* control = new Probe(Rect{20, 120, 170, 140}, {});
  w.Insert(Own(control));

  control->BeginDraw();
  EXPECT_EQ(ClipRect, w.Bounds);
  EXPECT_TRUE(control->OwnsClip);
  control->EndDraw();
  EXPECT_EQ(ClipRect, ScreenRect);

  // Drawing at the control's own Bounds lands relative to the window.
  control->Draw();
  EXPECT_EQ(Pixel(100, 200), kProbeColour);
  EXPECT_EQ(Pixel(250, 220), kProbeColour);
  EXPECT_EQ(Pixel(99, 200), kDesktop);
  EXPECT_EQ(ClipRect, ScreenRect);

  // A window has no owner and clips to itself.
  w.BeginDraw();
  EXPECT_EQ(ClipRect, w.Bounds);
  w.EndDraw();
  EXPECT_EQ(ClipRect, ScreenRect);
}

TEST_F(ViewTest, BeginDrawDoesNotNest) {
  Window w(Rect{80, 80, 380, 280}, 0, "W");
  auto* control = new Probe(Rect{20, 120, 170, 140}, {});
  w.Insert(Own(control));

  // Inside another view's drawing, and during a region repaint, the clip in force stays.
  w.BeginDraw();
  control->BeginDraw();
  EXPECT_FALSE(control->OwnsClip);
  control->EndDraw();
  EXPECT_EQ(ClipRect, w.Bounds);
  w.EndDraw();
  EXPECT_EQ(ClipRect, ScreenRect);

  SetClip(10, 20, 200, 150, true);
  const Rect region = ClipRect;
  control->BeginDraw();
  EXPECT_FALSE(control->OwnsClip);
  EXPECT_EQ(ClipRect, region);
  control->EndDraw();
  EXPECT_EQ(ClipRect, region);
}

TEST_F(ViewTest, ShiftOriginMovesWindowAndControlsAndRestoreOriginPutsThemBack) {
  Window w(Rect{120, 80, 420, 280}, 0, "W");
  auto* control = new Probe(Rect{20, 40, 80, 60}, {});
  w.Insert(Own(control));
  const Rect title = w.TitleRect, close = w.CloseRect;

  w.ShiftOrigin(100, 50);
  EXPECT_EQ(w.Bounds, (Rect{20, 30, 320, 230}));
  EXPECT_EQ(control->Bounds, (Rect{40, 70, 100, 90}));
  // The title bar follows the shift.
  EXPECT_EQ(w.TitleRect, (Rect{23, 33, 319, 57}));

  w.RestoreOrigin();
  EXPECT_EQ(w.Bounds, (Rect{120, 80, 420, 280}));
  EXPECT_EQ(control->Bounds, (Rect{20, 40, 80, 60}));
  EXPECT_EQ(w.TitleRect, title);
  EXPECT_EQ(w.CloseRect, close);
}

TEST_F(ViewTest, MoveByMovesTheBoundsAndLaysOutAgain) {
  Window w(Rect{100, 100, 200, 150}, 0, "W");
  w.MoveBy(10, -5);
  EXPECT_EQ(w.Bounds, (Rect{110, 95, 210, 145}));
  EXPECT_EQ(w.TitleRect, (Rect{113, 98, 209, 122}));
  EXPECT_EQ(w.CloseRect, (Rect{187, 103, 201, 116}));
}

TEST_F(ViewTest, DragFollowsThePointerUntilTheButtonStateChanges) {
  // Started with the button down, a drag ends on release; started up, on a press.
  for (const bool startedDown : {true, false}) {
    MoveLog w(Rect{100, 100, 300, 250}, 0, "W");
    machine.PointerMoved(150, 110);
    machine.ButtonsChanged(startedDown ? 1 : 0);
    machine.Delay(120);
    const std::vector<uint8_t> before = Screen();
    int outlinePixels = 0;
    // The hidden pointer is the outline's top-left while the drag lasts.
    Timeline input;
    input.At(100, [](pc::Machine& pc) { pc.PointerMoved(250, 200); })
        .At(200,
            [&](pc::Machine& pc) {
              // The dotted outline one pixel outside the view at its new place.
              for (int x = 249; x <= 451; ++x) outlinePixels += pc.vga().Pixel(x, 199) != kDesktop;
            })
        .At(300, [&](pc::Machine& pc) { pc.ButtonsChanged(startedDown ? 0 : 1); });
    WithTimeline(input, [&] { w.Drag(); });

    EXPECT_EQ(w.Bounds, (Rect{250, 200, 450, 350})) << startedDown;
    EXPECT_NEAR(outlinePixels, 101, 1) << "every other pixel of 203";
    EXPECT_EQ(Screen(), before) << "the outline is erased";
    // The pointer is back on the point of the view that it grabbed, and shown.
    EXPECT_EQ(machine.mouse().X(), 300);
    EXPECT_EQ(machine.mouse().Y(), 210);
    EXPECT_TRUE(machine.mouse().Visible());
    EXPECT_EQ(CurrentWriteMode, 0);
  }
}

TEST_F(ViewTest, DragWithoutMovementStillMovesByNothing) {
  MoveLog w(Rect{100, 100, 300, 250}, 0, "W");
  HoldPress(150, 110);
  Timeline input;
  input.At(200, [](pc::Machine& pc) { pc.ButtonsChanged(0); });
  WithTimeline(input, [&] { w.Drag(); });

  ASSERT_EQ(w.Moves.size(), 1u);
  EXPECT_EQ(w.Moves[0], (std::pair<int16_t, int16_t>{0, 0}));
  EXPECT_EQ(machine.mouse().X(), 150);
  EXPECT_EQ(machine.mouse().Y(), 110);
}

TEST_F(ViewTest, DragLeavesAnEvenLeftEdgeAndKeepsTheGrabPointOnTheScreen) {
  const struct {
    int16_t X1;
    int ToX, ToY;
    int16_t WantX1, WantY1;
  } cases[] = {
      {100, 150, 90, 150, 90},
      // An odd left edge lands on the even pointer column.
      {101, 201, 90, 200, 90},
      // Pushed to the right or bottom edge, the grab point (50, 10 into the view) stops at
      // column GetMaxX - 1 or row GetMaxY - 1, and the push keeps the outline's other
      // coordinate.
      {100, 639, 90, 638 - 50, 100},
      {100, 150, 479, 100, 478 - 10},
      // The grab point exactly on the last column or row is past the limit too. With an odd
      // left edge the grab offset is odd (49), so the even pointer column 590 puts it on 639.
      {101, 590, 90, 588, 100},
      {100, 150, 469, 100, 478 - 10},
      // No limit at the left and top beyond the pointer's own range.
      {100, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    MoveLog w(Rect{c.X1, 100, static_cast<int16_t>(c.X1 + 200), 250}, 0, "W");
    HoldPress(static_cast<int16_t>(c.X1 + 50), 110);
    Timeline input;
    input.At(100, [&](pc::Machine& pc) { pc.PointerMoved(c.ToX, c.ToY); })
        .At(400, [](pc::Machine& pc) { pc.ButtonsChanged(0); });
    WithTimeline(input, [&] { w.Drag(); });
    EXPECT_EQ(w.Bounds.X1, c.WantX1) << c.ToX << ", " << c.ToY;
    EXPECT_EQ(w.Bounds.Y1, c.WantY1) << c.ToX << ", " << c.ToY;
    EXPECT_EQ(w.Bounds.X1 % 2, 0);
  }
}

TEST_F(ViewTest, KeysTypedDuringADragAreDropped) {
  MoveLog w(Rect{100, 100, 300, 250}, 0, "W");
  HoldPress(150, 110);
  Timeline input;
  input
      .At(100,
          [](pc::Machine& pc) {
            pc.KeyStroke('a', 0x1E);
            pc.KeyStroke(0, 0x40);  // F6: two bytes
          })
      .At(300, [](pc::Machine& pc) { pc.ButtonsChanged(0); });
  WithTimeline(input, [&] { w.Drag(); });
  EXPECT_FALSE(pc::Machine::Current().KeyPressed());
}

}  // namespace
}  // namespace coretest
