/*
 * Parses lists of arguments, given without the program's name, and checks the command that comes
 * out or the complaint that is thrown. A valid list becomes one of several command structs held in
 * a variant; std::get unpacks it and throws if the parser chose another command, which fails the
 * test. The wrong lists stand in a table, one test per row, and the whole text of the UsageError
 * is compared.
 */
#include "tools/pgx/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace pgx {
namespace {

// Taking the vector by value lets the tests pass a braced list of strings directly.
Command Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, ReadsEachCommandWithOptionsInAnyPlace) {
  const auto convert =
      std::get<ConvertCommand>(Parse({"convert", "--baseline", "9", "a.bdf", "a.pgx"}));
  EXPECT_EQ(convert.Font, "a.bdf");
  EXPECT_EQ(convert.Pgx, "a.pgx");
  EXPECT_EQ(convert.Options.Baseline, 9);
  EXPECT_FALSE(convert.Options.Widen);
  EXPECT_FALSE(convert.Options.Crop);

  EXPECT_EQ(std::get<MetricsCommand>(Parse({"metrics", "a.pgx"})).Pgx, "a.pgx");

  // The options stand between and after the two files, so files are told apart by their order
  // among the arguments that are neither options nor option values.
  const auto specimen = std::get<SpecimenCommand>(
      Parse({"specimen", "a.pgx", "--text", "Hello, world", "a.png", "--scale", "16"}));
  EXPECT_EQ(specimen.Pgx, "a.pgx");
  EXPECT_EQ(specimen.Png, "a.png");
  EXPECT_EQ(specimen.Text, "Hello, world");
  EXPECT_EQ(specimen.Scale, 16);
  // An empty text is a value like another and differs from leaving --text out, which is an error.
  // Without --scale the scale is 1.
  EXPECT_EQ(std::get<SpecimenCommand>(Parse({"specimen", "a", "b", "--text", ""})).Scale, 1);
}

TEST(CommandLineTest, TakesOptionsInEachUsualForm) {
  // Five spellings of one command. In a group of short options, letters without a value may be
  // followed by more letters, while b takes the rest of the argument or, if nothing is left, the
  // next one: -cwb10 and -wcb 10 both give 10.
  const std::vector<std::vector<std::string>> forms = {
      {"convert", "a", "b", "--baseline=10", "--widen", "--crop"},
      {"convert", "-b", "10", "a", "-w", "b", "-c"},
      {"convert", "a", "b", "-b10", "-wc"},
      {"convert", "-wcb", "10", "a", "b"},
      {"convert", "-cwb10", "--", "a", "b"},
  };
  for (const auto& form : forms) {
    const auto c = std::get<ConvertCommand>(Parse(form));
    EXPECT_EQ(c.Font, "a") << form[1];
    EXPECT_EQ(c.Pgx, "b") << form[1];
    EXPECT_EQ(c.Options.Baseline, 10) << form[1];
    EXPECT_TRUE(c.Options.Widen) << form[1];
    EXPECT_TRUE(c.Options.Crop) << form[1];
  }
  // After "--" an argument that looks like an option is a file; "-" alone is one too.
  const auto dash = std::get<ConvertCommand>(Parse({"convert", "-b", "1", "--", "-w", "-"}));
  // Here -w comes after the "--", so it names the font and leaves Widen false.
  EXPECT_EQ(dash.Font, "-w");
  EXPECT_EQ(dash.Pgx, "-");
  EXPECT_FALSE(dash.Options.Widen);
  const auto specimen =
      std::get<SpecimenCommand>(Parse({"specimen", "a", "b", "-tHi there", "--scale=3"}));
  // The value is everything after the letter t in the same argument, including the space.
  EXPECT_EQ(specimen.Text, "Hi there");
  EXPECT_EQ(specimen.Scale, 3);
  EXPECT_EQ(std::get<SpecimenCommand>(Parse({"specimen", "a", "b", "--text="})).Text, "");
}

