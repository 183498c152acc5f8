#pragma once

#include <cstdint>

namespace pc {

// One thing a PC keyboard sends: a make or break code to port 0x60, or a keystroke into the BIOS
// buffer (`Ch` 0 for an extended key, read as 0 and then `Scan`). The hosts turn their key
// events into these.
struct PcKey {
  bool IsStroke = false;
  uint8_t Ch = 0;
  uint8_t Scan = 0;  // the port code, or the keystroke's scan code

  static PcKey Port(uint8_t code) { return {false, 0, code}; }
  static PcKey Stroke(uint8_t ch, uint8_t scan) { return {true, ch, scan}; }
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

}  // namespace pc
