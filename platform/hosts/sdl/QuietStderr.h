#pragma once

namespace sdl {

// Points standard error at /dev/null while in scope, for libraries that report what the host
// handles itself.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;  // the original standard error; -1 if it could not be kept
};

}  // namespace sdl
