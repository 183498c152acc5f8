#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// One thing a PC keyboard sends: a make or break code to port 0x60, or a keystroke into the BIOS
// buffer (`Ch` 0 for an extended key, read as 0 and then `Scan`).
struct PcKey {
  bool IsStroke = false;
  uint8_t Ch = 0;
  uint8_t Scan = 0;  // the port code, or the keystroke's scan code

  static PcKey Port(uint8_t code) { return {false, 0, code}; }
  static PcKey Stroke(uint8_t ch, uint8_t scan) { return {true, ch, scan}; }
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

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
