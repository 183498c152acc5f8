#pragma once

#include <cstdint>
#include <span>

namespace sdl {

// The speaker's sound for the audio thread: a square wave at the frequency last set, mono
// 16-bit. Frequencies above kHighestAudible are rests and 0 is silence. The amplitude ramps over
// kRampSeconds when a tone starts or stops, and the phase runs on across frequency changes, so
// neither clicks.
class SquareWave {
 public:
  static constexpr uint16_t kHighestAudible = 20000;
  static constexpr double kRampSeconds = 0.005;
  static constexpr int16_t kPeak = 6000;  // a moderate volume, about a fifth of full scale

  explicit SquareWave(int sampleRate);

  // From the next sample on.
  void SetFrequency(uint16_t hz) { hz_ = hz; }
  void Render(std::span<int16_t> out);

  int RampSamples() const { return rampSamples_; }

 private:
  const int rate_;
  const int rampSamples_;
  uint16_t hz_ = 0;
  double phase_ = 0.0;      // position in the period, 0 up to 1
  double increment_ = 0.0;  // the last audible frequency per sample, which a fade keeps
  int level_ = 0;           // 0 (silent) up to rampSamples_ (full amplitude)
};

}  // namespace sdl
