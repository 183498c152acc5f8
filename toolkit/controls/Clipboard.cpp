/*
 * Holds the program's own clipboard text, passes each copy on to the desktop, and takes newer
 * desktop text, if there is any, before a paste.
 */
#include "toolkit/controls/Clipboard.h"

#include "toolkit/devices/System.h"

namespace bevel {

ShortString<> Clipboard;

void InitClipboard() { Clipboard = {}; }

void CopyToClipboard(const ShortString<>& text) {
  Clipboard = text;
  PutDesktopClipboard(text.View());
}

const ShortString<>& ClipboardToPaste() {
  if (const auto desktop = NewDesktopClipboard()) Clipboard = std::string_view(*desktop);
  return Clipboard;
}

}  // namespace bevel
