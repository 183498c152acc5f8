/*
 * Checks the table that turns key names from a script into a character, a scan code and a
 * modifier. Find() handles whole keys, with or without a modifier in front, and FindModifier() the
 * names that can be held down. Both give an empty result for a name they do not know.
 */
#include "platform/hosts/headless/KeyNames.h"

#include <gtest/gtest.h>

#include <string>

namespace headless {
namespace {

TEST(KeyNamesTest, NamesGiveTheKeystrokeAndScanCodeOfAUsKeyboard) {
  const struct {
    std::string_view Name;
    // Character, scan code, modifier. Keys without a character have 0 there, and Ctrl with a
    // letter gives the letter's place in the alphabet: c is 3, z is 26.
    Key Sends;
  } cases[] = {
      {"a", {'a', 0x1E}},
      {"A", {'A', 0x1E}},  // a capital alone: no Shift codes
      {"!", {'!', 0x02}},
      {"/", {'/', 0x35}},
      {"+", {'+', 0x0D}},
      {"`", {'`', 0x29}},
      {"\\", {'\\', 0x2B}},
      {"esc", {27, 0x01}},
      {"tab", {9, 0x0F}},
      {"enter", {13, 0x1C}},
      {"backspace", {8, 0x0E}},
      {"space", {' ', 0x39}},
      {"up", {0, 0x48}},
      {"down", {0, 0x50}},
      {"left", {0, 0x4B}},
      {"right", {0, 0x4D}},
      {"home", {0, 0x47}},
      {"end", {0, 0x4F}},
      {"pgup", {0, 0x49}},
      {"pgdn", {0, 0x51}},
      {"ins", {0, 0x52}},
      {"del", {0, 0x53}},
      {"shift+tab", {0, 0x0F, Modifier::LeftShift}},
      {"alt+x", {0, 0x2D, Modifier::Alt}},
      {"alt+Q", {0, 0x10, Modifier::Alt}},
      {"ctrl+c", {3, 0x2E, Modifier::Ctrl}},
      {"ctrl+Z", {26, 0x2C, Modifier::Ctrl}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyNames::Find(c.Name), c.Sends) << c.Name;
}

TEST(KeyNamesTest, FunctionKeysRunFrom3BTo44) {
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "f" + std::to_string(n);
    // f1 is 0x3A + 1 = 0x3B and f10 is 0x3A + 10 = 0x44.
    EXPECT_EQ(KeyNames::Find(name), (Key{0, static_cast<uint8_t>(0x3A + n)})) << name;
  }
}

TEST(KeyNamesTest, AltLettersCarryTheLettersScanCodes) {
  const std::string_view letters = "qwertyuiopasdfghjklzxcvbnm";
  // Runs parallel to `letters`, one code for each, so both must keep the same length and order.
  // The codes jump where a keyboard row ends: p is 0x19, a is 0x1E.
  const uint8_t scans[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                           0x19, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                           0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::string name = std::string("alt+") + letters[i];
    EXPECT_EQ(KeyNames::Find(name), (Key{0, scans[i], Modifier::Alt})) << name;
  }
}

TEST(KeyNamesTest, UnknownNamesAreRefused) {
  // Names are case-sensitive, though the letter after a modifier may be a capital. Modifiers
  // combine only with certain keys: shift+tab is known, shift+a is not.
  for (std::string_view name : {"", " ", "f0", "f11", "Esc", "alt+", "alt+1", "alt+xy", "ctrl+tab",
                                "shift+a", "meta+x", "\xC3\xA9"}) {
    EXPECT_FALSE(KeyNames::Find(name)) << '"' << name << '"';
  }
}

TEST(KeyNamesTest, OnlyTheFourModifiersCanBeHeld) {
  EXPECT_EQ(KeyNames::FindModifier("lshift"), Modifier::LeftShift);
  EXPECT_EQ(KeyNames::FindModifier("rshift"), Modifier::RightShift);
  EXPECT_EQ(KeyNames::FindModifier("ctrl"), Modifier::Ctrl);
  EXPECT_EQ(KeyNames::FindModifier("alt"), Modifier::Alt);
  // "shift" alone does not say which of the two Shift keys is meant.
  EXPECT_FALSE(KeyNames::FindModifier("shift"));
  EXPECT_FALSE(KeyNames::FindModifier("a"));
}

}  // namespace
}  // namespace headless
