#include "platform/pc/Cp437.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(Cp437Test, MapsTheUpperHalfByUnicodeValue) {
  EXPECT_EQ(ToCp437(U'Ç'), 128);
  EXPECT_EQ(ToCp437(U'é'), 130);
  EXPECT_EQ(ToCp437(U'£'), 156);
  EXPECT_EQ(ToCp437(U'═'), 205);
  EXPECT_EQ(ToCp437(U'α'), 224);
  EXPECT_EQ(ToCp437(U'■'), 254);
  EXPECT_EQ(ToCp437(U' '), 32);
  EXPECT_EQ(ToCp437(U'€'), std::nullopt);
  EXPECT_EQ(ToCp437(U'☺'), std::nullopt);  // glyph of byte 1, which would read as Ctrl+A
  EXPECT_EQ(ToCp437(0x7F), std::nullopt);
}

// Every byte that a character gives comes back as that character, and other bytes are left out.
TEST(Cp437Test, TextGoesToUtf8AndBack) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  const std::string utf8 = Cp437ToUtf8(bytes);
  std::string printable;
  for (int b = 32; b < 256; ++b)
    if (b != 127) printable += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp437(utf8), printable);
  EXPECT_EQ(Cp437ToUtf8("caf\x82 \xCD"), "caf\xC3\xA9 \xE2\x95\x90");
  EXPECT_EQ(Utf8ToCp437("x\xE2\x82\xAC\xF0\x9F\x98\x80y\xC3"), "xy");  // euro, emoji, cut short
}

}  // namespace
}  // namespace pc
