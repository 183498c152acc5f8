// The headless host's entry point: `NAME-headless [--tap] [SCRIPT]`. The script, from the path
// or else from standard input, drives the program; results and the summary go to standard output,
// as plain lines or, with --tap, as TAP. The first failure saves the screen in the current folder
// as SCRIPTNAME-line-N.png (SCRIPTNAME the script file's name without ".script", or "stdin").
//
// The whole script is checked before anything runs, then read again as the run goes, so memory
// stays that of one line however long the script is. Standard input can be read only once, so
// it is first copied to a temporary file that is gone once closed.

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Report.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptRunner.h"
#include "platform/pc/Machine.h"
#include "platform/pc/Program.h"

namespace {

constexpr int kScriptWrong = 2;

// `in` copied into a file of its own that is removed at once, positioned at its start.
std::optional<std::fstream> Spool(std::istream& in) {
  const char* folder = std::getenv("TMPDIR");
  std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                     "/headless-script-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return std::nullopt;
  std::fstream spool(name, std::ios::in | std::ios::out | std::ios::binary);
  close(fd);
  std::remove(name.c_str());
  if (!spool) return std::nullopt;
  // Inserting an empty stream sets failbit: an empty script is still a script.
  if (in.peek() != std::char_traits<char>::eof()) spool << in.rdbuf();
  spool.clear();
  spool.seekg(0);
  return spool;
}

int Wrong(const headless::ScriptError& e, headless::Report& report) {
  report.BailOut(e.what());
  std::cout.flush();
  std::cerr << e.what() << '\n';
  return kScriptWrong;
}

// Checks the seekable `in`, then runs it from its start; `name` names the failure's screen.
int Run(std::istream& in, const std::string& name, headless::Report::Format format) {
  headless::Report report(std::cout, format);
  try {
    headless::Script::Check(in);
  } catch (const headless::ScriptError& e) {
    return Wrong(e, report);
  }
  in.clear();
  in.seekg(0);
  headless::HeadlessHost host;
  pc::Machine machine(host);
  headless::ScriptRunner runner(headless::Script(in), host, report, name);
  try {
    runner.RunProgram(machine, [] { return ProgramMain(); });
  } catch (const headless::ScriptError& e) {
    return Wrong(e, report);  // the file changed after the check: the run stops at the wrong line
  }
  report.Close();
  return report.ExitStatus();
}

// The script file's name without its folder and a ".script" ending.
std::string ScriptName(const char* path) {
  std::string name = std::filesystem::path(path).filename().string();
  constexpr std::string_view kEnding = ".script";
  if (name.size() > kEnding.size() && name.ends_with(kEnding))
    name.resize(name.size() - kEnding.size());
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  auto format = headless::Report::Format::Plain;
  if (argc > 1 && std::string_view(argv[1]) == "--tap") {
    format = headless::Report::Format::Tap;
    first = 2;
  }
  if (argc - first > 1 || (argc > first && argv[first][0] == '-')) {
    std::cerr << "usage: " << argv[0]
              << " [--tap] [SCRIPT]  (the script on standard input by default)\n";
    return kScriptWrong;
  }
  if (argc > first) {
    std::ifstream file(argv[first], std::ios::binary);
    if (!file) {
      std::cerr << "cannot read " << argv[first] << ": " << std::strerror(errno) << '\n';
      return kScriptWrong;
    }
    return Run(file, ScriptName(argv[first]), format);
  }
  std::optional<std::fstream> spool = Spool(std::cin);
  if (!spool) {
    std::cerr << "cannot copy standard input to a temporary file: " << std::strerror(errno) << '\n';
    return kScriptWrong;
  }
  return Run(*spool, "stdin", format);
}
