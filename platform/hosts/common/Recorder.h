#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/pc/Host.h"

namespace hosts {

// Writes what a person does in a window as a headless script that replays it: the time of day
// the run began, then `wait` lines for the time between events, `move`, `down`, `up`, `key`,
// `type`, `hold` and `let` lines, and `shot` lines for screenshots. Times are microseconds on the
// host's clock. Each wait is rounded to the millisecond that keeps the event between the same two
// timer ticks as it came, so the program sees it at the same tick in the replay.
class Recorder {
 public:
  // Opens `file` for writing; IsOpen tells whether that worked.
  explicit Recorder(const std::string& file);
  bool IsOpen() const { return out_.is_open() && out_.good(); }

  // The program's machine started at `start` on the host clock, at time of day `day`.
  void Begin(uint64_t start, const pc::DayTime& day);
  void Move(uint64_t now, int x, int y);
  // The program put the pointer at (x, y), as it will in the replay: the window's report of that
  // move is no move of the user's.
  void ProgramMoved(int x, int y);
  // `bit` 1, 2 or 4: the left, right or middle button.
  void Button(uint64_t now, uint16_t bit, bool down);
  // A keystroke the program was sent: its character (0 for an extended key) and scan code.
  void Keystroke(uint64_t now, uint8_t ch, uint8_t scan);
  // A make or break code of a Shift key; other codes come with their keystrokes.
  void PortCode(uint64_t now, uint8_t code);
  void Shot(uint64_t now, const std::string& file);

  // The script line that replays a keystroke, or nothing for one the language has no name for.
  static std::optional<std::string> KeystrokeLine(uint8_t ch, uint8_t scan);
  // The millisecond to record an event at `micros` after the start with: rounded down unless a
  // timer tick falls between that millisecond and the event.
  static uint64_t TickTrueMilliseconds(uint64_t micros);

 private:
  void At(uint64_t now);
  void Line(const std::string& text, uint64_t takes = 0);

  std::ofstream out_;
  std::optional<uint64_t> start_;
  uint64_t position_ = 0;  // the replay's time after the lines written so far, in ms
  int x_ = -1, y_ = -1;
};

}  // namespace hosts
