#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The scan codes of a US PC keyboard. A key sends its make code to port 0x60 when pressed and its
// break code (the make code with kBreak set) when let go; the BIOS files the keystroke under the
// same code, except where noted. Keys an enhanced keyboard sends behind an E0 prefix share the
// code of the key they duplicate.
namespace pc::scan {

constexpr uint8_t kBreak = 0x80;
constexpr uint8_t Break(uint8_t make) { return make | kBreak; }

constexpr uint8_t kEsc = 0x01;
constexpr uint8_t kBackspace = 0x0E;
constexpr uint8_t kTab = 0x0F;
constexpr uint8_t kEnter = 0x1C;
constexpr uint8_t kCtrl = 0x1D;
constexpr uint8_t kLeftShift = 0x2A;
constexpr uint8_t kRightShift = 0x36;
constexpr uint8_t kKeypadStar = 0x37;
constexpr uint8_t kAlt = 0x38;
constexpr uint8_t kSpace = 0x39;
constexpr uint8_t kCapsLock = 0x3A;
constexpr uint8_t kNumLock = 0x45;
constexpr uint8_t kScrollLock = 0x46;

// F1 to F10 follow one another; F11 and F12 came later and lie elsewhere. `n` runs from 1 to 12.
constexpr uint8_t FunctionKey(int n) {
  return static_cast<uint8_t>(n <= 10 ? 0x3B + (n - 1) : 0x57 + (n - 11));
}
// The BIOS files F11 and F12 under codes of their own, not under their make codes.
constexpr uint8_t FunctionKeyStroke(int n) {
  return n <= 10 ? FunctionKey(n) : static_cast<uint8_t>(0x85 + (n - 11));
}

// The keypad; its digits double as the cursor keys.
constexpr uint8_t kHome = 0x47;
constexpr uint8_t kUp = 0x48;
constexpr uint8_t kPageUp = 0x49;
constexpr uint8_t kKeypadMinus = 0x4A;
constexpr uint8_t kLeft = 0x4B;
constexpr uint8_t kKeypad5 = 0x4C;
constexpr uint8_t kRight = 0x4D;
constexpr uint8_t kKeypadPlus = 0x4E;
constexpr uint8_t kEnd = 0x4F;
constexpr uint8_t kDown = 0x50;
constexpr uint8_t kPageDown = 0x51;
constexpr uint8_t kInsert = 0x52;
constexpr uint8_t kDelete = 0x53;

// The extra key of a 102-key keyboard, left of Z, and the keys of a 104-key one.
constexpr uint8_t kExtraBackslash = 0x56;
constexpr uint8_t kLeftLogo = 0x5B;
constexpr uint8_t kRightLogo = 0x5C;
constexpr uint8_t kMenu = 0x5D;

// A key of the US layout that types a printable character other than space: the character alone,
// with Shift, and the key's make code.
struct CharacterKey {
  char Plain, Shifted;
  uint8_t Make;
};

inline constexpr std::array<CharacterKey, 47> kUsCharacterKeys{{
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

// The key that types `ch`, with or without Shift; nothing when no such key types it.
constexpr std::optional<CharacterKey> UsKeyTyping(char ch) {
  for (const CharacterKey& k : kUsCharacterKeys) {
    if (k.Plain == ch || k.Shifted == ch) return k;
  }
  return std::nullopt;
}

// The make code of the key that types `ch`, which some key of the layout must type.
constexpr uint8_t UsMakeCode(char ch) { return UsKeyTyping(ch)->Make; }

}  // namespace pc::scan
