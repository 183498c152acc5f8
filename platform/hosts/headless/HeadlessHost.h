#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/Host.h"

namespace headless {

// A sound the speaker made: `Hz` from `Start` until `End`, in virtual microseconds.
struct ToneSpan {
  uint16_t Hz;
  uint64_t Start, End;
};

// A host without a display: virtual time, input from a driver (a script, or a test), a tone log.
// The clock advances by kQuantum at every input poll and jumps ahead when the program waits, to
// its deadline or to the driver's next action, whichever is first. Nothing depends on the real
// clock, so a run repeats exactly.
class HeadlessHost : public pc::Host {
 public:
  static constexpr uint64_t kQuantum = 5;  // microseconds per input poll, as on a real machine
  static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

  // What acts on the machine at given virtual times.
  class Driver {
   public:
    virtual ~Driver() = default;
    // Carries out every action due at or before `now`.
    virtual void Run(pc::Machine& pc, uint64_t now) = 0;
    // The time of the next action, or kNever.
    virtual uint64_t NextTime() const = 0;
  };

  void SetDriver(Driver* driver) { driver_ = driver; }

  uint64_t Now() override { return now_; }
  void Poll(pc::Machine& pc) override;
  void WaitUntil(pc::Machine& pc, uint64_t deadline) override;
  void Present(pc::Machine&, const pc::Box&) override {}
  uint64_t FrameInterval() const override { return 0; }
  void Tone(uint16_t hz) override;
  void WarpPointer(int, int) override {}
  // Noon, or the time set, plus the virtual time since: random placements repeat from run to
  // run.
  pc::DayTime TimeOfDay() override;
  // The time of day is `hundredths` since midnight now.
  void SetTimeOfDay(uint32_t hundredths) {
    dayStart_ = hundredths;
    daySetAt_ = now_;
  }

  void SetClipboard(const std::string& text) override {
    clipboard_ = text;
    newClipboard_.reset();
  }
  std::optional<std::string> NewClipboard() override { return std::exchange(newClipboard_, {}); }
  // The driver's side of the desktop's clipboard: what someone else copies, and what it holds.
  void CopyOnDesktop(const std::string& text) {
    clipboard_ = text;
    newClipboard_ = text;
  }
  const std::string& DesktopClipboard() const { return clipboard_; }

  // Every tone that sounded after `since`, a tone still sounding ending now: of the latest
  // kToneLog tones, so that a run of any length keeps a log of bounded size.
  std::vector<ToneSpan> TonesSince(uint64_t since) const;
  static constexpr std::size_t kToneLog = 65536;

 private:
  void RunDriver(pc::Machine& pc);

  uint64_t now_ = 0;
  uint64_t dayStart_ = 12 * 360'000;  // the time of day at daySetAt_, in hundredths
  uint64_t daySetAt_ = 0;
  Driver* driver_ = nullptr;
  std::deque<ToneSpan> tones_;  // the last one open (End unset) while the speaker sounds
  bool sounding_ = false;
  std::string clipboard_;
  std::optional<std::string> newClipboard_;  // copied on the desktop and not yet taken
};

}  // namespace headless
