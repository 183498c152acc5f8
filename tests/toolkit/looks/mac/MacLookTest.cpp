#include "toolkit/looks/mac/MacLook.h"

#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/looks/mac/MacDrawingTest.h"
#include "toolkit/text/Fonts.h"

namespace {

using namespace bevel;
using Rows = std::vector<std::string>;

using MacLookTest = MacDrawingTest;

TEST_F(MacLookTest, RoundedRectCutsEachCornerInTheCurrentColour) {
  const Rows expected = {
      "33355555333", "35533333553", "35333333353", "53333333335", "53333333335", "53333333335",
      "53333333335", "53333333335", "35333333353", "35533333553", "33355555333",
  };
  SetColor(5);
  DrawRoundedRect(0, 0, 10, 10);
  EXPECT_EQ(Capture(0, 0, 11, 11), expected);
}

// A button at (20, 20, 100, 44): the frame B is (22, 22, 98, 42), centred on (60, 32). "Ok" in
// slot 2's 6-pixel glyphs is 12 wide and 13 high, so its glyphs' ink is at (54, 26) and (60, 26).
struct FaceCase {
  const char* Name;
  bool Pressed, Focused;
  uint8_t Ring, Face, Caption;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.Name; }

class MacButtonFaceTest : public MacDrawingTest, public ::testing::WithParamInterface<FaceCase> {
 protected:
  MacButtonFaceTest() {
    // A ring left from an earlier focused drawing, which an unfocused face must erase.
    SetColor(0);
    DrawRoundedRect(20, 20, 100, 44);
  }
};

TEST_P(MacButtonFaceTest, RingFaceAndCaptionFollowPressedAndFocused) {
  const FaceCase& c = GetParam();
  DrawButtonFace(Rect{20, 20, 100, 44}, "Ok", c.Pressed, c.Focused);
  // outer ring, its corners cut
  EXPECT_EQ(Pixel(20, 20), kBackground);
  for (auto [x, y] : {std::pair{23, 20}, {21, 21}, {20, 23}, {97, 44}, {99, 43}, {100, 41}})
    EXPECT_EQ(Pixel(x, y), c.Ring) << "ring at " << x << ", " << y;
  // the frame between ring and face is black either way
  EXPECT_EQ(Pixel(22, 22), kBackground);
  for (auto [x, y] : {std::pair{25, 22}, {23, 23}, {22, 25}, {95, 42}, {97, 41}, {98, 39}})
    EXPECT_EQ(Pixel(x, y), 0) << "frame at " << x << ", " << y;
  // the face fills the frame out to its cut corners
  for (auto [x, y] : {std::pair{25, 23}, {23, 25}, {24, 24}, {96, 40}, {95, 41}, {97, 39}})
    EXPECT_EQ(Pixel(x, y), c.Face) << "face at " << x << ", " << y;
  EXPECT_EQ(Pixel(54, 26), c.Caption);
  EXPECT_EQ(Pixel(60, 26), c.Caption);
  EXPECT_EQ(Pixel(55, 26), c.Face);
  EXPECT_EQ(Pixel(54, 27), c.Face);
  EXPECT_EQ(CurrentFont, 2);
}

INSTANTIATE_TEST_SUITE_P(States, MacButtonFaceTest,
                         ::testing::Values(FaceCase{"Plain", false, false, 15, 15, 0},
                                           FaceCase{"Focused", false, true, 0, 15, 0},
                                           FaceCase{"Pressed", true, false, 15, 0, 15},
                                           FaceCase{"PressedFocused", true, true, 0, 0, 15}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
