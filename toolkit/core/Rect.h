#pragma once

#include <cstdint>

namespace bevel {

// A rectangle of pixels, inclusive on all four edges. It is never normalised: X2 < X1 or Y2 < Y1
// simply covers nothing.
struct Rect {
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

}  // namespace bevel
