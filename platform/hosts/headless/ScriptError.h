#pragma once

#include <stdexcept>
#include <string>

namespace headless {

// A script line that cannot be run; what() reads "line N: what is wrong".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}

  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace headless
