/*
 * Checks which signals a simulated keyboard sends for a key: port codes for press and release,
 * with the keystroke between them. The keyboard remembers the modifiers passed to Hold() until
 * Let() releases them, and Press() lets them change the keystroke. The keys to press come from
 * KeyNames.
 */
#include "platform/hosts/headless/ScriptKeyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/hosts/headless/KeyNames.h"

namespace headless {
namespace {

// P and K only keep the tables below short: a code at the port, and a character with its scan
// code.
KeySignal P(uint8_t code) { return KeySignal::Port(code); }
KeySignal K(uint8_t ch, uint8_t scan) { return KeySignal::Keystroke(ch, scan); }

// A release code is the press code with 0x80 added: x is 0x2D down and 0xAD up. A modifier named
// with the key is wrapped around it, 0x38 before and 0xB8 after for Alt, unless it is held
// already.
TEST(ScriptKeyboardTest, KeysSendMakeKeystrokeBreakAsHeldModifiersChangeThem) {
  const struct {
    std::vector<Modifier> Held;
    std::string_view Name;
    std::vector<KeySignal> Sends;
  } cases[] = {
      {{}, "x", {P(0x2D), K('x', 0x2D), P(0xAD)}},
      {{}, "H", {P(0x23), K('H', 0x23), P(0xA3)}},
      {{}, "up", {P(0x48), K(0, 0x48), P(0xC8)}},
      {{}, "alt+x", {P(0x38), P(0x2D), K(0, 0x2D), P(0xAD), P(0xB8)}},
      {{}, "ctrl+c", {P(0x1D), P(0x2E), K(3, 0x2E), P(0xAE), P(0x9D)}},
      {{}, "shift+tab", {P(0x2A), P(0x0F), K(0, 0x0F), P(0x8F), P(0xAA)}},
      {{Modifier::Alt}, "x", {P(0x2D), K(0, 0x2D), P(0xAD)}},
      {{Modifier::Alt}, "alt+x", {P(0x2D), K(0, 0x2D), P(0xAD)}},
      {{Modifier::Ctrl}, "c", {P(0x2E), K(3, 0x2E), P(0xAE)}},
      {{Modifier::LeftShift}, "a", {P(0x1E), K('A', 0x1E), P(0x9E)}},
      {{Modifier::RightShift}, "1", {P(0x02), K('!', 0x02), P(0x82)}},
      {{Modifier::LeftShift}, "tab", {P(0x0F), K(0, 0x0F), P(0x8F)}},
      {{Modifier::LeftShift}, "A", {P(0x1E), K('A', 0x1E), P(0x9E)}},
      {{Modifier::Ctrl}, "enter", {P(0x1C), K(13, 0x1C), P(0x9C)}},
      {{Modifier::Alt}, "5", {P(0x06), K('5', 0x06), P(0x86)}},
      {{Modifier::LeftShift, Modifier::Alt}, "x", {P(0x2D), K(0, 0x2D), P(0xAD)}},
  };
  for (const auto& c : cases) {
    ScriptKeyboard keyboard;
    // The codes sent by Hold() are dropped here, so `Sends` lists those of the key alone.
    for (Modifier m : c.Held) keyboard.Hold(m);
    // Find() is dereferenced unchecked, so each name in the table must be one that KeyNames knows.
    EXPECT_EQ(keyboard.Press(*KeyNames::Find(c.Name)), c.Sends) << c.Name;
  }
}

TEST(ScriptKeyboardTest, HoldAndLetSendOnlyTheModifiersCodes) {
  ScriptKeyboard keyboard;
  const struct {
    Modifier Key;
    uint8_t Make;
  } modifiers[] = {{Modifier::LeftShift, 0x2A},
                   {Modifier::RightShift, 0x36},
                   {Modifier::Ctrl, 0x1D},
                   {Modifier::Alt, 0x38}};
  for (const auto& m : modifiers) {
    EXPECT_EQ(keyboard.Hold(m.Key), std::vector{P(m.Make)});
    // Left Shift, for example, is 0x2A down and 0x2A | 0x80 = 0xAA up.
    EXPECT_EQ(keyboard.Let(m.Key), std::vector{P(m.Make | 0x80)});
  }
  // Once let go, a modifier changes nothing.
  EXPECT_EQ(keyboard.Press(*KeyNames::Find("x")), (std::vector{P(0x2D), K('x', 0x2D), P(0xAD)}));
}

}  // namespace
}  // namespace headless
