#pragma once

#include <cstdint>

#include "platform/pc/ScanCodes.h"

// The keys the toolkit and its programs react to, as an Event reports them: a key that types a
// character as that byte, an extended key (Event::Extended set) as the scan code the keyboard
// buffer gives behind its 0 byte.
namespace bevel::keys {

// Characters.
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEsc = 27;
inline constexpr uint8_t kSpace = 32;
// Ctrl with a letter types the letter's place in the alphabet: Ctrl+C is 3.
constexpr uint8_t Ctrl(char letter) { return static_cast<uint8_t>(letter - 'a' + 1); }

// Extended keys.
inline constexpr uint8_t kShiftTab = pc::scan::kTab;
inline constexpr uint8_t kLeft = pc::scan::kLeft;
inline constexpr uint8_t kRight = pc::scan::kRight;
inline constexpr uint8_t kUp = pc::scan::kUp;
inline constexpr uint8_t kDown = pc::scan::kDown;
inline constexpr uint8_t kHome = pc::scan::kHome;
inline constexpr uint8_t kEnd = pc::scan::kEnd;
inline constexpr uint8_t kDelete = pc::scan::kDelete;
// F1 to F12, `n` from 1 to 12.
constexpr uint8_t FunctionKey(int n) { return pc::scan::FunctionKeyStroke(n); }
// Alt with a lower-case letter: the letter key's scan code.
constexpr uint8_t Alt(char letter) { return pc::scan::UsMakeCode(letter); }

}  // namespace bevel::keys
