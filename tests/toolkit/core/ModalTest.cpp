/*
 * Runs modal windows over a small stack by scripted keyboard and mouse input, then checks the
 * screen, the tones and the window order. A key makes the launcher window call ExecModal from
 * inside its own event handler, so a modal run is nested in the outer run, and the later actions
 * of the same timeline reach the modal window. The control inside that window turns a key into a
 * command that ends the nested run, after which the launcher counts it. Snapshots must therefore
 * be timed around the opening and closing actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/core/Application.h"
#include "toolkit/devices/Tick.h"

namespace coretest {
namespace {

// Posts cmClose on the key 'c' and cmQuit on 'q', as a dialog's buttons do.
class Closer : public Probe {
 public:
  explicit Closer(const Rect& bounds) : Probe(bounds, {}) {}
  // Rewrites the event in place, so the caller finds a command where it passed input. Other keys
  // and mouse input stay as they were.
  void HandleEvent(Event& e) override {
    if (e.What != evInput || !e.HasKey) return;
    if (e.Key == 'c' || e.Key == 'q') {
      e.What = evCommand;
      e.Command = e.Key == 'c' ? cmClose : cmQuit;
    }
  }
};

// Opens a modal window on the key 'm' and counts the runs.
class Launcher : public Window {
 public:
  Launcher(const Rect& bounds, std::function<std::unique_ptr<Window>()> make)
      : Window(bounds, 0, "B"), make_(std::move(make)) {}
  void HandleEvent(Event& e) override {
    // The base class goes first: if it turns the event into something other than input, no modal
    // run starts.
    Window::HandleEvent(e);
    if (e.What != evInput || !e.HasKey || e.Key != 'm') return;
    App->ExecModal(make_());
    // Reached only once ExecModal has returned, so Runs counts finished runs, not opened ones.
    ++Runs;
  }
  int Runs = 0;

 private:
  // A factory, because ExecModal is handed a unique_ptr and each run needs a new window.
  std::function<std::unique_ptr<Window>()> make_;
};

// A stack of A and B (on top), and a modal window at (250, 150, 550, 350) over both, whose
// close box is (527, 158, 541, 171) and whose one control closes it by key.
class ModalTest : public DesktopTest {
 protected:
  static constexpr Rect kModal{250, 150, 550, 350};

  Application app;
  Launcher* launcher = nullptr;

  ModalTest() {
    app.Insert(std::make_unique<Window>(Rect{20, 20, 320, 220}, 0, "A"));
    launcher = new Launcher(Rect{100, 250, 400, 450}, [] { return NewModal(); });
    app.Insert(Own(launcher));
  }

  // Static, so that the launchers' captureless lambdas can call it.
  static std::unique_ptr<Window> NewModal() {
    auto w = std::make_unique<Window>(kModal, 0, "M");
    w->Insert(std::make_unique<Closer>(Rect{20, 40, 120, 60}));
    return w;
  }

  // Every tone since the start, as (Hz, ms).
  std::vector<std::pair<uint16_t, uint64_t>> Tones() const {
    std::vector<std::pair<uint16_t, uint64_t>> tones;
    // Start and End are in microseconds: a difference of 100000 gives 100 ms.
    for (const auto& t : host.TonesSince(0)) tones.push_back({t.Hz, (t.End - t.Start) / 1000});
    return tones;
  }
};

TEST_F(ModalTest, AClickOutsideBeepsOnEveryPollWhileHeldAndRaisesNothing) {
  Timeline input;
  // (40, 40) lies in A, which an ordinary click there would raise.
  input.At(100, Type('m')).At(300, Press(40, 40)).At(700, Release).At(900, Type('c'));
  RunApp(app, input, 1100);
  const auto tones = Tones();
  // The button is held for 400 ms and a tone lasts 100 ms, so about four fit; the bounds allow one
  // either way.
  EXPECT_GE(tones.size(), 3u);
  EXPECT_LE(tones.size(), 5u);
  for (const auto& tone : tones) EXPECT_EQ(tone, (std::pair<uint16_t, uint64_t>{600, 100}));
  EXPECT_EQ(StackOf(app), "AB");
  EXPECT_EQ(launcher->Runs, 1);
}

TEST_F(ModalTest, F6BeepsAndLeavesTheStack) {
  Timeline input;
  input.At(100, Type('m')).At(300, KeyF6).At(600, Type('c'));
  RunApp(app, input, 800);
  // Exactly one tone, as a keystroke is a single event, unlike a held button.
  EXPECT_EQ(Tones(), (std::vector<std::pair<uint16_t, uint64_t>>{{600, 100}}));
  EXPECT_EQ(StackOf(app), "AB");
  EXPECT_EQ(app.CycleIndex, 2);
}

TEST_F(ModalTest, ClosingTheModalWindowRestoresWhatItCoveredAndTheLoopGoesOn) {
  // Each way of closing takes two actions. A key needs no release, so an empty action fills its
  // second place.
  const std::vector<std::pair<std::string, std::vector<Timeline::Action>>> closings = {
      {"close box", {Press(535, 165), Release}},
      {"cmClose", {Type('c'), [](pc::Machine&) {}}},
  };
  for (const auto& [name, actions] : closings) {
    Application desk;
    auto* b = new Launcher(Rect{100, 250, 400, 450}, [] { return NewModal(); });
    desk.Insert(std::make_unique<Window>(Rect{20, 20, 320, 220}, 0, "A"));
    desk.Insert(Own(b));
    std::vector<uint8_t> before, during, after;
    Timeline input;
    // The last snapshot precedes F6, which reorders the stack and would make the screens differ.
    input.At(80, [&](pc::Machine&) { before = Screen(); })
        .At(100, Type('m'))
        .At(200, [&](pc::Machine&) { during = Screen(); })
        .At(300, actions[0])
        .At(500, actions[1])
        .At(700, [&](pc::Machine&) { after = Screen(); })
        .At(800, KeyF6);
    RunApp(desk, input, 1000);
    EXPECT_NE(during, before) << name << ": the modal window was shown";
    EXPECT_EQ(after, before) << name;
    EXPECT_EQ(b->Runs, 1) << name;
    EXPECT_EQ(StackOf(desk), "BA") << name << ": F6 works again afterwards";
  }
}

TEST_F(ModalTest, AltXInAModalRunEndsTheProgram) {
  std::vector<uint8_t> before;
  Timeline input;
  input.At(80, [&](pc::Machine&) { before = Screen(); }).At(100, Type('m')).At(300, KeyAltX);
  // The limit of 100 seconds lies far beyond the Alt+X at 300 ms, so ending within the first
  // second shows that this keystroke ended both the nested and the outer run.
  RunApp(app, input, 100000);
  EXPECT_LT(host.Now(), 1000u * 1000) << "Run returned without another Alt+X";
  EXPECT_EQ(launcher->Runs, 1);
  EXPECT_EQ(Screen(), before) << "the modal window was closed first";
  EXPECT_EQ(app.Count, 2);
  EXPECT_TRUE(app.Quit);
}

TEST_F(ModalTest, DraggingTheModalWindowShowsTheStackBeneathWhereItWas) {
  std::vector<uint8_t> before, moved;
  Timeline input;
  // The stack as the modal run shows it: the top window's title inactive. The hidden pointer is
  // the outline's top-left while the drag lasts.
  input
      .At(80,
          [&](pc::Machine&) {
            // The title is drawn inactive just for the snapshot, then put back before the modal
            // window opens.
            launcher->DrawTitle(false);
            before = Screen();
            launcher->DrawTitle(true);
          })
      .At(100, Type('m'))
      .At(300, Press(350, 160))
      .At(500, MoveTo(300, 200))
      .At(700, Release)
      .At(900, [&](pc::Machine&) { moved = Screen(); })
      .At(1000, Type('c'));
  RunApp(app, input, 1200);
  const Rect now{300, 200, 600, 400};
  for (int y = kModal.Y1; y <= kModal.Y2; ++y) {
    for (int x = kModal.X1; x <= kModal.X2; ++x) {
      // Pixels under the new place are skipped, which leaves the strips the move uncovered: x from
      // 250 up to 300, and y from 150 up to 200.
      if (ContainsPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), now)) continue;
      ASSERT_EQ(moved[y * 640 + x], before[y * 640 + x]) << x << ", " << y;
    }
  }
  EXPECT_EQ(moved[300 * 640 + 310], kPanel) << "the modal window at its new place";
}

TEST_F(ModalTest, WithAnEmptyStackTheModalRunTouchesNoTopWindow) {
  Application bare;
  Timeline input;
  // Outside clicks are not refused: there is no stack to protect.
  input.At(100, Press(40, 40)).At(300, Release).At(400, Press(535, 165)).At(600, Release);
  // ExecModal is called directly, with no outer run around it, so the test installs and removes
  // the tick itself.
  WithTimeline(input, [&] {
    InstallTick();
    bare.ExecModal(NewModal());
    RemoveTick();
  });
  EXPECT_TRUE(Tones().empty());
  // Closing a modal window ends its own run without asking the application to quit.
  EXPECT_FALSE(bare.Quit);
  EXPECT_TRUE(AllOf(0, 0, 639, 479, kDesktop));
}

}  // namespace
}  // namespace coretest
