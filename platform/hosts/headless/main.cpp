// The headless host's entry point: `NAME-headless [SCRIPT]`. The script, from the path or else
// from standard input, drives the program; failures and the summary go to standard output.
//
// The whole script is checked before anything runs, then read again as the run goes, so memory
// stays that of one line however long the script is. Standard input can be read only once, so
// it is first copied to a temporary file that is gone once closed.

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptRunner.h"
#include "platform/pc/Machine.h"

int ProgramMain();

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

int Wrong(const headless::ScriptError& e) {
  std::cout.flush();
  std::cerr << e.what() << '\n';
  return kScriptWrong;
}

// Checks the seekable `in`, then runs it from its start.
int Run(std::istream& in) {
  try {
    headless::Script::Check(in);
  } catch (const headless::ScriptError& e) {
    return Wrong(e);
  }
  in.clear();
  in.seekg(0);
  headless::HeadlessHost host;
  pc::Machine machine(host);
  headless::ScriptRunner runner(headless::Script(in), host, std::cout);
  try {
    runner.RunProgram(machine, [] { ProgramMain(); });
  } catch (const headless::ScriptError& e) {
    return Wrong(e);  // the file changed after the check: the run stops at the wrong line
  }
  std::cout << runner.Summary() << std::endl;
  return runner.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: " << argv[0] << " [SCRIPT]  (the script on standard input by default)\n";
    return kScriptWrong;
  }
  if (argc == 2) {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
      return kScriptWrong;
    }
    return Run(file);
  }
  std::optional<std::fstream> spool = Spool(std::cin);
  if (!spool) {
    std::cerr << "cannot copy standard input to a temporary file: " << std::strerror(errno) << '\n';
    return kScriptWrong;
  }
  return Run(*spool);
}
