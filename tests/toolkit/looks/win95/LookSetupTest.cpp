/*
 * Checks the look's setup: the palette entries it reprograms and the font files it loads. The
 * palette test reads colours back from the emulated VGA. The font tests work on real files in the
 * current directory, so a fixture moves the process into a scratch folder and writes marked fonts
 * there, and the marks then show which file landed in which slot.
 */
#include "toolkit/looks/win95/LookSetup.h"

#include <unistd.h>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pc/Vga.h"
#include "tests/toolkit/looks/win95/LookTest.h"

namespace {

using namespace bevel;
namespace fs = std::filesystem;

TEST_F(LookTest, LookPaletteReprogramsItsFiveEntries) {
  struct Entry {
    int Index;
    std::array<uint8_t, 3> Rgb;
  };
  const Entry entries[] = {{3, {0, 32, 32}},
                           {8, {27, 27, 21}},
                           {1, {36, 36, 63}},
                           {9, {54, 54, 63}},
                           {14, {45, 45, 42}}};
  // Read before the change, as a sample of an entry that must come through unaltered.
  const auto lightGrey = machine.vga().Dac(pc::Vga::Route(kLightGrey));
  SetLookPalette();
  for (const Entry& e : entries)
    EXPECT_EQ(machine.vga().Dac(pc::Vga::Route(e.Index)), e.Rgb) << "index " << e.Index;
  EXPECT_EQ(machine.vga().Dac(pc::Vga::Route(kLightGrey)), lightGrey);
}

// Runs each case in a scratch folder of its own as the current directory, holding font files
// told apart by the advance width of their space; the previous directory comes back afterwards.
class LookFontsTest : public LookTest {
 protected:
  static constexpr uint8_t kWin95Mark = 3, kMacMark = 4;

  LookFontsTest() : home_(fs::current_path()) {
    const auto info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id keep test programs running at the same time out of each
    // other's folder.
    scratch_ = fs::temp_directory_path() /
               ("bevel-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
    fs::current_path(scratch_);
  }
  ~LookFontsTest() override {
    // Leaves the folder before deleting it, so the process is not left in a directory that no
    // longer exists.
    fs::current_path(home_);
    fs::remove_all(scratch_);
  }

  // Writes a whole font file whose space advances by `mark`.
  static void WriteFont(const std::string& name, uint8_t mark) {
    const auto font = BlockFont([mark](uint8_t) { return mark; });
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(font.get()), FontData::kSize);
  }

  static int MarkOf(int16_t slot) {
    const FontData* font = FontInSlot(slot);
    // 0 stands for an empty slot, which works because both marks are nonzero.
    return font ? (*font)[' '].Width : 0;
  }

 private:
  fs::path home_, scratch_;
};

TEST_F(LookFontsTest, LoadsWin95ThenMacIntoTheNextSlotsWhicheverArePresent) {
  struct Case {
    bool Win95, Mac;
    int Slot1, Slot2;
    int16_t Count, Current;
    bool SystemFont;
  };
  // Slots fill without gaps, so Mac.pgx alone lands in slot 1, and with both files the current
  // font stays 1. The system font is switched off only in the rows where Mac.pgx is present.
  const Case cases[] = {
      {true, true, kWin95Mark, kMacMark, 2, 1, false},
      {true, false, kWin95Mark, 0, 1, 1, true},
      {false, true, kMacMark, 0, 1, 1, false},
      {false, false, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("win95.pgx ") + (c.Win95 ? "present" : "missing") + ", Mac.pgx " +
                 (c.Mac ? "present" : "missing"));
    // The rows share one folder, so files from the row before must go first; removing a file that
    // is not there is no error.
    fs::remove("win95.pgx");
    fs::remove("Mac.pgx");
    if (c.Win95) WriteFont("win95.pgx", kWin95Mark);
    if (c.Mac) WriteFont("Mac.pgx", kMacMark);
    InitFonts();
    LoadLookFonts();
    EXPECT_EQ(MarkOf(1), c.Slot1);
    EXPECT_EQ(MarkOf(2), c.Slot2);
    EXPECT_EQ(FontCount, c.Count);
    EXPECT_EQ(CurrentFont, c.Current);
    EXPECT_EQ(UseSystemFont, c.SystemFont);
  }
}

}  // namespace
