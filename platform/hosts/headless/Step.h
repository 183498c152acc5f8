#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/hosts/headless/Key.h"
#include "platform/pc/Box.h"

namespace headless {

// The steps a script line stands for; `click`, `key` and `type` stand for several.
namespace step {

struct Wait {
  uint32_t Ms;
  friend bool operator==(const Wait&, const Wait&) = default;
};
struct Move {
  int X, Y;
  friend bool operator==(const Move&, const Move&) = default;
};
struct Button {
  uint16_t Bit;  // 1 left, 2 right, 4 middle
  bool Down;
  friend bool operator==(const Button&, const Button&) = default;
};
struct Press {
  Key Pressed;
  friend bool operator==(const Press&, const Press&) = default;
};
struct Hold {
  Modifier Held;
  friend bool operator==(const Hold&, const Hold&) = default;
};
struct Let {
  Modifier Released;
  friend bool operator==(const Let&, const Let&) = default;
};
struct Shot {
  std::string File;
  friend bool operator==(const Shot&, const Shot&) = default;
};
struct ExpectPixel {
  int X, Y;
  uint8_t Colour;
  friend bool operator==(const ExpectPixel&, const ExpectPixel&) = default;
};
struct ExpectRect {
  pc::Box Area;
  uint8_t Colour;
  friend bool operator==(const ExpectRect&, const ExpectRect&) = default;
};
struct ExpectTone {
  uint16_t Hz;
  uint32_t Ms;
  friend bool operator==(const ExpectTone&, const ExpectTone&) = default;
};
struct Clipboard {
  std::string Text;  // UTF-8
  friend bool operator==(const Clipboard&, const Clipboard&) = default;
};
struct ExpectClipboard {
  std::string Text;  // UTF-8
  friend bool operator==(const ExpectClipboard&, const ExpectClipboard&) = default;
};
struct Time {
  uint32_t Hundredths;  // since midnight
  friend bool operator==(const Time&, const Time&) = default;
};
struct ExpectEnded {
  int Status = 0;  // what the program returned
  friend bool operator==(const ExpectEnded&, const ExpectEnded&) = default;
};

}  // namespace step

using Action =
    std::variant<step::Wait, step::Move, step::Button, step::Press, step::Hold, step::Let,
                 step::Clipboard, step::Shot, step::ExpectPixel, step::ExpectRect, step::ExpectTone,
                 step::ExpectClipboard, step::ExpectEnded, step::Time>;

// One step and the script line it comes from.
struct Step {
  int Line;
  Action Does;
  friend bool operator==(const Step&, const Step&) = default;
};

// Waits and input, a copy on the desktop among it, drive the program; the other steps only judge
// what it did, so they still make sense once it has ended. A time of day is set before the
// program starts.
inline bool DrivesProgram(const Action& a) {
  return std::holds_alternative<step::Wait>(a) || std::holds_alternative<step::Move>(a) ||
         std::holds_alternative<step::Button>(a) || std::holds_alternative<step::Press>(a) ||
         std::holds_alternative<step::Hold>(a) || std::holds_alternative<step::Let>(a) ||
         std::holds_alternative<step::Clipboard>(a);
}

}  // namespace headless
