/*
 * Feeds hand-built SDL key events and UTF-8 text to a KeyMap and compares the PcKey lists it
 * returns. A list can hold port codes, which report a key going down or up, and strokes, which go
 * into the keyboard buffer. The table-driven test gives each key one press and one release on a
 * map of its own. The fixture tests send sequences through one map, because held keys change what
 * later text, releases and ReleaseAll return.
 */
#include "platform/hosts/sdl/KeyMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/support/PcKeyPrint.h"

namespace sdl {

namespace {

using Keys = std::vector<PcKey>;
PcKey Port(uint8_t code) { return PcKey::Port(code); }
// The scan code is 0 for a stroke that comes from text, and the character is 0 for keys such as
// the arrows that have none.
PcKey Stroke(uint8_t ch, uint8_t scan) { return PcKey::Stroke(ch, scan); }

// The modifiers are whatever the caller passes, so a test that holds Alt must repeat KMOD_LALT on
// the events that follow. Fields not set here stay zero.
SDL_KeyboardEvent KeyEvent(Uint8 state, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod,
                           bool repeat = false) {
  SDL_KeyboardEvent e{};
  // The type follows from the state so that the two can't disagree.
  e.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
  e.state = state;
  e.repeat = repeat ? 1 : 0;
  e.keysym.scancode = scancode;
  e.keysym.sym = sym;
  e.keysym.mod = mod;
  return e;
}

class KeyMapTest : public ::testing::Test {
 protected:
  // Calls within one test share the map, so a key pressed here stays held until Up or ReleaseAll.
  Keys Down(SDL_Scancode s, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    return map.Key(KeyEvent(SDL_PRESSED, s, sym, mod, repeat));
  }
  Keys Up(SDL_Scancode s, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    return map.Key(KeyEvent(SDL_RELEASED, s, sym, mod));
  }
  // GoogleTest builds a new fixture for each test, so no held key leaks from one test into the
  // next.
  KeyMap map;
};

// Scancode is the key's position and Sym the letter the layout puts there. In AltQOnAzerty they
// differ: the port code 0x1E follows the position, while the stroke's 0x10 follows the letter Q.
struct KeyCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* Name;
  SDL_Scancode Scancode;
  SDL_Keycode Sym;
  Uint16 Mod;
  // Must stay below 0x80, since the expected break code is this value with the top bit set.
  uint8_t Make;
  Keys Strokes;  // what the key down puts into the buffer; text comes separately
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class KeyMapKeys : public ::testing::TestWithParam<KeyCase> {};

// The port code comes before the stroke. For F11 the press gives Port(0x57), Stroke(0, 0x85) and
// the release gives Port(0xD7) alone, since a release puts nothing into the buffer.
TEST_P(KeyMapKeys, SendsMakeStrokeAndBreak) {
  const KeyCase& c = GetParam();
  KeyMap map;
  Keys expected{PcKey::Port(c.Make)};
  expected.insert(expected.end(), c.Strokes.begin(), c.Strokes.end());
  EXPECT_EQ(map.Key(KeyEvent(SDL_PRESSED, c.Scancode, c.Sym, c.Mod)), expected);
  EXPECT_EQ(map.Key(KeyEvent(SDL_RELEASED, c.Scancode, c.Sym, c.Mod)),
            Keys{PcKey::Port(c.Make | 0x80)});
}

// A Ctrl stroke carries the letter's place in the alphabet as its character: C gives 3, V gives 22
// and X gives 24.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapKeys,
    ::testing::Values(
        // printable keys put nothing into the buffer: their text event does
        KeyCase{"A", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 0x1E, {}},
        KeyCase{"M", SDL_SCANCODE_M, SDLK_m, KMOD_NONE, 0x32, {}},
        KeyCase{"Digit1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, 0x02, {}},
        KeyCase{"Digit0", SDL_SCANCODE_0, SDLK_0, KMOD_NONE, 0x0B, {}},
        KeyCase{"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, 0x39, {}},
        KeyCase{"Apostrophe", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_NONE, 0x28, {}},
        KeyCase{"ExtraBackslash", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE, 0x56, {}},
        // modifiers send port codes only
        KeyCase{"LeftShift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 0x2A, {}},
        KeyCase{"RightShift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT, 0x36, {}},
        KeyCase{"LeftCtrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL, 0x1D, {}},
        KeyCase{"LeftAlt", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, 0x38, {}},
        // control characters
        KeyCase{"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0x01, {Stroke(27, 0x01)}},
        KeyCase{"Backspace",
                SDL_SCANCODE_BACKSPACE,
                SDLK_BACKSPACE,
                KMOD_NONE,
                0x0E,
                {Stroke(8, 0x0E)}},
        KeyCase{"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, 0x0F, {Stroke(9, 0x0F)}},
        KeyCase{"ShiftTab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, 0x0F, {Stroke(0, 0x0F)}},
        KeyCase{"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, 0x1C, {Stroke(13, 0x1C)}},
        KeyCase{"KeypadEnter",
                SDL_SCANCODE_KP_ENTER,
                SDLK_KP_ENTER,
                KMOD_NONE,
                0x1C,
                {Stroke(13, 0x1C)}},
        // extended keys
        KeyCase{"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, 0x3B, {Stroke(0, 0x3B)}},
        KeyCase{"F6", SDL_SCANCODE_F6, SDLK_F6, KMOD_NONE, 0x40, {Stroke(0, 0x40)}},
        KeyCase{"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, 0x44, {Stroke(0, 0x44)}},
        // F11 and F12 are filed under codes other than their make codes
        KeyCase{"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, 0x57, {Stroke(0, 0x85)}},
        KeyCase{"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, 0x58, {Stroke(0, 0x86)}},
        KeyCase{"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, 0x47, {Stroke(0, 0x47)}},
        KeyCase{"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, 0x48, {Stroke(0, 0x48)}},
        KeyCase{"PageUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, 0x49, {Stroke(0, 0x49)}},
        KeyCase{"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, 0x4B, {Stroke(0, 0x4B)}},
        KeyCase{"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, 0x4D, {Stroke(0, 0x4D)}},
        KeyCase{"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, 0x4F, {Stroke(0, 0x4F)}},
        KeyCase{"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, 0x50, {Stroke(0, 0x50)}},
        KeyCase{
            "PageDown", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, 0x51, {Stroke(0, 0x51)}},
        KeyCase{"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, 0x52, {Stroke(0, 0x52)}},
        KeyCase{"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, 0x53, {Stroke(0, 0x53)}},
        // the keypad moves the cursor while Num Lock is off, and types digits while it is on
        KeyCase{"Keypad8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, 0x48, {Stroke(0, 0x48)}},
        KeyCase{"Keypad8NumLock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 0x48, {}},
        // Alt and Ctrl with a letter, by the letter on the key (here a French layout's A)
        KeyCase{"AltX", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, 0x2D, {Stroke(0, 0x2D)}},
        KeyCase{"AltQOnAzerty", SDL_SCANCODE_A, SDLK_q, KMOD_LALT, 0x1E, {Stroke(0, 0x10)}},
        KeyCase{"CtrlC", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, 0x2E, {Stroke(3, 0x2E)}},
        KeyCase{"CtrlV", SDL_SCANCODE_V, SDLK_v, KMOD_RCTRL, 0x2F, {Stroke(22, 0x2F)}},
        // a layout without Latin letters falls back to the key's position
        KeyCase{"CtrlOnCyrillic", SDL_SCANCODE_X, 0x0447, KMOD_LCTRL, 0x2D, {Stroke(24, 0x2D)}},
        // AltGr is not Alt, and AltGr sent as Ctrl with right Alt is not Ctrl
        KeyCase{"AltGrQ", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, 0x10, {}},
        KeyCase{"AltGrModeQ", SDL_SCANCODE_Q, SDLK_q, KMOD_MODE, 0x10, {}},
        KeyCase{"CtrlAltGrQ", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, 0x10, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeyMapTest, PrintableKeyIsDeliveredOnceFromItsText) {
  EXPECT_EQ(Down(SDL_SCANCODE_A, SDLK_a), Keys{Port(0x1E)});
  EXPECT_EQ(map.Text("a"), Keys{Stroke('a', 0)});
  EXPECT_EQ(Down(SDL_SCANCODE_SPACE, SDLK_SPACE), Keys{Port(0x39)});
  EXPECT_EQ(map.Text(" "), Keys{Stroke(' ', 0)});
}

TEST_F(KeyMapTest, TextIsIgnoredWhileAltOrCtrlIsHeld) {
  Down(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
  EXPECT_EQ(Down(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), (Keys{Port(0x2D), Stroke(0, 0x2D)}));
  // Text carries no modifier state, so the map must remember Alt from the key events. Otherwise X
  // would enter the buffer twice, as Stroke(0, 0x2D) and as 'x'.
  EXPECT_EQ(map.Text("x"), Keys{});
  Up(SDL_SCANCODE_X, SDLK_x, KMOD_LALT);
  Up(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_NONE);
  EXPECT_EQ(map.Text("x"), Keys{Stroke('x', 0)});

  Down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL);
  EXPECT_EQ(Down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), (Keys{Port(0x2E), Stroke(3, 0x2E)}));
  EXPECT_EQ(map.Text("c"), Keys{});
}

// Right Alt must not hold back text as left Alt does, or characters typed with AltGr would be
// lost.
TEST_F(KeyMapTest, AltGrCharactersArriveAsText) {
  Down(SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT);
  EXPECT_EQ(Down(SDL_SCANCODE_E, SDLK_e, KMOD_RALT), Keys{Port(0x12)});
  EXPECT_EQ(map.Text("é"), Keys{Stroke(130, 0)});
}

TEST_F(KeyMapTest, RepeatsRepeatTheKeystrokeButNotTheMakeCode) {
  EXPECT_EQ(Down(SDL_SCANCODE_LEFT, SDLK_LEFT), (Keys{Port(0x4B), Stroke(0, 0x4B)}));
  // The stroke repeats without a second Port(0x4B), so the port sees one make and, on release, one
  // break.
  EXPECT_EQ(Down(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, true), Keys{Stroke(0, 0x4B)});
  EXPECT_EQ(Up(SDL_SCANCODE_LEFT, SDLK_LEFT), Keys{Port(0xCB)});
}

// A is already up when ReleaseAll runs, so only Shift (0x2A, break 0xAA) and Ctrl (0x1D, break
// 0x9D) remain. The size check and the two searches leave their order open.
TEST_F(KeyMapTest, ReleaseAllBreaksWhatIsHeldOnce) {
  Down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT);
  Down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LSHIFT | KMOD_LCTRL);
  Down(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT | KMOD_LCTRL);
  Up(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT | KMOD_LCTRL);
  const Keys released = map.ReleaseAll();
  EXPECT_EQ(released.size(), 2u);
  EXPECT_NE(std::find(released.begin(), released.end(), Port(0xAA)), released.end());
  EXPECT_NE(std::find(released.begin(), released.end(), Port(0x9D)), released.end());
  // Ctrl no longer holds back text
  EXPECT_EQ(map.Text("c"), Keys{Stroke('c', 0)});
  // and the releases the host reports afterwards send no second break
  EXPECT_EQ(Up(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), Keys{});
  // Ctrl never got a release event here, so the empty list shows that the first ReleaseAll forgot
  // it.
  EXPECT_EQ(map.ReleaseAll(), Keys{});
}

TEST_F(KeyMapTest, TextIsDecodedAndMappedToCodePage437) {
  // The two UTF-8 bytes of é become one stroke, with its code page 437 value 130.
  EXPECT_EQ(map.Text("Aé~"), (Keys{Stroke('A', 0), Stroke(130, 0), Stroke('~', 0)}));
  EXPECT_EQ(map.Text("x€y"), (Keys{Stroke('x', 0), Stroke('y', 0)}));  // no euro sign
  EXPECT_EQ(map.Text("░½ß\u00A0"),
            (Keys{Stroke(176, 0), Stroke(171, 0), Stroke(225, 0), Stroke(255, 0)}));
  EXPECT_EQ(map.Text("😀"), Keys{});  // four bytes, not in the code page
  // Control characters in text give no stroke; keys such as Esc and Backspace put theirs into the
  // buffer from the key event.
  EXPECT_EQ(map.Text("\x7F\x01"), Keys{});
}

// A hex escape takes in every hex digit that follows, so the letters after the bad bytes must lie
// beyond f, as z and q do.
TEST_F(KeyMapTest, MalformedTextIsDroppedWithoutLosingWhatFollows) {
  EXPECT_EQ(map.Text("\xC3"), Keys{});                     // cut short
  EXPECT_EQ(map.Text("\xC3z"), Keys{Stroke('z', 0)});      // continuation missing
  // Decoded without a length check, these bytes would give (1 << 6) | 1 = 0x41, the letter A.
  EXPECT_EQ(map.Text("\xC1\x81q"), Keys{Stroke('q', 0)});  // overlong 'A'
  // A continuation byte with no lead byte before it is dropped alone.
  EXPECT_EQ(map.Text("\x80q"), Keys{Stroke('q', 0)});
}

}  // namespace
}  // namespace sdl
