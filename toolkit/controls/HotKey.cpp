/*
 * Builds and matches hot keys; without a keystroke nothing matches, not even a default HotKey.
 */
#include "toolkit/controls/HotKey.h"

namespace bevel {

HotKey MakeHotKey(uint8_t key, bool extended) { return HotKey{key, extended}; }

bool HotKeyMatches(const InputState& e, const HotKey& hotKey) {
  return e.HasKey && e.Key == hotKey.Key && e.Extended == hotKey.Extended;
}

}  // namespace bevel
