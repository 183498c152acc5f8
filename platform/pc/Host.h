#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/Box.h"

namespace pc {

class Machine;

struct DayTime {
  uint8_t Hour = 0, Minute = 0, Second = 0, Hundredths = 0;

  // The time `hundredths` after midnight, any number of days on.
  static DayTime Of(uint64_t hundredths) {
    return {static_cast<uint8_t>(hundredths / 360'000 % 24),
            static_cast<uint8_t>(hundredths / 6'000 % 60),
            static_cast<uint8_t>(hundredths / 100 % 60), static_cast<uint8_t>(hundredths % 100)};
  }
};

// What a host gives the emulated PC: a clock, input, a display, a speaker and the desktop's
// clipboard.
// The machine calls it only from the program's own thread.
class Host {
 public:
  virtual ~Host() = default;

  // Microseconds on the host's clock; never goes back.
  virtual uint64_t Now() = 0;
  // One input poll: moves what the host received since the last call into the machine.
  virtual void Poll(Machine& pc) = 0;
  // Sleeps until input arrives or the clock reaches `deadline`, then polls.
  virtual void WaitUntil(Machine& pc, uint64_t deadline) = 0;
  // Shows the screen; `changed` covers every pixel that may differ from the last call.
  virtual void Present(Machine& pc, const Box& changed) = 0;
  // The shortest time between two presentations, in microseconds.
  virtual uint64_t FrameInterval() const = 0;
  // Sounds a square wave of `hz`; 0 silences the speaker.
  virtual void Tone(uint16_t hz) = 0;
  // The program moved the pointer to screen pixel (x, y).
  virtual void WarpPointer(int x, int y) = 0;
  virtual DayTime TimeOfDay() = 0;
  // The desktop's clipboard, as UTF-8 text: SetClipboard puts `text` there; NewClipboard gives
  // the text found there when something else has put it there since either was last called.
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::optional<std::string> NewClipboard() = 0;
};

}  // namespace pc
