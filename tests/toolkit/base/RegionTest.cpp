/*
 * Compares region arithmetic with a plain per-pixel model. Every seed applies the same random cuts
 * and one final intersection to a Region and to a mask, then paints the region's parts into a
 * second mask that must equal the first. A separate test settles which rectangles count as empty.
 */
#include "toolkit/base/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace {

using namespace bevel;

// A 64 x 48 field of pixels, so that a region can be checked against the set it should hold.
constexpr int kWidth = 64, kHeight = 48;
using Mask = std::array<int, kWidth * kHeight>;

// Adds instead of setting, so a pixel held by two overlapping parts counts 2 and fails the
// comparison with a mask of 0s and 1s. Both corners are inclusive, and a rectangle with X2 < X1
// adds nothing.
void Mark(Mask& mask, const Rect& r, int by) {
  for (int y = std::max<int>(r.Y1, 0); y <= std::min<int>(r.Y2, kHeight - 1); ++y)
    for (int x = std::max<int>(r.X1, 0); x <= std::min<int>(r.X2, kWidth - 1); ++x)
      mask[y * kWidth + x] += by;
}

TEST(RegionTest, HoldsExactlyWhatSubtractingIntersectingAndCoalescingLeaveOnceEach) {
  for (uint32_t seed = 1; seed <= 500; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const auto uniform = [&](int lo, int hi) {
      return static_cast<int16_t>(std::uniform_int_distribution<int>(lo, hi)(random));
    };
    // Rectangles that reach past the field and some that cover nothing (X2 < X1 or Y2 < Y1).
    const auto any = [&] {
      const int16_t x = uniform(-10, kWidth + 5), y = uniform(-10, kHeight + 5);
      return Rect{x, y, static_cast<int16_t>(x + uniform(-3, 40)),
                  static_cast<int16_t>(y + uniform(-3, 30))};
    };
    const Rect start{0, 0, kWidth - 1, kHeight - 1};
    Region region(start);
    Mask want{};
    Mark(want, start, 1);
    for (int n = uniform(0, 8); n > 0; --n) {
      const Rect cut = any();
      region.Subtract(cut);
      // The mask is left alone here because merging parts must not change the pixels held; later
      // cuts then meet merged and unmerged parts alike.
      if (uniform(0, 1) == 1) region.Coalesce();
      Mask cutMask{};
      Mark(cutMask, cut, 1);
      for (int i = 0; i < kWidth * kHeight; ++i) want[i] = want[i] == 1 && cutMask[i] == 0;
    }
    const Rect keep = any();
    region = region.Intersected(keep);
    const bool coalesced = uniform(0, 1) == 1;
    if (coalesced) region.Coalesce();
    Mask keepMask{};
    Mark(keepMask, keep, 1);
    for (int i = 0; i < kWidth * kHeight; ++i) want[i] = want[i] == 1 && keepMask[i] == 1;

    Mask held{};
    for (const Rect& r : region.Rects()) {
      ASSERT_TRUE(r.X1 <= r.X2 && r.Y1 <= r.Y2) << "a part that covers nothing";
      Mark(held, r, 1);
    }
    EXPECT_EQ(held, want);
    EXPECT_EQ(region.Empty(), region.Rects().empty());
    if (!coalesced) continue;
    // No two parts left that would make one rectangle together.
    const auto rects = region.Rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = 0; j < rects.size(); ++j) {
        const Rect &a = rects[i], &b = rects[j];
        // Rows 0..4 above rows 5..9 match since 4 + 1 == 5. One direction per check is enough, as
        // the loops visit each pair in both orders.
        EXPECT_FALSE(a.X1 == b.X1 && a.X2 == b.X2 && a.Y2 + 1 == b.Y1) << "stacked " << i << j;
        EXPECT_FALSE(a.Y1 == b.Y1 && a.Y2 == b.Y2 && a.X2 + 1 == b.X1) << "side by side " << i << j;
      }
    }
  }
}

TEST(RegionTest, ARectangleThatCoversNothingMakesAnEmptyRegion) {
  EXPECT_TRUE(Region(NoPixels).Empty());
  // X2 is one short of X1, so no column remains despite five rows.
  EXPECT_TRUE(Region(Rect{5, 5, 4, 9}).Empty());
  EXPECT_FALSE(Region(Rect{5, 5, 5, 5}).Empty());
}

}  // namespace
