#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/hosts/headless/Key.h"

namespace headless {

// The key names of the script language, with what a US PC keyboard sends for each.
//
// A printable character names the key that types it, and sends just that character with the
// key's scan code: a capital or a shifted symbol does not send the Shift codes. Scripts that
// need the Shift codes on port 0x60 hold a shift key around the keys.
class KeyNames {
 public:
  // The key called `name` ("a", "esc", "f5", "alt+x", ...), or nothing for an unknown name.
  static std::optional<Key> Find(std::string_view name);
  // "lshift", "rshift", "ctrl" or "alt": the keys that `hold` and `let` take.
  static std::optional<Modifier> FindModifier(std::string_view name);
  // What `key` gives while `held` is down, or nothing when the modifier does not change it.
  static std::optional<Key> Combine(Modifier held, const Key& key);
  // The modifier's make code; its break code is the make code | 0x80.
  static uint8_t MakeCode(Modifier m);
};

}  // namespace headless
