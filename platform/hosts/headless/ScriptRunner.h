#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/hosts/headless/Expectations.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptKeyboard.h"
#include "platform/pc/Machine.h"

namespace headless {

// Runs a script against a program on a headless machine. Steps run in order at the virtual time
// they are reached, until a wait; expectations are judged against screen memory there and then,
// and each failure is reported as "line N: what was expected, what was found". Once the last step
// has run the machine is switched off. Steps that a program which returned early left are still
// run: expectations and shots against its final screen, while the first step that would drive
// it counts as one failure. The script is read as the run reaches its lines; a wrong line met on
// the way switches the machine off, and RunProgram throws its ScriptError once the program has
// unwound.
class ScriptRunner : public HeadlessHost::Driver {
 public:
  ScriptRunner(Script script, HeadlessHost& host, std::ostream& report);

  void Run(pc::Machine& pc, uint64_t now) override;
  uint64_t NextTime() const override;

  // Calls `program` with the runner driving the host, until the program returns or is switched
  // off, then runs the steps it left. Throws ScriptError for a wrong line.
  void RunProgram(pc::Machine& pc, const std::function<void()>& program);

  int Passed() const { return passed_; }
  int Failed() const { return failed_; }
  // "P passed, F failed".
  std::string Summary() const;
  // 0 when every expectation held, 1 otherwise.
  int ExitStatus() const { return failed_ == 0 ? 0 : 1; }

 private:
  void Execute(pc::Machine& pc, const Step& s, uint64_t now);
  void Drive(pc::Machine& pc, const Action& a, uint64_t now);
  void Judge(pc::Machine& pc, const Step& s, uint64_t now);
  void FinishAfterEnd(pc::Machine& pc);
  void Record(int line, const std::optional<std::string>& failure);
  void Fail(int line, const std::string& what);

  Script script_;
  HeadlessHost& host_;
  std::ostream& report_;
  Expectations expectations_;
  ScriptKeyboard keyboard_;
  std::optional<ScriptError> error_;  // the wrong line that stopped the run
  uint64_t due_ = 0;                  // when the next step may run: the end of the last wait
  uint16_t buttons_ = 0;              // mouse buttons held down
  bool switchedOff_ = false;
  bool ended_ = false;  // the program has returned
  int passed_ = 0, failed_ = 0;
};

}  // namespace headless
