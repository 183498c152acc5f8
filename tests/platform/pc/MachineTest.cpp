#include "platform/pc/Machine.h"

#include <vector>

#include "tests/support/PcTest.h"

namespace {

using MachineTest = PcTest;

int handlerRuns = 0;
int handlerDepth = 0;
int deepest = 0;

// A tick handler that calls back into the machine, as the toolkit's handler does.
void CountingHandler() {
  ++handlerRuns;
  deepest = std::max(deepest, ++handlerDepth);
  pc::Registers r{pc::MouseDriver::kGetPosition};
  pc::Machine::Current().Int33(r);
  pc::Machine::Current().In(pc::Keyboard::kDataPort);
  pc::Machine::Current().Sound(440);
  --handlerDepth;
}

uint16_t Buttons(pc::Machine& m) {
  pc::Registers r{pc::MouseDriver::kGetPosition};
  m.Int33(r);
  return r.BX;
}

TEST_F(MachineTest, TicksFollowTheClockOncePerTickNeverNested) {
  handlerRuns = handlerDepth = deepest = 0;
  machine.SetIntVec(pc::Machine::kTimerVector, CountingHandler);
  // (time in ms, ticks due by then): 1193182 / 65536 ticks per second.
  const std::pair<uint16_t, int> cases[] = {{54, 0}, {1, 1}, {945, 18}, {9000, 182}};
  for (auto [ms, due] : cases) {
    machine.Delay(ms);
    EXPECT_EQ(handlerRuns, due) << "after " << host.Now() / 1000 << " ms";
    EXPECT_EQ(machine.TicksDelivered(), static_cast<uint32_t>(due));
  }
  EXPECT_EQ(deepest, 1);
}

TEST_F(MachineTest, DelayTakesExactlyItsTimeAndKeepsTicking) {
  machine.Delay(250);
  EXPECT_EQ(host.Now(), 250'000u);
  EXPECT_EQ(machine.TicksDelivered(), 4u);
}

TEST_F(MachineTest, APollThatFindsNothingNewWaitsForTheNextTick) {
  EXPECT_FALSE(machine.KeyPressed());  // the power-on screen is new
  EXPECT_EQ(machine.TicksDelivered(), 0u);
  EXPECT_FALSE(machine.KeyPressed());
  EXPECT_EQ(machine.TicksDelivered(), 1u);
  EXPECT_FALSE(machine.KeyPressed());
  EXPECT_EQ(machine.TicksDelivered(), 2u);

  // Fresh input returns at once.
  const uint64_t before = host.Now();
  machine.PointerMoved(10, 10);
  EXPECT_FALSE(machine.KeyPressed());
  EXPECT_EQ(host.Now(), before + headless::HeadlessHost::kQuantum);
  machine.KeyStroke('a', 0x1E);
  EXPECT_TRUE(machine.KeyPressed());
  EXPECT_EQ(machine.ReadKey(), 'a');
}

TEST_F(MachineTest, APollRightAfterDrawingReturnsAtOnce) {
  int16_t driver = 0, mode = 0;
  machine.graphics().InitGraph(driver, mode, "");
  machine.KeyPressed();
  const uint32_t ticks = machine.TicksDelivered();
  // A program that has just drawn is busy: it may be about to see a button released.
  machine.graphics().PutPixel(1, 1, 4);
  EXPECT_FALSE(machine.KeyPressed());
  EXPECT_EQ(machine.TicksDelivered(), ticks);
  EXPECT_FALSE(machine.KeyPressed());
  EXPECT_EQ(machine.TicksDelivered(), ticks + 1);
}

TEST_F(MachineTest, KeyboardBufferHoldsFifteenKeystrokesAndExtendedKeysAsTwoBytes) {
  for (int i = 0; i < 16; ++i) machine.KeyStroke(static_cast<uint8_t>('a' + i), 0x1E);
  machine.KeyStroke(0, 0x40);
  std::vector<uint8_t> read;
  while (machine.keyboard().KeyPressed()) read.push_back(machine.ReadKey());
  ASSERT_EQ(read.size(), 15u);
  EXPECT_EQ(read.back(), 'a' + 14);

  machine.KeyStroke(0, 0x40);
  EXPECT_EQ(machine.ReadKey(), 0);
  EXPECT_TRUE(machine.KeyPressed());
  EXPECT_EQ(machine.ReadKey(), 0x40);
}

TEST_F(MachineTest, PortSixtyReadsTheLastCodeAndKeepsAShiftCodeUntilATickReadIt) {
  machine.ScanCode(0x1E);
  machine.ScanCode(0x9E);
  EXPECT_EQ(machine.In(pc::Keyboard::kDataPort), 0x9E);

  // Shift pressed, then Right typed before any tick: the arrow waits behind the Shift code.
  machine.ScanCode(0x2A);
  machine.ScanCode(0x4D);
  machine.KeyStroke(0, 0x4D);
  machine.ScanCode(0xCD);
  EXPECT_EQ(machine.In(pc::Keyboard::kDataPort), 0x2A);
  EXPECT_FALSE(machine.keyboard().KeyPressed());
  machine.Delay(55);
  EXPECT_EQ(machine.In(pc::Keyboard::kDataPort), 0xCD);
  EXPECT_TRUE(machine.keyboard().KeyPressed());
}

TEST_F(MachineTest, MouseDriverClampsCountsShowsAndReportsButtons) {
  pc::Registers reset{pc::MouseDriver::kReset};
  machine.Int33(reset);
  EXPECT_EQ(reset.AX, pc::MouseDriver::kInstalled);
  EXPECT_FALSE(machine.mouse().Visible());

  pc::Registers show{pc::MouseDriver::kShow}, hide{pc::MouseDriver::kHide};
  machine.Int33(show);
  machine.Int33(show);  // never above visible
  machine.Int33(hide);
  EXPECT_FALSE(machine.mouse().Visible());
  machine.Int33(show);
  EXPECT_TRUE(machine.mouse().Visible());

  machine.PointerMoved(-40, 9000);
  pc::Registers pos{pc::MouseDriver::kGetPosition};
  machine.Int33(pos);
  EXPECT_EQ(pos.CX, 0);
  EXPECT_EQ(pos.DX, 479);

  pc::Registers set{pc::MouseDriver::kSetPosition, 0, 700, static_cast<uint16_t>(-3)};
  machine.Int33(set);
  EXPECT_EQ(machine.mouse().X(), 639);
  EXPECT_EQ(machine.mouse().Y(), 0);
}

TEST_F(MachineTest, EveryPressAndReleaseLastsTwoTicks) {
  // A tap within one batch of host events: down until a second tick has seen it, so the program
  // polls it after the tick service has recorded it.
  machine.ButtonsChanged(1);
  machine.ButtonsChanged(0);
  EXPECT_EQ(Buttons(machine), 1);
  PollFor(55);
  EXPECT_EQ(machine.TicksDelivered(), 1u);
  EXPECT_EQ(Buttons(machine), 1);
  PollFor(55);
  EXPECT_EQ(Buttons(machine), 0);
  PollFor(110);
  EXPECT_EQ(Buttons(machine), 0);

  // Press, release, press again between two ticks: each state lasts two ticks.
  machine.ButtonsChanged(1);
  machine.ButtonsChanged(0);
  machine.ButtonsChanged(1);
  std::vector<uint16_t> seen;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(Buttons(machine));
    PollFor(55);
  }
  EXPECT_EQ(seen, (std::vector<uint16_t>{1, 1, 0, 0, 1}));
}

// Ticks that fall due while the program does not run come all at once when it next enters the
// machine; a tap must not be over before the program has looked.
TEST_F(MachineTest, APressWaitsForTheProgramHoweverLateItPolls) {
  machine.ButtonsChanged(1);
  machine.ButtonsChanged(0);
  host.SetDriver(nullptr);
  machine.Delay(300);  // five ticks, no poll
  EXPECT_EQ(machine.TicksDelivered(), 5u);
  EXPECT_EQ(Buttons(machine), 1);
  machine.Delay(55);
  EXPECT_EQ(Buttons(machine), 0);

  // Seen once after the first tick, then held up past the second: the next poll still finds
  // the press, so a toolkit that acts on its second look at a press does act.
  PollFor(110);
  machine.ButtonsChanged(1);
  machine.ButtonsChanged(0);
  PollFor(60);
  EXPECT_EQ(Buttons(machine), 1);
  machine.Delay(200);
  EXPECT_EQ(Buttons(machine), 1);
  EXPECT_EQ(Buttons(machine), 0);
}

TEST_F(MachineTest, DacPortsAdvanceTheWriteIndexAfterEveryThirdWrite) {
  machine.Out(pc::Vga::kDacWriteIndex, 57);
  for (uint8_t v : {1, 2, 3, 4, 5, 70}) machine.Out(pc::Vga::kDacData, v);
  EXPECT_EQ(machine.vga().Dac(57), (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(machine.vga().Dac(58), (std::array<uint8_t, 3>{4, 5, 6}));  // 6 bits kept
}

TEST_F(MachineTest, PaletteIndicesRouteToTheirPowerOnColours) {
  struct Case {
    int Index, Register;
    std::array<uint8_t, 3> Rgb;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 0}},      {1, 1, {0, 0, 170}},      {3, 3, {0, 170, 170}},
      {6, 20, {170, 85, 0}},  {7, 7, {170, 170, 170}},  {8, 56, {85, 85, 85}},
      {9, 57, {85, 85, 255}}, {14, 62, {255, 255, 85}}, {15, 63, {255, 255, 255}}};
  for (const Case& c : cases) {
    EXPECT_EQ(pc::Vga::Route(c.Index), c.Register) << c.Index;
    EXPECT_EQ(machine.vga().Rgb(c.Index), c.Rgb) << c.Index;
  }
}

TEST_F(MachineTest, SwitchingOffThrowsOnceSoUnwindingCodeMayStillCallIn) {
  machine.SwitchOff();
  EXPECT_THROW(machine.KeyPressed(), pc::PowerOff);
  EXPECT_FALSE(machine.KeyPressed());
  machine.Delay(1000);
  EXPECT_EQ(machine.ReadKey(), 0);
}

TEST_F(MachineTest, RandomStaysInRangeAndRepeatsFromTheSameTimeOfDay) {
  machine.Randomize();
  std::vector<uint16_t> first;
  for (int i = 0; i < 100; ++i) first.push_back(machine.Random(7));
  for (uint16_t v : first) EXPECT_LT(v, 7);
  EXPECT_NE(std::count(first.begin(), first.end(), first[0]), 100);

  headless::HeadlessHost otherHost;
  pc::Machine other(otherHost);
  other.Randomize();
  for (uint16_t v : first) EXPECT_EQ(other.Random(7), v);
  EXPECT_EQ(other.Random(0), 0);
}

// Records what the machine presents.
class PresentingHost : public headless::HeadlessHost {
 public:
  void Present(pc::Machine&, const pc::Box& changed) override { shown.push_back(changed); }
  uint64_t FrameInterval() const override { return 16'000; }
  std::vector<pc::Box> shown;
};

TEST(MachinePresentation, ShowsOnlyWhatChangedAtMostOncePerFrame) {
  PresentingHost host;
  pc::Machine machine(host);
  int16_t driver = 0, mode = 0;
  machine.graphics().InitGraph(driver, mode, "");
  machine.KeyPressed();
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0], (pc::Box{0, 0, 639, 479}));

