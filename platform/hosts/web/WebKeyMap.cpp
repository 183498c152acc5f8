#include "platform/hosts/web/WebKeyMap.h"

#include <optional>

#include "platform/pc/Cp437.h"
#include "platform/pc/ScanCodes.h"

namespace web {

namespace {

namespace scan = pc::scan;

struct NamedCode {
  std::string_view Name;
  uint8_t Code;
};

// Set-1 make codes by key position, for the keys that do not follow a pattern; the keys that type
// characters carry the codes of the US keys at their positions.
constexpr NamedCode kMakeCodes[] = {
    {"Minus", scan::UsMakeCode('-')},
    {"Equal", scan::UsMakeCode('=')},
    {"BracketLeft", scan::UsMakeCode('[')},
    {"BracketRight", scan::UsMakeCode(']')},
    {"Semicolon", scan::UsMakeCode(';')},
    {"Quote", scan::UsMakeCode('\'')},
    {"Backquote", scan::UsMakeCode('`')},
    {"Backslash", scan::UsMakeCode('\\')},
    {"Comma", scan::UsMakeCode(',')},
    {"Period", scan::UsMakeCode('.')},
    {"Slash", scan::UsMakeCode('/')},
    {"NumpadDivide", scan::UsMakeCode('/')},
    {"Escape", scan::kEsc},
    {"Backspace", scan::kBackspace},
    {"Tab", scan::kTab},
    {"Enter", scan::kEnter},
    {"NumpadEnter", scan::kEnter},
    {"ControlLeft", scan::kCtrl},
    {"ControlRight", scan::kCtrl},
    {"ShiftLeft", scan::kLeftShift},
    {"ShiftRight", scan::kRightShift},
    {"NumpadMultiply", scan::kKeypadStar},
    {"AltLeft", scan::kAlt},
    {"AltRight", scan::kAlt},
    {"Space", scan::kSpace},
    {"CapsLock", scan::kCapsLock},
    {"NumLock", scan::kNumLock},
    {"ScrollLock", scan::kScrollLock},
    {"Numpad7", scan::kHome},
    {"Home", scan::kHome},
    {"Numpad8", scan::kUp},
    {"ArrowUp", scan::kUp},
    {"Numpad9", scan::kPageUp},
    {"PageUp", scan::kPageUp},
    {"NumpadSubtract", scan::kKeypadMinus},
    {"Numpad4", scan::kLeft},
    {"ArrowLeft", scan::kLeft},
    {"Numpad5", scan::kKeypad5},
    {"Numpad6", scan::kRight},
    {"ArrowRight", scan::kRight},
    {"NumpadAdd", scan::kKeypadPlus},
    {"Numpad1", scan::kEnd},
    {"End", scan::kEnd},
    {"Numpad2", scan::kDown},
    {"ArrowDown", scan::kDown},
    {"Numpad3", scan::kPageDown},
    {"PageDown", scan::kPageDown},
    {"Numpad0", scan::kInsert},
    {"Insert", scan::kInsert},
    {"NumpadDecimal", scan::kDelete},
    {"Delete", scan::kDelete},
    {"IntlBackslash", scan::kExtraBackslash},
    {"MetaLeft", scan::kLeftLogo},
    {"MetaRight", scan::kRightLogo},
    {"ContextMenu", scan::kMenu},
};

// "KeyA", "Digit1", "F1": the letter, digit or number after the prefix.
std::optional<std::string_view> After(std::string_view code, std::string_view prefix) {
  if (code.size() <= prefix.size() || code.substr(0, prefix.size()) != prefix) return std::nullopt;
  return code.substr(prefix.size());
}

// 1..12 for "F1".."F12".
std::optional<int> FunctionNumber(std::string_view name) {
  const auto digits = After(name, "F");
  if (!digits || digits->size() > 2) return std::nullopt;
  int n = 0;
  for (const char c : *digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 12 ? std::optional<int>(n) : std::nullopt;
}

uint8_t MakeCode(std::string_view code) {
  if (const auto letter = After(code, "Key");
      letter && letter->size() == 1 && *letter >= "A" && *letter <= "Z")
    return scan::UsMakeCode(static_cast<char>((*letter)[0] - 'A' + 'a'));
  if (const auto digit = After(code, "Digit");
      digit && digit->size() == 1 && *digit >= "0" && *digit <= "9")
    return scan::UsMakeCode((*digit)[0]);
  if (const auto n = FunctionNumber(code)) return scan::FunctionKey(*n);
  for (const NamedCode& c : kMakeCodes)
    if (c.Name == code) return c.Code;
  return 0;
}

// Keys that put a control character or an extended key into the buffer, by the key's meaning, so
// the keypad's keys move the cursor exactly while Num Lock is off.
struct ControlKey {
  std::string_view Key;
  uint8_t Ch, Scan;
};
constexpr ControlKey kControlKeys[] = {
    {"Escape", 27, scan::kEsc},      {"Backspace", 8, scan::kBackspace},
    {"Tab", 9, scan::kTab},          {"Enter", 13, scan::kEnter},
    {"Home", 0, scan::kHome},        {"ArrowUp", 0, scan::kUp},
    {"PageUp", 0, scan::kPageUp},    {"ArrowLeft", 0, scan::kLeft},
    {"ArrowRight", 0, scan::kRight}, {"End", 0, scan::kEnd},
    {"ArrowDown", 0, scan::kDown},   {"PageDown", 0, scan::kPageDown},
    {"Insert", 0, scan::kInsert},    {"Delete", 0, scan::kDelete},
};

// The letter the user sees on the key, falling back to the key's position on layouts without
// Latin letters.
std::optional<char> Letter(const BrowserKey& key) {
  if (key.Key.size() == 1) {
    const char c = key.Key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  if (const auto letter = After(key.Code, "Key");
      letter && letter->size() == 1 && *letter >= "A" && *letter <= "Z")
    return static_cast<char>((*letter)[0] - 'A' + 'a');
  return std::nullopt;
}

// The one character a key's meaning is, in code page 437; named keys ("Enter", "Dead") and
// characters the code page lacks have none.
std::optional<uint8_t> Character(std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::string_view rest = key;
  const char32_t c = pc::TakeCodePoint(rest);
  if (!rest.empty()) return std::nullopt;
  return pc::ToCp437(c);
}

}  // namespace

std::vector<PcKey> WebKeyMap::Down(const BrowserKey& key) {
  std::vector<PcKey> out;
  const uint8_t make = MakeCode(key.Code);
  // A key repeat sends no second make code: the program sees one press per press.
  if (make != 0 && !held_.contains(key.Code)) {
    held_.emplace(key.Code);
    out.push_back(PcKey::Port(make));
  }
  for (const PcKey& stroke : Stroke(key)) out.push_back(stroke);
  return out;
}

std::vector<PcKey> WebKeyMap::Up(const BrowserKey& key) {
  const auto it = held_.find(key.Code);
  if (it == held_.end()) return {};
  held_.erase(it);
  return {PcKey::Port(scan::Break(MakeCode(key.Code)))};
}

std::vector<PcKey> WebKeyMap::Stroke(const BrowserKey& key) const {
  if (const auto letter = Letter(key); letter && (AltHeld() || CtrlHeld())) {
    const uint8_t code = scan::UsMakeCode(*letter);
    return {AltHeld() ? PcKey::Stroke(0, code) : PcKey::Stroke(*letter - 'a' + 1, code)};
  }
  if (key.Key == "Tab" && key.Shift) return {PcKey::Stroke(0, scan::kTab)};
  if (const auto n = FunctionNumber(key.Key))
    return {PcKey::Stroke(0, scan::FunctionKeyStroke(*n))};
  for (const ControlKey& c : kControlKeys)
    if (c.Key == key.Key) return {PcKey::Stroke(c.Ch, c.Scan)};
  if (AltHeld() || CtrlHeld()) return {};
  // Characters carry no scan code, as characters composed on the keypad did.
  if (const auto ch = Character(key.Key)) return {PcKey::Stroke(*ch, 0)};
  return {};
}

std::vector<PcKey> WebKeyMap::ReleaseAll() {
  std::vector<PcKey> out;
  for (const std::string& code : held_) out.push_back(PcKey::Port(scan::Break(MakeCode(code))));
  held_.clear();
  return out;
}

bool WebKeyMap::AltHeld() const { return held_.contains("AltLeft"); }

// AltGr may arrive as Ctrl together with right Alt; that pair types characters.
bool WebKeyMap::CtrlHeld() const {
  return (held_.contains("ControlLeft") || held_.contains("ControlRight")) &&
         !held_.contains("AltRight");
}

}  // namespace web
