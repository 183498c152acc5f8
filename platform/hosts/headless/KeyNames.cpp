#include "platform/hosts/headless/KeyNames.h"

#include <array>

namespace headless {

namespace {

// The keys of a US keyboard that type characters: the character alone, with Shift, and the
// key's make code.
struct CharacterKey {
  char Plain, Shifted;
  uint8_t Scan;
};

constexpr std::array<CharacterKey, 47> kCharacterKeys{{
    {'`', '~', 0x29},  {'1', '!', 0x02},  {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05},
    {'5', '%', 0x06},  {'6', '^', 0x07},  {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A},
    {'0', ')', 0x0B},  {'-', '_', 0x0C},  {'=', '+', 0x0D}, {'q', 'Q', 0x10}, {'w', 'W', 0x11},
    {'e', 'E', 0x12},  {'r', 'R', 0x13},  {'t', 'T', 0x14}, {'y', 'Y', 0x15}, {'u', 'U', 0x16},
    {'i', 'I', 0x17},  {'o', 'O', 0x18},  {'p', 'P', 0x19}, {'[', '{', 0x1A}, {']', '}', 0x1B},
    {'a', 'A', 0x1E},  {'s', 'S', 0x1F},  {'d', 'D', 0x20}, {'f', 'F', 0x21}, {'g', 'G', 0x22},
    {'h', 'H', 0x23},  {'j', 'J', 0x24},  {'k', 'K', 0x25}, {'l', 'L', 0x26}, {';', ':', 0x27},
    {'\'', '"', 0x28}, {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E},
    {'v', 'V', 0x2F},  {'b', 'B', 0x30},  {'n', 'N', 0x31}, {'m', 'M', 0x32}, {',', '<', 0x33},
    {'.', '>', 0x34},  {'/', '?', 0x35},
}};

struct NamedKey {
  std::string_view Name;
  Key Sends;
};

constexpr std::array<NamedKey, 25> kNamedKeys{{
    {"esc", {27, 0x01}},    {"tab", {9, 0x0F}},  {"enter", {13, 0x1C}}, {"backspace", {8, 0x0E}},
    {"space", {' ', 0x39}}, {"up", {0, 0x48}},   {"down", {0, 0x50}},   {"left", {0, 0x4B}},
    {"right", {0, 0x4D}},   {"home", {0, 0x47}}, {"end", {0, 0x4F}},    {"pgup", {0, 0x49}},
    {"pgdn", {0, 0x51}},    {"ins", {0, 0x52}},  {"del", {0, 0x53}},    {"f1", {0, 0x3B}},
    {"f2", {0, 0x3C}},      {"f3", {0, 0x3D}},   {"f4", {0, 0x3E}},     {"f5", {0, 0x3F}},
    {"f6", {0, 0x40}},      {"f7", {0, 0x41}},   {"f8", {0, 0x42}},     {"f9", {0, 0x43}},
    {"f10", {0, 0x44}},
}};

constexpr uint8_t kTabScan = 0x0F;

bool IsLetter(uint8_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
uint8_t Lower(uint8_t ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

std::optional<Key> FindCharacter(char ch) {
  for (const CharacterKey& k : kCharacterKeys) {
    if (k.Plain == ch || k.Shifted == ch) return Key{static_cast<uint8_t>(ch), k.Scan};
  }
  return std::nullopt;
}

std::optional<Key> Shifted(const Key& key) {
  if (key.Ch == '\t') return Key{0, kTabScan};
  for (const CharacterKey& k : kCharacterKeys) {
    if (k.Plain == key.Ch) return Key{static_cast<uint8_t>(k.Shifted), k.Scan};
  }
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
  std::optional<Key> combined = KeyNames::Combine(m, *KeyNames::Find(rest));
  combined->With = m;
  return combined;
}

}  // namespace

std::optional<Key> KeyNames::Find(std::string_view name) {
  if (name.size() == 1 && name[0] != ' ') return FindCharacter(name[0]);
  for (const NamedKey& k : kNamedKeys) {
    if (k.Name == name) return k.Sends;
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
      return 0x2A;
    case Modifier::RightShift:
      return 0x36;
    case Modifier::Ctrl:
      return 0x1D;
    case Modifier::Alt:
      return 0x38;
    case Modifier::None:
      break;
  }
  return 0;
}

}  // namespace headless
