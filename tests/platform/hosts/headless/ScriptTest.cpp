/*
 * Checks the parser that turns script text into steps, each an action with the number of its line.
 * Script reads from a stream and hands out one step per Next(), parsing a line only when the steps
 * of the one before are used up. One line may give several steps, as a click or typed text does.
 * Wrong lines are thrown as ScriptError, whose text names the line. Check() and ParseLine() offer
 * the same parsing for a whole stream at once and for a single line.
 */
#include "platform/hosts/headless/Script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/hosts/headless/ScriptError.h"

namespace headless {
namespace {

// Takes steps until Next() gives none. A ScriptError passes through to the caller, and the steps
// collected before it are lost.
std::vector<Step> Parse(const std::string& text) {
  std::istringstream in(text);
  Script script(in);
  std::vector<Step> steps;
  while (std::optional<Step> s = script.Next()) steps.push_back(*s);
  return steps;
}

std::string ErrorOf(const std::string& text) {
  try {
    Parse(text);
  } catch (const ScriptError& e) {
    return e.what();
  }
  // Differs from each expected message, so a wrong script that is accepted fails its case.
  return "no error";
}

// Steps of the first line.
std::vector<Step> Line1(std::vector<Action> actions) {
  std::vector<Step> steps;
  for (Action& a : actions) steps.push_back({1, std::move(a)});
  return steps;
}

Action Press(uint8_t ch, uint8_t scan, Modifier with = Modifier::None) {
  return step::Press{{ch, scan, with}};
}

// Each key press is followed by this wait, so a typed text of n characters gives 2 * n steps.
const Action kKeyGap = step::Wait{30};

// Buttons are bits, 1 left, 2 right and 4 middle, with left as the default. A time is counted in
// hundredths of a second since midnight: 12:34:56.78 is 45,296 seconds, so 4,529,678. A carriage
// return at the end of a line is dropped, even where blanks are kept.
TEST(ScriptTest, EachCommandGivesItsSteps) {
  const struct {
    std::string Line;
    std::vector<Action> Steps;
  } cases[] = {
      {"wait 250", {step::Wait{250}}},
      {"wait 0", {step::Wait{0}}},
      {"move 639 479", {step::Move{639, 479}}},
      {"down", {step::Button{1, true}}},
      {"down left", {step::Button{1, true}}},
      {"down right", {step::Button{2, true}}},
      {"up middle", {step::Button{4, false}}},
      {"click 5 6",
       {step::Move{5, 6}, step::Button{1, true}, step::Wait{120}, step::Button{1, false},
        step::Wait{120}}},
      {"key esc", {Press(27, 0x01), kKeyGap}},
      {"key alt+x", {Press(0, 0x2D, Modifier::Alt), kKeyGap}},
      {"type Hi", {Press('H', 0x23), kKeyGap, Press('i', 0x17), kKeyGap}},
      // The text is the rest of the line after one space, exactly: blanks and `#` included.
      {"type  a ",
       {Press(' ', 0x39), kKeyGap, Press('a', 0x1E), kKeyGap, Press(' ', 0x39), kKeyGap}},
      {"type C #1\r",
       {Press('C', 0x2E), kKeyGap, Press(' ', 0x39), kKeyGap, Press('#', 0x04), kKeyGap,
        Press('1', 0x02), kKeyGap}},
      // `key #` is the key `#`; a comment may follow it.
      {"key #", {Press('#', 0x04), kKeyGap}},
      {"key # # the hash key", {Press('#', 0x04), kKeyGap}},
      {"key b #b", {Press('b', 0x30), kKeyGap}},
      {"time 00:00:00.00", {step::Time{0}}},
      {"time 23:59:59.99", {step::Time{8'639'999}}},
      {"time 12:34:56.78 # the recorder's first line", {step::Time{4'529'678}}},
      {"hold lshift", {step::Hold{Modifier::LeftShift}}},
      {"let alt", {step::Let{Modifier::Alt}}},
      {"shot screens/first.png", {step::Shot{"screens/first.png"}}},
      {"expect pixel 1 2 15", {step::ExpectPixel{1, 2, 15}}},
      {"expect rect 0 0 639 479 3", {step::ExpectRect{{0, 0, 639, 479}, 3}}},
      {"expect tone 600 100", {step::ExpectTone{600, 100}}},
      {"expect ended", {step::ExpectEnded{}}},
      {"expect ended 3", {step::ExpectEnded{3}}},
      // The clipboard's text is the rest of the line after one space, exactly as written.
      {"clipboard Hello, world", {step::Clipboard{"Hello, world"}}},
      {"  clipboard  two  # not a comment \r", {step::Clipboard{" two  # not a comment "}}},
      {"clipboard caf\xC3\xA9 \xEF\xBF\xBD", {step::Clipboard{"caf\xC3\xA9 \xEF\xBF\xBD"}}},
      {"clipboard", {step::Clipboard{""}}},
      {"clipboard ", {step::Clipboard{""}}},
      {"expect clipboard Hi there ", {step::ExpectClipboard{"Hi there "}}},
      {"expect\tclipboard #1", {step::ExpectClipboard{"#1"}}},
      {"expect clipboard", {step::ExpectClipboard{""}}},
      {"\twait 5\t# blanks and a comment\r", {step::Wait{5}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.Line), Line1(c.Steps)) << c.Line;
  }
  // "Issue #42": nine keystrokes, the `#` and what follows it among them.
  const std::vector<Step> issue = Parse("type Issue #42");
  std::string typed;
  // Goes by twos because presses stand at even places and the gaps between them at odd ones;
  // std::get would throw on anything but a press.
  for (std::size_t i = 0; i < issue.size(); i += 2) {
    typed += static_cast<char>(std::get<step::Press>(issue[i].Does).Pressed.Ch);
  }
  EXPECT_EQ(typed, "Issue #42");
  EXPECT_EQ(Parse("type # not a comment").size(), 2 * std::string("# not a comment").size());
}

TEST(ScriptTest, ARecordingParses) {
  // What the window's recorder writes: the time of day first, then input and shots.
  const std::vector<Step> steps = Parse(
      "time 09:05:01.25\n"
      "wait 417\n"
      "move 330 160\n"
      "down left\n"
      "wait 96\n"
      "up left\n"
      "down right\n"
      "up right\n"
      "key alt+x\n"
      "key #\n"
      "type Issue #42 \n"
      "type #\n"
      "hold lshift\n"
      "let lshift\n"
      "shot window-1.png\n");
  // In order: the time, seven lines of one step each, two keys with their gaps, ten typed
  // characters with theirs, one more, and the last three lines, 37 in all. Fatal if wrong, because
  // the lines below index into the steps.
  ASSERT_EQ(steps.size(), 1u + 7 + 2 + 2 + 2 * 10 + 2 + 3);
  // This is 3,270,125 hundredths of a second after midnight.
  EXPECT_EQ(steps[0], (Step{1, step::Time{((9 * 60 + 5) * 60 + 1) * 100 + 25}}));
  EXPECT_EQ(steps[3], (Step{4, step::Button{1, true}}));
  EXPECT_EQ(steps[6], (Step{7, step::Button{2, true}}));
  EXPECT_EQ(steps[10], (Step{10, Press('#', 0x04)}));
  // The tenth character of the typed text, at 12 + 2 * 9 = 30: the blank at the end of the line is
  // typed too.
  EXPECT_EQ(steps[30], (Step{11, Press(' ', 0x39)}));
  EXPECT_EQ(steps[32], (Step{12, Press('#', 0x04)}));
  EXPECT_EQ(steps.back(), (Step{15, step::Shot{"window-1.png"}}));
}

// Blank and comment lines give no steps but are counted, so an error or a failed expectation names
// the line as an editor shows it.
TEST(ScriptTest, StepsKeepTheLineTheyCameFromPastBlanksAndComments) {
  const std::vector<Step> steps = Parse("# a session\n\nwait 10\n   \n  # more\nexpect ended\n");
  const std::vector<Step> expected = {{3, step::Wait{10}}, {6, step::ExpectEnded{}}};
  EXPECT_EQ(steps, expected);
}

// Parsing stops at the first wrong line, so "worse" is never reported after "bogus". A `#` starts
// a comment only after a blank: "wait 5 #1" is fine, while "5#1" is one word and no number. A
// number too long for an integer is still reported as out of range, and -1 is a number where +5 is
// not. The time 1:00:00.000 has the right length, 11, but its colons are in the wrong places.
TEST(ScriptTest, TheFirstWrongLineIsReportedWithItsNumber) {
  const struct {
    std::string Script;
    std::string Error;
  } cases[] = {
      {"jump 1", "line 1: unknown command \"jump\""},
      {"Wait 1", "line 1: unknown command \"Wait\""},
      {"wait 1\n# note\nwait", "line 3: \"wait\" needs 1 argument, got 0"},
      {"move 1", "line 1: \"move\" needs 2 arguments, got 1"},
      {"click 1 2 3", "line 1: \"click\" needs 2 arguments, got 3"},
      {"down left right", "line 1: \"down\" needs 0 or 1 arguments, got 2"},
      {"down thumb", "line 1: unknown button \"thumb\""},
      {"key", "line 1: \"key\" needs 1 argument, got 0"},
      {"key # b", "line 1: \"key\" needs 1 argument, got 2"},
      {"key a b", "line 1: \"key\" needs 1 argument, got 2"},
      {"key foo", "line 1: unknown key \"foo\""},
      {"key alt+1", "line 1: unknown key \"alt+1\""},
      {"type", "line 1: \"type\" needs text"},
      {"type ", "line 1: \"type\" needs text"},
      {"type\tabc", "line 1: \"type\" needs one space before its text"},
      {"wait 5 #1\nwait 5#1", "line 2: \"5#1\" is not a number"},
      {"time", "line 1: \"time\" needs 1 argument, got 0"},
      {"time 24:00:00.00", "line 1: \"24:00:00.00\" is not a time of day HH:MM:SS.hh"},
      {"time 12:60:00.00", "line 1: \"12:60:00.00\" is not a time of day HH:MM:SS.hh"},
      {"time 12:00:60.00", "line 1: \"12:00:60.00\" is not a time of day HH:MM:SS.hh"},
      {"time 12:00:00", "line 1: \"12:00:00\" is not a time of day HH:MM:SS.hh"},
      {"time 1:00:00.000", "line 1: \"1:00:00.000\" is not a time of day HH:MM:SS.hh"},
      {"time 12-00-00.00", "line 1: \"12-00-00.00\" is not a time of day HH:MM:SS.hh"},
      {"time 12:0a:00.00", "line 1: \"12:0a:00.00\" is not a time of day HH:MM:SS.hh"},
      // Only blank lines, comments and other `time` lines may stand before it.
      {"# a recording\n\ntime 12:00:00.00\ntime 13:00:00.00\nwait 1\ntime 14:00:00.00",
       "line 6: \"time\" must come before every other line"},
      {"type caf\xC3\xA9", "line 1: no key types byte 0xC3"},
      {"hold a", "line 1: cannot hold \"a\": only lshift, rshift, ctrl and alt"},
      {"let shift", "line 1: cannot hold \"shift\": only lshift, rshift, ctrl and alt"},
      {"shot", "line 1: \"shot\" needs 1 argument, got 0"},
      {"wait 1x", "line 1: \"1x\" is not a number"},
      {"wait x", "line 1: \"x\" is not a number"},
      {"wait +5", "line 1: \"+5\" is not a number"},
      {"wait 99999999999999999999", "line 1: time 99999999999999999999 is outside 0..86400000"},
      {"move 640 0", "line 1: x 640 is outside 0..639"},
      {"move 0 -1", "line 1: y -1 is outside 0..479"},
      {"expect", "line 1: \"expect\" needs pixel, rect, tone, clipboard or ended"},
      {"clipboard\tx", "line 1: \"clipboard\" needs one space before its text"},
      {"expect clipboard\t", "line 1: \"clipboard\" needs one space before its text"},
      {"clipboard caf\xC3", "line 1: the text is not UTF-8 at byte 0xC3"},
      {"expect clipboard \xE9t\xC3\xA9", "line 1: the text is not UTF-8 at byte 0xE9"},
      {"clipboard \xC0\xAF", "line 1: the text is not UTF-8 at byte 0xC0"},  // overlong /
      {"expect colour 1", "line 1: unknown expectation \"colour\""},
      {"expect pixel 1 2", "line 1: \"expect pixel\" needs 3 arguments, got 2"},
      {"expect pixel 0 0 16", "line 1: colour 16 is outside 0..15"},
      {"expect rect 0 0 9 9 -1", "line 1: colour -1 is outside 0..15"},
      {"expect rect 0 0 0 480 1", "line 1: y2 480 is outside 0..479"},
      {"expect rect 5 0 4 0 1", "line 1: the rectangle has its corners the wrong way round"},
      {"expect tone 0 100", "line 1: frequency 0 is outside 1..65535"},
      {"expect tone 600", "line 1: \"expect tone\" needs 2 arguments, got 1"},
      {"expect ended now", "line 1: \"now\" is not a number"},
      {"expect ended 1 2", "line 1: \"expect ended\" needs 0 or 1 arguments, got 2"},
      {"expect ended 256", "line 1: status 256 is outside 0..255"},
      {"wait 1\nbogus\nworse", "line 2: unknown command \"bogus\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Script), c.Error) << c.Script;
}

TEST(ScriptTest, LinesAreReadOnlyAsTheirStepsAreTaken) {
  std::istringstream in("wait 1\nkey a\nbogus\nwait 2\n");
  Script script(in);
  EXPECT_EQ(script.Next(), (Step{1, step::Wait{1}}));
  EXPECT_EQ(script.Next(), (Step{2, Press('a', 0x1E)}));
  // Line 3 has not been read yet.
  EXPECT_EQ(in.tellg(), std::streampos(13));
  EXPECT_EQ(script.Next(), (Step{2, kKeyGap}));
  EXPECT_THROW(script.Next(), ScriptError);
  // A wrong line gives none of its steps; the reader goes on after it.
  EXPECT_EQ(script.Next(), (Step{4, step::Wait{2}}));
  // Asking again after the end is allowed and keeps giving nothing.
  EXPECT_EQ(script.Next(), std::nullopt);
  EXPECT_EQ(script.Next(), std::nullopt);
}

TEST(ScriptTest, CheckReadsTheWholeScriptAndReportsTheFirstWrongLine) {
  std::istringstream good("wait 1\n# fine\nkey a\nexpect ended");
  EXPECT_NO_THROW(Script::Check(good));
  // The last line has no line break, so reading it to its end sets the end-of-file state, which
  // shows that Check() stopped nowhere before.
  EXPECT_TRUE(good.eof());

  std::istringstream wrong("wait 1\nwait\nbogus\n");
  try {
    Script::Check(wrong);
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.Line(), 2);
  }
}

// New steps go behind those already in `out`, which are kept. The line number is whatever the
// caller passes, since a single line cannot know its place in a script.
TEST(ScriptTest, ParseLineAddsTheStepsOfOneLine) {
  std::vector<Step> out{{1, step::Wait{5}}};
  Script::ParseLine(7, "key b # the b key", out);
  const std::vector<Step> expected = {{1, step::Wait{5}}, {7, Press('b', 0x30)}, {7, kKeyGap}};
  EXPECT_EQ(out, expected);
  EXPECT_THROW(Script::ParseLine(8, "key", out), ScriptError);
}

}  // namespace
}  // namespace headless
