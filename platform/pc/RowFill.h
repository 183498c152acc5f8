#pragma once

#include <cstdint>

namespace pc {

// Sets `width` (>= 1) bytes of each of `rows` rows to `value`; the rows start at `first` and lie
// `pitch` bytes apart.
void FillRows(uint8_t* first, int width, int rows, int pitch, uint8_t value);

}  // namespace pc
