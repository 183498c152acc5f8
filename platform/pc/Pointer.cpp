/*
 * Works out which screen pixels a fixed arrow bitmap covers, and paints those inside a given box
 * into a buffer, leaving the buffer's other pixels as they were.
 */
#include "platform/pc/Pointer.h"

#include "platform/pc/Vga.h"

namespace pc {

namespace {

// '#' black outline, '.' white fill, ' ' the screen shows through.
constexpr const char* kArrow[Pointer::kHeight] = {
    "#           ",  //
    "##          ",  //
    "#.#         ",  //
    "#..#        ",  //
    "#...#       ",  //
    "#....#      ",  //
    "#.....#     ",  //
    "#......#    ",  //
    "#.......#   ",  //
    "#........#  ",  //
    "#.........# ",  //
    "#......#####",  //
    "#...#..#    ",  //
    "#..##..#    ",  //
    "#.#  #..#   ",  //
    "##   #..#   ",  //
    "#     #..#  ",  //
    "      #..#  ",  //
    "       ##   ",  //
};

}  // namespace

Box Pointer::Cover(int x, int y) {
  Box b{x, y, x + kWidth - 1, y + kHeight - 1};
  // Only the right and bottom are cut, which relies on a tip within the screen. With x at
  // Vga::kWidth - 5, five of the 12 columns remain.
  b.X2 = std::min(b.X2, Vga::kWidth - 1);
  b.Y2 = std::min(b.Y2, Vga::kHeight - 1);
  return b;
}

void Pointer::Draw(int x, int y, const Box& box, uint32_t* out, int pitch,
                   const std::array<uint32_t, 16>& palette) {
  for (int row = 0; row < kHeight; ++row) {
    int sy = y + row;
    if (sy < box.Y1 || sy > box.Y2) continue;
    for (int col = 0; col < kWidth; ++col) {
      int sx = x + col;
      char c = kArrow[row][col];
      if (c == ' ' || sx < box.X1 || sx > box.X2) continue;
      // `out` starts at the box's corner: for a box at (100, 50), pixel (103, 52) lands at 2 *
      // pitch + 3.
      out[(sy - box.Y1) * pitch + (sx - box.X1)] = palette[c == '#' ? 0 : 15];
    }
  }
}

}  // namespace pc
