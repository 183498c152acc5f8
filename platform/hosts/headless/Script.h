#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/Step.h"

namespace headless {

// A script read as a stream: the steps of its lines in order, each line parsed when the run
// reaches it, so a script of any length takes the memory of one line. One command a line, blank
// lines and comments ignored (see ScriptLine for how a line splits into words). `time` lines
// come before every other line.
class Script {
 public:
  // Reads from `in`, which must outlive the script.
  explicit Script(std::istream& in) : in_(&in) {}

  // The next step, or nothing at the end of the script; throws ScriptError for a wrong line.
  std::optional<Step> Next();

  // Parses every line of `in` without keeping its steps; throws ScriptError for the first
  // wrong line.
  static void Check(std::istream& in);
  // Adds the steps of line `number`, `text`, to `out`; throws ScriptError when it is wrong.
  static void ParseLine(int number, std::string_view text, std::vector<Step>& out);

 private:
  std::istream* in_;
  std::string text_;         // the line being run
  int number_ = 0;           // its number
  std::vector<Step> steps_;  // its steps
  std::size_t taken_ = 0;    // how many of them Next has given
  bool begun_ = false;       // a line other than `time` has been read
};

}  // namespace headless
