#pragma once

#include "toolkit/core/ShortString.h"

namespace bevel {

// The one clipboard of all input lines; it lives for the whole program.
extern ShortString<> Clipboard;

// Empties the clipboard.
void InitClipboard();

}  // namespace bevel
