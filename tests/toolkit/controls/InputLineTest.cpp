#include "tests/toolkit/controls/InputLineTest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/Keyboard.h"

namespace inputlinetest {
namespace {

TEST_F(InputLineTest, DemoFieldShowsTheFirst18CharactersWithTheCursorAfterThem) {
  const InputLine& l = Open();
  EXPECT_EQ(l.VisibleChars, 18);
  EXPECT_EQ(l.Visible, Range(1, 19));
  EXPECT_EQ(l.CursorCol, 19);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.TextX, 24);
  EXPECT_EQ(l.TextY, 127);
  EXPECT_EQ(l.SelColor, 1);
  EXPECT_EQ(l.SelTextColor, 15);
  EXPECT_TRUE(l.Active);
  EXPECT_TRUE(l.CursorShown);
  EXPECT_EQ(Shown(l), "Grintholbax Softwa");
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, AShortTextStartsWithTheCursorAtItsEnd) {
  const InputLine& l = Open("abc");
  EXPECT_EQ(l.CursorCol, 4);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, AnInitialTextLongerThanMaxLenIsCut) {
  const InputLine& l = Open(kDemoText, 5);
  EXPECT_EQ(l.Text, "Grint");
  EXPECT_EQ(l.CursorCol, 6);
}

TEST_F(InputLineTest, TabIntoTheFieldSelectsAllAndShowsTheEnd) {
  const InputLine& l = Open();
  Key(kTab);  // to the probe
  EXPECT_FALSE(l.Active);
  EXPECT_FALSE(l.CursorShown);
  const Event tab = Key(kTab);
  EXPECT_TRUE(l.Active);
  EXPECT_EQ(l.Selection, Range(1, 21));
  EXPECT_EQ(l.Visible, Range(3, 21));
  EXPECT_EQ(l.CursorCol, 19);
  EXPECT_EQ(tab.What, evInput) << "the Tab goes on to the other controls";
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, LosingTheFocusHidesTheSelectionAndReactivationRestoresIt) {
  const InputLine& l = Open();
  Key(kTab);
  Key(kTab);  // all selected
  window->Deselect();
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.SavedSelection, Range(1, 21));
  EXPECT_FALSE(l.CursorShown);
  EXPECT_TRUE(FieldShows(l));
  // The window's reselection is not by key: the saved selection comes back.
  window->Select();
  EXPECT_EQ(l.Selection, Range(1, 21));
  EXPECT_TRUE(l.CursorShown);
  EXPECT_TRUE(FieldShows(l));
}

struct ClickCase {
  const char* text;
  int16_t dx;  // from the left edge of cell `cell`
  int16_t cell;
  uint16_t buttons;
  int16_t column;
};

TEST_F(InputLineTest, AClickPutsTheCursorOnTheNearestCellBoundary) {
  const ClickCase cases[] = {
      {"Grintholbax Software", 2, 5, 1, 5},   // left half of a character: before it
      {"Grintholbax Software", 4, 5, 1, 6},   // right half: after it
      {"Grintholbax Software", -4, 1, 1, 1},  // the field's left border
      {"abc", 4, 9, 1, 4},                    // right of the text's end: after its last character
      {"Grintholbax Software", 4, 5, 2, 6},   // the right button works as well
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" cell ") + std::to_string(c.cell));
    const InputLine& l = Open(c.text);
    const Event e = Click(static_cast<int16_t>(l.TextX + 8 * (c.cell - 1) + c.dx), 130, c.buttons);
    EXPECT_EQ(l.CursorCol, c.column);
    EXPECT_EQ(e.What, evInput);
    EXPECT_TRUE(FieldShows(l));
  }
}

TEST_F(InputLineTest, AClickRightOfTheTextInAScrolledFieldPutsTheCursorAfterItsLastCharacter) {
  InputLine& l = Open();
  Extended(kEnd);
  // Three characters fewer and the view left where it was: 15 of its 18 cells hold text.
  for (int i = 0; i < 3; ++i) Key(kBackspace);
  ASSERT_EQ(l.Visible, Range(3, 21));
  ASSERT_EQ(Shown(l), "intholbax Softw");
  Click(static_cast<int16_t>(l.TextX + 8 * 17 + 2), 130);
  EXPECT_EQ(l.CursorCol, 16);
  EXPECT_TRUE(FieldShows(l));
  // What is typed there shows where it is stored, at the end.
  Type("X");
  EXPECT_EQ(l.Text, "Grintholbax SoftwX");
  EXPECT_EQ(l.CursorCol, 17);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, AClickRemovesTheSelection) {
  const InputLine& l = Open();
  Key(kTab);
  Key(kTab);
  Click(l.TextX + 8 * 3 + 2, 130);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.CursorCol, 4);
  EXPECT_EQ(l.Visible, Range(3, 21)) << "the view does not scroll";
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, AClickFocusesAndPlacesTheCursorInOnePoll) {
  const InputLine& l = Open();
  Key(kTab);  // the probe has the focus; the line got it last by a click
  Click(l.TextX + 8 * 2 + 2, 130);
  EXPECT_TRUE(l.Active);
  EXPECT_EQ(l.CursorCol, 3);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, AClickAfterTabbingAwaySelectsByKeyThenPlacesTheCursorInTheScrolledView) {
  const InputLine& l = Open();
  Key(kTab);
  Key(kTab);  // in by key
  Key(kTab);  // out again, without the window being reselected
  Click(l.TextX + 2, 130);
  EXPECT_EQ(l.Visible, Range(3, 21));
  EXPECT_EQ(l.CursorCol, 1);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, APressBegunOutsideTheFieldDoesNotMoveTheCursor) {
  const InputLine& l = Open();
  HoldPress(kWx + 10, kWy + 170);  // on the window's panel
  machine.PointerMoved(kWx + l.TextX + 8 * 4, kWy + 130);
  Send({mbLeft, false, ' ', false});
  EXPECT_EQ(l.CursorCol, 19);
}

