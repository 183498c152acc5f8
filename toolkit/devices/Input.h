#pragma once

#include "toolkit/base/Event.h"

// The keyboard and mouse-button poll that fills an event record.
namespace bevel {

// Polls the keyboard and the mouse buttons once, never waiting for input. True when a keystroke
// was read (at most one, of one or two bytes) or exactly one of the left and right buttons is
// down. A key and a button are reported together when both are present.
bool GetEvent(InputState& e);
// Drops one waiting keystroke byte, or does nothing: an extended key goes over two calls.
void FlushKey();

}  // namespace bevel
