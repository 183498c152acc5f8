#include "platform/hosts/sdl/ToneSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace sdl {
namespace {

constexpr int kRate = 48000;
constexpr int kRamp = 240;                  // 5 ms
constexpr uint64_t kStart = 7'000'000'000;  // the first callback's host time: 6 samples per 125 us

// The audio device on a fake clock. It plays `speed` times the nominal rate from kStart on and
// asks for each buffer of `buffer` samples as it starts playing it, `late(k)` microseconds late.
// Each change reaches the schedule once the clock has passed its stamp, as it does from the
// program's thread.
struct Device {
  int buffer = 1024;
  int latency = 1024 + kRamp;
  double speed = 1.0;
  std::function<int64_t(int)> late = [](int) { return 0; };

  // The host time at which the device plays `sample`.
  double Played(double sample) const { return kStart + sample * 1e6 / (kRate * speed); }
  // On time at speed 1, SampleAt(Callback(k)) is k buffers past SampleAt(kStart) exactly.
  uint64_t Callback(int k) const {
    return static_cast<uint64_t>(std::ceil(Played(static_cast<double>(buffer) * k))) + late(k);
  }

  std::vector<int16_t> Play(const std::vector<ToneChange>& changes, int buffers) const {
    ToneSchedule schedule(kRate, latency);
    std::vector<int16_t> out(static_cast<std::size_t>(buffer) * buffers);
    std::size_t next = 0;
    for (int k = 0; k < buffers; ++k) {
      const uint64_t now = Callback(k);
      for (; next < changes.size() && changes[next].When <= now; ++next)
        schedule.Set(changes[next].When, changes[next].Hz);
      schedule.Render(now, std::span(out).subspan(static_cast<std::size_t>(buffer) * k, buffer));
    }
    return out;
  }
};

// The sample a change stamped `when` should land at, on a device that is on time.
int64_t Expected(uint64_t when, int latency) {
  return static_cast<int64_t>(when - kStart) * kRate / 1'000'000 + latency;
}

// Where each run of sound starts (the first non-zero sample) and ends (the first sample of its
// fall from full amplitude).
struct Run {
  std::size_t Start, Fall;
};

std::vector<Run> Runs(const std::vector<int16_t>& s) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == 0) {
      ++i;
      continue;
    }
    Run run{i, 0};
    while (i < s.size() && std::abs(s[i]) < SquareWave::kPeak) ++i;
    while (i < s.size() && std::abs(s[i]) == SquareWave::kPeak) ++i;
    run.Fall = i;
    while (i < s.size() && s[i] != 0) ++i;
    runs.push_back(run);
  }
  return runs;
}

