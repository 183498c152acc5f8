#pragma once

#include <cstdint>
#include <span>

#include "platform/hosts/sdl/SquareWave.h"
#include "platform/hosts/sdl/ToneQueue.h"

namespace sdl {

// Plays the speaker's changes at the samples their time stamps map to, so that a tone lasts what
// the program timed whatever the audio buffer's size.
//
// A change stamped T lands at sample T * rate + offset. Each callback measures the offset that
// would put its own time `now` `latency` samples past the start of its buffer, so that a change
// made while the previous buffer played lands in this one. While the speaker is silent the offset
// takes that value. While it sounds the offset moves an eighth of the way there per buffer, so
// that the callbacks' jitter barely changes a tone's length while a device that runs fast or slow
// is still followed, and it jumps only when it is off by more than a buffer (after a stall). A
// change that maps before the buffer plays at its start.
class ToneSchedule {
 public:
  ToneSchedule(int sampleRate, int latency);

  // The program's thread: the speaker sounds `hz` (0 silence) from host time `when` on.
  void Set(uint64_t when, uint16_t hz) { queue_.Push({when, hz}); }
  // The audio thread: the next samples, the first of which the callback fills at host time
  // `now`.
  void Render(uint64_t now, std::span<int16_t> out);

 private:
  static constexpr int64_t kFollow = 8;

  int64_t SampleAt(uint64_t when) const;
  void Anchor(uint64_t now, std::size_t samples);

  const int rate_;
  const int latency_;
  ToneQueue queue_;
  // Written by Render only.
  SquareWave wave_;
  uint16_t hz_ = 0;        // the frequency set last
  int64_t rendered_ = 0;   // samples rendered so far
  int64_t offset_ = 0;     // sample = SampleAt(when) + offset_
  bool anchored_ = false;  // offset_ is set
};

}  // namespace sdl
