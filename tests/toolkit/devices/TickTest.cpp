#include "toolkit/devices/Tick.h"

#include "tests/support/ToolkitTest.h"

namespace {

using namespace bevel;

// The tick handler installed, as it is for the whole of a program's main loop.
class TickTest : public ToolkitTest {
 protected:
  TickTest() { InstallTick(); }

  // Lets exactly `n` more ticks fall due.
  void RunTicks(uint32_t n) {
    const uint32_t target = machine.TicksDelivered() + n;
    while (machine.TicksDelivered() < target) machine.Delay(1);
  }

  // Virtual microseconds at which tick `k` falls due.
  static uint64_t TickTime(uint64_t k) {
    const uint64_t scaled = k * pc::Machine::kTimerDivisor * 1'000'000;
    return (scaled + pc::Machine::kTimerHz - 1) / pc::Machine::kTimerHz;
  }

  void ExpectPress(bool held, int16_t x, int16_t y) {
    EXPECT_EQ(ButtonHeld, held);
    EXPECT_EQ(PressX, x);
    EXPECT_EQ(PressY, y);
  }
};

TEST_F(TickTest, PressKeepsThePositionOfItsFirstTick) {
  machine.PointerMoved(101, 50);
  machine.ButtonsChanged(1);
  ExpectPress(false, 0, 0);
  PollThroughTicks(1);
  ExpectPress(true, 100, 50);

  machine.PointerMoved(400, 300);
  PollThroughTicks(2);
  ExpectPress(true, 100, 50);

  machine.ButtonsChanged(3);  // a second button joins: nothing new is recorded
  machine.PointerMoved(500, 400);
  PollThroughTicks(1);
  ExpectPress(true, 100, 50);

  machine.ButtonsChanged(0);  // after a second tick has seen both buttons
  PollThroughTicks(2);
  ExpectPress(false, 0, 0);
}

// Held from the tick that records it until the next, when the program's polls have found it.
TEST_F(TickTest, TapShorterThanATickIsHeldForTwoTicks) {
  machine.PointerMoved(200, 100);
  machine.ButtonsChanged(2);
  machine.ButtonsChanged(0);
  PollThroughTicks(1);
  ExpectPress(true, 200, 100);
  PollThroughTicks(1);
  ExpectPress(true, 200, 100);
  PollThroughTicks(1);
  ExpectPress(false, 0, 0);
}

TEST_F(TickTest, TickCountCountsTicksFromEachInstall) {
  RunTicks(3);
  EXPECT_EQ(TickCount, 3u);
  RemoveTick();
  InstallTick();
  EXPECT_EQ(TickCount, 0u);
  RunTicks(2);
  EXPECT_EQ(TickCount, 2u);
  RemoveTick();
  RunTicks(2);
  EXPECT_EQ(TickCount, 2u);
}

void PreviousHandler() {}

TEST_F(TickTest, RemoveTickRestoresThePreviousVector) {
  machine.SetIntVec(pc::Machine::kTimerVector, PreviousHandler);
  InstallTick();
  EXPECT_EQ(machine.GetIntVec(pc::Machine::kTimerVector), &TickHandler);
  RemoveTick();
  EXPECT_EQ(machine.GetIntVec(pc::Machine::kTimerVector), &PreviousHandler);
}

TEST_F(TickTest, LeftShiftFollowsTheKeyboardPort) {
  struct Step {
    uint8_t Code;
    bool Down;
  };
  const Step steps[] = {
      {0x2A, true},                 // left Shift make
      {0x1E, true},                 // another key leaves it alone
      {0xAA, false},                // left Shift break
      {0x36, false},                // right Shift make is not tracked
      {0x2A, true},  {0xB6, true},  // nor is right Shift break
  };
  for (const auto& s : steps) {
    machine.ScanCode(s.Code);
    RunTicks(1);
    EXPECT_EQ(LeftShiftDown, s.Down) << "after code " << int{s.Code};
  }
}

TEST_F(TickTest, StartUpTuneSilencesTheSpeakerAtTheFirstTick) {
  machine.Sound(440);
  EXPECT_TRUE(TickTune.Playing);
  RunTicks(1);
  EXPECT_EQ(machine.Speaker(), 0);
  EXPECT_FALSE(TickTune.Playing);
}

TEST_F(TickTest, TunePlaysOnTheSpeakerOneNotePerTickStep) {
  Play("C8", TickTune);
  RunTicks(8);
  const auto tones = host.TonesSince(0);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].Hz, 131);
  EXPECT_EQ(tones[0].Start, TickTime(1));
  EXPECT_EQ(tones[0].End, TickTime(6));
  EXPECT_FALSE(TickTune.Playing);
}

}  // namespace
