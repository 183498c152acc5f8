/*
 * Queues keystrokes and button states on the simulated machine, polls with GetEvent and checks the
 * record it fills in. Keys are used up one per poll, while a button is reported from its present
 * state for as long as it is held. The last test drops waiting input with FlushKey, which works on
 * bytes, not on whole keystrokes.
 */
#include "toolkit/devices/Input.h"

#include "tests/support/ToolkitTest.h"

namespace {

using namespace bevel;

class EventTest : public ToolkitTest {
 protected:
  // Button states reach the program for at least a tick each.
  void Buttons(uint16_t bits) {
    machine.ButtonsChanged(bits);
    machine.Delay(120);
  }
};

TEST_F(EventTest, NothingWaitingReportsNothing) {
  Event e;
  // Stale values from an earlier event, so the checks below fail unless an empty poll resets all
  // four fields. The idle Key is a space, not zero.
  e.MouseButton = mbLeft;
  e.HasKey = true;
  e.Key = 'x';
  e.Extended = true;
  EXPECT_FALSE(GetEvent(e));
  EXPECT_EQ(e.MouseButton, mbNone);
  EXPECT_FALSE(e.HasKey);
  EXPECT_EQ(e.Key, ' ');
  EXPECT_FALSE(e.Extended);
}

TEST_F(EventTest, HeldLeftButtonIsReportedAtEveryPoll) {
  Buttons(1);
  for (int poll = 0; poll < 3; ++poll) {
    Event e;
    EXPECT_TRUE(GetEvent(e)) << "poll " << poll;
    EXPECT_EQ(e.MouseButton, mbLeft) << "poll " << poll;
    machine.Delay(100);
  }
}

TEST_F(EventTest, OnlyASingleLeftOrRightButtonCounts) {
  struct Case {
    uint16_t Bits;
    uint8_t Button;
    bool Reported;
  };
  // Bits is the whole button word: 3 is 1 + 2, so GetEvent returns false there although two
  // buttons are down.
  const Case cases[] = {{1, mbLeft, true},
                        {2, mbRight, true},
                        {3, mbNone, false},  // left and right
                        {4, mbNone, false},  // middle
                        {0, mbNone, false}};
  for (const auto& c : cases) {
    Buttons(c.Bits);
    Event e;
    EXPECT_EQ(GetEvent(e), c.Reported) << "buttons " << c.Bits;
    EXPECT_EQ(e.MouseButton, c.Button) << "buttons " << c.Bits;
  }
}

TEST_F(EventTest, KeysArriveAsCharacterOrExtendedScanCode) {
  struct Case {
    uint8_t Ch, Scan;
    uint8_t Key;
    bool Extended;
  };
  // A zero character makes Key the scan code; otherwise Key is the character and the scan code is
  // dropped. F6 and '@' both give 0x40, so only Extended tells them apart.
  const Case cases[] = {
      {0, 0x40, 0x40, true},                            // F6
      {'@', 0x03, 0x40, false},                         // the same code typed as a character
      {0, 0x2D, 0x2D, true},                            // Alt+X
      {'-', 0x0C, 0x2D, false}, {13, 0x1C, 13, false},  // Enter
  };
  for (const auto& c : cases) {
    machine.KeyStroke(c.Ch, c.Scan);
    Event e;
    EXPECT_TRUE(GetEvent(e));
    EXPECT_TRUE(e.HasKey);
    EXPECT_EQ(e.Key, c.Key) << "scan " << int{c.Scan};
    EXPECT_EQ(e.Extended, c.Extended) << "scan " << int{c.Scan};
    EXPECT_EQ(e.MouseButton, mbNone);
  }
}

TEST_F(EventTest, OneKeystrokePerPollTogetherWithTheButton) {
  machine.KeyStroke(0, 0x48);  // Up
  machine.KeyStroke('a', 0x1E);
  Buttons(2);
  const uint8_t keys[] = {0x48, 'a'};
  for (uint8_t key : keys) {
    Event e;
    EXPECT_TRUE(GetEvent(e));
    EXPECT_EQ(e.Key, key);
    EXPECT_EQ(e.MouseButton, mbRight);
  }
  Event e;
  // The result goes unchecked because the right button is still down; only the key has run out.
  GetEvent(e);
  EXPECT_FALSE(e.HasKey);
}

TEST_F(EventTest, LeavesTheRestOfTheEventAlone) {
  // Any address will do: the record only carries the pointer.
  View* const view = reinterpret_cast<View*>(&machine);
  Event e;
  // Set beforehand, with a key and a button both waiting, so that a poll which fills in its input
  // fields must still keep these three.
  e.What = evWindowCommand;
  e.Command = cmFocusLinked;
  e.Info = view;
  machine.KeyStroke('q', 0x10);
  Buttons(1);
  EXPECT_TRUE(GetEvent(e));
  EXPECT_EQ(e.What, evWindowCommand);
  EXPECT_EQ(e.Command, cmFocusLinked);
  EXPECT_EQ(e.Info, view);
}

TEST_F(EventTest, FlushKeyDropsOneByteAndNeverWaitsForAKey) {
  const uint64_t before = host.Now();
  FlushKey();
  EXPECT_LT(host.Now() - before, 60'000u);  // at most until the next tick

  machine.KeyStroke(0, 0x40);
  machine.KeyStroke('a', 0x1E);
  FlushKey();  // the zero byte: the scan code is left, and reads as a character
  Event e;
  GetEvent(e);
  EXPECT_EQ(e.Key, 0x40);
  EXPECT_FALSE(e.Extended);

  machine.KeyStroke(0, 0x3B);  // behind 'a': three bytes wait now
  // The three calls take 'a', then the zero, then 0x3B.
  FlushKey();
  FlushKey();
  FlushKey();
  EXPECT_FALSE(machine.keyboard().KeyPressed());
}

}  // namespace
