// The headless host's entry point: the script on standard input drives the program; failures
// and the summary go to standard output.

#include <iostream>
#include <utility>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptRunner.h"
#include "platform/pc/Machine.h"

int ProgramMain();

namespace {

constexpr int kScriptWrong = 2;

}  // namespace

int main() {
  headless::Script script;
  try {
    script = headless::Script::Parse(std::cin);
  } catch (const headless::ScriptError& e) {
    std::cerr << e.what() << '\n';
    return kScriptWrong;
  }
  headless::HeadlessHost host;
  pc::Machine machine(host);
  headless::ScriptRunner runner(std::move(script), host, std::cout);
  runner.RunProgram(machine, [] { ProgramMain(); });
  std::cout << runner.Summary() << std::endl;
  return runner.ExitStatus();
}
