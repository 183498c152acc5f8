#pragma once

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/pc/PcKey.h"

namespace sdl {

using pc::PcKey;

// Turns the host's key and text events into what a PC keyboard sends. Every key sends its make
// code when pressed and its break code when let go. Characters come from text events only;
// control keys, extended keys and Alt or Ctrl combinations come from key events. While Alt or Ctrl
// is held, text events are ignored, so no key is delivered twice. Only the left Alt is Alt: AltGr
// (right Alt, or the mode switch) types characters.
class KeyMap {
 public:
  std::vector<PcKey> Key(const SDL_KeyboardEvent& event);
  std::vector<PcKey> Text(std::string_view utf8) const;
  // Breaks for every key whose make was sent and whose break was not: the host will not report
  // their release (the window lost the focus or is closing).
  std::vector<PcKey> ReleaseAll();

 private:
  bool AltHeld() const;
  bool CtrlHeld() const;
  std::vector<PcKey> Press(const SDL_Keysym& key);
  std::optional<PcKey> StrokeFor(const SDL_Keysym& key) const;

  std::bitset<SDL_NUM_SCANCODES> held_;  // keys whose make code was sent
  uint16_t mod_ = KMOD_NONE;             // the modifiers as of the latest key event
};

}  // namespace sdl
