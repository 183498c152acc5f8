#include "toolkit/base/Colours.h"
#include "toolkit/controls/CheckBoxGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "tests/support/ToolkitTest.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Input.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/text/Fonts.h"

namespace {

using namespace bevel;

constexpr uint8_t kBody = 7;
constexpr uint8_t kAltH = 35, kAltT = 20, kAltD = 32;
constexpr uint8_t kUp = 72, kDown = 80;

// A selectable control that does nothing, so that the focus can be elsewhere.
class Other : public View {
 public:
  explicit Other(const Rect& bounds) : View(bounds, 0) {
    Selectable = true;
    Enabled = true;
  }
  void HandleEvent(Event&) override {}
  void Draw() override {}
};

// Lets every mouse button go at a given virtual time, so that a tracking loop ends.
class ReleaseAt : public headless::HeadlessHost::Driver {
 public:
  explicit ReleaseAt(uint64_t when) : when_(when) {}
  void Run(pc::Machine& pc, uint64_t now) override {
    if (done_ || now < when_) return;
    pc.ButtonsChanged(0);
    done_ = true;
  }
  uint64_t NextTime() const override { return done_ ? headless::HeadlessHost::kNever : when_; }

 private:
  uint64_t when_;
  bool done_ = false;
};

// The demo's group in a window at (100, 100), behind another control that has the focus: item 1
// "Choose Me" (Alt+H) has its mark at screen (122, 182), item 2 "Other Option" (Alt+T, marked)
// at (122, 198). Text is in the system font: 8 pixels a character, 8 high.
class CheckBoxGroupTest : public ToolkitTest {
 protected:
  static constexpr int16_t kItemX = 122, kItem1Y = 182, kItem2Y = 198;
  static constexpr int16_t kGroupRight = 100 + 220;

  CheckBoxGroupTest() {
    InitFonts();
    window->Insert(std::make_unique<Other>(Rect{10, 40, 90, 60}));
    window->Insert(Own(group));
    group->AddItem(2, 2, "Choose Me", MakeHotKey(kAltH, true), 2, false);
    group->AddItem(2, 18, "Other Option", MakeHotKey(kAltT, true), 2, true);
    window->Draw();
  }
  ~CheckBoxGroupTest() override { host.SetDriver(nullptr); }

  uint8_t Pixel(int x, int y) const { return machine.vga().Pixel(x, y); }
  std::vector<bool> Marks() const {
    std::vector<bool> marks;
    for (uint8_t i = 1; i <= group->ItemCount; ++i) marks.push_back(group->ItemAt(i).Marked);
    return marks;
  }

  // One pass of the main loop as far as the window: a poll, offered as input.
  Event Poll() {
    Event e;
    GetEvent(e);
    e.What = evInput;
    window->HandleEvent(e);
    return e;
  }
  Event Key(uint8_t ch, uint8_t scan) {
    machine.KeyStroke(ch, scan);
    return Poll();
  }
  // A press begun at (x, y) and held there, as the tick service records it; every button goes
  // up `holdMs` later.
  void Hold(int16_t x, int16_t y, uint16_t buttons, uint64_t holdMs = 50) {
    // The driver reports each button state for at least two ticks: let earlier ones pass first.
    host.SetDriver(nullptr);
    machine.ButtonsChanged(0);
    PollThroughTicks(5);
    machine.PointerMoved(x, y);
    machine.ButtonsChanged(buttons);
    PressX = x;
    PressY = y;
    ButtonHeld = true;
    release_ = std::make_unique<ReleaseAt>(host.Now() + holdMs * 1000);
    host.SetDriver(release_.get());
  }
  void FocusGroup() {
    window->Focus().Deselect();
    window->FocusIndex = 2;
    group->Select();
  }

  Application app;
  std::unique_ptr<Window> window = std::make_unique<Window>(Rect{100, 100, 400, 300}, 0, "W");
  CheckBoxGroup* group = new CheckBoxGroup(Rect{20, 80, 220, 130});

 private:
  std::unique_ptr<ReleaseAt> release_;
};

TEST_F(CheckBoxGroupTest, ClickFocusesTheGroupThenTogglesTheItemUnderThePointerOnce) {
  // The right button toggles as the left one does.
  for (const uint16_t buttons : {1, 2}) {
    SCOPED_TRACE("buttons " + std::to_string(buttons));
    window->Focus().Deselect();
    window->FocusIndex = 1;
    group->ItemAt(2).Marked = true;
    Hold(kItemX + 40, kItem2Y + 4, buttons);

    // The first poll only moves the focus.
    Poll();
    EXPECT_EQ(window->FocusIndex, 2);
    EXPECT_TRUE(group->Focused);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));

    // Still held at the next poll: toggled, and tracked until every button is up.
    Poll();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
    EXPECT_EQ(group->Current, 2);
    EXPECT_EQ(machine.mouse().Buttons(), 0);
    Poll();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
  }
}

