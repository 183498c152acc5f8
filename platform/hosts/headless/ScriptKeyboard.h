#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/hosts/headless/Key.h"

namespace pc {
class Machine;
}

namespace headless {

// One thing a keyboard sends the PC: a make or break code for port 0x60, or a keystroke for the
// BIOS buffer.
struct KeySignal {
  bool Stroke = false;
  uint8_t Ch = 0;    // keystrokes only
  uint8_t Code = 0;  // the port code, or the keystroke's scan code

  static KeySignal Port(uint8_t code) { return {false, 0, code}; }
  static KeySignal Keystroke(uint8_t ch, uint8_t scan) { return {true, ch, scan}; }
  friend bool operator==(const KeySignal&, const KeySignal&) = default;
};

// The keyboard a script types on. It remembers the modifiers held down, which change later keys
// as they would on a PC: Alt or Ctrl with a letter gives the Alt or Ctrl key, Shift gives the
// capital or the shifted symbol and turns tab into shift+tab.
class ScriptKeyboard {
 public:
  // A key pressed and released: its make code, its keystroke, its break code, wrapped in the
  // make and break codes of the modifier its name includes unless that modifier is held.
  std::vector<KeySignal> Press(const Key& key) const;
  // A modifier pressed and kept down, or released: only its make or break code.
  std::vector<KeySignal> Hold(Modifier m);
  std::vector<KeySignal> Let(Modifier m);

  static void Send(pc::Machine& pc, const std::vector<KeySignal>& signals);

 private:
  bool Held(Modifier m) const { return held_[static_cast<std::size_t>(m)]; }
  Key Effective(const Key& key) const;

  std::array<bool, 5> held_{};  // indexed by Modifier
};

}  // namespace headless
