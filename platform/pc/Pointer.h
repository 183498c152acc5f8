#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/Box.h"

namespace pc {

// The mouse pointer, an arrow whose tip is its hot spot, drawn over the screen by the machine
// and never into screen memory.
class Pointer {
 public:
  static constexpr int kWidth = 12;
  static constexpr int kHeight = 19;

  // The screen pixels the pointer covers with its tip at (x, y), cut at the screen's edges.
  static Box Cover(int x, int y);
  // Draws the pointer with its tip at (x, y) over the pixels of `box`, which `out` holds with
  // row stride `pitch`, in the palette's black (index 0) and white (index 15).
  static void Draw(int x, int y, const Box& box, uint32_t* out, int pitch,
                   const std::array<uint32_t, 16>& palette);
};

}  // namespace pc
