/*
 * Checks how Expectations::Merge joins neighbouring tone spans.
 */
#include "platform/hosts/headless/Expectations.h"

#include <gtest/gtest.h>

#include <vector>

namespace headless {
namespace {

TEST(ExpectationsTest, TonesOfOneFrequencyWithoutAGapAreOne) {
  // The first two touch at 10 and become 0 to 30; the last 600 starts after a gap and stays apart.
  const std::vector<ToneSpan> spans = {{600, 0, 10}, {600, 10, 30}, {440, 30, 40}, {600, 50, 60}};
  const std::vector<ToneSpan> merged = Expectations::Merge(spans);
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].Hz, 600);
  EXPECT_EQ(merged[0].End, 30u);
  EXPECT_EQ(merged[1].Hz, 440);
  EXPECT_EQ(merged[2].Start, 50u);
}

}  // namespace
}  // namespace headless
