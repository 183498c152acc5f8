#include "toolkit/core/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/DesktopTest.h"
#include "toolkit/core/Application.h"
#include "toolkit/devices/Screen.h"

namespace coretest {
namespace {

constexpr uint8_t kTab = 9;
constexpr uint8_t kShiftTab = 0x0F;

// Posts cmFocusLinked naming `Target` when it is offered the key 'n', as a label's hot key does.
class Linker : public Probe {
 public:
  Linker(const Rect& bounds, View* target)
      : Probe(bounds, {.Selectable = false, .Enabled = false}), Target(target) {}
  void HandleEvent(Event& e) override {
    if (e.What != evInput || !e.HasKey || e.Key != 'n') return;
    e.What = evWindowCommand;
    e.Command = cmFocusLinked;
    e.Info = Target;
  }
  View* Target;
};

// A window at (100, 50, 400, 300) on the desktop; controls are placed in its body.
class WindowTest : public DesktopTest {
 protected:
  static constexpr int16_t kX1 = 100, kY1 = 50;

  Application app;
  Window w{Rect{kX1, kY1, 400, 300}, 0, "W"};

  Probe* Add(int16_t row, Probe::Options options = {}) {
    auto* p = new Probe(ControlBounds(row), options);
    w.Insert(Own(p));
    return p;
  }
  // Control `row` lies at (20, 40 + 30 row) in the window, 100 x 20.
  static Rect ControlBounds(int16_t row) {
    const auto y = static_cast<int16_t>(40 + 30 * row);
    return Rect{20, y, 120, static_cast<int16_t>(y + 20)};
  }
  // A screen point inside control `row`.
  static int16_t RowX() { return kX1 + 50; }
  static int16_t RowY(int16_t row) { return static_cast<int16_t>(kY1 + 50 + 30 * row); }

