#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The code-page-437 byte of a Unicode character: ASCII 32..126 as itself, the upper half
// (128..255) by its Unicode value. Nothing maps to 0..31 or 127, so typed or pasted text never
// reads as a control code; characters the code page lacks have no byte.
std::optional<uint8_t> ToCp437(char32_t c);

// The Unicode character of a byte that ToCp437 gives; other bytes read as U+FFFD.
char32_t FromCp437(uint8_t byte);

// Takes one UTF-8 sequence off the front of a non-empty `s`, at least one byte; a malformed or
// overlong one gives U+FFFD, which code page 437 lacks.
char32_t TakeCodePoint(std::string_view& s);

// UTF-8 text as code page 437, characters without a byte left out.
std::string Utf8ToCp437(std::string_view utf8);
// Code page 437 as UTF-8.
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace pc
