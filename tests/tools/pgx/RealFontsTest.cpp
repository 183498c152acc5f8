// The regular and bold faces of 8, 10 and 12 points of Debian's xfonts-75dpi and xfonts-100dpi,
// where they are installed: with --widen and --crop every one converts. How many convert as they
// are is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/pgx/FontReader.h"
#include "tools/pgx/PgxConverter.h"
#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

const std::string kFolder = "/usr/share/fonts/X11/";

// Whether the face converts at the baseline that cuts the fewest glyphs, or why not.
std::string ErrorOf(const FontReader::Glyphs& glyphs, bool fitting, const std::string& face) {
  try {
    PgxConverter::Convert(glyphs, {PgxConverter::Baselines(glyphs).Fewest, fitting, fitting}, face);
  } catch (const PgxError& e) {
    return e.what();
  }
  return {};
}

TEST(RealFontsTest, WidenAndCropConvertEveryFace) {
  if (!std::filesystem::exists(kFolder + "75dpi/helvR08.pcf.gz") ||
      !std::filesystem::exists(kFolder + "100dpi/helvR08.pcf.gz"))
    GTEST_SKIP() << "xfonts-75dpi and xfonts-100dpi are not installed";
  int faces = 0, asTheyAre = 0, fitted = 0;
  for (const char* dpi : {"75dpi", "100dpi"})
    for (const char* family : {"char", "cour", "helv", "lub", "ncen", "tim"})
      for (const char* weight : {"R", "B"})
        for (const char* points : {"08", "10", "12"}) {
          const std::string face = kFolder + dpi + "/" + family + weight + points + ".pcf.gz";
          const FontReader::Glyphs glyphs = FontReader::ReadFile(face);
          ++faces;
          asTheyAre += ErrorOf(glyphs, false, face).empty();
          const std::string error = ErrorOf(glyphs, true, face);
          fitted += error.empty();
          EXPECT_EQ(error, "") << face;
        }
  ASSERT_EQ(faces, 72);
  EXPECT_EQ(fitted, 72);
  std::cout << asTheyAre << " of " << faces << " faces convert as they are, " << fitted
            << " with --widen and --crop\n";
}

}  // namespace
}  // namespace pgx
