#include "toolkit/core/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/devices/Screen.h"

namespace coretest {
namespace {

// An Application that logs the regions it repaints and can insert a window while it runs.
class LoggingApp : public Application {
 public:
  void RedrawRegion(const Rect& r) override {
    Regions.push_back(r);
    Application::RedrawRegion(r);
  }
  void Idle() override {
    if (Pending != nullptr) Insert(std::move(Pending));
    Application::Idle();
  }
  std::vector<Rect> Regions;
  std::unique_ptr<Window> Pending;  // inserted at the next idle step
};

class ApplicationTest : public DesktopTest {
 protected:
  LoggingApp app;

  // The pixel of a window's title bar that shows whether it is active.
  uint8_t BarOf(const Window& w) const { return Pixel(w.Bounds.X1 + 8, w.Bounds.Y1 + 8); }
  // Windows A, B, C, each overlapping the next, C on top.
  void InsertThree() {
    app.Insert(NewWindow(20, 20, "A"));
    app.Insert(NewWindow(120, 100, "B"));
    app.Insert(NewWindow(220, 180, "C"));
  }
};

TEST_F(ApplicationTest, AHundredAndFirstWindowIsDestroyedAndANullOneRefused) {
  EXPECT_FALSE(app.Insert(nullptr));
  EXPECT_EQ(app.Count, 0);
  for (int i = 0; i < Application::MaxWindows; ++i) EXPECT_TRUE(app.Insert(NewWindow(0, 0, "W")));
  int destroyed = 0;
  auto extra = std::make_unique<Window>(Rect{0, 0, 10, 10}, 0, "X");
  extra->Insert(std::make_unique<Probe>(Rect{1, 1, 2, 2}, Probe::Options{.Destroyed = &destroyed}));
  EXPECT_FALSE(app.Insert(std::move(extra)));
  EXPECT_EQ(app.Count, 100);
  EXPECT_EQ(app.Top().Title, "W");
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(app.Insert(nullptr));
  EXPECT_EQ(app.Count, 100);
}

TEST_F(ApplicationTest, F6CyclesThroughTheStack) {
  // The worked example: B, A, B, C come to the top in turn.
  InsertThree();
  const std::vector<std::string> stacks = {"ACB", "CBA", "CAB", "ABC", "ACB"};
  std::vector<std::string> seen;
  std::vector<uint8_t> topBars;
  Timeline input;
  for (uint64_t i = 0; i < stacks.size(); ++i) {
    input.At(100 + 100 * i, KeyF6).At(150 + 100 * i, [&](pc::Machine&) {
      seen.push_back(StackOf(app));
      topBars.push_back(BarOf(app.Top()));
    });
  }
  RunApp(app, input, 700);
  EXPECT_EQ(seen, stacks);
  // The window that came up is drawn, active; the one it replaced shows an inactive title.
  EXPECT_EQ(topBars, std::vector<uint8_t>(stacks.size(), kActiveBar));
  EXPECT_EQ(BarOf(app.At(1)), kInactiveBar);
}

TEST_F(ApplicationTest, F6AfterTheTopWindowClosesBringsUpTheBottomOne) {
  // C's close box, then F6 twice: A comes up at the first and B at the second.
  InsertThree();
  const std::vector<std::string> stacks = {"AB", "BA", "AB"};
  std::vector<std::string> seen;
  Timeline input;
  const auto look = [&](pc::Machine&) { seen.push_back(StackOf(app)); };
  input.At(100, Press(505, 195)).At(300, Release).At(400, look);
  input.At(500, KeyF6).At(600, look).At(700, KeyF6).At(800, look);
  RunApp(app, input, 900);
  EXPECT_EQ(seen, stacks);
  EXPECT_EQ(BarOf(app.Top()), kActiveBar);
  EXPECT_EQ(BarOf(app.At(1)), kInactiveBar);
}

TEST_F(ApplicationTest, F6WithOneWindowDoesNothing) {
  app.Insert(NewWindow(20, 20, "A"));
  Timeline input;
  input.At(100, KeyF6);
  RunApp(app, input, 200);
  EXPECT_EQ(StackOf(app), "A");
  EXPECT_EQ(app.CycleIndex, 1);
  EXPECT_TRUE(app.Regions.empty());
}

TEST_F(ApplicationTest, ClosingTheOnlyWindowLeavesTheBareDesktop) {
  app.Insert(std::make_unique<Window>(Rect{100, 50, 400, 300}, 0, "A"));
  Timeline input;
  input.At(100, Press(385, 65)).At(300, Release);
  // Then nothing is left for clicks and F6 to act on.
  input.At(400, Press(200, 200)).At(600, Release).At(700, KeyF6);
  RunApp(app, input, 800);
  EXPECT_EQ(app.Count, 0);
  EXPECT_TRUE(AllOf(0, 0, 639, 479, kDesktop));
  EXPECT_EQ(app.Regions, (std::vector<Rect>{{100, 50, 400, 300}}));
}

TEST_F(ApplicationTest, AClickRaisesTheWindowUnderItOnlyWhenItBeganThere) {
  InsertThree();
  std::vector<uint8_t> before;
  Timeline input;
  // On the bare desktop: nothing changes.
  input.At(50, [&](pc::Machine&) { before = Screen(); })
      .At(100, Press(600, 450))
      .At(300, Release)
      .At(350, [&](pc::Machine&) {
        EXPECT_EQ(StackOf(app), "ABC");
        EXPECT_EQ(Screen(), before);
      });
  // Begun in the top window and dragged over A while held: not a raise.
  input.At(400, Press(400, 300))
      .At(500, MoveTo(40, 100))
      .At(700, Release)
      .At(750, [&](pc::Machine&) { EXPECT_EQ(StackOf(app), "ABC"); });
  // A click on the part of A that shows raises it and draws it whole.
  input.At(800, Press(40, 100)).At(1000, Release);
  RunApp(app, input, 1100);
  EXPECT_EQ(StackOf(app), "BCA");
  EXPECT_EQ(BarOf(app.Top()), kActiveBar);
  EXPECT_EQ(Pixel(300, 200), kPanel) << "A's panel, over where B and C lay";
}

TEST_F(ApplicationTest, ADragRepaintsOnlyWhatTheWindowUncovered) {
  const struct {
    int ToX, ToY;  // where the outline's top-left is left
    std::vector<Rect> Regions;
  } cases[] = {
      // Released in place: nothing is repainted.
      {50, 50, {}},
      // Clear of its old place: all of it, and nothing for the second part.
      {400, 300, {{50, 50, 250, 200}, EmptyRect}},
      // Right and down by less than its size: the strips left of and above the new place.
      {100, 80, {{50, 80, 100, 200}, {50, 50, 250, 80}}},
  };
  for (const auto& c : cases) {
    LoggingApp desk;
    desk.Insert(std::make_unique<Window>(Rect{50, 50, 250, 200}, 0, "A"));
    Timeline input;
    // The hidden pointer is the outline's top-left while the drag lasts.
    input.At(100, Press(150, 60)).At(300, MoveTo(c.ToX, c.ToY)).At(500, Release);
    RunApp(desk, input, 600);
    EXPECT_EQ(desk.Regions, c.Regions) << c.ToX;
    EXPECT_EQ(desk.Top().Bounds.X1, c.ToX);
    EXPECT_EQ(desk.Top().Bounds.Y1, c.ToY);
    // The window is drawn whole at its new place, and its old place shows nothing else.
    EXPECT_EQ(Pixel(c.ToX + 20, c.ToY + 60), kPanel);
    if (c.ToX == 400) {
      EXPECT_TRUE(AllOf(50, 50, 250, 200, kDesktop));
    }
  }
}

TEST_F(ApplicationTest, RedrawRegionRepaintsExactlyTheVisiblePartOfItsArea) {
  auto* w = new Window(Rect{100, 100, 400, 300}, 0, "A");
  w->Insert(std::make_unique<Probe>(Rect{20, 40, 120, 60}, Probe::Options{}));
  app.Insert(Own(w));
  app.DrawDesktop();
  app.DrawAll();
  const std::vector<uint8_t> drawn = Screen();

  const auto paintUntouched = [] {
    SetFillStyle(1, kUntouched);
    Bar(0, 0, GetMaxX(), GetMaxY());
  };
  // Beyond the right or bottom edge, or wholly left of or above the screen: empty once clamped.
  const Rect skipped[] = {EmptyRect,         {10, 10, 0, 50},      {640, 0, 700, 10},
                          {0, 480, 10, 500}, {-100, 10, -50, 100}, {10, -100, 100, -50}};
  for (const Rect& r : skipped) {
    paintUntouched();
    app.RedrawRegion(r);
    EXPECT_TRUE(AllOf(0, 0, 639, 479, kUntouched)) << r.X1 << ", " << r.Y1;
  }

  // Across the window and its control, partly off the screen: clamped to (0, 0, 150, 170).
  paintUntouched();
  app.RedrawRegion(Rect{-20, -30, 150, 170});
  const std::vector<uint8_t> now = Screen();
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x <= 150 && y <= 170;
      const uint8_t want = inside ? drawn[y * 640 + x] : kUntouched;
      ASSERT_EQ(now[y * 640 + x], want) << x << ", " << y;
    }
  }
  EXPECT_EQ(Pixel(125, 145), kProbeColour);
  EXPECT_EQ(ClipRect, ScreenRect);
  EXPECT_EQ(w->Bounds, (Rect{100, 100, 400, 300}));
  EXPECT_TRUE(machine.mouse().Visible());
}

