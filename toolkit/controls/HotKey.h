#pragma once

#include <cstdint>

#include "toolkit/base/Event.h"

namespace bevel {

// A key that acts on a control from anywhere in its window. The toolkit's hot keys are
// Alt+letters: the letter key's scan code with Extended set. Which caption character shows the
// hot key is the control's own field, not derived from this.
struct HotKey {
  uint8_t Key = 0;  // a character, or the scan code of an extended key
  bool Extended = false;

  friend bool operator==(const HotKey&, const HotKey&) = default;
};

static_assert(sizeof(HotKey) == 2, "a hot key is two bytes");

HotKey MakeHotKey(uint8_t key, bool extended);
// True for a keystroke equal to `hotKey` in both Key and Extended. Only the part of the event
// that GetEvent writes is looked at, so the event's class does not matter.
bool HotKeyMatches(const InputState& e, const HotKey& hotKey);

}  // namespace bevel
