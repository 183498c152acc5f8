#include "platform/pc/FrameConverter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Distinct bytes in every channel, so a swapped or shifted channel shows.
std::array<uint32_t, 16> TestPalette() {
  std::array<uint32_t, 16> p{};
  for (uint32_t i = 0; i < 16; ++i)
    p[i] = (0xF0u - i) << 24 | (i * 17) << 16 | (i * 5 + 3) << 8 | (255 - i * 9);
  return p;
}

// Converts a width x height part of a random source at (x, y) and compares every destination
// element, the ones around the part included, with a plain lookup.
void ExpectMatchesReference(int srcPitch, int dstPitch, int x, int y, int width, int height) {
  const auto palette = TestPalette();
  std::mt19937 random(static_cast<unsigned>(width * 131 + x));
  std::vector<uint8_t> src(static_cast<size_t>(srcPitch) * (y + height + 1));
  for (uint8_t& v : src) v = static_cast<uint8_t>(random() % 16);
  const uint32_t kUntouched = 0x12345678;
  std::vector<uint32_t> dst(static_cast<size_t>(dstPitch) * (y + height + 1), kUntouched);
  std::vector<uint32_t> expected = dst;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      expected[(y + r) * dstPitch + x + c] = palette[src[(y + r) * srcPitch + x + c]];

  pc::ConvertFrame(src.data() + y * srcPitch + x, srcPitch, dst.data() + y * dstPitch + x, dstPitch,
                   width, height, palette);
  ASSERT_EQ(dst, expected) << "width " << width << " at " << x << "," << y;
}

// Widths up to 70 at odd offsets take the vector paths for their whole blocks of 32 and of 16 and
// the plain loop for the rest, which for narrow parts is all of them.
TEST(FrameConverter, MatchesALookupOnEveryWidthAndOffset) {
  for (int width = 1; width <= 70; ++width)
    for (int x : {0, 1, 3, 7}) ExpectMatchesReference(53, 47, x, 2, width, 3);
}

TEST(FrameConverter, ConvertsAWholeFrameWithPitches) {
  ExpectMatchesReference(640, 640, 0, 0, 640, 480);
  ExpectMatchesReference(640, 1280, 0, 0, 640, 480);  // a host texture wider than the screen
  ExpectMatchesReference(640, 700, 17, 5, 300, 200);
}

TEST(FrameConverter, EmptyPartWritesNothing) {
  for (int width : {0, -5}) ExpectMatchesReference(32, 32, 4, 0, width, 2);
  ExpectMatchesReference(32, 32, 4, 0, 16, 0);
}

}  // namespace
