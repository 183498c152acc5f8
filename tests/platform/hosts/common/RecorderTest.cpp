#include "platform/hosts/common/Recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/pc/ScanCodes.h"

namespace hosts {
namespace {

namespace scan = pc::scan;

TEST(RecorderTest, KeystrokesAreWrittenAsTheScriptNamesThem) {
  struct Case {
    uint8_t Ch, Scan;
    const char* Line;
  };
  const Case cases[] = {
      {27, scan::kEsc, "key esc"},
      {13, scan::kEnter, "key enter"},
      {' ', 0, "key space"},  // typed characters carry no scan code
      {0, scan::kUp, "key up"},
      {0, scan::FunctionKey(6), "key f6"},
      {0, scan::kTab, "key shift+tab"},
      {0, scan::UsMakeCode('x'), "key alt+x"},
      {3, scan::UsMakeCode('c'), "key ctrl+c"},
      {'#', 0, "type #"},
      {'A', 0, "type A"},
  };
  for (const Case& c : cases) EXPECT_EQ(Recorder::KeystrokeLine(c.Ch, c.Scan), c.Line) << c.Line;
  EXPECT_EQ(Recorder::KeystrokeLine(0x82, 0), std::nullopt);  // no name in the language
  EXPECT_EQ(Recorder::KeystrokeLine(0, scan::FunctionKey(11)), std::nullopt);
}

// Tick 1 falls due at 54,925.4 us, tick 2 at 109,850.8 us.
TEST(RecorderTest, EventsKeepTheirPlaceBetweenTheTicks) {
  EXPECT_EQ(Recorder::TickTrueMilliseconds(54'600), 54u);  // before tick 1
  EXPECT_EQ(Recorder::TickTrueMilliseconds(54'950), 55u);  // after it: not back before it
  EXPECT_EQ(Recorder::TickTrueMilliseconds(55'900), 55u);
  EXPECT_EQ(Recorder::TickTrueMilliseconds(109'900), 110u);
  EXPECT_EQ(Recorder::TickTrueMilliseconds(0), 0u);
}

TEST(RecorderTest, WritesTheSessionWithTheWaitsBetweenEvents) {
  const std::string file =
      ::testing::TempDir() + "recorder-" + std::to_string(getpid()) + ".script";
  {
    Recorder r(file);
    ASSERT_TRUE(r.IsOpen());
    r.Move(5'000, 1, 1);  // before the start: not written
    r.Begin(1'000'000, pc::DayTime{9, 5, 7, 42});
    r.Move(1'010'000, 100, 50);
    r.Move(1'011'000, 100, 50);  // the same place again
    r.ProgramMoved(30, 40);
    r.Move(1'012'000, 30, 40);  // the window reporting the program's own move
    r.Button(1'020'500, 1, true);
    r.Button(1'140'000, 1, false);
    r.Keystroke(1'200'000, 'a', 0);
    r.Keystroke(1'210'000, 'b', 0);  // sooner than a replayed keystroke takes
    r.PortCode(1'300'000, scan::kLeftShift);
    r.PortCode(1'300'000, scan::UsMakeCode('a'));  // comes with its keystroke
    r.PortCode(1'400'000, scan::Break(scan::kLeftShift));
    r.Shot(1'500'000, "s.png");
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "time 09:05:07.42\n"
            "wait 10\nmove 100 50\n"
            "wait 10\ndown left\n"
            "wait 120\nup left\n"
            "wait 60\ntype a\ntype b\n"
            "wait 40\nhold lshift\n"
            "wait 100\nlet lshift\n"
            "wait 100\nshot s.png\n");
}

TEST(RecorderTest, AFileThatCannotBeWrittenIsSaid) {
  EXPECT_FALSE(Recorder(::testing::TempDir() + "no-such-folder/x.script").IsOpen());
}

}  // namespace
}  // namespace hosts
