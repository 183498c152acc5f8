#pragma once

#include <string_view>

// Ready-made sets of the characters an input line may insert. Only membership matters: a set is
// searched, never indexed, so the order is the keyboard's for readability.
namespace bevel {

// Space to tilde.
inline constexpr std::string_view PrintableChars =
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// What the keys of a US keyboard type without Shift.
inline constexpr std::string_view KeysLower = "`1234567890-=\\qwertyuiopasdfghjklzxcvbnm[];',./ ";
// ... and with Shift.
inline constexpr std::string_view KeysShifted = "~!@#$%^&*()_+|QWERTYUIOPASDFGHJKLZXCVBNM{}:\"<>? ";
// Unshifted keys with Caps Lock on.
inline constexpr std::string_view KeysCaps = "`1234567890-=\\QWERTYUIOPASDFGHJKLZXCVBNM[];',./ ";
// What names and paths are made of.
inline constexpr std::string_view NameChars =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ./\\?(),:! ";

static_assert(PrintableChars.size() == 95);
static_assert(KeysLower.size() == 48 && KeysShifted.size() == 48 && KeysCaps.size() == 48);
static_assert(NameChars.size() == 72);

}  // namespace bevel
