/*
 * Pins the edge behaviour of a string with a fixed capacity, 255 by default, whose positions start
 * at 1. Results too long for it are cut at the end, and positions or counts out of range are
 * clamped or do nothing. Each table row starts from a fresh string, so rows are independent.
 */
#include "toolkit/base/ShortString.h"

#include <gtest/gtest.h>

#include <string>

namespace bevel {
namespace {

using String = ShortString<>;

std::string Filled(int n, char c = 'x') { return std::string(static_cast<std::size_t>(n), c); }

TEST(ShortStringTest, ConstructionCutsToCapacity) {
  EXPECT_EQ(String(Filled(300)).Length(), 255);
  EXPECT_EQ(ShortString<80>(Filled(81)).Length(), 80);
  // All 200 characters fit the 255 of the source, so the cut to 80 happens in the conversion
  // between capacities.
  EXPECT_EQ(ShortString<80>(String(Filled(200, 'y'))), Filled(80, 'y'));
  EXPECT_TRUE(String().Empty());
  EXPECT_TRUE(String("ab") == String("ab"));
  EXPECT_FALSE(String("ab") == String("abc"));
  EXPECT_TRUE(ShortString<80>("ab") == String("ab"));
  EXPECT_TRUE(std::string("ab") == String("ab"));
}

struct InsertCase {
  const char* text;
  const char* source;
  int index;
  const char* expected;
};

TEST(ShortStringTest, InsertFollowsTheClassicRules) {
  // Positions below 1 count as 1, and those past the end append: 9 gives the same as 4 for three
  // characters.
  const InsertCase cases[] = {
      {"abc", "X", 1, "Xabc"}, {"abc", "X", 2, "aXbc"}, {"abc", "X", 4, "abcX"},
      {"abc", "X", 9, "abcX"}, {"abc", "X", 0, "Xabc"}, {"abc", "X", -5, "Xabc"},
      {"abc", "", 2, "abc"},   {"", "XY", 1, "XY"},     {"ac", "bb", 2, "abbc"},
  };
  for (const auto& c : cases) {
    String s(c.text);
    s.Insert(c.source, c.index);
    EXPECT_EQ(s, c.expected) << c.text << " + " << c.source << " at " << c.index;
  }
}

TEST(ShortStringTest, InsertIntoAFullStringDropsWhatIsPushedPastTheEnd) {
  String s(Filled(254, 'a') + "z");
  s.Insert('b', 1);
  EXPECT_EQ(s.Length(), 255);
  EXPECT_EQ(s.At(1), 'b');
  EXPECT_EQ(s.At(255), 'a');  // the z fell off

  String appended(Filled(255));
  appended.Append('q');
  EXPECT_EQ(appended, Filled(255));

  // A source longer than the room left keeps only its first characters, the tail goes.
  ShortString<5> small("abcde");
  // Positions 1 to 3 stay, leaving two places for X and Y; Z and the displaced d and e are lost.
  small.Insert("XYZ", 4);
  EXPECT_EQ(small, "abcXY");
}

TEST(ShortStringTest, InsertOfItselfDoublesIt) {
  String s("ab");
  s.Insert(s.View(), 2);
  EXPECT_EQ(s, "aabb");
}

struct RangeCase {
  int index;
  int count;
  const char* afterDelete;
  const char* copied;
};

TEST(ShortStringTest, DeleteAndCopyStopAtTheEnd) {
  // A start below 1 moves to 1 without shortening the count, so {0, 2} takes ab, not just a.
  const RangeCase cases[] = {
      {1, 2, "cde", "ab"},   {2, 1, "acde", "b"},   {4, 9, "abc", "de"}, {5, 1, "abcd", "e"},
      {6, 1, "abcde", ""},   {9, 3, "abcde", ""},   {2, 0, "abcde", ""}, {2, -1, "abcde", ""},
      {0, 2, "abcde", "ab"}, {-3, 1, "abcde", "a"},
  };
  for (const auto& c : cases) {
    String s("abcde");
    EXPECT_EQ(s.Copy(c.index, c.count), c.copied) << c.index << ", " << c.count;
    s.Delete(c.index, c.count);
    EXPECT_EQ(s, c.afterDelete) << c.index << ", " << c.count;
  }
}

TEST(ShortStringTest, PosTruncateAndAt) {
  String s("hello");
  // The first of two matches, at 3 and 4, is reported; 0 can mean absent because positions start
  // at 1.
  EXPECT_EQ(s.Pos('l'), 3);
  EXPECT_EQ(s.Pos('z'), 0);
  EXPECT_TRUE(s.Contains('o'));
  EXPECT_EQ(s.At(5), 'o');
  s.Truncate(9);
  EXPECT_EQ(s, "hello");
  s.Truncate(2);
  EXPECT_EQ(s, "he");
  s.Truncate(-1);
  EXPECT_TRUE(s.Empty());
}

}  // namespace
}  // namespace bevel
