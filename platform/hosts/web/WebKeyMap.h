#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/PcKey.h"

namespace web {

using pc::PcKey;

// A browser's key event: `Code` names the key's position ("KeyA", "ShiftLeft", "Numpad7"), `Key`
// what it means under the layout ("a", "A", "Home", "Dead").
struct BrowserKey {
  std::string_view Code, Key;
  bool Shift = false;
};

// Turns the browser's key events into what a PC keyboard sends, as the window host does with its
// key and text events: every key sends its make code when pressed and its break code when let go;
// a key whose meaning is one printable character types it, unless left Alt or Ctrl is held, which
// make letters Alt or Ctrl keystrokes. Only the left Alt is Alt, so AltGr (right Alt, which some
// systems report together with Ctrl) types characters. An empty answer means the program does
// not receive the key, and the browser may act on it.
class WebKeyMap {
 public:
  std::vector<PcKey> Down(const BrowserKey& key);
  std::vector<PcKey> Up(const BrowserKey& key);
  // Breaks for every key whose make was sent and whose break was not: the page lost the focus.
  std::vector<PcKey> ReleaseAll();

 private:
  bool AltHeld() const;
  bool CtrlHeld() const;
  std::vector<PcKey> Stroke(const BrowserKey& key) const;

  std::set<std::string, std::less<>> held_;  // codes of keys whose make code was sent
};

}  // namespace web
