#include "toolkit/text/Fonts.h"

#include <cstring>

#include "tests/support/ToolkitTest.h"
#include "tests/toolkit/text/TestFont.h"

namespace {

using namespace bevel;

class FontsTest : public ToolkitTest {
 protected:
  std::unique_ptr<FontData> font = MakeTestFont();

  std::string FontFile(const std::string& name) { return WriteFontFile(name, *font); }
  std::string Missing() { return ::testing::TempDir() + "no-such-font.pgx"; }
};

TEST_F(FontsTest, StartsWithoutFonts) {
  EXPECT_EQ(FontCount, 0);
  EXPECT_EQ(CurrentFont, 0);
  EXPECT_TRUE(UseSystemFont);
  EXPECT_EQ(FontInSlot(1), nullptr);
}

TEST_F(FontsTest, LoadFillsTheNextSlotAndSwitchesToLoadedFonts) {
  LoadFont(FontFile("a.pgx"));
  ASSERT_NE(FontInSlot(1), nullptr);
  EXPECT_EQ(std::memcmp(FontInSlot(1), font.get(), FontData::kSize), 0);
  EXPECT_EQ(FontCount, 1);
  EXPECT_EQ(CurrentFont, 1);
  EXPECT_FALSE(UseSystemFont);

  (*font)['A'].Width = 12;
  LoadFont(FontFile("b.pgx"));
  ASSERT_NE(FontInSlot(2), nullptr);
  EXPECT_EQ((*FontInSlot(2))['A'].Width, 12);
  EXPECT_EQ((*FontInSlot(1))['A'].Width, TestWidth('A'));
  EXPECT_EQ(FontCount, 2);
  EXPECT_EQ(CurrentFont, 1);
}

TEST_F(FontsTest, MissingFileSwitchesToTheSystemFontAndChangesNothingElse) {
  LoadFont(Missing());
  EXPECT_EQ(FontCount, 0);
  EXPECT_EQ(CurrentFont, 0);
  EXPECT_TRUE(UseSystemFont);

  LoadFont(FontFile("a.pgx"));
  LoadFont(Missing());
  EXPECT_EQ(FontCount, 1);
  EXPECT_EQ(CurrentFont, 1);
  EXPECT_TRUE(UseSystemFont);
  EXPECT_NE(FontInSlot(1), nullptr);
  EXPECT_EQ(FontInSlot(2), nullptr);
}

TEST_F(FontsTest, LoadKeepsTheChosenFont) {
  CurrentFont = 2;
  LoadFont(FontFile("a.pgx"));
  EXPECT_EQ(CurrentFont, 2);
}

TEST_F(FontsTest, ReadsOnlyTheFirstRecordOfALongerFile) {
  LoadFont(WriteFontFile("long.pgx", *font, FontData::kSize, "trailing bytes"));
  ASSERT_NE(FontInSlot(1), nullptr);
  EXPECT_EQ(std::memcmp(FontInSlot(1), font.get(), FontData::kSize), 0);
}

TEST_F(FontsTest, ASixthLoadIsIgnored) {
  const std::string path = FontFile("a.pgx");
  for (int i = 0; i < kFontSlotCount; ++i) LoadFont(path);
  ASSERT_EQ(FontCount, 5);
  for (int16_t slot = 1; slot <= 5; ++slot) EXPECT_NE(FontInSlot(slot), nullptr) << slot;
  const FontData* fifth = FontInSlot(5);

  LoadFont(Missing());  // would switch to the system font if it were not ignored
  LoadFont(path);
  EXPECT_EQ(FontCount, 5);
  EXPECT_FALSE(UseSystemFont);
  EXPECT_EQ(FontInSlot(5), fifth);
  EXPECT_EQ(FontInSlot(6), nullptr);
  EXPECT_EQ(FontInSlot(0), nullptr);
}

TEST_F(FontsTest, StartUpUnloadsEveryFont) {
  LoadFont(FontFile("a.pgx"));
  StartUp();
  EXPECT_EQ(FontCount, 0);
  EXPECT_EQ(CurrentFont, 0);
  EXPECT_TRUE(UseSystemFont);
  EXPECT_EQ(FontInSlot(1), nullptr);
}

using FontsDeathTest = FontsTest;

TEST_F(FontsDeathTest, AShortFileEndsTheProgramWithRunTimeError100) {
  const std::string path = WriteFontFile("short.pgx", *font, FontData::kSize - 1);
  EXPECT_EXIT(LoadFont(path), ::testing::ExitedWithCode(100), "100.*short\\.pgx");
}

TEST_F(FontsDeathTest, AnEmptyFileEndsTheProgramWithRunTimeError100) {
  const std::string path = WriteFontFile("empty.pgx", *font, 0);
  EXPECT_EXIT(LoadFont(path), ::testing::ExitedWithCode(100), "empty\\.pgx");
}

}  // namespace