  machine.KeyPressed();  // nothing changed: nothing shown
  EXPECT_EQ(host.shown.size(), 1u);

  machine.graphics().PutPixel(5, 6, 2);
  Buttons(machine);  // an input poll
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[1], (pc::Box{5, 6, 5, 6}));
  const uint64_t shownAt = host.Now();

  // A change within the same frame waits for the next one; an idle poll sleeps only until then.
  machine.graphics().PutPixel(7, 8, 2);
  Buttons(machine);
  EXPECT_EQ(host.shown.size(), 2u);
  machine.KeyPressed();  // returns at once after drawing
  EXPECT_EQ(host.shown.size(), 2u);
  machine.KeyPressed();
  ASSERT_EQ(host.shown.size(), 3u);
  EXPECT_EQ(host.shown[2], (pc::Box{7, 8, 7, 8}));
  EXPECT_EQ(host.Now(), shownAt + 16'000);

  // A visible pointer that moves: where it was and where it is.
  pc::Registers show{pc::MouseDriver::kShow};
  machine.Int33(show);
  machine.Delay(20);
  machine.PointerMoved(100, 100);
  machine.Delay(20);
  ASSERT_GE(host.shown.size(), 5u);
  pc::Box expected = pc::Box{320, 240, 331, 258};
  expected.Add(pc::Box{100, 100, 111, 118});
  EXPECT_EQ(host.shown.back(), expected);
}

}  // namespace
