#include "platform/pc/RowFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills a width x rows box at (x, 1) of a buffer with a guard row above and below and compares
// every byte, so a store that runs past either end of a row, or into the gap between rows, shows.
void ExpectFillsExactlyTheBox(int pitch, int x, int width, int rows, uint8_t value = 0x05) {
  constexpr uint8_t kOld = 0xAA;
  std::vector<uint8_t> buffer(static_cast<size_t>(pitch) * (rows + 2), kOld);
  std::vector<uint8_t> expected = buffer;
  for (int r = 1; r <= rows; ++r)
    for (int c = x; c < x + width; ++c) expected[r * pitch + c] = value;

  pc::FillRows(buffer.data() + pitch + x, width, rows, pitch, value);
  ASSERT_EQ(buffer, expected) << "width " << width << " at " << x << " pitch " << pitch << " value "
                              << int{value};
}

// Every width of the overlapping stores of narrow rows and around the vector stores of wide ones,
// at every alignment of their start and end, in values with and without the top bit, and rows as
// wide as the pitch, which are one contiguous run.
TEST(RowFill, FillsExactlyTheBoxAtEveryWidthAndOffset) {
  for (int width = 1; width <= 70; ++width)
    for (int x = 0; x < 33; ++x)
      ExpectFillsExactlyTheBox(640, x, width, 3, static_cast<uint8_t>(x % 3 == 0 ? 0xF3 : x % 16));
  for (const int width : {95, 96, 97, 128, 291, 301})
    for (int x = 0; x < 33; ++x) ExpectFillsExactlyTheBox(640, x, width, 3);
  ExpectFillsExactlyTheBox(640, 0, 640, 4);
  ExpectFillsExactlyTheBox(640, 1, 639, 2);
  ExpectFillsExactlyTheBox(97, 0, 97, 5);
}

}  // namespace
