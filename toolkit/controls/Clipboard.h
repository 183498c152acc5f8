#pragma once

#include "toolkit/base/ShortString.h"

namespace bevel {

// The one clipboard of all input lines; it lives for the whole program.
extern ShortString<> Clipboard;

// Empties the clipboard.
void InitClipboard();

// Puts `text` on the clipboard, and on the desktop's for other programs.
void CopyToClipboard(const ShortString<>& text);

// The clipboard's text, taken first from the desktop's clipboard when something else has put
// text there since the program last copied or pasted (in code page 437, the characters it lacks
// left out, at most 255 of them).
const ShortString<>& ClipboardToPaste();

}  // namespace bevel
