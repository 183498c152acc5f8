#include "toolkit/controls/HotKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using namespace bevel;

constexpr uint8_t kAltO = 24;

TEST(HotKeyTest, MakeHotKeyHoldsKeyAndExtended) {
  const HotKey h = MakeHotKey(kAltO, true);
  EXPECT_EQ(h.Key, kAltO);
  EXPECT_TRUE(h.Extended);
  EXPECT_FALSE(MakeHotKey(kAltO, false).Extended);
}

struct MatchCase {
  const char* Name;
  bool HasKey;
  uint8_t Key;
  bool Extended;
  bool Matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.Name; }

class HotKeyMatchTest : public ::testing::TestWithParam<MatchCase> {};

// Against Alt+O, scan code 24 with Extended set.
TEST_P(HotKeyMatchTest, ComparesTheKeystrokeOnly) {
  const MatchCase& c = GetParam();
  Event e;
  e.HasKey = c.HasKey;
  e.Key = c.Key;
  e.Extended = c.Extended;
  // Neither the class, the command nor a button held makes a difference.
  for (const int32_t what : {evInput, evCommand, evNothing}) {
    for (const uint8_t button : {mbNone, mbLeft}) {
      e.What = what;
      e.Command = 7;
      e.MouseButton = button;
      EXPECT_EQ(HotKeyMatches(e, MakeHotKey(kAltO, true)), c.Matches) << what << " " << +button;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keystrokes, HotKeyMatchTest,
    ::testing::Values(MatchCase{"SameKey", true, kAltO, true, true},
                      // Ctrl+X is the character 24: the same byte, not extended.
                      MatchCase{"SameByteNotExtended", true, kAltO, false, false},
                      MatchCase{"OtherKey", true, kAltO + 1, true, false},
                      // A poll without a key leaves the last key's fields in the record.
                      MatchCase{"NoKey", false, kAltO, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
