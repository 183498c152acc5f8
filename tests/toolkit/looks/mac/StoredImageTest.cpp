#include "toolkit/looks/mac/StoredImage.h"

#include <array>
#include <string>
#include <vector>

#include "tests/toolkit/looks/mac/MacDrawingTest.h"

namespace {

using namespace bevel;

// Every colour, across a byte boundary of the planes, and a second row in reverse so that rows
// cannot be swapped unnoticed.
constexpr std::array<std::string_view, 2> kRows = {"0123456789ABCDEF0", "FEDCBA98765432100"};
constexpr auto kImage = EncodeStoredImage<17, 2>(kRows);

TEST(StoredImageTest, HeaderHoldsWidthAndHeightMinusOneLittleEndian) {
  static_assert(kImage.size() == 4 + 2 * 4 * 3);
  EXPECT_EQ(kImage[0], 16);
  EXPECT_EQ(kImage[1], 0);
  EXPECT_EQ(kImage[2], 1);
  EXPECT_EQ(kImage[3], 0);
  static constexpr auto kZeros = [] {
    std::array<char, 300> row{};
    row.fill('0');
    return row;
  }();
  constexpr auto wide = EncodeStoredImage<300, 1>({std::string_view(kZeros.data(), kZeros.size())});
  EXPECT_EQ(wide[0], 299 & 0xFF);
  EXPECT_EQ(wide[1], 299 >> 8);
}

TEST(StoredImageTest, PlanesHoldColourBitsThreeToZeroMostSignificantBitLeftmost) {
  // Row 0, plane of colour bit 3: pixels 8..15 are set, so the second byte only.
  EXPECT_EQ(kImage[4], 0x00);
  EXPECT_EQ(kImage[5], 0xFF);
  EXPECT_EQ(kImage[6], 0x00);
  // Row 0, plane of colour bit 0: the odd pixels.
  EXPECT_EQ(kImage[4 + 3 * 3], 0x55);
  EXPECT_EQ(kImage[4 + 3 * 3 + 1], 0x55);
}

using StoredImageDrawTest = MacDrawingTest;

TEST_F(StoredImageDrawTest, PutImageShowsThePictureItWasEncodedFrom) {
  PutImage(30, 40, kImage, 0);
  EXPECT_EQ(Capture(30, 40, 17, 2), std::vector<std::string>(kRows.begin(), kRows.end()));
}

}  // namespace
