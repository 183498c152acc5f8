/*
 * Writes a small 16-colour image through PngWriter and checks the file by decoding it, by
 * comparing two writes byte for byte, and by the error text of writes that must fail. The fixture
 * builds the same pixels and palette afresh for each test, and success shows as an empty optional.
 */
#include "platform/hosts/common/PngWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ReadPng.h"

namespace hosts {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PngWriterTest : public ::testing::Test {
 protected:
  PngWriterTest() {
    // An odd width, so the last 4-bit pair of every row is half filled.
    for (int i = 0; i < kWidth * kHeight; ++i) pixels.push_back(static_cast<uint8_t>((i * 7) % 16));
    for (int i = 0; i < 16; ++i) {
      // Red tops out at 15 * 16 = 240, so nothing wraps; entry 1 is (16, 254, 3), so swapped
      // channels would show.
      palette[i] = {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i),
                    static_cast<uint8_t>(i * 3)};
    }
  }

  static constexpr int kWidth = 7, kHeight = 5;
  std::vector<uint8_t> pixels;
  PngWriter::Palette palette{};
  const std::string dir = ::testing::TempDir();
};

TEST_F(PngWriterTest, ReadsBackAsTheSameIndicesAndPalette) {
  const std::string file = dir + "indexed.png";
  ASSERT_EQ(PngWriter::Write(file, pixels, kWidth, kHeight, palette), std::nullopt);

  const std::optional<ReadBack> r = ReadPng(file);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Width, kWidth);
  EXPECT_EQ(r->Height, kHeight);
  EXPECT_EQ(r->ColourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(r->BitDepth, 4);
  EXPECT_EQ(r->Palette, std::vector(palette.begin(), palette.end()));
  EXPECT_EQ(r->Pixels, pixels);
  // Nothing that could differ between runs, such as a time or a text chunk.
  EXPECT_EQ(r->Chunks, (std::vector<std::string>{"IHDR", "sRGB", "PLTE", "IDAT", "IEND"}));
}

TEST_F(PngWriterTest, TheSameScreenGivesTheSameBytes) {
  ASSERT_EQ(PngWriter::Write(dir + "first.png", pixels, kWidth, kHeight, palette), std::nullopt);
  ASSERT_EQ(PngWriter::Write(dir + "second.png", pixels, kWidth, kHeight, palette), std::nullopt);
  const std::string first = Slurp(dir + "first.png");
  // Two unreadable files would both slurp as empty and compare equal, so this rules that out
  // first.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, Slurp(dir + "second.png"));
}

TEST_F(PngWriterTest, ProblemsAreReportedNotThrown) {
  EXPECT_EQ(PngWriter::Write(dir + "no-such-folder/x.png", pixels, kWidth, kHeight, palette),
            "cannot write " + dir + "no-such-folder/x.png: No such file or directory");
  // The claimed width of 8 needs 8 * 5 = 40 pixels, but the fixture holds 35.
  EXPECT_EQ(PngWriter::Write(dir + "short.png", pixels, kWidth + 1, kHeight, palette),
            "cannot write " + dir + "short.png: the image does not match its size");
}

}  // namespace
}  // namespace hosts
