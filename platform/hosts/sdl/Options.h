#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sdl {

// What a window program's command line asks for.
struct Options {
  int Scale = 0;  // the window's whole factor; 0 for the largest that fits the display
  bool Fullscreen = false;
  bool Mute = false;
  std::string Record;  // a file to write the session to as a headless script, or empty
};

// The outcome of reading a command line: options to run with, or a status to exit with at once
// after printing `Out` on standard output and `Err` on standard error.
struct CommandLine {
  std::optional<Options> Run;
  int Status = 0;
  std::string Out, Err;
};

CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args);

}  // namespace sdl
