/*
 * Paints bevels on a screen filled with one known colour and reads the pixels back. A test is a
 * table of cases, each a draw call with the runs of pixels expected after it, and a single checker
 * draws first and compares second. Cases in a table share the screen, and the raised and lowered
 * variants are drawn at the same place, so the later one must also cover what the earlier one
 * left.
 */
#include "toolkit/looks/win95/Bevels.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/looks/win95/LookTest.h"

namespace {

using namespace bevel;

// A run of pixels that must all have one colour.
struct Span {
  // Both corners are inclusive: {0, 0, 9, 0} is ten pixels, and {70, 50, 70, 50} is one.
  int X1, Y1, X2, Y2;
  uint8_t Colour;
};

struct Case {
  std::string Name;
  std::function<void()> Draw;
  std::vector<Span> Spans;
};

class BevelsTest : public LookTest {
 protected:
  void Check(const Case& c) {
    c.Draw();
    // EXPECT rather than ASSERT, so one wrong side does not hide the result for the others.
    for (const Span& s : c.Spans) EXPECT_TRUE(AllOf(s.X1, s.Y1, s.X2, s.Y2, s.Colour)) << c.Name;
  }
};

TEST_F(BevelsTest, EdgeIsLitAboveAndLeftWhenRaisedAndBelowAndRightWhenSunken) {
  // The spans above and left stop at 9, one short, because the corners (10, 0) and (0, 10) take
  // the colour of the sides below and right in both states.
  const Case cases[] = {
      {"raised",
       [] {
         DrawEdge({0, 0, 10, 10}, true);
       },
       {{0, 0, 9, 0, kWhite},
        {0, 0, 0, 9, kWhite},
        {0, 10, 10, 10, kDarkGrey},
        {10, 0, 10, 10, kDarkGrey},
        {1, 1, 9, 9, kUntouched}}},
      {"sunken",
       [] {
         DrawEdge({0, 0, 10, 10}, false);
       },
       {{0, 0, 9, 0, kDarkGrey},
        {0, 0, 0, 9, kDarkGrey},
        {0, 10, 10, 10, kWhite},
        {10, 0, 10, 10, kWhite},
        {1, 1, 9, 9, kUntouched}}},
      {"filled sunken",
       [] {
         DrawFilledEdge({20, 20, 40, 30}, false, 9);
       },
       {{20, 20, 39, 20, kDarkGrey}, {20, 30, 40, 30, kWhite}, {21, 21, 39, 29, 9}}},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(BevelsTest, ThinBevelLightsTheSidesFacingTheLightAndGreysTheCornersBetween) {
  const Case cases[] = {
      {"raised",
       [] {
         // Here the corners (70, 50) and (50, 60) belong to neither side, so the lit and the
         // shaded spans both stop short of them. The fill, colour 14, covers only what is inside
         // the one-pixel border.
         DrawThinBevel({50, 50, 70, 60}, 1, 14, false);
       },
       {{50, 50, 69, 50, kWhite},
        {50, 50, 50, 59, kWhite},
        {51, 60, 70, 60, kDarkGrey},
        {70, 51, 70, 60, kDarkGrey},
        {70, 50, 70, 50, kLightGrey},
        {50, 60, 50, 60, kLightGrey},
        {51, 51, 69, 59, 14}}},
      {"pressed",
       [] {
         DrawThinBevel({50, 50, 70, 60}, 1, 14, true);
       },
       {{50, 50, 69, 50, kDarkGrey},
        {50, 50, 50, 59, kDarkGrey},
        {51, 60, 70, 60, kWhite},
        {70, 51, 70, 60, kWhite},
        {70, 50, 70, 50, kLightGrey},
        {50, 60, 50, 60, kLightGrey},
        {51, 51, 69, 59, 14}}},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(BevelsTest, BevelFrameHasTwoRingsRaisedOrPressedIn) {
  const Case cases[] = {
      {"raised",
       [] {
         DrawBevelFrame({100, 100, 140, 120}, false);
       },
       {// outer ring
        {100, 100, 139, 100, kWhite},
        {100, 100, 100, 119, kWhite},
        {140, 100, 140, 120, kBlack},
        {100, 120, 140, 120, kBlack},
        // inner ring
        {101, 101, 138, 101, kCyan},
        {101, 101, 101, 118, kCyan},
        {101, 119, 139, 119, kDarkGrey},
        {139, 101, 139, 119, kDarkGrey},
        {102, 102, 138, 118, kLightGrey}}},
      {"pressed",
       [] {
         // With no inner line below and right, the light grey body reaches (139, 119), one pixel
         // further each way than the raised body, which ends at (138, 118).
         DrawBevelFrame({100, 100, 140, 120}, true);
       },
       {// outer ring
        {100, 100, 139, 100, kBlack},
        {100, 100, 100, 119, kBlack},
        {140, 100, 140, 120, kWhite},
        {100, 120, 140, 120, kWhite},
        // inner ring: shadow above and left only
        {101, 101, 138, 101, kDarkGrey},
        {101, 101, 101, 118, kDarkGrey},
        {139, 101, 139, 119, kLightGrey},
        {102, 102, 139, 119, kLightGrey}}},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(BevelsTest, SunkenFieldIsWhiteInsideATwoPixelShadow) {
  Check({"field",
         [] {
           DrawSunkenField({200, 200, 240, 220});
         },
         {// outer ring: shadow above and left, white below and right
          {200, 200, 239, 200, kDarkGrey},
          {200, 200, 200, 219, kDarkGrey},
          {200, 220, 240, 220, kWhite},
          {240, 200, 240, 220, kWhite},
          // inner ring
          {201, 201, 238, 201, kBlack},
          {201, 201, 201, 218, kBlack},
          {201, 219, 239, 219, kLightGrey},
          {239, 201, 239, 219, kLightGrey},
          {202, 202, 238, 218, kWhite}}});
}

}  // namespace