TEST_F(ApplicationTest, ClosingAWindowShowsTheWindowsBeneathAsTheyWere) {
  // Closed over two windows with a control each: one off the left edge, one off the top, and
  // one that covers the whole screen.
  const Rect closed[] = {{-400, 100, -100, 300}, {10, -300, 300, -50}, {0, 0, 639, 479}};
  for (const Rect& bounds : closed) {
    SCOPED_TRACE(::testing::Message() << bounds.X1 << ", " << bounds.Y1);
    LoggingApp desk;
    for (const Rect& below : {Rect{400, 20, 630, 220}, Rect{100, 50, 400, 300}}) {
      auto* w = new Window(below, 0, "B");
      w->Insert(std::make_unique<Probe>(Rect{20, 40, 120, 60}, Probe::Options{}));
      desk.Insert(Own(w));
    }
    desk.Insert(std::make_unique<Window>(bounds, 0, "T"));
    desk.DrawDesktop();
    desk.DrawAll();
    // As the main loop closes the top window: TopBounds holds its place.
    desk.TopBounds = desk.Top().Bounds;
    Event e;
    e.What = evCommand;
    e.Command = cmClose;
    desk.HandleCommand(e);
    const std::vector<uint8_t> after = Screen();

    EXPECT_EQ(Pixel(425, 65), kProbeColour) << "the lower window's control at its place";
    EXPECT_EQ(Pixel(125, 95), kProbeColour) << "the upper window's control at its place";
    // What drawing the two windows afresh shows.
    desk.DrawDesktop();
    desk.DrawAll();
    const std::vector<uint8_t> fresh = Screen();
    int differing = 0;
    for (std::size_t i = 0; i < fresh.size(); ++i) differing += after[i] != fresh[i];
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ApplicationTest, AWindowInsertedWhileRunningComesUpAtTheNextIteration) {
  app.Insert(std::make_unique<Window>(Rect{20, 20, 320, 220}, 0, "A"));
  Window* late = new Window(Rect{200, 150, 500, 350}, 0, "B");
  Timeline input;
  input.At(50, [&](pc::Machine&) { app.Pending = Own(late); })
      .At(100,
          [&](pc::Machine&) {
            // The old top is redrawn inactive at once; the new one waits for the next iteration.
            EXPECT_EQ(BarOf(app.At(1)), kInactiveBar);
            EXPECT_EQ(Pixel(300, 200), kPanel) << "still A's panel";
            EXPECT_TRUE(app.Dirty);
          })
      .At(150, [](pc::Machine& pc) { pc.KeyStroke('z', 0x2C); })
      .At(250, [&](pc::Machine&) { EXPECT_EQ(BarOf(*late), kActiveBar); });
  RunApp(app, input, 300);
  EXPECT_EQ(StackOf(app), "AB");
}

TEST_F(ApplicationTest, AltXEndsRunWithAnEmptyStack) {
  Timeline input;
  RunApp(app, input, 100);
  EXPECT_TRUE(app.Quit);
  EXPECT_TRUE(app.Running);
}

TEST_F(ApplicationTest, TheApplicationDestroysItsWindowsAndTheirControls) {
  int destroyed = 0;
  {
    LoggingApp desk;
    auto* w = new Window(Rect{0, 0, 100, 100}, 0, "A");
    w->Insert(std::make_unique<Probe>(Rect{1, 1, 2, 2}, Probe::Options{.Destroyed = &destroyed}));
    desk.Insert(Own(w));
    EXPECT_EQ(App, &desk);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace coretest
