#include "platform/hosts/sdl/KeyMap.h"

#include <array>
#include <optional>

#include "platform/hosts/sdl/Cp437.h"

namespace sdl {

namespace {

constexpr uint8_t kBreak = 0x80;

// Scan codes of the letter keys, 'a' to 'z'.
constexpr std::array<uint8_t, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// Set-1 make codes by key position; 0 for keys a PC keyboard lacks. Keys that an enhanced
// keyboard sends behind an E0 prefix send their code without it.
constexpr auto kMakeCodes = [] {
  std::array<uint8_t, SDL_NUM_SCANCODES> t{};
  for (int i = 0; i < 26; ++i) t[SDL_SCANCODE_A + i] = kLetterScan[i];
  for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_1 + i] = static_cast<uint8_t>(0x02 + i);  // 1..9, 0
  for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(0x3B + i);
  t[SDL_SCANCODE_ESCAPE] = 0x01;
  t[SDL_SCANCODE_MINUS] = 0x0C;
  t[SDL_SCANCODE_EQUALS] = 0x0D;
  t[SDL_SCANCODE_BACKSPACE] = 0x0E;
  t[SDL_SCANCODE_TAB] = 0x0F;
  t[SDL_SCANCODE_LEFTBRACKET] = 0x1A;
  t[SDL_SCANCODE_RIGHTBRACKET] = 0x1B;
  t[SDL_SCANCODE_RETURN] = 0x1C;
  t[SDL_SCANCODE_KP_ENTER] = 0x1C;
  t[SDL_SCANCODE_LCTRL] = 0x1D;
  t[SDL_SCANCODE_RCTRL] = 0x1D;
  t[SDL_SCANCODE_SEMICOLON] = 0x27;
  t[SDL_SCANCODE_APOSTROPHE] = 0x28;
  t[SDL_SCANCODE_GRAVE] = 0x29;
  t[SDL_SCANCODE_LSHIFT] = 0x2A;
  t[SDL_SCANCODE_BACKSLASH] = 0x2B;
  t[SDL_SCANCODE_NONUSHASH] = 0x2B;
  t[SDL_SCANCODE_COMMA] = 0x33;
  t[SDL_SCANCODE_PERIOD] = 0x34;
  t[SDL_SCANCODE_SLASH] = 0x35;
  t[SDL_SCANCODE_KP_DIVIDE] = 0x35;
  t[SDL_SCANCODE_RSHIFT] = 0x36;
  t[SDL_SCANCODE_KP_MULTIPLY] = 0x37;
  t[SDL_SCANCODE_LALT] = 0x38;
  t[SDL_SCANCODE_RALT] = 0x38;
  t[SDL_SCANCODE_SPACE] = 0x39;
  t[SDL_SCANCODE_CAPSLOCK] = 0x3A;
  t[SDL_SCANCODE_NUMLOCKCLEAR] = 0x45;
  t[SDL_SCANCODE_SCROLLLOCK] = 0x46;
  t[SDL_SCANCODE_KP_7] = t[SDL_SCANCODE_HOME] = 0x47;
  t[SDL_SCANCODE_KP_8] = t[SDL_SCANCODE_UP] = 0x48;
  t[SDL_SCANCODE_KP_9] = t[SDL_SCANCODE_PAGEUP] = 0x49;
  t[SDL_SCANCODE_KP_MINUS] = 0x4A;
  t[SDL_SCANCODE_KP_4] = t[SDL_SCANCODE_LEFT] = 0x4B;
  t[SDL_SCANCODE_KP_5] = 0x4C;
  t[SDL_SCANCODE_KP_6] = t[SDL_SCANCODE_RIGHT] = 0x4D;
  t[SDL_SCANCODE_KP_PLUS] = 0x4E;
  t[SDL_SCANCODE_KP_1] = t[SDL_SCANCODE_END] = 0x4F;
  t[SDL_SCANCODE_KP_2] = t[SDL_SCANCODE_DOWN] = 0x50;
  t[SDL_SCANCODE_KP_3] = t[SDL_SCANCODE_PAGEDOWN] = 0x51;
  t[SDL_SCANCODE_KP_0] = t[SDL_SCANCODE_INSERT] = 0x52;
  t[SDL_SCANCODE_KP_PERIOD] = t[SDL_SCANCODE_DELETE] = 0x53;
  t[SDL_SCANCODE_NONUSBACKSLASH] = 0x56;
  t[SDL_SCANCODE_F11] = 0x57;
  t[SDL_SCANCODE_F12] = 0x58;
  t[SDL_SCANCODE_LGUI] = 0x5B;
  t[SDL_SCANCODE_RGUI] = 0x5C;
  t[SDL_SCANCODE_APPLICATION] = 0x5D;
  return t;
}();

// Keys that put a control character or an extended key into the buffer, by the key's meaning.
struct ControlKey {
  SDL_Keycode Key;
  uint8_t Ch, Scan;
};
constexpr ControlKey kControlKeys[] = {
    {SDLK_ESCAPE, 27, 0x01},  {SDLK_BACKSPACE, 8, 0x0E}, {SDLK_TAB, 9, 0x0F},
    {SDLK_RETURN, 13, 0x1C},  {SDLK_KP_ENTER, 13, 0x1C}, {SDLK_F1, 0, 0x3B},
    {SDLK_F2, 0, 0x3C},       {SDLK_F3, 0, 0x3D},        {SDLK_F4, 0, 0x3E},
    {SDLK_F5, 0, 0x3F},       {SDLK_F6, 0, 0x40},        {SDLK_F7, 0, 0x41},
    {SDLK_F8, 0, 0x42},       {SDLK_F9, 0, 0x43},        {SDLK_F10, 0, 0x44},
    {SDLK_F11, 0, 0x85},      {SDLK_F12, 0, 0x86},       {SDLK_HOME, 0, 0x47},
    {SDLK_UP, 0, 0x48},       {SDLK_PAGEUP, 0, 0x49},    {SDLK_LEFT, 0, 0x4B},
    {SDLK_RIGHT, 0, 0x4D},    {SDLK_END, 0, 0x4F},       {SDLK_DOWN, 0, 0x50},
    {SDLK_PAGEDOWN, 0, 0x51}, {SDLK_INSERT, 0, 0x52},    {SDLK_DELETE, 0, 0x53},
};

// The keypad's navigation keys, which move the cursor while Num Lock is off; their make codes
// are the scan codes of the keys they stand for.
bool IsKeypadNavigation(SDL_Scancode s) {
  return s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_PERIOD && s != SDL_SCANCODE_KP_5;
}

// The letter the user sees on the key, falling back to the key's position on layouts without
// Latin letters.
std::optional<char> Letter(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
  if (key.sym > 127 && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  return std::nullopt;
}

// Decodes the code point at the front of `s` and removes it, at least one byte. A malformed or
// overlong sequence gives U+FFFD, which code page 437 lacks.
char32_t TakeCodePoint(std::string_view& s) {
  constexpr char32_t kInvalid = 0xFFFD;
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x06 ? 2
                             : (lead >> 4) == 0x0E ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length == 0 || s.size() < length) {
    s.remove_prefix(1);
    return kInvalid;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[i]);
    if ((next & 0xC0) != 0x80) {
      s.remove_prefix(i);
      return kInvalid;
    }
    c = c << 6 | (next & 0x3F);
  }
  s.remove_prefix(length);
  return c < kSmallest[length] ? kInvalid : c;
}

}  // namespace

