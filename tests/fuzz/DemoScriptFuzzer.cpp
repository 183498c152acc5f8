// A whole script run against a demo, linked here with the demo's sources in place of the
// headless host's main(). Each input gets a bounded stretch of virtual time, after which the
// machine is switched off as the host does at the script's end, and `shot` lines are left out:
// an input may write no file. The demo finds its fonts beside this program, as a demo does.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Report.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptLine.h"
#include "platform/hosts/headless/ScriptRunner.h"
#include "platform/pc/Machine.h"
#include "platform/pc/Program.h"

namespace {

// Enough for a dozen clicks and keystrokes, and for the tick service to see them.
constexpr uint64_t kVirtualTime = 20'000'000;  // microseconds

// The script without its `shot` lines; the lines keep their numbers.
std::string WithoutShots(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  std::vector<headless::Step> unused;
  for (std::string line; std::getline(in, line);) {
    const headless::ScriptLine words(1, line, unused);
    if (words.Empty() || words.Word(0) != "shot") out += line;
    out += '\n';
  }
  return out;
}

// Drives the host with the script until the time runs out.
class BoundedDriver : public headless::HeadlessHost::Driver {
 public:
  explicit BoundedDriver(headless::ScriptRunner& runner) : runner_(runner) {}

  void Run(pc::Machine& pc, uint64_t now) override {
    if (now >= kVirtualTime) {
      pc.SwitchOff();
      return;
    }
    runner_.Run(pc, now);
  }
  uint64_t NextTime() const override {
    return pc::Machine::Current().SwitchedOff() ? headless::HeadlessHost::kNever
                                                : std::min(runner_.NextTime(), kVirtualTime);
  }

 private:
  headless::ScriptRunner& runner_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Checked whole first and then read again as the run goes, as the headless host does.
  std::istringstream in(WithoutShots(std::string(reinterpret_cast<const char*>(data), size)));
  try {
    headless::Script::Check(in);
  } catch (const headless::ScriptError&) {
    return 0;
  }
  in.clear();
  in.seekg(0);
  std::ostringstream out;
  headless::Report report(out, headless::Report::Format::Plain);
  headless::HeadlessHost host;
  pc::Machine machine(host);
  headless::ScriptRunner runner(headless::Script(in), host, report);
  BoundedDriver driver(runner);
  host.SetDriver(&driver);
  try {
    ProgramMain();
  } catch (const pc::PowerOff&) {
  }
  host.SetDriver(nullptr);
  if (host.Now() > kVirtualTime + 1'000'000) {
    std::fprintf(stderr, "the program ran on for %llu us after it was switched off\n",
                 static_cast<unsigned long long>(host.Now() - kVirtualTime));
    std::abort();
  }
  return 0;
}
