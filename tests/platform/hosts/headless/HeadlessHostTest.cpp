#include "platform/hosts/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include "platform/pc/Machine.h"
#include "tests/support/PcTest.h"

namespace headless {
namespace {

using HeadlessHostTest = PcTest;

// Virtual time is charged as a real machine spends it: a loop that asks for the mouse position
// some forty times between two looks at the keyboard, as a toolkit's loop does with a button
// held, costs a fraction of a millisecond, and a wait costs its whole length.
TEST_F(HeadlessHostTest, PollsCostMicrosecondsAndWaitsTheirLength) {
  const uint64_t start = host.Now();
  for (int i = 0; i < 46; ++i) {
    pc::Registers r{pc::MouseDriver::kGetPosition};
    machine.Int33(r);
  }
  EXPECT_LT(host.Now() - start, 1'000u);
  EXPECT_GT(host.Now(), start);

  const uint64_t before = host.Now();
  machine.Delay(100);
  EXPECT_EQ(host.Now() - before, 100'000u);
}

// A program that beeps for ever must not grow the log without end.
TEST_F(HeadlessHostTest, TheToneLogKeepsTheLatestTones) {
  const std::size_t beeps = HeadlessHost::kToneLog + 100;
  for (std::size_t i = 0; i < beeps; ++i) {
    machine.Sound(static_cast<uint16_t>(100 + i % 1000));
    machine.Delay(1);
    machine.NoSound();
  }
  const std::vector<ToneSpan> tones = host.TonesSince(0);
  ASSERT_EQ(tones.size(), HeadlessHost::kToneLog);
  EXPECT_EQ(tones.back().Hz, 100 + (beeps - 1) % 1000);
  EXPECT_EQ(tones.back().End - tones.back().Start, 1000u);
}

}  // namespace
}  // namespace headless
