#pragma once

#include <cstdint>
#include <optional>

namespace sdl {

// The code-page-437 byte of a Unicode character: ASCII 32..126 as itself, the upper half
// (128..255) by its Unicode value. Nothing maps to 0..31 or 127, so typed text never reads as a
// control code; characters the code page lacks have no byte.
std::optional<uint8_t> ToCp437(char32_t c);

}  // namespace sdl
