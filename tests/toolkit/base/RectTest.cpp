/*
 * Pins down the toolkit's rectangle arithmetic on plain values, then its two hit tests on a
 * running headless machine. The strips a moved rectangle uncovers come from one table, each row
 * run as its own named test, while the hit tests need graphics and a clip set up first. Expected
 * values are exact, so rounding, wrapping and inclusive edges count as part of the contract.
 */
#include "toolkit/base/Rect.h"

#include <ostream>

#include "tests/support/ToolkitTest.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"

namespace bevel {

// Stays in the namespace of Rect so that argument-dependent lookup finds it when GoogleTest prints
// a failed comparison.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.X1 << ", " << r.Y1 << ", " << r.X2 << ", " << r.Y2 << ")";
}

}  // namespace bevel

namespace {

using namespace bevel;

TEST(RectTest, AssignAndOffsetWithoutClampingOrNormalising) {
  Rect r;
  AssignRect(50, 30, 10, 10, r);
  EXPECT_EQ(r, (Rect{50, 30, 10, 10}));
  AssignRect(10, 10, 50, 30, r);
  OffsetRect(-20, 5, r);
  EXPECT_EQ(r, (Rect{-10, 15, 30, 35}));
}

// 32760 + 10 is 32770, which wraps to -32766; -32760 - 10 wraps the other way, to 32766.
TEST(RectTest, OffsetWrapsInSixteenBits) {
  Rect r{32760, -32760, 32767, -32768};
  OffsetRect(10, -10, r);
  EXPECT_EQ(r, (Rect{-32766, 32766, -32759, 32758}));
}

TEST(RectTest, ContainsPointIncludesAllFourEdges) {
  const Rect r{10, 20, 30, 40};
  struct Case {
    int16_t X, Y;
    bool Inside;
  };
  // The four corners and an inner point, then points just past the left, bottom, right and top
  // edges, and a negative X.
  const Case cases[] = {{10, 20, true},  {30, 40, true},  {10, 40, true},  {30, 20, true},
                        {20, 30, true},  {9, 20, false},  {30, 41, false}, {31, 30, false},
                        {20, 19, false}, {-10, 30, false}};
  for (const Case c : cases) EXPECT_EQ(ContainsPoint(c.X, c.Y, r), c.Inside) << c.X << ", " << c.Y;
  EXPECT_FALSE(ContainsPoint(20, 30, Rect{30, 20, 10, 40}));  // inverted covers nothing
}

// Half the signed span is truncated and added to the first edge: 20 to 17 gives 20 + (-3 / 2) =
// 19, where halving the sum would give 18.
TEST(RectTest, CentresTruncateTowardZero) {
  EXPECT_EQ(CenterX(Rect{10, 0, 21, 0}), 15);
  EXPECT_EQ(CenterX(Rect{20, 0, 17, 0}), 19);
  EXPECT_EQ(CenterY(Rect{0, 10, 0, 21}), 15);
  EXPECT_EQ(CenterY(Rect{0, 20, 0, 17}), 19);
  EXPECT_EQ(CenterX(Rect{-7, 0, -2, 0}), -5);
}

TEST(RectTest, SpanLength) {
  EXPECT_EQ(SpanLength(Pair{7, 3}), -4);
  EXPECT_EQ(SpanLength(Pair{3, 3}), 0);
  EXPECT_EQ(SpanLength(Pair{3, 10}), 7);
}

// Move doubles as the test's name suffix, so it must be unique and hold only letters and digits.
struct DifferenceCase {
  const char* Move;
  Rect Old, New, U1, U2;
};

void PrintTo(const DifferenceCase& c, std::ostream* os) { *os << c.Move; }

class RectDifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(RectDifferenceTest, GivesTheUncoveredStrips) {
  const DifferenceCase& c = GetParam();
  Rect u1{1, 1, 1, 1}, u2{1, 1, 1, 1};
  RectDifference(c.Old, c.New, u1, u2);
  EXPECT_EQ(u1, c.U1);
  EXPECT_EQ(u2, c.U2);

