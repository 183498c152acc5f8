/*
 * Turns key names into a character and a scan code. Find looks up a single character on the US
 * layout, then the table of named keys, and at last splits a name at its plus sign, finds the key
 * after it and hands that to Combine. ScriptKeyboard uses Combine too, for modifiers held down, so
 * "ctrl+c" and c typed under a held ctrl give the same keystroke.
 */
#include "platform/hosts/headless/KeyNames.h"

#include "platform/hosts/common/KeyNameTable.h"
#include "platform/pc/ScanCodes.h"

namespace headless {

namespace {

namespace scan = pc::scan;

bool IsLetter(uint8_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
uint8_t Lower(uint8_t ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

std::optional<Key> FindCharacter(char ch) {
  if (const auto k = scan::UsKeyTyping(ch)) return Key{static_cast<uint8_t>(ch), k->Make};
  return std::nullopt;
}

std::optional<Key> Shifted(const Key& key) {
  if (key.Ch == '\t') return Key{0, scan::kTab};
  const auto k = scan::UsKeyTyping(static_cast<char>(key.Ch));
  // Only a key's plain character changes: a capital A is typed by the key whose plain character is
  // a, so it finds no match and the caller keeps it as it is.
  if (k && k->Plain == static_cast<char>(key.Ch))
    return Key{static_cast<uint8_t>(k->Shifted), k->Make};
  return std::nullopt;
}

// "alt+x", "ctrl+c", "shift+tab": a modifier with the key it changes.
std::optional<Key> FindCombination(std::string_view name) {
  const std::size_t plus = name.find('+');
  if (plus == std::string_view::npos || plus + 1 == name.size()) return std::nullopt;
  const std::string_view modifier = name.substr(0, plus), rest = name.substr(plus + 1);
  Modifier m = modifier == "alt"     ? Modifier::Alt
               : modifier == "ctrl"  ? Modifier::Ctrl
               : modifier == "shift" ? Modifier::LeftShift
                                     : Modifier::None;
  // Only letters take alt and ctrl, and only tab takes shift.
  const bool fits =
      m == Modifier::LeftShift ? rest == "tab" : rest.size() == 1 && IsLetter(rest[0]);
  if (m == Modifier::None || !fits) return std::nullopt;
  // The name after the plus is a single letter or "tab" by now, so this inner Find cannot split
  // another combination.
  std::optional<Key> combined = KeyNames::Combine(m, *KeyNames::Find(rest));
  // Combine leaves With at None; setting it makes ScriptKeyboard wrap the key in the modifier's
  // own codes.
  combined->With = m;
  return combined;
}

}  // namespace

std::optional<Key> KeyNames::Find(std::string_view name) {
  // A space skips the character lookup; the `type` command asks for it as "space".
  if (name.size() == 1 && name[0] != ' ') return FindCharacter(name[0]);
  for (const hosts::NamedKey& k : hosts::kKeyNames) {
    if (k.Name == name) return Key{k.Ch, k.Scan};
  }
  return FindCombination(name);
}

std::optional<Modifier> KeyNames::FindModifier(std::string_view name) {
  if (name == "lshift") return Modifier::LeftShift;
  if (name == "rshift") return Modifier::RightShift;
  if (name == "ctrl") return Modifier::Ctrl;
  if (name == "alt") return Modifier::Alt;
  return std::nullopt;
}

std::optional<Key> KeyNames::Combine(Modifier held, const Key& key) {
  switch (held) {
    case Modifier::Alt:
      if (IsLetter(key.Ch)) return Key{0, key.Scan};
      return std::nullopt;
    case Modifier::Ctrl:
      // Control characters count from 1 at the letter a, in either case: c gives 99 - 97 + 1 = 3.
      if (IsLetter(key.Ch)) return Key{static_cast<uint8_t>(Lower(key.Ch) - 'a' + 1), key.Scan};
      return std::nullopt;
    case Modifier::LeftShift:
    case Modifier::RightShift:
      return Shifted(key);
    case Modifier::None:
      break;
  }
  return std::nullopt;
}

uint8_t KeyNames::MakeCode(Modifier m) {
  switch (m) {
    case Modifier::LeftShift:
      return scan::kLeftShift;
    case Modifier::RightShift:
      return scan::kRightShift;
    case Modifier::Ctrl:
      return scan::kCtrl;
    case Modifier::Alt:
      return scan::kAlt;
    case Modifier::None:
      break;
  }
  return 0;
}

}  // namespace headless
