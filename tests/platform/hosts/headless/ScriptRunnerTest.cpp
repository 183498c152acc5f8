/*
 * Runs small programs on a headless machine under the control of a script and checks what each
 * side sees of the other. The script's steps take effect while the program calls into the machine,
 * and virtual time moves on in those calls, so a test never waits in real time. Failed
 * expectations are written to a report as lines of text, while a script line that cannot be parsed
 * is thrown as ScriptError. When the script runs out, the program is switched off, which is why
 * most programs here can loop without an exit.
 */
#include "platform/hosts/headless/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/pc/Machine.h"
#include "tests/support/ReadPng.h"

namespace headless {
namespace {

// A fresh machine running one script against one program.
struct Session {
  // The order of the members matters: the machine is built on the host and the report on `out`, so
  // those come first, and the runner, which uses host and report, is destroyed before them.
  HeadlessHost host;
  pc::Machine machine{host};
  std::istringstream in;
  std::ostringstream out;
  Report report{out, Report::Format::Plain};
  std::unique_ptr<ScriptRunner> runner;
  std::string failureShots;  // none by default

  // Meant for one call per session: str() replaces the text but does not clear an end-of-file
  // state left by an earlier script.
  void Run(const std::string& script, const std::function<void(pc::Machine&)>& program,
           int status = 0) {
    in.str(script);
    runner = std::make_unique<ScriptRunner>(Script(in), host, report, failureShots);
    // The status is returned only if the program comes to its own end; one that is switched off
    // never gets that far.
    runner->RunProgram(machine, [&] {
      program(machine);
      return status;
    });
  }
};

// The session lives on the heap because its members refer to one another and must not move. It is
// returned so that a test can look at report, clock and machine after the run.
std::unique_ptr<Session> RunScript(const std::string& script,
                                   const std::function<void(pc::Machine&)>& program,
                                   int status = 0) {
  auto s = std::make_unique<Session>();
  s->Run(script, program, status);
  return s;
}

// Programs that run until the script switches them off.
void Idle(pc::Machine& pc) {
  // The loop must keep calling the machine: the script advances and the switch-off arrives only
  // through such calls, so an empty loop would hang the test.
  for (;;) pc.KeyPressed();
}

// The function keeps a reference to `keys`, so the vector must outlive the run.
std::function<void(pc::Machine&)> ReadKeysInto(std::vector<uint8_t>& keys) {
  return [&keys](pc::Machine& pc) {
    for (;;) {
      if (pc.KeyPressed()) keys.push_back(pc.ReadKey());
    }
  };
}

// Fills the screen with colour 3 and puts one pixel of colour 5 at (10, 20).
void Paint(pc::Machine& pc) {
  int16_t driver = 0, mode = 0;
  pc.graphics().InitGraph(driver, mode, "");
  pc.graphics().SetFillStyle(1, 3);
  pc.graphics().Bar(0, 0, 639, 479);
  pc.graphics().PutPixel(10, 20, 5);
}

// A key without a character arrives as two bytes, 0 and its scan code, and each ReadKey() takes
// one of them. So enter, esc and f10 give 13, 27, 0, 0x44, and a held Alt with x gives the same
// bytes as alt+x.
TEST(ScriptRunnerTest, KeysReachTheProgramAsTheBiosByteStream) {
  const struct {
    std::string Script;
    std::vector<uint8_t> Keys;
  } cases[] = {
      {"key alt+x", {0, 0x2D}},
      {"hold alt\nkey x\nlet alt", {0, 0x2D}},
      {"key ctrl+c", {3}},
      {"hold ctrl\nkey c", {3}},
      {"type Hi", {'H', 'i'}},
      {"key enter\nkey esc\nkey f10", {13, 27, 0, 0x44}},
      // A left-Shift code holds what follows until a tick has read it, up to 55 ms.
      {"hold lshift\nwait 60\nkey a\nkey tab\nlet lshift\nkey a\nwait 60", {'A', 0, 0x0F, 'a'}},
      {"key shift+tab\nwait 60", {0, 0x0F}},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> keys;
    auto s = RunScript(c.Script, ReadKeysInto(keys));
    EXPECT_EQ(keys, c.Keys) << c.Script;
  }
}

TEST(ScriptRunnerTest, ThePortShowsEachCodeInTurn) {
  std::vector<uint8_t> seen;
  auto s = RunScript("hold lshift\nkey a\nwait 60\nlet lshift\nwait 60\nkey alt+x\nwait 60",
                     [&](pc::Machine& pc) {
                       for (;;) {
                         pc.KeyPressed();
                         // The parameter `pc` does not hide the namespace: before `::` only
                         // namespaces and types are looked up.
                         const uint8_t code = pc.In(pc::Keyboard::kDataPort);
                         // Notes changes only. Left Shift goes down (0x2A), `a` is last seen
                         // released (0x9E), Shift comes up (0xAA), and alt+x ends with the release
                         // of Alt (0xB8).
                         if (seen.empty() || seen.back() != code) seen.push_back(code);
                       }
                     });
  // The left-Shift make code stays until a tick has read it and `a` waits behind it; the codes
  // of one key come in one poll, so the program sees the last of them.
  EXPECT_EQ(seen, (std::vector<uint8_t>{0x2A, 0x9E, 0xAA, 0xB8}));
}

// The buttons are bits: left is 1, right is 2. The click waits 120 ms after its release as well,
// so the right button goes down 120 ms after the left came up.
TEST(ScriptRunnerTest, AClickHoldsTheButtonFor120Ms) {
  struct Change {
    uint64_t At;
    uint16_t Buttons;
    int X, Y;
  };
  std::vector<Change> changes;
  // The session is made by hand because the program reads its clock, so it must exist before the
  // run starts.
  auto s = std::make_unique<Session>();
  s->Run("wait 10\nclick 100 50\ndown right\nwait 40\nup right\nwait 120", [&](pc::Machine& pc) {
    uint16_t last = 0;
    for (;;) {
      pc::Registers r{pc::MouseDriver::kGetPosition};
      pc.Int33(r);
      if (r.BX != last) changes.push_back({s->host.Now(), r.BX, r.CX, r.DX});
      last = r.BX;
    }
  });
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].Buttons, 1);
  EXPECT_EQ(changes[0].X, 100);
  EXPECT_EQ(changes[0].Y, 50);
  EXPECT_EQ(changes[1].Buttons, 0);
  EXPECT_EQ(changes[1].At - changes[0].At, 120'000u);
  EXPECT_EQ(changes[2].Buttons, 2);
  EXPECT_EQ(changes[2].At - changes[1].At, 120'000u);
  // A press shorter than two ticks lasts until the second tick after it.
  EXPECT_EQ(changes[3].Buttons, 0);
  // The press falls somewhere between two ticks, so the second tick after it comes more than one
  // and at most two tick lengths later. The last 1,000 microseconds allow for the polling. The
  // script's final wait of 120 ms is long enough for this late release to be seen.
  EXPECT_GT(changes[3].At - changes[2].At, 54'925u);
  EXPECT_LE(changes[3].At - changes[2].At, 2 * 54'925u + 1'000);
}

// The first wait gives the program time to paint. Corners of a rectangle belong to it, and the one
// ending at x 9 passes because the odd pixel is at x 10. Expectations that hold write nothing and
// only count in the summary.
TEST(ScriptRunnerTest, ScreenExpectationsReportWhatTheyFound) {
  auto s = RunScript(
      "wait 10\n"
      "expect pixel 10 20 5\n"
      "expect pixel 11 20 5\n"
      "expect rect 0 0 9 479 3\n"
      "expect rect 0 0 20 20 3\n",
      [](pc::Machine& pc) {
        Paint(pc);
        Idle(pc);
      });
  EXPECT_EQ(s->out.str(),
            "line 3: expected colour 5 at (11, 20), found 3\n"
            "line 5: expected colour 3 in (0, 0)-(20, 20), found 5 at (10, 20)\n");
  EXPECT_EQ(s->report.Summary(), "2 passed, 2 failed");
  EXPECT_EQ(s->report.ExitStatus(), 1);
}

TEST(ScriptRunnerTest, ExpectationsAreJudgedWhenTheScriptReachesThem) {
  auto s =
      RunScript("wait 10\nexpect pixel 0 0 0\nwait 100\nexpect pixel 0 0 3", [](pc::Machine& pc) {
        // The first check falls at 10 ms, inside this delay, when the screen is still 0; the
        // second comes at about 110 ms, after the painting.
        pc.Delay(50);
        Paint(pc);
        Idle(pc);
      });
  EXPECT_EQ(s->out.str(), "");
  EXPECT_EQ(s->report.Summary(), "2 passed, 0 failed");
}

// The length may be off by 2 ms either way: against a tone of 100 ms, 98 and 102 pass and 103
// fails. A failure names what was heard instead.
TEST(ScriptRunnerTest, ATonePassesForItsFrequencyAndLength) {
  const struct {
    std::string Script;
    std::string Report;
  } cases[] = {
      {"wait 200\nexpect tone 600 100", ""},
      {"wait 200\nexpect tone 600 102", ""},
      {"wait 200\nexpect tone 600 98", ""},
      {"wait 200\nexpect tone 600 150",
       "line 2: expected a tone of 600 Hz for 150 ms, heard 600 Hz for 100 ms\n"},
      {"wait 200\nexpect tone 600 103",
       "line 2: expected a tone of 600 Hz for 103 ms, heard 600 Hz for 100 ms\n"},
      {"wait 200\nexpect tone 440 100",
       "line 2: expected a tone of 440 Hz for 100 ms, heard 600 Hz for 100 ms\n"},
      // A check only hears what sounded since the one before it.
      {"wait 200\nexpect tone 600 100\nwait 10\nexpect tone 600 100",
       "line 4: expected a tone of 600 Hz for 100 ms, heard nothing\n"},
      // A tone still sounding is heard up to now.
      {"wait 40\nexpect tone 600 40", ""},
  };
  for (const auto& c : cases) {
    auto s = RunScript(c.Script, [](pc::Machine& pc) {
      pc.Sound(600);
      pc.Delay(100);
      pc.NoSound();
      Idle(pc);
    });
    EXPECT_EQ(s->out.str(), c.Report) << c.Script;
  }
}

// Without a `time` line the day starts at noon, and of several such lines the last one counts.
TEST(ScriptRunnerTest, TimeSetsTheTimeOfDayTheProgramStartsWith) {
  const struct {
    std::string Script;
    pc::DayTime Start;
  } cases[] = {
      {"wait 10", {12, 0, 0, 0}},
      {"time 09:05:01.25\nwait 10", {9, 5, 1, 25}},
      {"# recorded\ntime 01:00:00.00\ntime 23:59:59.99\nwait 30", {23, 59, 59, 99}},
  };
  for (const auto& c : cases) {
    pc::DayTime start, later;
    auto s = RunScript(c.Script, [&](pc::Machine& pc) {
      start = pc.GetTime();
      pc.Delay(20);
      // Reached only in the case that waits 30 ms; a script of 10 ms switches the program off
      // during the delay, so `later` is not set then.
      later = pc.GetTime();
      Idle(pc);
    });
    EXPECT_EQ(start.Hour, c.Start.Hour) << c.Script;
    EXPECT_EQ(start.Minute, c.Start.Minute) << c.Script;
    EXPECT_EQ(start.Second, c.Start.Second) << c.Script;
    EXPECT_EQ(start.Hundredths, c.Start.Hundredths) << c.Script;
    // The clock runs on with virtual time, past midnight too.
    if (c.Start.Hour != 23) continue;
    EXPECT_EQ(later.Hour, 0);
    // 23:59:59.99 and 20 ms more make 00:00:00.01.
    EXPECT_EQ(later.Hundredths, 1);
  }
}

TEST(ScriptRunnerTest, TheEndOfTheScriptSwitchesTheProgramOff) {
  auto s = RunScript("wait 50", Idle);
  EXPECT_TRUE(s->machine.SwitchedOff());
  EXPECT_GE(s->host.Now(), 50'000u);
  // The switch-off must follow the last step within 2 ms of virtual time, so an idle program
  // cannot run on unnoticed.
  EXPECT_LT(s->host.Now(), 52'000u);
  EXPECT_EQ(s->report.Summary(), "0 passed, 0 failed");
  EXPECT_EQ(s->report.ExitStatus(), 0);

  auto empty = RunScript("# nothing to do\n", Idle);
  EXPECT_TRUE(empty->machine.SwitchedOff());
}

// Ends on the first key, after `ms` of something it still shows (a button's flash, say).
std::function<void(pc::Machine&)> EndsOnAKeyAfter(uint16_t ms) {
  // `ms` is captured by value because the returned function outlives this call.
  return [ms](pc::Machine& pc) {
    Paint(pc);
    while (!pc.KeyPressed()) {
    }
    pc.Delay(ms);
  };
}

// With no number, status 0 is expected. The limit of 5000 ms counts from the `expect ended` line,
// after the 30 ms that a key takes: a flash of 4900 ms has 4870 left and passes, one of 5100 ms
// has 5070 left and fails.
TEST(ScriptRunnerTest, ExpectEndedWaitsForTheEndAndChecksTheStatus) {
  const struct {
    std::string Script;
    uint16_t FlashMs;
    int Status;
    std::string Report;
  } cases[] = {
      {"key alt+x\nexpect ended", 0, 0, ""},
      {"key alt+x\nexpect ended 0", 0, 0, ""},
      {"key alt+x\nexpect ended", 0, 3,
       "line 2: expected the program to end with status 0, it ended with status 3\n"},
      {"key alt+x\nexpect ended 3", 0, 3, ""},
      {"key alt+x\nexpect ended 255", 0, 0,
       "line 2: expected the program to end with status 255, it ended with status 0\n"},
      // Waits after the end pass: there is nothing left to run.
      {"key alt+x\nwait 300\nexpect ended\nwait 10", 0, 0, ""},
      // The end comes during the wait of `expect ended`, after the key's 30 ms.
      {"key alt+x\nexpect ended", 200, 0, ""},
      {"key alt+x\nexpect ended\nexpect pixel 0 0 3", 4900, 0, ""},
      {"wait 10\nexpect ended", 0, 0,
       "line 2: expected the program to end within 5000 ms, but it is still running\n"},
      {"key alt+x\nexpect ended", 5100, 0,
       "line 2: expected the program to end within 5000 ms, but it is still running\n"},
  };
  for (const auto& c : cases) {
    auto s = RunScript(c.Script, EndsOnAKeyAfter(c.FlashMs), c.Status);
    EXPECT_EQ(s->out.str(), c.Report) << c.Script;
    EXPECT_EQ(s->report.ExitStatus(), c.Report.empty() ? 0 : 1) << c.Script;
  }
}

TEST(ScriptRunnerTest, AnExpectEndedThatTimesOutLetsTheScriptGoOn) {
  auto s = RunScript("wait 10\nexpect ended\nexpect pixel 0 0 3\nwait 10", [](pc::Machine& pc) {
    Paint(pc);
    Idle(pc);
  });
  EXPECT_EQ(s->report.Summary(), "1 passed, 1 failed");
  // 10 ms of waiting, the full 5000 ms of the failed expectation and 10 ms more.
  EXPECT_GE(s->host.Now(), 5'020'000u);
  EXPECT_LT(s->host.Now(), 5'030'000u);
}

// A click is five steps, yet it counts as one failure. The expectations after it still look at the
// screen the program left behind, so two pass and one fails.
TEST(ScriptRunnerTest, InputLeftAfterTheProgramEndedFailsOnceAndTheRestIsJudged) {
  // The key of line 2 comes while the program runs; the program ends during the wait after it.
  auto s = RunScript(
      "wait 10\n"
      "key a\n"
      "click 1 1\n"
      "expect pixel 0 0 3\n"
      "expect pixel 10 20 3\n"
      "expect ended\n",
      [](pc::Machine& pc) {
        Paint(pc);
        pc.Delay(20);
      });
  EXPECT_EQ(s->out.str(),
            "line 3: the program ended at line 2, before the script did\n"
            "line 5: expected colour 3 at (10, 20), found 5\n");
  EXPECT_EQ(s->report.Summary(), "2 passed, 2 failed");
}

TEST(ScriptRunnerTest, TheLineTheProgramEndedInIsNotAFailure) {
  // "a" ends the program: the rest of the text is not typed, and no later line drives it.
  auto s = RunScript("type abc\nexpect ended\nwait 100\nexpect pixel 0 0 3\nmove 1 1",
                     EndsOnAKeyAfter(0));
  EXPECT_EQ(s->out.str(), "line 5: the program ended at line 1, before the script did\n");
  auto early = RunScript("key a\nexpect ended", [](pc::Machine&) {});
  EXPECT_EQ(early->out.str(), "line 1: the program ended before the script began\n");
}

TEST(ScriptRunnerTest, TheFirstFailureSavesTheScreen) {
  auto s = std::make_unique<Session>();
  s->failureShots = ::testing::TempDir() + "runner-failure";
  const std::string file = s->failureShots + "-line-2.png";
  // A file left by an earlier run would make the check below pass without a new one being saved.
  std::remove(file.c_str());
  s->Run("wait 10\nexpect pixel 0 0 4\nexpect pixel 0 0 5\n", [](pc::Machine& pc) {
    Paint(pc);
    Idle(pc);
  });
  EXPECT_EQ(s->out.str(), "line 2: expected colour 4 at (0, 0), found 3 (the screen is in " + file +
                              ")\nline 3: expected colour 5 at (0, 0), found 3\n");
  const std::optional<ReadBack> shot = ReadPng(file);
  ASSERT_TRUE(shot);
  // One byte per pixel, row by row: (10, 20) is at 20 * 640 + 10 = 12810. This is the pixel that
  // Paint() sets to 5.
  EXPECT_EQ(shot->Pixels[20 * 640 + 10], 5);
  EXPECT_FALSE(ReadPng(s->failureShots + "-line-3.png"));

  auto unsaved = std::make_unique<Session>();
  unsaved->failureShots = "no-such-folder/x";
  // A screen that cannot be saved adds its reason to the failure's own line and does not stop the
  // run. Paint() returns at once, so the screen is judged after the program's end.
  unsaved->Run("wait 10\nexpect pixel 0 0 4\n", Paint);
  EXPECT_EQ(unsaved->out.str(),
            "line 2: expected colour 4 at (0, 0), found 3 (the screen could not be saved: cannot "
            "write no-such-folder/x-line-2.png: No such file or directory)\n");
}

TEST(ScriptRunnerTest, AWrongLineReachedInTheRunSwitchesTheProgramOffAndIsThrown) {
  // The lines before it have run and been judged; the program has unwound.
  bool unwound = false;
  auto s = std::make_unique<Session>();
  try {
    s->Run("wait 10\nexpect pixel 0 0 4\nwait 10\nexpect pixel 0 0 9 9\nexpect ended",
           [&](pc::Machine& pc) {
             // Idle() never returns, so this destructor can run only when the switch-off unwinds
             // the program's stack. A program must therefore let such an exception pass.
             struct Guard {
               bool& Done;
               ~Guard() { Done = true; }
             } guard{unwound};
             Paint(pc);
             Idle(pc);
           });
    ADD_FAILURE() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "line 4: \"expect pixel\" needs 3 arguments, got 4");
  }
  EXPECT_TRUE(unwound);
  EXPECT_TRUE(s->machine.SwitchedOff());
  // Both waits before the wrong line have run, 10 ms each: lines are parsed only when they are
  // reached.
  EXPECT_GE(s->host.Now(), 20'000u);
  EXPECT_EQ(s->out.str(), "line 2: expected colour 4 at (0, 0), found 3\n");
}

// The desktop side holds UTF-8, the program side code page 437: \xC3\xA9 reaches the program as
// the single byte 0x82. Trailing blanks count, so "abc " does not match "abc".
TEST(ScriptRunnerTest, TheScriptCopiesOnTheDesktopAndChecksItsClipboard) {
  // The program puts "abc" there at once, then takes what the desktop copies, as code page 437.
  std::vector<std::string> taken;
  auto s = RunScript(
      "wait 10\n"
      "expect clipboard abc\n"
      "expect clipboard abc \n"
      "clipboard caf\xC3\xA9 au lait\n"
      "wait 10\n"
      "expect clipboard caf\xC3\xA9 au lait\n"
      "clipboard\n"
      "wait 10\n"
      "expect clipboard\n",
      [&](pc::Machine& pc) {
        pc.PutClipboard("abc");
        for (;;) {
          // A copied text is handed out once, however often the loop asks, and the program's own
          // "abc" does not come back. An empty copy arrives as an empty string, not as nothing.
          if (std::optional<std::string> text = pc.NewClipboard()) taken.push_back(*text);
          pc.KeyPressed();
        }
      });
  EXPECT_EQ(s->out.str(), "line 3: expected the clipboard to hold \"abc \", it holds \"abc\"\n");
  EXPECT_EQ(s->report.Summary(), "3 passed, 1 failed");
  EXPECT_EQ(taken, (std::vector<std::string>{"caf\x82 au lait", ""}));
}

TEST(ScriptRunnerTest, TheClipboardIsJudgedAfterTheProgramEndedButNotCopiedTo) {
  auto s = RunScript("key alt+x\nexpect clipboard bye\nclipboard hi\nexpect clipboard bye",
                     [](pc::Machine& pc) {
                       while (!pc.KeyPressed()) {
                       }
                       pc.PutClipboard("bye");
                     });
  EXPECT_EQ(s->out.str(), "line 3: the program ended at line 1, before the script did\n");
  EXPECT_EQ(s->report.Summary(), "2 passed, 1 failed");
}

TEST(ScriptRunnerTest, AShotSavesScreenMemoryWithThePaletteInForce) {
  const std::string file = ::testing::TempDir() + "runner-shot.png";
  auto s = RunScript("wait 10\nshot " + file + "\nshot no-such-folder/x.png", [](pc::Machine& pc) {
    Paint(pc);
    pc.Out(pc::Vga::kDacWriteIndex, 3);  // index 3 routes to DAC register 3
    // The data port takes red, green and blue in turn, each from 0 to 63, so 63, 0, 0 is full red,
    // which the saved palette holds as 255, 0, 0.
    for (uint8_t c : {63, 0, 0}) pc.Out(pc::Vga::kDacData, c);
    Idle(pc);
  });
  EXPECT_EQ(s->out.str(), "line 3: cannot write no-such-folder/x.png: No such file or directory\n");
  // A shot that works is not counted as passed, but one that cannot be written counts as failed.
  EXPECT_EQ(s->report.Summary(), "0 passed, 1 failed");

  const std::optional<ReadBack> shot = ReadPng(file);
  ASSERT_TRUE(shot);
  const pc::Vga& vga = s->machine.vga();
  EXPECT_EQ(shot->Pixels, std::vector<uint8_t>(vga.Pixels(), vga.Pixels() + 640 * 480));
  // Fatal if wrong, because the lines below index the palette up to 15.
  ASSERT_EQ(shot->Palette.size(), 16u);
  EXPECT_EQ(shot->Palette[3], (std::array<uint8_t, 3>{255, 0, 0}));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shot->Palette[i], vga.Rgb(i)) << i;
}

}  // namespace
}  // namespace headless