TEST_F(CheckBoxGroupTest, ClickAreaRunsFromTheMarkToTheGroupsRightEdgeAndDownToBottom) {
  struct Case {
    const char* Name;
    int16_t X, Y;
    std::vector<bool> Marks;
  };
  const Case cases[] = {
      {"mark's top-left", kItemX, kItem1Y, {true, true}},
      {"right of the short caption, at the group's edge", kGroupRight, kItem1Y, {true, true}},
      {"past the group's edge", kGroupRight + 2, kItem1Y, {false, true}},
      {"left of the mark", kItemX - 2, kItem1Y, {false, true}},
      {"on Bottom: Y plus the text height", kItemX, kItem1Y + 8, {true, true}},
      {"between the items", kItemX, kItem1Y + 9, {false, true}},
      {"second item", kItemX + 100, kItem2Y + 8, {false, false}},
  };
  FocusGroup();
  for (const Case& c : cases) {
    group->ItemAt(1).Marked = false;
    group->ItemAt(2).Marked = true;
    Hold(c.X, c.Y, 1);
    Poll();
    EXPECT_EQ(Marks(), c.Marks) << c.Name;
  }
}

TEST_F(CheckBoxGroupTest, BottomFollowsTheFontInForceWhenTheItemIsAdded) {
  group->AddItem(2, 40, "System", HotKey{}, 0, false);
  FontSlots[0] = std::make_unique<FontData>();
  FontCount = 1;
  CurrentFont = 1;
  UseSystemFont = false;
  group->AddItem(2, 60, "Loaded", HotKey{}, 0, false);
  EXPECT_EQ(group->ItemAt(3).Bottom, 48);
  EXPECT_EQ(group->ItemAt(4).Bottom, 73);
}

TEST_F(CheckBoxGroupTest, PressBegunInTheEmptyAreaTogglesTheItemItIsMovedOnto) {
  FocusGroup();
  Hold(kGroupRight - 4, 100 + 125, 1, 500);
  Poll();
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));

  machine.PointerMoved(kItemX + 20, kItem1Y + 4);
  Poll();
  EXPECT_EQ(Marks(), (std::vector<bool>{true, true}));
  EXPECT_EQ(machine.mouse().Buttons(), 0);
}

TEST_F(CheckBoxGroupTest, OverlappingItemsGoToTheOneAddedFirst) {
  group->AddItem(2, 36, "Under", HotKey{}, 1, false);
  group->AddItem(2, 40, "Over", HotKey{}, 1, false);
  FocusGroup();
  // Row 42 of the group lies in both click areas.
  Hold(kItemX + 8, 100 + 80 + 42, 1);
  Poll();
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(group->Current, 3);
}

TEST_F(CheckBoxGroupTest, KeysMoveCurrentWithoutWrappingAndSpaceTogglesIt) {
  struct Step {
    const char* Name;
    uint8_t Ch, Scan;
    uint8_t Current;
    std::vector<bool> Marks;
  };
  const Step steps[] = {
      {"Up on the first item", 0, kUp, 1, {false, true}},
      {"plain P is not Down", 'P', 0x19, 1, {false, true}},
      {"Space", ' ', 0x39, 1, {true, true}},
      {"Down", 0, kDown, 2, {true, true}},
      {"Down on the last item", 0, kDown, 2, {true, true}},
      {"plain H is not Up", 'H', 0x23, 2, {true, true}},
      {"Alt+D is not Space", 0, kAltD, 2, {true, true}},
      {"Space on the second", ' ', 0x39, 2, {true, false}},
      {"Up", 0, kUp, 1, {true, false}},
  };
  FocusGroup();
  for (const Step& s : steps) {
    Key(s.Ch, s.Scan);
    EXPECT_EQ(group->Current, s.Current) << s.Name;
    EXPECT_EQ(Marks(), s.Marks) << s.Name;
  }
}

TEST_F(CheckBoxGroupTest, HotKeyTogglesItsItemAndMovesTheFocusToTheGroup) {
  const Event e = Key(0, kAltT);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
  EXPECT_EQ(group->Current, 2);
  EXPECT_EQ(window->FocusIndex, 2);
  EXPECT_TRUE(group->Focused);
  EXPECT_TRUE(group->FocusByKey);
  // Executed by the window within the same HandleEvent.
  EXPECT_EQ(e.What, evAppCommand);
  EXPECT_EQ(e.Command, 0);
  EXPECT_EQ(e.Info, nullptr);

  // With the focus here already, the hot key still toggles, once.
  Key(0, kAltH);
  EXPECT_EQ(Marks(), (std::vector<bool>{true, false}));
  EXPECT_EQ(group->Current, 1);
}

