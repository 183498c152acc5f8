#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/hosts/headless/Expectations.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Report.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptKeyboard.h"
#include "platform/pc/Machine.h"

namespace headless {

// Runs a script against a program on a headless machine. Steps run in order at the virtual time
// they are reached, until a wait; expectations are judged against screen memory there and then,
// and each result goes to the report. Once the last step has run the machine is switched off.
//
// `expect ended` waits, up to kEndWaitMs of virtual time, for a program still running to end.
// Once the program has ended, the rest of the line it ended in is dropped, waits pass (no time is
// left to run), expectations and shots are judged against its final screen, and the first later
// line that would drive it counts as one failure, naming the line at which it ended.
//
// The script is read as the run reaches its lines; a wrong line met on the way switches the
// machine off, and RunProgram throws its ScriptError once the program has unwound.
class ScriptRunner : public HeadlessHost::Driver {
 public:
  static constexpr uint32_t kEndWaitMs = 5000;

  // At the first failure, with `failureShots` not empty, the screen is saved as
  // "<failureShots>-line-N.png" and the failure names the file.
  ScriptRunner(Script script, HeadlessHost& host, Report& report, std::string failureShots = {});

  void Run(pc::Machine& pc, uint64_t now) override;
  uint64_t NextTime() const override;

  // Sets the time of day of the script's `time` lines, then calls `program` with the runner
  // driving the host, until the program returns (its status
  // is what `expect ended` checks) or is switched off, then runs the steps it left. Throws
  // ScriptError for a wrong line.
  void RunProgram(pc::Machine& pc, const std::function<int()>& program);

 private:
  // The next step of the script, the one read ahead first.
  std::optional<Step> Take();
  void Execute(pc::Machine& pc, const Step& s, uint64_t now);
  void Drive(pc::Machine& pc, const Action& a, uint64_t now);
  void Judge(pc::Machine& pc, const Step& s, uint64_t now);
  void FinishAfterEnd(pc::Machine& pc);
  void Record(pc::Machine& pc, int line, const std::optional<std::string>& failure);
  void Fail(pc::Machine& pc, int line, std::string what);

  Script script_;
  HeadlessHost& host_;
  Report& report_;
  std::string failureShots_;
  Expectations expectations_;
  ScriptKeyboard keyboard_;
  std::optional<Step> ahead_;         // read before the program started
  std::optional<ScriptError> error_;  // the wrong line that stopped the run
  std::optional<Step> awaitingEnd_;   // an `expect ended` waiting until due_ for the end
  uint64_t due_ = 0;                  // when the next step may run: the end of the last wait
  uint16_t buttons_ = 0;              // mouse buttons held down
  bool switchedOff_ = false;
  int lastLine_ = 0;           // the line of the last step run
  std::optional<int> status_;  // what the program returned, once it has
};

}  // namespace headless
