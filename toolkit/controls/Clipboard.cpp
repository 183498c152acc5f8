#include "toolkit/controls/Clipboard.h"

namespace bevel {

ShortString<> Clipboard;

void InitClipboard() { Clipboard = {}; }

}  // namespace bevel