TEST_F(InputLineTest, AltOIsNotTakenAsCtrlX) {
  const InputLine& l = Open();
  Key(kTab);
  Key(kTab);  // all selected
  Clipboard = "old";
  const Event alt = Extended(kAltO);
  EXPECT_EQ(l.Text, kDemoText);
  EXPECT_EQ(Clipboard, "old");
  EXPECT_EQ(alt.What, evInput);
  ASSERT_FALSE(offers.empty());
  EXPECT_TRUE(probe->Last.Extended);
  EXPECT_EQ(probe->Last.Key, kAltO);
  // The same code unextended is Ctrl+X.
  Key(kCtrlX);
  EXPECT_EQ(l.Text, "");
  EXPECT_EQ(Clipboard, kDemoText);
}

TEST_F(InputLineTest, KeysOutsideAllowedAndExtendedKeysAreNotConsumed) {
  const InputLine& l = Open("abc");
  struct Case {
    InputState input;
    int32_t what;
  };
  const Case cases[] = {
      {{mbNone, true, kEnter, false}, evInput},  // Enter
      {{mbNone, true, 27, false}, evInput},      // Escape
      {{mbNone, true, kLeft, true}, evInput},    // an editing key
      {{mbNone, true, kBackspace, false}, evInput},
      {{mbNone, true, 'x', false}, evNothing},  // typed
  };
  for (const auto& c : cases) {
    const Event e = Send(c.input);
    EXPECT_EQ(e.What, c.what) << int{c.input.Key};
    if (c.what == evNothing) {
      EXPECT_EQ(e.Key, ' ');
    }
  }
  EXPECT_EQ(l.Text, "axc");  // Left, Backspace, then x where the b was
}

TEST_F(InputLineTest, TheCursorBlinksOnEverySeventhNewTickOnlyWhileFocused) {
  InputLine& l = Open();
  std::string states;
  for (uint32_t tick = 1; tick <= 15; ++tick) {
    TickCount = tick;
    l.Idle();
    l.Idle();  // the same tick again counts once
    states += l.CursorShown ? '+' : '-';
  }
  EXPECT_EQ(states, "++++++-------++");
  EXPECT_TRUE(FieldShows(l));
  Key(kTab);
  for (uint32_t tick = 16; tick <= 40; ++tick) {
    TickCount = tick;
    l.Idle();
    EXPECT_FALSE(l.CursorShown);
  }
}

TEST_F(InputLineTest, EditingRestartsTheBlinkWithTheCursorShown) {
  InputLine& l = Open();
  for (uint32_t tick = 1; tick <= 7; ++tick) {
    TickCount = tick;
    l.Idle();
  }
  ASSERT_FALSE(l.CursorShown);
  Extended(kLeft);
  EXPECT_TRUE(l.CursorShown);
  EXPECT_EQ(l.BlinkCount, 0);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineTest, MovingTheWindowLaysTheFieldOutAgain) {
  InputLine& l = Open();
  l.MoveBy(10, 5);
  EXPECT_EQ(l.TextX, 34);
  EXPECT_EQ(l.TextY, 132);
}

// The whole path: keys from the keyboard, the left Shift key seen by the tick service on the
// keyboard port, the blink driven by the main loop's Idle.
TEST_F(InputLineTest, ShiftSelectionAndClipboardThroughTheMainLoop) {
  const InputLine& l = Open("abc");
  const auto key = [](uint8_t ch, uint8_t scan) {
    return [=](pc::Machine& pc) { pc.KeyStroke(ch, scan); };
  };
  const auto scanCode = [](uint8_t code) { return [=](pc::Machine& pc) { pc.ScanCode(code); }; };
  bool blinked = false;
  coretest::Timeline timeline;
  timeline.At(100, scanCode(pc::Keyboard::kLeftShiftMake))
      .At(200, key(0, kLeft))
      .At(300, key(0, kLeft))
      .At(400, scanCode(pc::Keyboard::kLeftShiftBreak))
      .At(500, key(kCtrlC, 0x2E))
      .At(600, key(0, kEnd))
      .At(700, key(kCtrlV, 0x2F))
      // Nothing typed for over a second: the cursor has blinked off at least once.
      .At(1200, [&](pc::Machine&) { blinked = !l.CursorShown || blinked; })
      .At(1500, [&](pc::Machine&) { blinked = !l.CursorShown || blinked; })
      .At(2000, key(0, 0x2D));  // Alt+X
  WithTimeline(timeline, [this] { app.Run(); });
  EXPECT_EQ(l.Text, "abcbc");
  EXPECT_EQ(Clipboard, "bc");
  EXPECT_EQ(l.CursorCol, 6);
  EXPECT_TRUE(blinked);
}

}  // namespace
}  // namespace inputlinetest
