/*
 * Moves a virtual clock and runs the driver after each move, so that scripted input lands while
 * the program polls or waits; the tone log takes its times from the same clock.
 */
#include "platform/hosts/headless/HeadlessHost.h"

#include <algorithm>

namespace headless {

void HeadlessHost::Poll(pc::Machine& pc) {
  now_ += kQuantum;
  RunDriver(pc);
}

void HeadlessHost::WaitUntil(pc::Machine& pc, uint64_t deadline) {
  if (driver_) deadline = std::min(deadline, driver_->NextTime());
  // A deadline already past leaves the clock where it is, so time never runs backwards.
  now_ = std::max(now_, deadline);
  RunDriver(pc);
}

void HeadlessHost::RunDriver(pc::Machine& pc) {
  if (driver_) driver_->Run(pc, now_);
}

void HeadlessHost::Tone(uint16_t hz) {
  if (sounding_) tones_.back().End = now_;
  sounding_ = hz != 0;
  if (!sounding_) return;
  if (tones_.size() == kToneLog) tones_.pop_front();
  tones_.push_back({hz, now_, now_});
}

pc::DayTime HeadlessHost::TimeOfDay() {
  const uint64_t hundredths = dayStart_ + (now_ - daySetAt_) / 10'000;
  return pc::DayTime::Of(hundredths);
}

std::vector<ToneSpan> HeadlessHost::TonesSince(uint64_t since) const {
  std::vector<ToneSpan> out;
  for (std::size_t i = 0; i < tones_.size(); ++i) {
    ToneSpan t = tones_[i];
    // The open tone's logged End still equals its Start, so it gets the present time before the
    // length tests.
    if (sounding_ && i + 1 == tones_.size()) t.End = now_;
    if (t.End <= since) continue;
    t.Start = std::max(t.Start, since);
    out.push_back(t);
  }
  return out;
}

}  // namespace headless
