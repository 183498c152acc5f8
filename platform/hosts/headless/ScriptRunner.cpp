#include "platform/hosts/headless/ScriptRunner.h"

#include <utility>

#include "platform/hosts/common/ScreenShot.h"

namespace headless {

namespace {

// Dispatches a variant to one overloaded lambda per alternative.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

ScriptRunner::ScriptRunner(Script script, HeadlessHost& host, std::ostream& report)
    : script_(std::move(script)), host_(host), report_(report), expectations_(host) {}

void ScriptRunner::Run(pc::Machine& pc, uint64_t now) {
  while (!switchedOff_ && due_ <= now) {
    std::optional<Step> s;
    try {
      s = script_.Next();
    } catch (const ScriptError& e) {
      error_ = e;  // thrown again once the program is off and unwound
    }
    if (!s) {
      switchedOff_ = true;
      pc.SwitchOff();
      return;
    }
    Execute(pc, *s, now);
  }
}

uint64_t ScriptRunner::NextTime() const { return switchedOff_ ? HeadlessHost::kNever : due_; }

void ScriptRunner::RunProgram(pc::Machine& pc, const std::function<void()>& program) {
  // Detaches the runner however the program leaves, so the host never calls a finished runner.
  struct Attachment {
    HeadlessHost& Host;
    ~Attachment() { Host.SetDriver(nullptr); }
  } attachment{host_};
  host_.SetDriver(this);
  try {
    program();
  } catch (const pc::PowerOff&) {
  }
  if (error_) throw *error_;
  FinishAfterEnd(pc);
}

std::string ScriptRunner::Summary() const {
  return std::to_string(passed_) + " passed, " + std::to_string(failed_) + " failed";
}

void ScriptRunner::Execute(pc::Machine& pc, const Step& s, uint64_t now) {
  if (DrivesProgram(s.Does)) {
    Drive(pc, s.Does, now);
  } else {
    Judge(pc, s, now);
  }
}

void ScriptRunner::Drive(pc::Machine& pc, const Action& a, uint64_t now) {
  std::visit(
      Overloaded{
          [&](const step::Wait& w) { due_ = now + uint64_t{w.Ms} * 1000; },
          [&](const step::Move& m) { pc.PointerMoved(m.X, m.Y); },
          [&](const step::Button& b) {
            buttons_ = b.Down ? buttons_ | b.Bit : buttons_ & ~b.Bit;
            pc.ButtonsChanged(buttons_);
          },
          [&](const step::Press& p) { ScriptKeyboard::Send(pc, keyboard_.Press(p.Pressed)); },
          [&](const step::Hold& h) { ScriptKeyboard::Send(pc, keyboard_.Hold(h.Held)); },
          [&](const step::Let& l) { ScriptKeyboard::Send(pc, keyboard_.Let(l.Released)); },
          [&](const step::Clipboard& c) { host_.CopyOnDesktop(c.Text); },
          [](const auto&) {},
      },
      a);
}

void ScriptRunner::Judge(pc::Machine& pc, const Step& s, uint64_t now) {
  const pc::Vga& vga = pc.vga();
  std::visit(
      Overloaded{
          [&](const step::Shot& shot) {
            // A shot that is written counts neither way; one that is not is a failure.
            if (auto failure = hosts::SaveScreen(vga, shot.File)) Fail(s.Line, *failure);
          },
          [&](const step::ExpectPixel& e) { Record(s.Line, Expectations::Check(e, vga)); },
          [&](const step::ExpectRect& e) { Record(s.Line, Expectations::Check(e, vga)); },
          [&](const step::ExpectTone& e) { Record(s.Line, expectations_.Check(e, now)); },
          [&](const step::ExpectClipboard& e) {
            Record(s.Line, Expectations::Check(e, host_.DesktopClipboard()));
          },
          [&](const step::ExpectEnded& e) { Record(s.Line, Expectations::Check(e, ended_)); },
          [](const auto&) {},
      },
      s.Does);
}

void ScriptRunner::FinishAfterEnd(pc::Machine& pc) {
  ended_ = true;
  bool reported = false;
  while (const std::optional<Step> s = script_.Next()) {
    if (!DrivesProgram(s->Does)) {
      Judge(pc, *s, host_.Now());
    } else if (!reported) {
      reported = true;
      Fail(s->Line, "the program ended before the script did");
    }
  }
}

void ScriptRunner::Record(int line, const std::optional<std::string>& failure) {
  if (failure) {
    Fail(line, *failure);
  } else {
    ++passed_;
  }
}

void ScriptRunner::Fail(int line, const std::string& what) {
  ++failed_;
  report_ << "line " << line << ": " << what << '\n';
}

}  // namespace headless
