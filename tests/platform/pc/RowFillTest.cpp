#include "platform/pc/RowFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills a width x rows box at (x, 1) of a buffer with a guard row above and below and compares
// every byte, so a store that runs past either end of a row, or into the gap between rows, shows.
void ExpectFillsExactlyTheBox(int pitch, int x, int width, int rows) {
  constexpr uint8_t kOld = 0xAA, kNew = 0x05;
  std::vector<uint8_t> buffer(static_cast<size_t>(pitch) * (rows + 2), kOld);
  std::vector<uint8_t> expected = buffer;
  for (int r = 1; r <= rows; ++r)
    for (int c = x; c < x + width; ++c) expected[r * pitch + c] = kNew;

  pc::FillRows(buffer.data() + pitch + x, width, rows, pitch, kNew);
  ASSERT_EQ(buffer, expected) << "width " << width << " at " << x << " pitch " << pitch;
}

// Narrow rows, the vector stores of wide rows at every alignment of their start and end, and rows
// as wide as the pitch, which are one contiguous run.
TEST(RowFill, FillsExactlyTheBoxAtEveryWidthAndOffset) {
  for (const int width : {1, 2, 3, 31, 32, 33, 63, 64, 65, 95, 96, 97, 128, 291, 301})
    for (int x = 0; x < 33; ++x) ExpectFillsExactlyTheBox(640, x, width, 3);
  ExpectFillsExactlyTheBox(640, 0, 640, 4);
  ExpectFillsExactlyTheBox(640, 1, 639, 2);
  ExpectFillsExactlyTheBox(97, 0, 97, 5);
}

}  // namespace