  static Event KeyEvent(uint8_t key, bool extended = false) {
    Event e;
    e.HasKey = true;
    e.Key = key;
    e.Extended = extended;
    e.What = evInput;
    return e;
  }
  static Event MouseEvent(uint8_t button = mbLeft) {
    Event e;
    e.MouseButton = button;
    e.What = evInput;
    return e;
  }
};

TEST_F(WindowTest, TabAndShiftTabMoveTheFocusOverSelectableControlsAndWrap) {
  // A label, two buttons and an input line, the first button focused.
  Add(0, {.Selectable = false, .Enabled = false});
  Add(1);
  Add(2);
  Add(3);
  w.FocusIndex = 2;
  const struct {
    uint8_t Key;
    bool Extended;
    int16_t Focus;
  } steps[] = {
      {kTab, false, 3},     {kTab, false, 4},
      {kTab, false, 2},     {kShiftTab, true, 4},  // from the first selectable control to the last
      {kShiftTab, true, 3}, {kTab, true, 4},       // Tab whether extended or not
  };
  for (const auto& s : steps) {
    const int16_t old = w.FocusIndex;
    Event e = KeyEvent(s.Key, s.Extended);
    w.HandleEvent(e);
    EXPECT_EQ(w.FocusIndex, s.Focus);
    EXPECT_TRUE(w.Focus().FocusByKey);
    EXPECT_TRUE(w.Focus().Focused);
    EXPECT_FALSE(w.ControlAt(old).Focused);
    EXPECT_EQ(e.What, evWindowCommand);
    EXPECT_EQ(e.Command, 0);
  }
}

TEST_F(WindowTest, TabWithOneSelectableControlSelectsItAgain) {
  Add(0, {.Selectable = false, .Enabled = false});
  Probe* only = Add(1);
  w.FocusIndex = 2;
  Event e = KeyEvent(kTab);
  w.HandleEvent(e);
  EXPECT_EQ(w.FocusIndex, 2);
  EXPECT_EQ(only->Deselected, 1);
  EXPECT_EQ(only->Selected, 1);
  EXPECT_TRUE(only->FocusByKey);

  // Without any selectable control nothing moves.
  Window bare(Rect{0, 0, 100, 100}, 0, "");
  bare.Insert(std::make_unique<Probe>(ControlBounds(0), Probe::Options{.Selectable = false}));
  Event tab = KeyEvent(kTab);
  bare.HandleEvent(tab);
  EXPECT_EQ(bare.FocusIndex, 1);
}

TEST_F(WindowTest, FocusLinkedMovesTheFocusWithinTheSameEvent) {
  Probe* first = Add(0);
  Probe* target = Add(1);
  w.Insert(std::make_unique<Linker>(ControlBounds(2), target));
  Event e = KeyEvent('n');
  w.HandleEvent(e);
  EXPECT_EQ(w.FocusIndex, 2);
  EXPECT_TRUE(target->FocusByKey);
  EXPECT_TRUE(target->Focused);
  EXPECT_FALSE(first->Focused);
  EXPECT_EQ(e.What, evAppCommand);
  EXPECT_EQ(e.Command, 0);
  EXPECT_EQ(e.Info, nullptr);

  // Naming the focused control, or a view outside the window, leaves the event as it was.
  Probe stranger(ControlBounds(4), {});
  for (View* named : {static_cast<View*>(target), static_cast<View*>(&stranger)}) {
    Event again;
    again.What = evWindowCommand;
    again.Command = cmFocusLinked;
    again.Info = named;
    w.HandleWindowCommand(again);
    EXPECT_EQ(again.What, evWindowCommand);
    EXPECT_EQ(again.Info, named);
    EXPECT_EQ(w.FocusIndex, 2);
  }
}

TEST_F(WindowTest, APressInTheTitleBarAsksTheApplicationForADrag) {
  HoldPress(kX1 + 100, kY1 + 10);
  Event e = MouseEvent();
  w.HandleEvent(e);
  EXPECT_EQ(e.What, evAppCommand);
  EXPECT_EQ(e.Command, cmMove);

  // Begun in the title bar but the pointer has left it: no command from the title bar.
  machine.PointerMoved(kX1 + 100, kY1 + 100);
  Event left = MouseEvent();
  w.HandleEvent(left);
  EXPECT_EQ(left.What, evInput);
}

TEST_F(WindowTest, TheCloseBoxClosesOnlyWhenReleasedInsideIt) {
  // The close box is (377, 58, 391, 71); its top edge is white while raised, dark grey pressed.
  const struct {
    int ReleaseX;
    int32_t What;
    uint16_t Command;
    uint8_t TopEdge;
  } cases[] = {
      {385, evCommand, cmClose, 8},
      {300, evWindowCommand, cmCloseBox, 15},
  };
  for (const auto& c : cases) {
    w.Draw();
    HoldPress(385, 65);
    Timeline input;
    input.At(100, [&](pc::Machine& pc) {
      pc.PointerMoved(c.ReleaseX, 65);
      pc.ButtonsChanged(0);
    });
    Event e = MouseEvent();
    WithTimeline(input, [&] { w.HandleEvent(e); });
    EXPECT_EQ(e.What, c.What) << c.ReleaseX;
    EXPECT_EQ(e.Command, c.Command) << c.ReleaseX;
    EXPECT_EQ(Pixel(380, 58), c.TopEdge) << c.ReleaseX;
  }
}

TEST_F(WindowTest, APressOnAnotherControlMovesTheFocusBeforeItIsDelivered) {
  Probe* first = Add(0);
  Probe* second = Add(1);
  HoldPress(RowX(), RowY(1));
  Event e = MouseEvent();
  w.HandleEvent(e);
  EXPECT_EQ(w.FocusIndex, 2);
  EXPECT_EQ(first->Deselected, 1);
  EXPECT_EQ(second->Handled, 0) << "not delivered in the iteration that moved the focus";
  EXPECT_FALSE(second->FocusByKey);

  // Still held at the next poll, and with either button, it reaches the focused control.
  for (const uint8_t button : {mbLeft, mbRight}) {
    Event next = MouseEvent(button);
    w.HandleEvent(next);
    EXPECT_EQ(second->Last.MouseButton, button);
  }
  EXPECT_EQ(second->Handled, 2);
  EXPECT_EQ(first->Handled, 2) << "then offered to the others as well";
}

TEST_F(WindowTest, AClickedControlThatCannotKeepTheFocusTakesOneEvent) {
  Add(0);
  Probe* flag = Add(1, {.Selectable = false});
  HoldPress(RowX(), RowY(1));
  Event e = MouseEvent();
  w.HandleEvent(e);
  EXPECT_EQ(w.FocusIndex, 1);
  // Selected for the click alone, then deselected again.
  EXPECT_EQ(flag->Selected, 1);
  EXPECT_EQ(flag->HandledSelected, 1);
  EXPECT_EQ(flag->Deselected, 1);
  EXPECT_FALSE(flag->Active);
  EXPECT_EQ(w.ClickedIndex, 0);
}

TEST_F(WindowTest, AnUnclaimedKeyIsOfferedToTheOthersInOrderUntilOneClaimsIt) {
  std::vector<int> offers;
  for (int id = 1; id <= 4; ++id) {
    Add(static_cast<int16_t>(id - 1),
        {.Claims = static_cast<uint8_t>(id >= 3 ? 'k' : 0), .Offers = &offers, .Id = id});
  }
  w.FocusIndex = 2;
  Event e = KeyEvent('k');
  w.HandleEvent(e);
  EXPECT_EQ(offers, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(e.What, evNothing);
}

TEST_F(WindowTest, AThirtyFirstControlIsDestroyedAndANullOneRefused) {
  int destroyed = 0;
  for (int i = 0; i < Window::MaxControls; ++i) Add(0, {.Destroyed = &destroyed});
  EXPECT_FALSE(
      w.Insert(std::make_unique<Probe>(ControlBounds(0), Probe::Options{.Destroyed = &destroyed})));
  EXPECT_EQ(w.ControlCount, 30);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(w.Insert(nullptr));
  EXPECT_EQ(w.ControlCount, 30);
  Window empty(Rect{0, 0, 100, 100}, 0, "");
  EXPECT_FALSE(empty.Insert(nullptr));
  EXPECT_EQ(empty.ControlCount, 0);

  // The window destroys what it stored, each once.
  {
    Window owner(Rect{0, 0, 100, 100}, 0, "");
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(owner.Insert(
          std::make_unique<Probe>(ControlBounds(0), Probe::Options{.Destroyed = &destroyed})));
    }
  }
  EXPECT_EQ(destroyed, 4);
}

TEST_F(WindowTest, DrawShowsTheFrameActiveOrInactiveAndTheControlsOnThePanel) {
  Add(2);
  w.Select();
  w.Draw();
  EXPECT_EQ(Pixel(kX1 + 8, kY1 + 8), kActiveBar);
  EXPECT_EQ(Pixel(kX1 + 10, kY1 + 40), kPanel);
  EXPECT_EQ(Pixel(RowX(), RowY(2)), kProbeColour);
  EXPECT_EQ(Pixel(kX1 - 1, kY1 + 40), kDesktop);
  EXPECT_TRUE(machine.mouse().Visible());

  w.Deselect();
  w.Draw();
  EXPECT_EQ(Pixel(kX1 + 8, kY1 + 8), kInactiveBar);
  w.DrawTitle(true);
  EXPECT_EQ(Pixel(kX1 + 8, kY1 + 8), kActiveBar);
}

}  // namespace
}  // namespace coretest
