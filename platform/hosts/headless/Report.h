#pragma once

#include <ostream>
#include <string>

namespace headless {

// What a run tells of its expectations, as it goes: plain lines "line N: what was expected, what
// was found" and a closing "P passed, F failed", or TAP (version 13), one test point for each
// expectation judged and each failure, the plan and the counts closing it.
class Report {
 public:
  enum class Format { Plain, Tap };

  // Starts the report (TAP's version line).
  Report(std::ostream& out, Format format);

  void Pass(int line);
  void Fail(int line, const std::string& what);
  // Ends the report: the summary, or the plan with the summary as a comment.
  void Close();
  // Stops a TAP report early, for a script that cannot run; nothing in plain form.
  void BailOut(const std::string& why);

  int Passed() const { return passed_; }
  int Failed() const { return failed_; }
  // "P passed, F failed".
  std::string Summary() const;
  // 0 when every expectation held, 1 otherwise.
  int ExitStatus() const { return failed_ == 0 ? 0 : 1; }

 private:
  std::ostream& out_;
  Format format_;
  int passed_ = 0, failed_ = 0;
};

}  // namespace headless