// Half the number of sign changes per second in [begin, end).
double Frequency(const std::vector<int16_t>& s, std::size_t begin, std::size_t end) {
  int changes = 0;
  for (std::size_t i = begin + 1; i < end; ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
  return changes / 2.0 * kRate / (end - begin);
}

std::vector<ToneChange> Beep(uint64_t at, uint64_t micros, uint16_t hz = 600) {
  return {{at, hz}, {at + micros, 0}};
}

TEST(ToneScheduleTest, ChangeLandsAtTheSampleItsStampMapsTo) {
  for (int buffer : {256, 1024, 4096}) {
    for (uint64_t offset : {0u, 125u, 10'000u, 21'250u, 50'125u, 333'375u}) {
      Device device{.buffer = buffer, .latency = buffer + kRamp};
      const uint64_t at = kStart + 100'000 + offset;
      const auto runs = Runs(device.Play(Beep(at, 50'000), 8 + 48'000 / buffer));
      ASSERT_EQ(runs.size(), 1u) << buffer << " " << offset;
      EXPECT_EQ(runs[0].Start, Expected(at, device.latency)) << buffer << " " << offset;
      EXPECT_EQ(runs[0].Fall, Expected(at + 50'000, device.latency)) << buffer << " " << offset;
    }
  }
}

// The fault this mends: with the frequency read once per buffer, a 100 ms beep lasted four or
// five buffers of 1,024 samples.
TEST(ToneScheduleTest, ToneLastsWhatWasTimedWhateverTheBuffer) {
  for (int buffer : {64, 480, 1000, 1024, 2048, 4096}) {
    for (uint64_t at : {kStart + 100'000, kStart + 117'125, kStart + 250'000}) {
      Device device{.buffer = buffer, .latency = buffer + kRamp};
      const auto out = device.Play(Beep(at, 100'000), 2 + 48'000 / buffer);
      const auto runs = Runs(out);
      ASSERT_EQ(runs.size(), 1u) << buffer;
      EXPECT_EQ(runs[0].Fall - runs[0].Start, 4800u) << buffer << " " << at;
      // The ramps: up over 5 ms, down over 5 ms after the end.
      EXPECT_EQ(std::abs(out[runs[0].Start + kRamp - 1]), SquareWave::kPeak) << buffer;
      EXPECT_NE(out[runs[0].Fall + kRamp - 2], 0) << buffer;
      EXPECT_EQ(out[runs[0].Fall + kRamp - 1], 0) << buffer;
    }
  }
}

// A buffer of 170 ms holds a start, a change of frequency and the end: each at its own sample,
// the frequency change without a step in the amplitude.
TEST(ToneScheduleTest, ChangesInsideOneBufferAreAllApplied) {
  Device device{.buffer = 8192, .latency = 8192 + kRamp};
  const uint64_t at = kStart + 200'000;
  const auto out = device.Play({{at, 440}, {at + 50'000, 1000}, {at + 100'000, 0}}, 3);
  const auto runs = Runs(out);
  ASSERT_EQ(runs.size(), 1u);
  const auto start = static_cast<std::size_t>(Expected(at, device.latency));
  EXPECT_EQ(runs[0].Start, start);
  EXPECT_EQ(runs[0].Fall, start + 4800);
  EXPECT_NEAR(Frequency(out, start + kRamp, start + 2400), 440, 15);
  EXPECT_NEAR(Frequency(out, start + 2400, start + 4800), 1000, 15);
  for (std::size_t i = start + kRamp; i < start + 4800; ++i)
    ASSERT_EQ(std::abs(out[i]), SquareWave::kPeak) << i;
}

// The device stalled for 60 ms: a start made meanwhile sounds at the start of the next buffer and
// the end, stamped 100 ms after it, keeps its place; an end made meanwhile cuts the tone there.
TEST(ToneScheduleTest, LateChangeAppliesAtOnce) {
  Device device;
  device.late = [](int k) { return k >= 10 ? 60'000 : 0; };
  const uint64_t at = device.Callback(9) + 10'000;
  const auto late = Runs(device.Play(Beep(at, 100'000), 20));
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].Start, 10u * 1024);
  // The stall moved the device's samples 60 ms later.
  EXPECT_EQ(late[0].Fall, Expected(at + 100'000 - 60'000, device.latency));

  const uint64_t on = device.Callback(5);
  const auto cut = Runs(device.Play({{on, 600}, {at, 0}}, 20));
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].Start, Expected(on, device.latency));
  EXPECT_EQ(cut[0].Fall, 10u * 1024);
}

// Ten beeps on a device whose callbacks come up to 1.5 ms early or late, and on devices that run 1
// % fast or slow: every beep lasts 4800 samples within a millisecond and is heard within 30 ms of
// its stamp.
TEST(ToneScheduleTest, JitterAndDriftBarelyChangeALength) {
  const auto jitter = [](int64_t most) {
    return [most](int k) {
      constexpr int64_t kLate[] = {0, 17, -9, 3, -20, 12, 20, -4, 8, -15, 1};
      return kLate[k % 11] * most / 20;
    };
  };
  struct Case {
    double Speed;
    std::function<int64_t(int)> Late;
  };
  for (const Case& c :
       {Case{1.0, jitter(1500)}, Case{1.01, jitter(500)}, Case{0.99, jitter(500)}}) {
    Device device{.speed = c.Speed, .late = c.Late};
    std::vector<ToneChange> changes;
    std::vector<uint64_t> stamps;
    for (int i = 0; i < 10; ++i) {
      stamps.push_back(kStart + 100'000 + i * 317'000);
      for (const ToneChange& change : Beep(stamps.back(), 100'000)) changes.push_back(change);
    }
    const auto runs = Runs(device.Play(changes, 160));
    ASSERT_EQ(runs.size(), 10u) << c.Speed;
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(static_cast<double>(runs[i].Fall - runs[i].Start), 4800, 48)
          << c.Speed << " " << i;
      const double delay = device.Played(static_cast<double>(runs[i].Start)) - stamps[i];
      EXPECT_GT(delay, 0) << c.Speed << " " << i;
      EXPECT_LT(delay, 30'000) << c.Speed << " " << i;
    }
  }
}

// A tune of 25 notes, each 100 ms and a rest of 20 ms, on devices 1 % fast or slow: the schedule
// follows the device through the rests, so that no change comes late or is heard more than 30 ms
// after its stamp, and every note lasts 100 ms of the device's time within a millisecond.
TEST(ToneScheduleTest, TuneFollowsADriftingDevice) {
  for (double speed : {1.01, 0.99}) {
    Device device{.speed = speed};
    std::vector<ToneChange> tune;
    for (int i = 0; i < 25; ++i) {
      const uint64_t at = kStart + 100'000 + i * 120'000;
      tune.push_back({at, 600});
      tune.push_back({at + 100'000, 65535});
    }
    tune.push_back({tune.back().When + 20'000, 0});
    const auto runs = Runs(device.Play(tune, 150));
    ASSERT_EQ(runs.size(), 25u) << speed;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const double start = device.Played(static_cast<double>(runs[i].Start));
      EXPECT_NEAR(device.Played(static_cast<double>(runs[i].Fall)) - start, 100'000, 1000)
          << speed << " " << i;
      for (std::size_t edge : {0, 1}) {
        const double delay =
            device.Played(static_cast<double>(edge ? runs[i].Fall : runs[i].Start)) -
            tune[2 * i + edge].When;
        EXPECT_GT(delay, 0) << speed << " " << i;
        EXPECT_LT(delay, 30'000) << speed << " " << i;
      }
    }
  }
}

// A frequency far beyond the audible range is a rest: it keeps the timing of a tune as a tone
// does, and the schedule follows the device through it.
TEST(ToneScheduleTest, RestBetweenNotesKeepsTheirTiming) {
  Device device;
  const uint64_t at = kStart + 100'000;
  const auto runs = Runs(
      device.Play({{at, 440}, {at + 100'000, 65535}, {at + 150'000, 880}, {at + 250'000, 0}}, 30));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Start, Expected(at, device.latency));
  EXPECT_EQ(runs[0].Fall - runs[0].Start, 4800u);
  EXPECT_EQ(runs[1].Start, Expected(at + 150'000, device.latency));
  EXPECT_EQ(runs[1].Fall - runs[1].Start, 4800u);
}

// More changes than the queue holds before the device asks for samples: the speaker still ends
// at the last setting.
TEST(ToneScheduleTest, LastSettingWinsOverAFullQueue) {
  for (uint16_t last : {0, 440}) {
    std::vector<ToneChange> changes;
    for (uint64_t i = 0; i < 200; ++i)
      changes.push_back({kStart - 200'000 + i * 100, static_cast<uint16_t>(i % 2 ? 1000 : 0)});
    changes.push_back({kStart - 1000, last});
    const auto out = Device{}.Play(changes, 10);
    EXPECT_EQ(out.back() != 0, last != 0) << last;
    if (last != 0) {
      EXPECT_NEAR(Frequency(out, 4096, out.size()), last, 10);
    }
  }
}

}  // namespace
}  // namespace sdl
