#pragma once

#include <array>
#include <cstdint>

namespace bevel {

// The built-in 8 x 8 font: the 256 characters of code page 437, character c in bytes 8c..8c+7,
// top row first. Bit k of a row byte is column k from the left, so bit 0 is the leftmost pixel.
extern const std::array<uint8_t, 2048> SystemFont;

}  // namespace bevel