TEST_F(CheckBoxGroupTest, AddItemKeepsEightyCaptionCharactersAndAtMostAHundredItems) {
  CheckBoxGroup many(Rect{0, 0, 100, 100});
  const std::string caption(90, 'c');
  for (int i = 1; i <= 101; ++i)
    many.AddItem(static_cast<int16_t>(i), 0, i == 101 ? "extra" : caption, HotKey{}, 1, false);
  EXPECT_EQ(many.ItemCount, 100);
  EXPECT_EQ(many.ItemAt(100).X, 100);
  EXPECT_EQ(many.ItemAt(100).Caption, std::string(80, 'c'));
}

TEST_F(CheckBoxGroupTest, KeysInAGroupWithoutItemsDoNothing) {
  auto* empty = new CheckBoxGroup(Rect{20, 150, 220, 190});
  window->Insert(Own(empty));
  window->Focus().Deselect();
  window->FocusIndex = 3;
  empty->Select();
  for (const uint8_t scan : {kDown, kUp}) Key(0, scan);
  const Event e = Key(' ', 0x39);
  EXPECT_EQ(empty->ItemCount, 0);
  EXPECT_EQ(empty->Current, 1);
  EXPECT_EQ(e.What, evInput);
}

// The mark, the caption and the dotted focus box of item 1, whose box spans x 135..210 and
// y 182..194.
class CheckBoxDrawingTest : public CheckBoxGroupTest {
 protected:
  static constexpr int kBoxX1 = kItemX + 13, kBoxX2 = kItemX + 9 * 8 + 16, kBoxY1 = kItem1Y,
                       kBoxY2 = kItem1Y + 12;

  // Every other pixel of the outline black, starting with each side's first pixel: the top and
  // bottom from the left corner, the sides from the row below the top; the rest body colour.
  ::testing::AssertionResult Dotted(int x1, int y1, int x2, int y2) const {
    auto check = [&](int x, int y, bool ink) -> ::testing::AssertionResult {
      const uint8_t want = ink ? kBlack : kBody;
      if (Pixel(x, y) == want) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure()
             << "(" << x << ", " << y << ") is " << int{Pixel(x, y)} << ", not " << int{want};
    };
    for (int x = x1; x <= x2; ++x) {
      for (const int y : {y1, y2}) {
        if (auto r = check(x, y, (x - x1) % 2 == 0); !r) return r;
      }
    }
    for (int y = y1 + 1; y < y2; ++y) {
      for (const int x : {x1, x2}) {
        if (auto r = check(x, y, (y - y1 - 1) % 2 == 0); !r) return r;
      }
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Plain(int x1, int y1, int x2, int y2) const {
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) {
        const bool outline = x == x1 || x == x2 || y == y1 || y == y2;
        if (outline && Pixel(x, y) != kBody)
          return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is inked";
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CheckBoxDrawingTest, FocusBoxFramesTheCurrentItemOnlyWhileTheGroupIsFocused) {
  EXPECT_TRUE(Plain(kBoxX1, kBoxY1, kBoxX2, kBoxY2));

  FocusGroup();
  EXPECT_TRUE(Dotted(kBoxX1, kBoxY1, kBoxX2, kBoxY2));
  EXPECT_TRUE(machine.mouse().Visible());

  // Down erases it and frames item 2, whose caption is 12 characters.
  Key(0, kDown);
  EXPECT_TRUE(Plain(kBoxX1, kBoxY1, kBoxX2, kBoxY2));
  EXPECT_TRUE(Dotted(kBoxX1, kItem2Y, kItemX + 12 * 8 + 16, kItem2Y + 12));

  group->Deselect();
  EXPECT_TRUE(Plain(kBoxX1, kItem2Y, kItemX + 12 * 8 + 16, kItem2Y + 12));
}

TEST_F(CheckBoxDrawingTest, MarkIsCrossedWhenMarkedAndTheCaptionIsInkedBesideIt) {
  // A diagonal pixel of the cross, and the box's outline shared by both marks.
  EXPECT_EQ(Pixel(kItemX + 4, kItem1Y + 5), kBody);
  EXPECT_EQ(Pixel(kItemX + 4, kItem2Y + 5), kBlack);
  for (const int y : {kItem1Y, kItem2Y}) {
    EXPECT_EQ(Pixel(kItemX, y + 1), kBlack);
    EXPECT_EQ(Pixel(kItemX + 9, y + 10), kBlack);
  }

  FocusGroup();
  Key(' ', 0x39);
  EXPECT_EQ(Pixel(kItemX + 4, kItem1Y + 5), kBlack);

  // The caption's ink lies inside the box, its first character in the 8 columns from x + 16.
  auto inkIn = [&](int x1, int x2) {
    int ink = 0;
    for (int y = kBoxY1 + 1; y < kBoxY2; ++y) {
      for (int x = x1; x <= x2; ++x) ink += Pixel(x, y) == kBlack;
    }
    return ink;
  };
  EXPECT_EQ(inkIn(kBoxX1 + 1, kItemX + 15), 0);
  EXPECT_GT(inkIn(kItemX + 16, kItemX + 23), 0);
  EXPECT_GT(inkIn(kItemX + 24, kBoxX2 - 1), 20);
}

}  // namespace
