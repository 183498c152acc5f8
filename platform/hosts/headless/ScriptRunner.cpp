/*
 * Plays a script against a program while that program runs, on the host's virtual clock.
 * RunProgram attaches the runner as the host's driver and calls the program; Run then takes the
 * steps that are due, one at a time, and passes each to Drive, which feeds input to the machine,
 * or to Judge, which checks the outcome and reports it. Once the program has returned or been
 * switched off, FinishAfterEnd goes through whatever the script still holds.
 */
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

ScriptRunner::ScriptRunner(Script script, HeadlessHost& host, Report& report,
                           std::string failureShots)
    : script_(std::move(script)),
      host_(host),
      report_(report),
      failureShots_(std::move(failureShots)),
      expectations_(host) {}

void ScriptRunner::Run(pc::Machine& pc, uint64_t now) {
  // Only a wait or a pending `expect ended` moves due_, so the steps between two waits run in one
  // call, at the same now.
  while (!switchedOff_ && due_ <= now) {
    if (awaitingEnd_) {
      Judge(pc, *std::exchange(awaitingEnd_, std::nullopt), now);  // the wait is over
      continue;
    }
    std::optional<Step> s;
    try {
      s = Take();
    } catch (const ScriptError& e) {
      error_ = e;  // thrown again once the program is off and unwound
    }
    // Both the end of the script and a wrong line leave s empty. The flag is set before SwitchOff
    // so that it holds even if that call leaves by an exception.
    if (!s) {
      switchedOff_ = true;
      pc.SwitchOff();
      return;
    }
    lastLine_ = s->Line;
    if (std::holds_alternative<step::ExpectEnded>(s->Does)) {
      awaitingEnd_ = std::move(s);
      // Virtual time is in microseconds: 5000 ms becomes 5,000,000, widened first so that the
      // product is computed in 64 bits.
      due_ = now + uint64_t{kEndWaitMs} * 1000;
    } else {
      Execute(pc, *s, now);
    }
  }
}

uint64_t ScriptRunner::NextTime() const { return switchedOff_ ? HeadlessHost::kNever : due_; }

void ScriptRunner::RunProgram(pc::Machine& pc, const std::function<int()>& program) {
  // Detaches the runner however the program leaves, so the host never calls a finished runner.
  struct Attachment {
    HeadlessHost& Host;
    ~Attachment() { Host.SetDriver(nullptr); }
  } attachment{host_};
  host_.SetDriver(this);
  // Only the `time` lines at the head of the script are applied here; the first other step stays
  // in ahead_ for Take.
  for (ahead_ = script_.Next(); ahead_ && std::holds_alternative<step::Time>(ahead_->Does);
       ahead_ = script_.Next()) {
    host_.SetTimeOfDay(std::get<step::Time>(ahead_->Does).Hundredths);
  }
  try {
    status_ = program();
  } catch (const pc::PowerOff&) {
  }
  if (error_) throw *error_;
  FinishAfterEnd(pc);
}

std::optional<Step> ScriptRunner::Take() {
  if (ahead_) return std::exchange(ahead_, std::nullopt);
  return script_.Next();
}

void ScriptRunner::Execute(pc::Machine& pc, const Step& s, uint64_t now) {
  if (DrivesProgram(s.Does)) {
    Drive(pc, s.Does, now);
  } else {
    Judge(pc, s, now);
  }
}

void ScriptRunner::Drive(pc::Machine& pc, const Action& a, uint64_t now) {
  // The catch-all at the end accepts the steps left to Judge, so a new input step without its own
  // lambda would compile and do nothing.
  std::visit(
      Overloaded{
          [&](const step::Wait& w) { due_ = now + uint64_t{w.Ms} * 1000; },
          [&](const step::Move& m) { pc.PointerMoved(m.X, m.Y); },
          [&](const step::Button& b) {
            // With left held (1), pressing right (2) gives 3; releasing left then gives 3 & ~1 =
            // 2.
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
            if (auto failure = hosts::SaveScreen(vga, shot.File)) Fail(pc, s.Line, *failure);
          },
          [&](const step::ExpectPixel& e) { Record(pc, s.Line, Expectations::Check(e, vga)); },
          [&](const step::ExpectRect& e) { Record(pc, s.Line, Expectations::Check(e, vga)); },
          [&](const step::ExpectTone& e) { Record(pc, s.Line, expectations_.Check(e, now)); },
          [&](const step::ExpectClipboard& e) {
            Record(pc, s.Line, Expectations::Check(e, host_.DesktopClipboard()));
          },
          [&](const step::ExpectEnded& e) {
            // status_ is empty while the program runs and after a power-off, so a value here means
            // that it returned by itself.
            Record(pc, s.Line, Expectations::Check(e, status_, kEndWaitMs));
          },
          [](const auto&) {},
      },
      s.Does);
}

void ScriptRunner::FinishAfterEnd(pc::Machine& pc) {
  const int endedAt = lastLine_;
  if (awaitingEnd_) Judge(pc, *std::exchange(awaitingEnd_, std::nullopt), host_.Now());
  bool reported = false;
  while (const std::optional<Step> s = Take()) {
    if (!DrivesProgram(s->Does)) {
      Judge(pc, *s, host_.Now());
    } else if (s->Line != endedAt && !std::holds_alternative<step::Wait>(s->Does) && !reported) {
      reported = true;
      Fail(pc, s->Line,
           endedAt == 0 ? "the program ended before the script began"
                        : "the program ended at line " + std::to_string(endedAt) +
                              ", before the script did");
    }
  }
}

void ScriptRunner::Record(pc::Machine& pc, int line, const std::optional<std::string>& failure) {
  if (failure) {
    Fail(pc, line, *failure);
  } else {
    report_.Pass(line);
  }
}

void ScriptRunner::Fail(pc::Machine& pc, int line, std::string what) {
  if (report_.Failed() == 0 && !failureShots_.empty()) {
    const std::string file = failureShots_ + "-line-" + std::to_string(line) + ".png";
    const std::optional<std::string> unsaved = hosts::SaveScreen(pc.vga(), file);
    what += unsaved ? " (the screen could not be saved: " + *unsaved + ")"
                    : " (the screen is in " + file + ")";
  }
  report_.Fail(line, what);
}

}  // namespace headless
