#include "platform/hosts/sdl/SquareWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace sdl {
namespace {

constexpr int kRate = 48000;

std::vector<int16_t> Render(SquareWave& wave, std::size_t samples) {
  std::vector<int16_t> out(samples);
  wave.Render(out);
  return out;
}

// Half the number of sign changes per second.
double Frequency(const std::vector<int16_t>& s) {
  int changes = 0;
  for (std::size_t i = 1; i < s.size(); ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
  return changes / 2.0 * kRate / s.size();
}

// The largest change of the envelope, |sample|, between two samples. The wave's edges flip the
// sign, not the envelope, so only a ramp or a click changes it.
int LargestEnvelopeStep(const std::vector<int16_t>& s) {
  int largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    largest = std::max(largest, std::abs(std::abs(s[i]) - std::abs(s[i - 1])));
  return largest;
}

bool AllZero(const std::vector<int16_t>& s) {
  return std::all_of(s.begin(), s.end(), [](int16_t v) { return v == 0; });
}

TEST(SquareWaveTest, SilentForZeroAndAboveTheAudibleRange) {
  for (uint16_t hz : {0, 20001, 65000}) {
    SquareWave wave(kRate);
    wave.SetFrequency(hz);
    EXPECT_TRUE(AllZero(Render(wave, 4800))) << hz;
  }
}

TEST(SquareWaveTest, PlaysTheFrequencySet) {
  for (uint16_t hz : {110, 440, 1000, 5000, 20000}) {
    SquareWave wave(kRate);
    wave.SetFrequency(hz);
    Render(wave, wave.RampSamples());
    EXPECT_NEAR(Frequency(Render(wave, kRate)), hz, hz * 0.001 + 1) << hz;
  }
}

TEST(SquareWaveTest, ToneRisesAndFallsWithoutAClick) {
  SquareWave wave(kRate);
  const int allowed = SquareWave::kPeak / wave.RampSamples() + 1;
  wave.SetFrequency(440);
  const auto start = Render(wave, 2400);
  EXPECT_LE(std::abs(start[0]), allowed);
  EXPECT_LE(LargestEnvelopeStep(start), allowed);
  EXPECT_EQ(std::abs(start.back()), SquareWave::kPeak);

  wave.SetFrequency(0);
  const auto stop = Render(wave, 2400);
  EXPECT_GE(std::abs(stop[0]), SquareWave::kPeak - allowed);
  EXPECT_LE(LargestEnvelopeStep(stop), allowed);
  EXPECT_TRUE(AllZero({stop.begin() + wave.RampSamples(), stop.end()}));
}

TEST(SquareWaveTest, RestFadesOutLikeSilence) {
  SquareWave wave(kRate);
  wave.SetFrequency(440);
  Render(wave, 2400);
  wave.SetFrequency(65000);
  const auto rest = Render(wave, 2400);
  EXPECT_GT(std::abs(rest[0]), 0);
  EXPECT_LE(LargestEnvelopeStep(rest), SquareWave::kPeak / wave.RampSamples() + 1);
  EXPECT_EQ(rest.back(), 0);
}

// With the phase running on, the half period that spans a change lasts between the old and the
// new half period; restarting the phase would lengthen or cut it for some of these change points.
TEST(SquareWaveTest, FrequencyChangeKeepsThePhaseAndTheAmplitude) {
  for (std::size_t changeAt : {2400u, 2410u, 2420u, 2430u, 2440u, 2450u}) {
    SquareWave wave(kRate);
    wave.SetFrequency(440);
    auto s = Render(wave, changeAt);
    wave.SetFrequency(1000);
    const auto after = Render(wave, 480);
    EXPECT_EQ(LargestEnvelopeStep(after), 0) << changeAt;
    s.insert(s.end(), after.begin(), after.end());
    std::size_t begin = changeAt, end = changeAt;
    while ((s[begin - 1] < 0) == (s[changeAt] < 0)) --begin;
    while ((s[end] < 0) == (s[changeAt] < 0)) ++end;
    const double halfOld = kRate / 440.0 / 2, halfNew = kRate / 1000.0 / 2;
    EXPECT_GE(end - begin, halfNew - 1) << changeAt;
    EXPECT_LE(end - begin, halfOld + 1) << changeAt;
  }
}

}  // namespace
}  // namespace sdl
