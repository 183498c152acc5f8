/*
 * Works out which codes and keystroke a scripted key sends, given the modifiers held. Hold and Let
 * record the state that later presses read; Press only builds the signals, and Send delivers them
 * to the machine in order.
 */
#include "platform/hosts/headless/ScriptKeyboard.h"

#include "platform/hosts/headless/KeyNames.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScanCodes.h"

namespace headless {

Key ScriptKeyboard::Effective(const Key& key) const {
  if (key.With != Modifier::None) return key;
  // Alt wins over Ctrl and Ctrl over Shift, as in the BIOS's translation of keys.
  for (Modifier m : {Modifier::Alt, Modifier::Ctrl, Modifier::LeftShift, Modifier::RightShift}) {
    if (!Held(m)) continue;
    // A modifier that does not change the key passes the turn to the next: with Alt and Shift
    // held, 1 still becomes its shifted symbol.
    if (std::optional<Key> combined = KeyNames::Combine(m, key)) return *combined;
  }
  return key;
}

std::vector<KeySignal> ScriptKeyboard::Press(const Key& key) const {
  const Key k = Effective(key);
  // A held modifier has sent its make code already, and wrapping it again would release it too
  // early.
  const bool wrap = k.With != Modifier::None && !Held(k.With);
  const uint8_t modifier = KeyNames::MakeCode(k.With);
  std::vector<KeySignal> out;
  if (wrap) out.push_back(KeySignal::Port(modifier));
  // The order is that of a real key: "alt+x" sends Alt down, x down, the keystroke, x up, Alt up.
  out.push_back(KeySignal::Port(k.Scan));
  out.push_back(KeySignal::Keystroke(k.Ch, k.Scan));
  out.push_back(KeySignal::Port(pc::scan::Break(k.Scan)));
  if (wrap) out.push_back(KeySignal::Port(pc::scan::Break(modifier)));
  return out;
}

std::vector<KeySignal> ScriptKeyboard::Hold(Modifier m) {
  held_[static_cast<std::size_t>(m)] = true;
  return {KeySignal::Port(KeyNames::MakeCode(m))};
}

std::vector<KeySignal> ScriptKeyboard::Let(Modifier m) {
  held_[static_cast<std::size_t>(m)] = false;
  return {KeySignal::Port(pc::scan::Break(KeyNames::MakeCode(m)))};
}

void ScriptKeyboard::Send(pc::Machine& pc, const std::vector<KeySignal>& signals) {
  for (const KeySignal& s : signals) {
    if (s.Stroke) {
      pc.KeyStroke(s.Ch, s.Code);
    } else {
      pc.ScanCode(s.Code);
    }
  }
}

}  // namespace headless
