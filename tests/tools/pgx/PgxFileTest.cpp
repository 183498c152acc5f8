/*
 * Checks the writing and reading of font files, using real files in the test's temporary folder.
 * One font is written and checked twice, at chosen bytes of the raw file and as a whole after
 * reading it back. The other tests pin the messages for a wrong size, a missing file, a folder
 * read as a file and a target that cannot be created.
 */
#include "tools/pgx/PgxFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

using bevel::FontData;

std::string ErrorOf(const std::string& file) {
  try {
    PgxFile::Read(file);
  } catch (const PgxError& e) {
    return e.what();
  }
  return {};
}

void WriteBytes(const std::string& file, std::size_t size) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // the caller reads it. Opening truncates, so one file name serves for several sizes.
  std::ofstream(file, std::ios::binary) << std::string(size, '\x01');
}

TEST(PgxFileTest, ReadsBackWhatItWroteAsTheRecordItIs) {
  FontData font{};
  font['A'].Cell[FontData::kCellSize * 12 + 12] = 1;  // the last cell byte of 'A'
  font['A'].Width = 7;
  font['}'].Width = 255;
  const std::string file = ::testing::TempDir() + "round-trip.pgx";
  PgxFile::Write(file, font);

  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(bytes.size(), 15980u);
  // Record 'A' - 32 = 33 starts at 33 * 170; its advance is the record's last byte.
  EXPECT_EQ(bytes[33 * 170 + 168], 1);
  EXPECT_EQ(bytes[33 * 170 + 169], 7);
  // Where char is signed, the byte 255 would compare as -1 without the cast.
  EXPECT_EQ(static_cast<uint8_t>(bytes[15979]), 255);

  const FontData back = PgxFile::Read(file);
  EXPECT_EQ(std::memcmp(&back, &font, sizeof font), 0);
}

TEST(PgxFileTest, AFileOfAnyOtherSizeIsNotAFontFile) {
  for (const std::size_t size : {std::size_t{0}, FontData::kSize - 1, FontData::kSize + 1}) {
    const std::string file = ::testing::TempDir() + "sized.pgx";
    WriteBytes(file, size);
    EXPECT_EQ(ErrorOf(file),
              file + ": holds " + std::to_string(size) + " bytes; a font file holds 15980");
  }
}

TEST(PgxFileTest, SaysWhyAFileCannotBeReadOrWritten) {
  const std::string dir = ::testing::TempDir();
  EXPECT_EQ(ErrorOf(dir + "missing.pgx"),
            dir + "missing.pgx: cannot open: No such file or directory");
  EXPECT_EQ(ErrorOf(dir), dir + ": cannot read: Is a directory");
  try {
    PgxFile::Write(dir + "no-such-folder/out.pgx", FontData{});
    FAIL() << "wrote into a missing folder";
  } catch (const PgxError& e) {
    EXPECT_EQ(std::string(e.what()),
              dir + "no-such-folder/out.pgx: cannot create: No such file or directory");
  }
}

}  // namespace
}  // namespace pgx
