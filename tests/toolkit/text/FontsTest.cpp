/*
 * Loads bitmap fonts from files into numbered slots and checks what the loader leaves behind. The
 * cases write a font record to disk, pass its path to LoadFont, then read the state that loading
 * shares with the rest of the toolkit: FontCount, CurrentFont, UseSystemFont and FontInSlot. They
 * count on starting with no font loaded, which the first case checks. The search cases also change
 * the process's current folder and put it back. The cases of a short or empty file run the load in
 * a child process, because it ends the program.
 */
#include "toolkit/text/Fonts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/ToolkitTest.h"
#include "tests/toolkit/text/TestFont.h"

namespace {

using namespace bevel;

class FontsTest : public ToolkitTest {
 protected:
  // GoogleTest builds a new fixture object per test, so a test may alter a glyph here without
  // affecting the others.
  std::unique_ptr<FontData> font = MakeTestFont();

  // Writes the font as it stands at the moment of the call, so a change to a glyph must come
  // before it to reach the file.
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
  // The width was changed after the first load, so the slots must differ: 'A' is code 65, 65 % 5
  // is 0, and TestWidth gives 3 in slot 1 against 12 in slot 2.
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

  // This load clears the flag set by the first missing file, so the true value found at the end
  // must come from the second one.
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
  // Loading the same file again takes a further slot each time; equal fonts are not merged.
  for (int i = 0; i < kFontSlotCount; ++i) LoadFont(path);
  ASSERT_EQ(FontCount, 5);
  for (int16_t slot = 1; slot <= 5; ++slot) EXPECT_NE(FontInSlot(slot), nullptr) << slot;
  // The address is kept to show that the ignored loads leave the last slot's font in place.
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
  // Without a loaded font the checks below would hold even if StartUp did nothing.
  LoadFont(FontFile("a.pgx"));
  StartUp();
  EXPECT_EQ(FontCount, 0);
  EXPECT_EQ(CurrentFont, 0);
  EXPECT_TRUE(UseSystemFont);
  EXPECT_EQ(FontInSlot(1), nullptr);
}

// Opening a pipe would wait for a writer for good, and a folder has no bytes to read.
TEST_F(FontsTest, OnlyRegularFilesAreOpenedAndOthersAreNamed) {
  const std::string folder = ::testing::TempDir() + "folder-" + std::to_string(getpid()) + ".pgx";
  const std::string pipe = ::testing::TempDir() + "pipe-" + std::to_string(getpid()) + ".pgx";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const auto& [path, kind] :
       {std::pair{folder, "a folder"}, std::pair{pipe, "a named pipe"}}) {
    ::testing::internal::CaptureStderr();
    LoadFont(path);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(path + " is " + kind), std::string::npos) << said;
    EXPECT_EQ(FontCount, 0) << path;
    EXPECT_TRUE(UseSystemFont) << path;
  }
  std::filesystem::remove(folder);
  std::filesystem::remove(pipe);
}

// A bare name is looked for in the current folder, then beside the program.
class FontSearchTest : public FontsTest {
 protected:
  // The member initialisers run before this body, so the starting folder is already saved when the
  // current folder changes.
  FontSearchTest() {
    std::filesystem::create_directories(here);
    std::filesystem::current_path(here);
  }
  // The process leaves the folder before deleting it, so that later tests have a valid current
  // folder. Removing the file beside the program is harmless when a test did not write it.
  ~FontSearchTest() override {
    std::filesystem::current_path(before);
    std::filesystem::remove_all(here);
    std::filesystem::remove(besideProgram);
  }
  void Write(const std::string& path, uint8_t widthOfA) {
    (*font)['A'].Width = widthOfA;
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before a
    // load follows.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(font.get()), FontData::kSize);
  }

  // Members are initialised in the order they are declared, so the name must stand before the path
  // that is built from it.
  const std::string name = "search-" + std::to_string(getpid()) + ".pgx";
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path here =
      std::filesystem::path(::testing::TempDir()) / ("cwd-" + std::to_string(getpid()));
  const std::filesystem::path besideProgram =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
};

TEST_F(FontSearchTest, TheCurrentFolderComesBeforeTheProgramsFolder) {
  // The width of 'A' tells which file was read: 7 beside the program, 9 in the current folder.
  // Both files exist at the second load, and 9 must win.
  Write(besideProgram, 7);
  LoadFont(name);
  ASSERT_NE(FontInSlot(1), nullptr);
  EXPECT_EQ((*FontInSlot(1))['A'].Width, 7);

  Write(name, 9);
  LoadFont(name);
  ASSERT_NE(FontInSlot(2), nullptr);
  EXPECT_EQ((*FontInSlot(2))['A'].Width, 9);
}

TEST_F(FontSearchTest, AFontFoundNowhereIsSaidOnOneLine) {
  ::testing::internal::CaptureStderr();
  LoadFont(name);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(UseSystemFont);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(name), std::string::npos) << said;
  EXPECT_NE(said.find(besideProgram.parent_path().string()), std::string::npos) << said;
}

using FontsDeathTest = FontsTest;

TEST_F(FontsDeathTest, AShortFileEndsTheProgramWithRunTimeError100) {
  const std::string path = WriteFontFile("short.pgx", *font, FontData::kSize - 1);
  EXPECT_EXIT(LoadFont(path), ::testing::ExitedWithCode(100), "100.*short\\.pgx");
}

TEST_F(FontsDeathTest, AnEmptyFileEndsTheProgramWithRunTimeError100) {
  // A size of 0 still creates the file. Unlike a missing file, which only switches to the system
  // font, an empty one ends the program.
  const std::string path = WriteFontFile("empty.pgx", *font, 0);
  EXPECT_EXIT(LoadFont(path), ::testing::ExitedWithCode(100), "empty\\.pgx");
}

}  // namespace
