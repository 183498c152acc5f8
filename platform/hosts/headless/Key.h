#pragma once

#include <cstdint>

namespace headless {

// The keys a script can hold down.
enum class Modifier : uint8_t { None, LeftShift, RightShift, Ctrl, Alt };

// One key as the script names it: the keystroke it puts into the BIOS buffer (`Ch` 0 for an
// extended key, whose code the program reads after the 0), the make code it sends to port 0x60,
// and the modifier a name such as "alt+x" presses around it.
struct Key {
  uint8_t Ch = 0;
  uint8_t Scan = 0;
  Modifier With = Modifier::None;

  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace headless
