/*
 * Turns a window program's arguments into options to run with, or into a status and text to exit
 * with. ParseCommandLine reads them from left to right and returns at the first `--help`,
 * `--version` or mistake, so what follows is not looked at. Nothing is printed here: the text goes
 * back in the result.
 */
#include "platform/hosts/sdl/Options.h"

#include <charconv>

namespace sdl {

namespace {

constexpr int kUsageStatus = 2;
// The limit is also spelled out in the help text and in the `--scale` error message, so change all
// three together.
constexpr int kLargestScale = 16;

std::string Usage(const std::string& program) {
  return "usage: " + program + " [--fullscreen] [--scale N] [--mute] [--record FILE]\n       " +
         program + " --help | --version\n";
}

std::string Help(const std::string& program) {
  return Usage(program) +
         "\n"
         "  --fullscreen  start on the whole desktop (Alt+Enter switches back and forth)\n"
         "  --scale N     a window N times the screen's 640 x 480 pixels, N from 1 to 16\n"
         "  --mute        no sound from the speaker\n"
         "  --record FILE write what you do as a script that PROGRAM-headless replays\n"
         "  --help        this text\n"
         "  --version     the toolkit's version\n"
         "\n"
         "PrintScreen saves the screen as " +
         program + "-YYYYMMDD-HHMMSS.png in the current folder.\n";
}

std::optional<int> Scale(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: `2x` stops short of the end, an empty text or `+2` fails to
  // parse, and `0` or `17` is out of range.
  if (error != std::errc{} || ptr != end || value < 1 || value > kLargestScale) return std::nullopt;
  return value;
}

CommandLine Wrong(const std::string& program, const std::string& problem) {
  return {std::nullopt, kUsageStatus, "", program + ": " + problem + "\n" + Usage(program)};
}

}  // namespace

CommandLine ParseCommandLine(const std::string& program, const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") return {std::nullopt, 0, Help(program), ""};
    // BEVEL_VERSION must be a string literal, because it is joined to its neighbours at compile
    // time.
    if (arg == "--version") return {std::nullopt, 0, program + " (Bevel) " BEVEL_VERSION "\n", ""};
    if (arg == "--fullscreen") {
      options.Fullscreen = true;
    } else if (arg == "--mute") {
      options.Mute = true;
    } else if (arg == "--record" || arg.starts_with("--record=")) {
      const bool joined = arg != "--record";
      if (!joined && i + 1 == args.size()) return Wrong(program, "--record needs a file");
      // `--record=` is 9 characters long, so the rest is the file; otherwise the next argument is
      // used up, whatever it looks like.
      options.Record = joined ? arg.substr(9) : args[++i];
      // An empty name would mean no recording, so `--record=` is refused.
      if (options.Record.empty()) return Wrong(program, "--record needs a file");
    } else if (arg == "--scale" || arg.starts_with("--scale=")) {
      const bool joined = arg != "--scale";
      if (!joined && i + 1 == args.size()) return Wrong(program, "--scale needs a number");
      const std::string value = joined ? arg.substr(8) : args[++i];
      const std::optional<int> scale = Scale(value);
      if (!scale)
        return Wrong(program, "--scale takes a whole number from 1 to 16, not '" + value + "'");
      options.Scale = *scale;
    } else {
      return Wrong(program, "unknown option '" + arg + "'");
    }
  }
  return {options, 0, "", ""};
}

}  // namespace sdl
