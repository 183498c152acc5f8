/*
 * Steps the level towards its target sample by sample and takes the sign from the phase; both
 * carry over between buffers.
 */
#include "platform/hosts/sdl/SquareWave.h"

#include <algorithm>

namespace sdl {

SquareWave::SquareWave(int sampleRate)
    : rate_(sampleRate), rampSamples_(std::max(1, static_cast<int>(sampleRate * kRampSeconds))) {}

void SquareWave::Render(std::span<int16_t> out) {
  const bool audible = hz_ != 0 && hz_ <= kHighestAudible;
  if (audible) increment_ = static_cast<double>(hz_) / rate_;
  const int target = audible ? rampSamples_ : 0;
  for (int16_t& sample : out) {
    level_ += level_ < target ? 1 : level_ > target ? -1 : 0;
    // At 48000 Hz the ramp is 240 samples, so level 120 gives 6000 * 120 / 240 = 3000.
    const int amplitude = kPeak * level_ / rampSamples_;
    sample = static_cast<int16_t>(phase_ < 0.5 ? amplitude : -amplitude);
    phase_ += increment_;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace sdl