std::vector<PcKey> KeyMap::Key(const SDL_KeyboardEvent& event) {
  mod_ = event.keysym.mod;
  if (event.state == SDL_PRESSED) return Press(event.keysym);
  const SDL_Scancode s = event.keysym.scancode;
  if (!held_.test(s)) return {};
  held_.reset(s);
  return {PcKey::Port(kMakeCodes[s] | kBreak)};
}

std::vector<PcKey> KeyMap::Press(const SDL_Keysym& key) {
  std::vector<PcKey> out;
  const SDL_Scancode s = key.scancode;
  // A key repeat sends no second make code: the program sees one press per press.
  if (s < SDL_NUM_SCANCODES && kMakeCodes[s] != 0 && !held_.test(s)) {
    held_.set(s);
    out.push_back(PcKey::Port(kMakeCodes[s]));
  }
  if (const auto stroke = StrokeFor(key)) out.push_back(*stroke);
  return out;
}

std::optional<PcKey> KeyMap::StrokeFor(const SDL_Keysym& key) const {
  if (const auto letter = Letter(key); letter && (AltHeld() || CtrlHeld())) {
    const uint8_t scan = kLetterScan[*letter - 'a'];
    return AltHeld() ? PcKey::Stroke(0, scan) : PcKey::Stroke(*letter - 'a' + 1, scan);
  }
  if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT)) return PcKey::Stroke(0, 0x0F);
  for (const ControlKey& c : kControlKeys)
    if (c.Key == key.sym) return PcKey::Stroke(c.Ch, c.Scan);
  if (IsKeypadNavigation(key.scancode) && !(key.mod & KMOD_NUM))
    return PcKey::Stroke(0, kMakeCodes[key.scancode]);
  return std::nullopt;
}

std::vector<PcKey> KeyMap::Text(std::string_view utf8) const {
  if (AltHeld() || CtrlHeld()) return {};
  std::vector<PcKey> out;
  // Characters carry no scan code, as characters composed on the keypad did.
  while (!utf8.empty())
    if (const auto ch = ToCp437(TakeCodePoint(utf8))) out.push_back(PcKey::Stroke(*ch, 0));
  return out;
}

std::vector<PcKey> KeyMap::ReleaseAll() {
  std::vector<PcKey> out;
  for (std::size_t s = 0; s < held_.size(); ++s)
    if (held_.test(s)) out.push_back(PcKey::Port(kMakeCodes[s] | kBreak));
  held_.reset();
  mod_ = KMOD_NONE;
  return out;
}

bool KeyMap::AltHeld() const { return (mod_ & KMOD_LALT) != 0; }

// AltGr may arrive as Ctrl together with right Alt; that pair types characters.
bool KeyMap::CtrlHeld() const {
  return (mod_ & KMOD_CTRL) != 0 && (mod_ & (KMOD_RALT | KMOD_MODE)) == 0;
}

}  // namespace sdl