  // The outputs may be the inputs themselves.
  Rect old = c.Old, moved = c.New;
  // Both strips must be worked out before either is stored, or the first would overwrite an input
  // the second needs.
  RectDifference(old, moved, old, moved);
  EXPECT_EQ(old, c.U1);
  EXPECT_EQ(moved, c.U2);
}

constexpr Rect A{100, 100, 300, 250};

// Strips share their edge coordinate with the new rectangle. For RightAndDown, X 100 to 150 is the
// left strip and Y 100 to 130 the top one, which takes the corner. A purely sideways move still
// yields a strip of zero height, not EmptyRect.
INSTANTIATE_TEST_SUITE_P(
    Moves, RectDifferenceTest,
    ::testing::Values(
        DifferenceCase{
            "RightAndDown", A, {150, 130, 350, 280}, {100, 130, 150, 250}, {100, 100, 300, 130}},
        DifferenceCase{
            "LeftAndUp", A, {50, 60, 250, 210}, {100, 210, 250, 250}, {250, 100, 300, 250}},
        DifferenceCase{
            "RightAndUp", A, {150, 60, 350, 210}, {100, 100, 150, 210}, {100, 210, 300, 250}},
        DifferenceCase{
            "LeftAndDown", A, {50, 130, 250, 280}, {100, 100, 300, 130}, {250, 130, 300, 250}},
        DifferenceCase{
            "Right", A, {140, 100, 340, 250}, {100, 100, 140, 250}, {100, 100, 300, 100}},
        DifferenceCase{"Left", A, {60, 100, 260, 250}, {100, 250, 260, 250}, {260, 100, 300, 250}},
        DifferenceCase{"Down", A, {100, 120, 300, 270}, {100, 100, 300, 120}, EmptyRect},
        DifferenceCase{"Up", A, {100, 80, 300, 230}, {100, 230, 300, 250}, EmptyRect},
        // The vertical cases win over "no corner inside", so the strip spans the gap.
        DifferenceCase{"FarDown", A, {100, 400, 300, 550}, {100, 100, 300, 400}, EmptyRect},
        DifferenceCase{"FarUp", A, {100, -300, 300, -150}, {100, -150, 300, 250}, EmptyRect},
        DifferenceCase{"FarDiagonal", A, {400, 300, 600, 450}, A, EmptyRect},
        DifferenceCase{"NotMoved", A, A, EmptyRect, EmptyRect}),
    [](const auto& info) { return std::string(info.param.Move); });

// The click test: the pointer is read relative to the clip's origin, the press as recorded.
class RectMouseTest : public ToolkitTest {};

TEST_F(RectMouseTest, ContainsMouseAndContainsPress) {
  OpenGraphics();
  ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
  SetClip(100, 50, 400, 300, true);
  const Rect r{10, 20, 30, 40};
  struct Case {
    int ScreenX, ScreenY;
    bool Inside;
  };
  // The driver's X is read with bit 0 cleared, so 131 counts as 130 and 109 as 108.
  const Case cases[] = {{110, 70, true}, {131, 90, true}, {109, 70, false}, {120, 91, false}};
  // With the clip at (100, 50), screen (131, 90) becomes (30, 40), the far corner, while 109
  // becomes 8, left of the rectangle.
  for (const Case c : cases) {
    machine.PointerMoved(c.ScreenX, c.ScreenY);
    EXPECT_EQ(ContainsMouse(r), c.Inside) << c.ScreenX << ", " << c.ScreenY;
  }
  // The pointer still rests outside the rectangle here, so a hit can come only from the recorded
  // press, compared without the clip offset.
  PressX = 10;
  PressY = 40;
  EXPECT_TRUE(ContainsPress(r));
  PressX = 31;
  EXPECT_FALSE(ContainsPress(r));
}

}  // namespace
