#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/hosts/common/Recorder.h"
#include "platform/hosts/sdl/Options.h"
#include "platform/hosts/sdl/QuietStderr.h"
#include "platform/hosts/sdl/SdlHost.h"
#include "platform/pc/Machine.h"
#include "platform/pc/Program.h"

namespace {

std::string ProgramName(const char* argv0) {
  const std::string name = std::filesystem::path(argv0 ? argv0 : "").filename().string();
  return name.empty() ? "bevel" : name;
}

bool StartVideo() {
  // Display back ends that are probed and not found say so on standard error themselves; the one
  // line that CannotOpen prints is what the user needs.
  const sdl::QuietStderr quiet;
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// SDL falls back to windows nobody sees when there is no display; only someone who asks for such
// a driver gets one.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

int CannotOpen(const std::string& program, const char* reason) {
  std::fprintf(stderr, "%s: cannot open a window: %s\n", program.c_str(), reason);
  SDL_Quit();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = ProgramName(argv[0]);
  const sdl::CommandLine line = sdl::ParseCommandLine(program, {argv + 1, argv + argc});
  std::fputs(line.Out.c_str(), stdout);
  std::fputs(line.Err.c_str(), stderr);
  if (!line.Run) return line.Status;
  std::optional<hosts::Recorder> recorder;
  if (!line.Run->Record.empty()) {
    recorder.emplace(line.Run->Record);
    if (!recorder->IsOpen()) {
      std::fprintf(stderr, "%s: cannot write %s\n", program.c_str(), line.Run->Record.c_str());
      return 2;
    }
  }
  SDL_SetMainReady();
  if (!StartVideo()) return CannotOpen(program, SDL_GetError());
  if (!HasDisplay()) return CannotOpen(program, "no display");
  int status = 0;
  {
    std::unique_ptr<sdl::SdlHost> host;
    try {
      host = std::make_unique<sdl::SdlHost>(program, *line.Run, recorder ? &*recorder : nullptr);
    } catch (const std::runtime_error& e) {
      return CannotOpen(program, e.what());
    }
    pc::Machine machine(*host);
    try {
      status = ProgramMain();
    } catch (const pc::PowerOff&) {
      status = 0;
    }
  }
  SDL_Quit();
  return status;
}