TEST(CommandLineTest, HelpAndVersionStandAlone) {
  // A request for help wins over other mistakes: the last list has an unknown command and a
  // --baseline without a value, yet gives help.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"convert", "--help"}, {"render", "x", "-h", "--baseline"}})
    EXPECT_TRUE(std::holds_alternative<HelpCommand>(Parse(args))) << args[0];
  EXPECT_TRUE(std::holds_alternative<VersionCommand>(Parse({"--version"})));
  // The version is given even though metrics lacks its file.
  EXPECT_TRUE(std::holds_alternative<VersionCommand>(Parse({"metrics", "-V"})));
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with "pgx ".
  EXPECT_EQ(std::string(CommandLine::Version()).rfind("pgx ", 0), 0u);
  // A file named like the option is not a request for it.
  EXPECT_EQ(std::get<MetricsCommand>(Parse({"metrics", "--", "--help"})).Pgx, "--help");
}

struct Wrong {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* Name;
  std::vector<std::string> Args;
  const char* Error;

  friend void PrintTo(const Wrong& w, std::ostream* os) { *os << w.Error; }
};

class CommandLineWrongTest : public ::testing::TestWithParam<Wrong> {};

TEST_P(CommandLineWrongTest, SaysWhatIsWrong) {
  try {
    CommandLine::Parse(GetParam().Args);
    // Reached when Parse accepts the arguments, so a list that wrongly passes fails the test.
    FAIL() << "parsed";
  } catch (const UsageError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().Error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineWrongTest,
    ::testing::Values(
        Wrong{"NoCommand", {}, "no command"},
        Wrong{"UnknownCommand", {"render", "a"}, "unknown command \"render\""},
        Wrong{"ConvertWithOneFile",
              {"convert", "a.bdf", "--baseline", "10"},
              "convert takes 2 files, not 1"},
        Wrong{"ConvertWithoutBaseline", {"convert", "a.bdf", "a.pgx"}, "--baseline is missing"},
        Wrong{"BaselineWithoutValue",
              {"convert", "a.bdf", "a.pgx", "--baseline"},
              "--baseline needs a value"},
        Wrong{"BaselineTooLarge",
              {"convert", "a", "b", "--baseline", "13"},
              "--baseline must be a whole number from 0 to 12, not \"13\""},
        Wrong{"BaselineNotANumber",
              {"convert", "a", "b", "--baseline", "1o"},
              "--baseline must be a whole number from 0 to 12, not \"1o\""},
        Wrong{"BaselineTwice",
              {"convert", "a", "b", "--baseline", "1", "--baseline", "2"},
              "--baseline is given twice"},
        Wrong{"MetricsScale", {"metrics", "a", "--scale", "2"}, "metrics has no option --scale"},
        Wrong{"MetricsJoinedShortScale", {"metrics", "a", "-s2"}, "metrics has no option --scale"},
        Wrong{
            "ConvertBold", {"convert", "a", "b", "-b1", "--bold"}, "convert has no option --bold"},
        Wrong{"ConvertUnknownShortOption",
              {"convert", "a", "b", "-b1", "-x"},
              "convert has no option -x"},
        Wrong{"ConvertPrefixOfAnOption",
              {"convert", "a", "b", "-b1", "--b"},
              "convert has no option --b"},
        Wrong{"ShortBaselineWithoutValue", {"convert", "a", "b", "-b"}, "-b needs a value"},
        Wrong{"CropWithValue", {"convert", "a", "b", "-b1", "--crop=yes"}, "--crop takes no value"},
        Wrong{"WidenTwiceLongAndShort",
              {"convert", "a", "b", "-b1", "-w", "--widen"},
              "--widen is given twice"},
        Wrong{"BaselineTwiceJoinedAndShort",
              {"convert", "a", "b", "--baseline=1", "-b2"},
              "--baseline is given twice"},
        Wrong{"BaselineEmptyValue",
              {"convert", "a", "b", "--baseline="},
              "--baseline must be a whole number from 0 to 12, not \"\""},
        Wrong{"ConvertWithThreeFiles",
              {"convert", "a", "b", "c", "-b1"},
              "convert takes 2 files, not 3"},
        Wrong{"MetricsWithoutFile", {"metrics"}, "metrics takes 1 file, not 0"},
        Wrong{"SpecimenWithoutText", {"specimen", "a", "b"}, "--text is missing"},
        Wrong{"SpecimenScaleZero",
              {"specimen", "a", "b", "--text", "x", "--scale", "0"},
              "--scale must be a whole number from 1 to 16, not \"0\""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace pgx
