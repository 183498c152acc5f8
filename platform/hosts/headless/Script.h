#pragma once

#include <istream>
#include <vector>

#include "platform/hosts/headless/Step.h"

namespace headless {

// A parsed script: the steps of its lines in order. One command a line, blank lines and comments
// ignored (see ScriptLine for how a line splits into words).
class Script {
 public:
  // Reads the whole script; throws ScriptError for the first line that is wrong.
  static Script Parse(std::istream& in);

  const std::vector<Step>& Steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

}  // namespace headless
