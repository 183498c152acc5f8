#include "platform/hosts/sdl/KeyMap.h"

#include <array>
#include <optional>

#include "platform/pc/Cp437.h"
#include "platform/pc/ScanCodes.h"

namespace sdl {

namespace {

namespace scan = pc::scan;

// Set-1 make codes by key position; 0 for keys a PC keyboard lacks. The keys that type characters
// carry the codes of the US keys at their positions.
constexpr auto kMakeCodes = [] {
  std::array<uint8_t, SDL_NUM_SCANCODES> t{};
  for (int i = 0; i < 26; ++i)
    t[SDL_SCANCODE_A + i] = scan::UsMakeCode("abcdefghijklmnopqrstuvwxyz"[i]);
  for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_1 + i] = scan::UsMakeCode("1234567890"[i]);
  for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F1 + i] = scan::FunctionKey(i + 1);
  t[SDL_SCANCODE_MINUS] = scan::UsMakeCode('-');
  t[SDL_SCANCODE_EQUALS] = scan::UsMakeCode('=');
  t[SDL_SCANCODE_LEFTBRACKET] = scan::UsMakeCode('[');
  t[SDL_SCANCODE_RIGHTBRACKET] = scan::UsMakeCode(']');
  t[SDL_SCANCODE_SEMICOLON] = scan::UsMakeCode(';');
  t[SDL_SCANCODE_APOSTROPHE] = scan::UsMakeCode('\'');
  t[SDL_SCANCODE_GRAVE] = scan::UsMakeCode('`');
  t[SDL_SCANCODE_BACKSLASH] = t[SDL_SCANCODE_NONUSHASH] = scan::UsMakeCode('\\');
  t[SDL_SCANCODE_COMMA] = scan::UsMakeCode(',');
  t[SDL_SCANCODE_PERIOD] = scan::UsMakeCode('.');
  t[SDL_SCANCODE_SLASH] = t[SDL_SCANCODE_KP_DIVIDE] = scan::UsMakeCode('/');
  t[SDL_SCANCODE_ESCAPE] = scan::kEsc;
  t[SDL_SCANCODE_BACKSPACE] = scan::kBackspace;
  t[SDL_SCANCODE_TAB] = scan::kTab;
  t[SDL_SCANCODE_RETURN] = t[SDL_SCANCODE_KP_ENTER] = scan::kEnter;
  t[SDL_SCANCODE_LCTRL] = t[SDL_SCANCODE_RCTRL] = scan::kCtrl;
  t[SDL_SCANCODE_LSHIFT] = scan::kLeftShift;
  t[SDL_SCANCODE_RSHIFT] = scan::kRightShift;
  t[SDL_SCANCODE_KP_MULTIPLY] = scan::kKeypadStar;
  t[SDL_SCANCODE_LALT] = t[SDL_SCANCODE_RALT] = scan::kAlt;
  t[SDL_SCANCODE_SPACE] = scan::kSpace;
  t[SDL_SCANCODE_CAPSLOCK] = scan::kCapsLock;
  t[SDL_SCANCODE_NUMLOCKCLEAR] = scan::kNumLock;
  t[SDL_SCANCODE_SCROLLLOCK] = scan::kScrollLock;
  t[SDL_SCANCODE_KP_7] = t[SDL_SCANCODE_HOME] = scan::kHome;
  t[SDL_SCANCODE_KP_8] = t[SDL_SCANCODE_UP] = scan::kUp;
  t[SDL_SCANCODE_KP_9] = t[SDL_SCANCODE_PAGEUP] = scan::kPageUp;
  t[SDL_SCANCODE_KP_MINUS] = scan::kKeypadMinus;
  t[SDL_SCANCODE_KP_4] = t[SDL_SCANCODE_LEFT] = scan::kLeft;
  t[SDL_SCANCODE_KP_5] = scan::kKeypad5;
  t[SDL_SCANCODE_KP_6] = t[SDL_SCANCODE_RIGHT] = scan::kRight;
  t[SDL_SCANCODE_KP_PLUS] = scan::kKeypadPlus;
  t[SDL_SCANCODE_KP_1] = t[SDL_SCANCODE_END] = scan::kEnd;
  t[SDL_SCANCODE_KP_2] = t[SDL_SCANCODE_DOWN] = scan::kDown;
  t[SDL_SCANCODE_KP_3] = t[SDL_SCANCODE_PAGEDOWN] = scan::kPageDown;
  t[SDL_SCANCODE_KP_0] = t[SDL_SCANCODE_INSERT] = scan::kInsert;
  t[SDL_SCANCODE_KP_PERIOD] = t[SDL_SCANCODE_DELETE] = scan::kDelete;
  t[SDL_SCANCODE_NONUSBACKSLASH] = scan::kExtraBackslash;
  t[SDL_SCANCODE_LGUI] = scan::kLeftLogo;
  t[SDL_SCANCODE_RGUI] = scan::kRightLogo;
  t[SDL_SCANCODE_APPLICATION] = scan::kMenu;
  return t;
}();

// Keys that put a control character or an extended key into the buffer, by the key's meaning.
// StrokeFor gives the function keys theirs by number.
struct ControlKey {
  SDL_Keycode Key;
  uint8_t Ch, Scan;
};
constexpr ControlKey kControlKeys[] = {
    {SDLK_ESCAPE, 27, scan::kEsc},
    {SDLK_BACKSPACE, 8, scan::kBackspace},
    {SDLK_TAB, 9, scan::kTab},
    {SDLK_RETURN, 13, scan::kEnter},
    {SDLK_KP_ENTER, 13, scan::kEnter},
    {SDLK_HOME, 0, scan::kHome},
    {SDLK_UP, 0, scan::kUp},
    {SDLK_PAGEUP, 0, scan::kPageUp},
    {SDLK_LEFT, 0, scan::kLeft},
    {SDLK_RIGHT, 0, scan::kRight},
    {SDLK_END, 0, scan::kEnd},
    {SDLK_DOWN, 0, scan::kDown},
    {SDLK_PAGEDOWN, 0, scan::kPageDown},
    {SDLK_INSERT, 0, scan::kInsert},
    {SDLK_DELETE, 0, scan::kDelete},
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

}  // namespace

std::vector<PcKey> KeyMap::Key(const SDL_KeyboardEvent& event) {
  mod_ = event.keysym.mod;
  if (event.state == SDL_PRESSED) return Press(event.keysym);
  const SDL_Scancode s = event.keysym.scancode;
  // A code past the table was never pressed as far as the PC knows, as Press skips it too.
  if (s >= SDL_NUM_SCANCODES || !held_.test(s)) return {};
  held_.reset(s);
  return {PcKey::Port(scan::Break(kMakeCodes[s]))};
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
    const uint8_t code = scan::UsMakeCode(*letter);
    return AltHeld() ? PcKey::Stroke(0, code) : PcKey::Stroke(*letter - 'a' + 1, code);
  }
  if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT)) return PcKey::Stroke(0, scan::kTab);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
    return PcKey::Stroke(0, scan::FunctionKeyStroke(key.sym - SDLK_F1 + 1));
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
    if (const auto ch = pc::ToCp437(pc::TakeCodePoint(utf8))) out.push_back(PcKey::Stroke(*ch, 0));
  return out;
}

std::vector<PcKey> KeyMap::ReleaseAll() {
  std::vector<PcKey> out;
  for (std::size_t s = 0; s < held_.size(); ++s)
    if (held_.test(s)) out.push_back(PcKey::Port(scan::Break(kMakeCodes[s])));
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
