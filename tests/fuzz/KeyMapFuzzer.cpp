// The window host's key and text mapping, fed random key events (any scan code, key code and
// modifiers, presses, repeats and releases in any order) and random text as SDL delivers it. Every
// key sends one make code when pressed and its break code when let go, never a second make
// before the break, and nothing for a key that is not down; every keystroke is well formed; text
// is dropped while Alt or Ctrl is held and plain ASCII types itself.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/hosts/sdl/KeyMap.h"
#include "platform/pc/ScanCodes.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using sdl::PcKey;

constexpr int kMaxEvents = 256;
constexpr int kScanCodes = SDL_NUM_SCANCODES + 16;  // a few past the table, as a newer SDL may send

[[noreturn]] void Fail(const char* what, int event) {
  std::fprintf(stderr, "keymap: %s at event %d\n", what, event);
  std::abort();
}

// Key codes worth trying more often than a random 32-bit value would.
constexpr std::array<SDL_Keycode, 24> kKeys{
    SDLK_a,      SDLK_z,    SDLK_q,      SDLK_x,         SDLK_1,    SDLK_SPACE,
    SDLK_ESCAPE, SDLK_TAB,  SDLK_RETURN, SDLK_BACKSPACE, SDLK_F1,   SDLK_F12,
    SDLK_LEFT,   SDLK_HOME, SDLK_DELETE, SDLK_KP_ENTER,  SDLK_KP_7, SDLK_LSHIFT,
    SDLK_LALT,   SDLK_RALT, SDLK_LCTRL,  SDLK_MODE,      0x430,     SDLK_UNKNOWN};

class Harness {
 public:
  explicit Harness(fuzz::FuzzInput& in) : in_(in) {}

  void Run() {
    for (event_ = 0; event_ < kMaxEvents && !in_.Empty(); ++event_) {
      switch (in_.Take<uint8_t>() % 4) {
        case 0:
        case 1:
          Key();
          break;
        case 2:
          Text();
          break;
        default:
          ReleaseAll();
          break;
      }
    }
  }

 private:
  void Key() {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.state = in_.TakeBool() ? SDL_PRESSED : SDL_RELEASED;
    e.repeat = in_.Take<uint8_t>() & 1;
    e.keysym.scancode = static_cast<SDL_Scancode>(in_.TakeInRange(0, kScanCodes - 1));
    const auto pick = in_.Take<uint8_t>();
    e.keysym.sym = pick < 200 ? kKeys[pick % kKeys.size()] : in_.Take<SDL_Keycode>();
    e.keysym.mod = in_.Take<uint16_t>();
    mod_ = e.keysym.mod;
    const std::vector<PcKey> out = map_.Key(e);
    const int s = e.keysym.scancode;
    int makes = 0, breaks = 0;
    for (const PcKey& k : out) {
      if (k.IsStroke) {
        if (e.state != SDL_PRESSED) Fail("a keystroke from a release", event_);
        if (k.Ch == 0 && k.Scan == 0) Fail("an extended key without its code", event_);
        continue;
      }
      if (k.Scan == 0 || k.Scan == pc::scan::kBreak) Fail("a port code of no key", event_);
      if (k.Scan & pc::scan::kBreak) {
        ++breaks;
        if (e.state == SDL_PRESSED) Fail("a break code from a press", event_);
        if (!held_[s]) Fail("a break code for a key that is not down", event_);
        if (k.Scan != pc::scan::Break(make_[s])) Fail("a break code unlike its make", event_);
        held_[s] = false;
      } else {
        ++makes;
        if (e.state != SDL_PRESSED) Fail("a make code from a release", event_);
        if (held_[s]) Fail("a second make code before the break", event_);
        held_[s] = true;
        make_[s] = k.Scan;
      }
    }
    if (makes > 1 || breaks > 1) Fail("one event sent a key twice", event_);
    if (e.state != SDL_PRESSED && held_[s]) Fail("a key let go stays down", event_);
  }

  // SDL hands text over as a C string of at most 32 bytes.
  void Text() {
    std::string_view text = in_.TakeText(SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    text = text.substr(0, text.find('\0'));
    const std::vector<PcKey> out = map_.Text(text);
    const bool altOrCtrl = (mod_ & KMOD_LALT) != 0 ||
                           ((mod_ & KMOD_CTRL) != 0 && (mod_ & (KMOD_RALT | KMOD_MODE)) == 0);
    if (altOrCtrl && !out.empty()) Fail("text typed while Alt or Ctrl is held", event_);
    if (out.size() > text.size()) Fail("more keystrokes than bytes of text", event_);
    bool ascii = true;
    for (const char c : text) ascii = ascii && c >= ' ' && c <= '~';
    if (ascii && !altOrCtrl && out.size() != text.size())
      Fail("ASCII text lost characters", event_);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const PcKey& k = out[i];
      if (!k.IsStroke || k.Scan != 0 || k.Ch == 0)
        Fail("text as something else than characters", event_);
      if (ascii && k.Ch != static_cast<uint8_t>(text[i]))
        Fail("ASCII text typed otherwise", event_);
    }
  }

  void ReleaseAll() {
    std::size_t down = 0;
    for (bool h : held_) down += h;
    const std::vector<PcKey> out = map_.ReleaseAll();
    if (out.size() != down) Fail("ReleaseAll let go of other keys than were down", event_);
    for (const PcKey& k : out)
      if (k.IsStroke || !(k.Scan & pc::scan::kBreak)) Fail("ReleaseAll sent no break code", event_);
    held_.fill(false);
    mod_ = KMOD_NONE;
  }

  fuzz::FuzzInput& in_;
  sdl::KeyMap map_;
  std::array<bool, kScanCodes> held_{};
  std::array<uint8_t, kScanCodes> make_{};
  uint16_t mod_ = KMOD_NONE;
  int event_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  Harness(in).Run();
  return 0;
}
