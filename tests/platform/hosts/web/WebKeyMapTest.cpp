#include "platform/hosts/web/WebKeyMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/PcKeyPrint.h"

namespace web {

namespace {

using Keys = std::vector<PcKey>;
PcKey Port(uint8_t code) { return PcKey::Port(code); }
PcKey Stroke(uint8_t ch, uint8_t scan) { return PcKey::Stroke(ch, scan); }

// A key pressed and let go, with `held` (codes, such as "AltLeft") pressed before it.
struct KeyCase {
  const char* Name;
  std::vector<const char*> Held;
  const char* Code;
  const char* Key;
  bool Shift;
  Keys OnDown;  // after the held keys' own codes
  Keys OnUp;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class WebKeyMapKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WebKeyMapKeys, SendWhatThePcKeyboardSends) {
  const KeyCase& c = GetParam();
  WebKeyMap map;
  for (const char* code : c.Held) map.Down({code, code, false});
  EXPECT_EQ(map.Down({c.Code, c.Key, c.Shift}), c.OnDown);
  EXPECT_EQ(map.Up({c.Code, c.Key, c.Shift}), c.OnUp);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WebKeyMapKeys,
    ::testing::Values(
        // characters are typed by the key's meaning, with no scan code, after its make code
        KeyCase{"A", {}, "KeyA", "a", false, {Port(0x1E), Stroke('a', 0)}, {Port(0x9E)}},
        KeyCase{"ShiftA", {}, "KeyA", "A", true, {Port(0x1E), Stroke('A', 0)}, {Port(0x9E)}},
        KeyCase{"Digit0", {}, "Digit0", "0", false, {Port(0x0B), Stroke('0', 0)}, {Port(0x8B)}},
        KeyCase{"Space", {}, "Space", " ", false, {Port(0x39), Stroke(' ', 0)}, {Port(0xB9)}},
        KeyCase{"Quote", {}, "Quote", "'", false, {Port(0x28), Stroke('\'', 0)}, {Port(0xA8)}},
        KeyCase{"EAcute", {}, "Digit2", "é", false, {Port(0x03), Stroke(130, 0)}, {Port(0x83)}},
        KeyCase{"Euro", {}, "KeyE", "€", false, {Port(0x12)}, {Port(0x92)}},
        KeyCase{"Dead", {}, "BracketLeft", "Dead", false, {Port(0x1A)}, {Port(0x9A)}},
        // modifiers send port codes only
        KeyCase{"LeftShift", {}, "ShiftLeft", "Shift", true, {Port(0x2A)}, {Port(0xAA)}},
        KeyCase{"RightShift", {}, "ShiftRight", "Shift", true, {Port(0x36)}, {Port(0xB6)}},
        KeyCase{"LeftAlt", {}, "AltLeft", "Alt", false, {Port(0x38)}, {Port(0xB8)}},
        // control characters and extended keys
        KeyCase{"Esc", {}, "Escape", "Escape", false, {Port(0x01), Stroke(27, 0x01)}, {Port(0x81)}},
        KeyCase{"Tab", {}, "Tab", "Tab", false, {Port(0x0F), Stroke(9, 0x0F)}, {Port(0x8F)}},
        KeyCase{"ShiftTab", {}, "Tab", "Tab", true, {Port(0x0F), Stroke(0, 0x0F)}, {Port(0x8F)}},
        KeyCase{"Enter", {}, "Enter", "Enter", false, {Port(0x1C), Stroke(13, 0x1C)}, {Port(0x9C)}},
        KeyCase{"Backspace",
                {},
                "Backspace",
                "Backspace",
                false,
                {Port(0x0E), Stroke(8, 0x0E)},
                {Port(0x8E)}},
        KeyCase{"F6", {}, "F6", "F6", false, {Port(0x40), Stroke(0, 0x40)}, {Port(0xC0)}},
        KeyCase{"F12", {}, "F12", "F12", false, {Port(0x58), Stroke(0, 0x86)}, {Port(0xD8)}},
        KeyCase{"Left",
                {},
                "ArrowLeft",
                "ArrowLeft",
                false,
                {Port(0x4B), Stroke(0, 0x4B)},
                {Port(0xCB)}},
        KeyCase{
            "Delete", {}, "Delete", "Delete", false, {Port(0x53), Stroke(0, 0x53)}, {Port(0xD3)}},
        // the keypad moves the cursor while Num Lock is off, and types digits while it is on
        KeyCase{"Keypad8",
                {},
                "Numpad8",
                "ArrowUp",
                false,
                {Port(0x48), Stroke(0, 0x48)},
                {Port(0xC8)}},
        KeyCase{"Keypad8NumLock",
                {},
                "Numpad8",
                "8",
                false,
                {Port(0x48), Stroke('8', 0)},
                {Port(0xC8)}},
        // Alt and Ctrl with a letter, by the letter on the key (here a French layout's A)
        KeyCase{
            "AltX", {"AltLeft"}, "KeyX", "x", false, {Port(0x2D), Stroke(0, 0x2D)}, {Port(0xAD)}},
        KeyCase{"AltQOnAzerty",
                {"AltLeft"},
                "KeyA",
                "q",
                false,
                {Port(0x1E), Stroke(0, 0x10)},
                {Port(0x9E)}},
        KeyCase{"CtrlC",
                {"ControlLeft"},
                "KeyC",
                "c",
                false,
                {Port(0x2E), Stroke(3, 0x2E)},
                {Port(0xAE)}},
        KeyCase{"CtrlV",
                {"ControlRight"},
                "KeyV",
                "v",
                false,
                {Port(0x2F), Stroke(22, 0x2F)},
                {Port(0xAF)}},
        KeyCase{"AltDigit", {"AltLeft"}, "Digit1", "1", false, {Port(0x02)}, {Port(0x82)}},
        // a layout without Latin letters falls back to the key's position
        KeyCase{"CtrlOnCyrillic",
                {"ControlLeft"},
                "KeyX",
                "ч",
                false,
                {Port(0x2D), Stroke(24, 0x2D)},
                {Port(0xAD)}},
        // AltGr is not Alt, and AltGr sent as Ctrl with right Alt is not Ctrl
        KeyCase{
            "AltGrQ", {"AltRight"}, "KeyQ", "@", false, {Port(0x10), Stroke('@', 0)}, {Port(0x90)}},
        KeyCase{"CtrlAltGrQ",
                {"ControlLeft", "AltRight"},
                "KeyQ",
                "@",
                false,
                {Port(0x10), Stroke('@', 0)},
                {Port(0x90)}},
        // keys a PC keyboard lacks do not reach the program: the browser keeps them
        KeyCase{"VolumeUp", {}, "AudioVolumeUp", "AudioVolumeUp", false, {}, {}},
        KeyCase{"Unidentified", {}, "", "Unidentified", false, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WebKeyMap, RepeatsRepeatTheKeystrokeButNotTheMakeCode) {
  WebKeyMap map;
  EXPECT_EQ(map.Down({"ArrowLeft", "ArrowLeft"}), (Keys{Port(0x4B), Stroke(0, 0x4B)}));
  EXPECT_EQ(map.Down({"ArrowLeft", "ArrowLeft"}), Keys{Stroke(0, 0x4B)});
  EXPECT_EQ(map.Down({"KeyA", "a"}), (Keys{Port(0x1E), Stroke('a', 0)}));
  EXPECT_EQ(map.Down({"KeyA", "a"}), Keys{Stroke('a', 0)});
  EXPECT_EQ(map.Up({"ArrowLeft", "ArrowLeft"}), Keys{Port(0xCB)});
  EXPECT_EQ(map.Up({"ArrowLeft", "ArrowLeft"}), Keys{});
}

TEST(WebKeyMap, AltAndCtrlHoldOnlyUntilTheirRelease) {
  WebKeyMap map;
  map.Down({"AltLeft", "Alt"});
  EXPECT_EQ(map.Down({"KeyX", "x"}), (Keys{Port(0x2D), Stroke(0, 0x2D)}));
  map.Up({"KeyX", "x"});
  map.Up({"AltLeft", "Alt"});
  EXPECT_EQ(map.Down({"KeyX", "x"}), (Keys{Port(0x2D), Stroke('x', 0)}));
}

TEST(WebKeyMap, ReleaseAllBreaksWhatIsHeldOnce) {
  WebKeyMap map;
  map.Down({"ShiftLeft", "Shift", true});
  map.Down({"ControlLeft", "Control", true});
  map.Down({"KeyA", "A", true});
  map.Up({"KeyA", "A", true});
  const Keys released = map.ReleaseAll();
  EXPECT_EQ(released.size(), 2u);
  EXPECT_NE(std::find(released.begin(), released.end(), Port(0xAA)), released.end());
  EXPECT_NE(std::find(released.begin(), released.end(), Port(0x9D)), released.end());
  // Ctrl no longer holds: the letter types itself
  EXPECT_EQ(map.Down({"KeyC", "c"}), (Keys{Port(0x2E), Stroke('c', 0)}));
  // and the releases the page reports afterwards send no second break
  EXPECT_EQ(map.Up({"ShiftLeft", "Shift"}), Keys{});
}

}  // namespace
}  // namespace web
