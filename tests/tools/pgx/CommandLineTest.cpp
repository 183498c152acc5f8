#include "tools/pgx/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pgx {
namespace {

Command Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, ReadsEachCommandWithOptionsInAnyPlace) {
  const auto convert =
      std::get<ConvertCommand>(Parse({"convert", "--baseline", "9", "a.bdf", "a.pgx"}));
  EXPECT_EQ(convert.Bdf, "a.bdf");
  EXPECT_EQ(convert.Pgx, "a.pgx");
  EXPECT_EQ(convert.Baseline, 9);

  EXPECT_EQ(std::get<MetricsCommand>(Parse({"metrics", "a.pgx"})).Pgx, "a.pgx");

  const auto specimen = std::get<SpecimenCommand>(
      Parse({"specimen", "a.pgx", "--text", "Hello, world", "a.png", "--scale", "16"}));
  EXPECT_EQ(specimen.Pgx, "a.pgx");
  EXPECT_EQ(specimen.Png, "a.png");
  EXPECT_EQ(specimen.Text, "Hello, world");
  EXPECT_EQ(specimen.Scale, 16);
  EXPECT_EQ(std::get<SpecimenCommand>(Parse({"specimen", "a", "b", "--text", ""})).Scale, 1);
}

struct Wrong {
  std::vector<std::string> Args;
  const char* Error;

  friend void PrintTo(const Wrong& w, std::ostream* os) { *os << w.Error; }
};

class CommandLineWrongTest : public ::testing::TestWithParam<Wrong> {};

TEST_P(CommandLineWrongTest, SaysWhatIsWrong) {
  try {
    CommandLine::Parse(GetParam().Args);
    FAIL() << "parsed";
  } catch (const UsageError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().Error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineWrongTest,
    ::testing::Values(
        Wrong{{}, "no command"}, Wrong{{"render", "a"}, "unknown command \"render\""},
        Wrong{{"convert", "a.bdf", "--baseline", "10"}, "convert takes 2 files, not 1"},
        Wrong{{"convert", "a.bdf", "a.pgx"}, "--baseline is missing"},
        Wrong{{"convert", "a.bdf", "a.pgx", "--baseline"}, "--baseline needs a value"},
        Wrong{{"convert", "a", "b", "--baseline", "13"},
              "--baseline must be a whole number from 0 to 12, not \"13\""},
        Wrong{{"convert", "a", "b", "--baseline", "1o"},
              "--baseline must be a whole number from 0 to 12, not \"1o\""},
        Wrong{{"convert", "a", "b", "--baseline", "1", "--baseline", "2"},
              "--baseline is given twice"},
        Wrong{{"metrics", "a", "--scale", "2"}, "metrics has no option --scale"},
        Wrong{{"metrics"}, "metrics takes 1 file, not 0"},
        Wrong{{"specimen", "a", "b"}, "--text is missing"},
        Wrong{{"specimen", "a", "b", "--text", "x", "--scale", "0"},
              "--scale must be a whole number from 1 to 16, not \"0\""}));

}  // namespace
}  // namespace pgx
