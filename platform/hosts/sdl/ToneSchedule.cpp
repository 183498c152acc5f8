/*
 * Renders a buffer in pieces: Anchor first settles the time-to-sample offset, then each queued
 * change due in this buffer ends one piece and sets the frequency of the next.
 */
#include "platform/hosts/sdl/ToneSchedule.h"

#include <algorithm>
#include <cstdlib>

namespace sdl {

ToneSchedule::ToneSchedule(int sampleRate, int latency)
    : rate_(sampleRate), latency_(latency), wave_(sampleRate) {}

int64_t ToneSchedule::SampleAt(uint64_t when) const {
  // In whole seconds and the rest, so that no product overflows whatever the clock reads.
  const auto seconds = static_cast<int64_t>(when / 1'000'000);
  const auto micros = static_cast<int64_t>(when % 1'000'000);
  return seconds * rate_ + micros * rate_ / 1'000'000;
}

void ToneSchedule::Anchor(uint64_t now, std::size_t samples) {
  const int64_t wanted = rendered_ + latency_ - SampleAt(now);
  const int64_t error = wanted - offset_;
  // While a tone sounds and a buffer is 1024 samples, an error of 80 moves the offset by 10 and
  // one of 2000 jumps; errors below 8 divide to zero.
  if (!anchored_ || hz_ == 0 || std::llabs(error) > static_cast<int64_t>(samples))
    offset_ = wanted;
  else
    offset_ += error / kFollow;
  anchored_ = true;
}

void ToneSchedule::Render(uint64_t now, std::span<int16_t> out) {
  Anchor(now, out.size());
  const auto size = static_cast<int64_t>(out.size());
  int64_t at = 0;  // samples of this buffer rendered
  while (const auto change = queue_.Front()) {
    const int64_t position = SampleAt(change->When) + offset_ - rendered_;
    // A later change stays queued, and its position is worked out again with the next buffer's
    // offset.
    if (position >= size) break;
    // Not before what is already rendered, or the piece's length would go negative.
    const int64_t start = std::max(position, at);
    wave_.Render(out.subspan(at, start - at));
    at = start;
    hz_ = change->Hz;
    wave_.SetFrequency(hz_);
    queue_.Pop();
  }
  wave_.Render(out.subspan(at));
  rendered_ += size;
}

}  // namespace sdl
