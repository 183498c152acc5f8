#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptRunner.h"
#include "tests/support/ToolkitTest.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/View.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"

namespace coretest {

using namespace bevel;

// A window that records every command its controls post.
class RecordingWindow : public Window {
 public:
  using Window::Window;
  void HandleEvent(Event& e) override {
    Window::HandleEvent(e);
    if (e.What == evCommand) Posted.push_back(e.Command);
  }
  std::vector<uint16_t> Posted;
};

// Colours a user sees: the desktop, a Win95 window's client panel, its title bar active and
// inactive, and what probes paint.
inline constexpr uint8_t kDesktop = 3;
inline constexpr uint8_t kPanel = 7;
inline constexpr uint8_t kActiveBar = 1;
inline constexpr uint8_t kInactiveBar = 8;
inline constexpr uint8_t kProbeColour = 10;
inline constexpr uint8_t kUntouched = 5;

// A control that counts what its window does to it, paints its bounds, and claims input
// keystrokes of one character (as a control that consumed them).
class Probe : public View {
 public:
  struct Options {
    bool Selectable = true;
    bool Enabled = true;
    uint8_t Claims = 0;                  // a key this control consumes; 0 for none
    int* Destroyed = nullptr;            // counts destructions
    std::vector<int>* Offers = nullptr;  // receives the probe's Id whenever it is offered a key
    int Id = 0;
  };

  Probe(const Rect& bounds, Options options) : View(bounds, 0), options_(options) {
    Selectable = options.Selectable;
    Enabled = options.Enabled;
  }
  ~Probe() override {
    if (options_.Destroyed != nullptr) ++*options_.Destroyed;
  }

  void HandleEvent(Event& e) override {
    if (e.What != evInput) return;
    ++Handled;
    if (Active) ++HandledSelected;
    Last = e;
    if (e.HasKey && options_.Offers != nullptr) options_.Offers->push_back(options_.Id);
    if (options_.Claims != 0 && e.HasKey && e.Key == options_.Claims) e.What = evNothing;
  }
  void Draw() override {
    ++Draws;
    BeginDraw();
    SetFillStyle(1, kProbeColour);
    Bar(Bounds.X1, Bounds.Y1, Bounds.X2, Bounds.Y2);
    EndDraw();
  }
  void Select() override {
    View::Select();
    ++Selected;
  }
  void Deselect() override {
    View::Deselect();
    ++Deselected;
  }

  int Handled = 0, HandledSelected = 0, Draws = 0, Selected = 0, Deselected = 0;
  Event Last;

 private:
  Options options_;
};

// Input at given virtual times (milliseconds from Start), for code that polls in a loop.
class Timeline : public headless::HeadlessHost::Driver {
 public:
  using Action = std::function<void(pc::Machine&)>;

  Timeline& At(uint64_t ms, Action action) {
    actions_.push_back({ms * 1000, std::move(action)});
    return *this;
  }
  // Actions due at the same time run in the order they were added.
  void Start(uint64_t now) {
    start_ = now;
    std::stable_sort(actions_.begin(), actions_.end(),
                     [](const Timed& a, const Timed& b) { return a.When < b.When; });
  }
  void Run(pc::Machine& pc, uint64_t now) override {
    while (next_ < actions_.size() && start_ + actions_[next_].When <= now)
      actions_[next_++].Do(pc);
  }
  uint64_t NextTime() const override {
    return next_ < actions_.size() ? start_ + actions_[next_].When : headless::HeadlessHost::kNever;
  }

 private:
  struct Timed {
    uint64_t When;
    Action Do;
  };
  std::vector<Timed> actions_;
  std::size_t next_ = 0;
  uint64_t start_ = 0;
};

// The input a user gives, for Timeline actions.
inline void KeyF6(pc::Machine& pc) { pc.KeyStroke(0, 0x40); }
inline void KeyAltX(pc::Machine& pc) { pc.KeyStroke(0, 0x2D); }
inline Timeline::Action Type(uint8_t ch, uint8_t scan = 0) {
  return [ch, scan](pc::Machine& pc) { pc.KeyStroke(ch, scan); };
}
// `buttons` as the driver's bits: 1 the left, 2 the right.
inline Timeline::Action Press(int x, int y, uint16_t buttons = 1) {
  return [x, y, buttons](pc::Machine& pc) {
    pc.PointerMoved(x, y);
    pc.ButtonsChanged(buttons);
  };
}
inline Timeline::Action MoveTo(int x, int y) {
  return [x, y](pc::Machine& pc) { pc.PointerMoved(x, y); };
}
inline void Release(pc::Machine& pc) { pc.ButtonsChanged(0); }

// A Win95 window with its title as a letter, so tests can name the stack.
inline std::unique_ptr<Window> NewWindow(int16_t x1, int16_t y1, std::string_view title) {
  return std::make_unique<Window>(
      Rect{x1, y1, static_cast<int16_t>(x1 + 300), static_cast<int16_t>(y1 + 200)}, 0, title);
}

// The desktop as a program has it after constructing its Application.
class DesktopTest : public ToolkitTest {
 protected:
  struct ScriptResult {
    int Passed = 0, Failed = 0;
    std::string Report;
  };

  // The window titles from the bottom of the stack to its top.
  static std::string StackOf(const Application& app) {
    std::string titles;
    for (int16_t i = 1; i <= app.Count; ++i) titles += app.At(i).Title;
    return titles;
  }

  // Runs `program` under a script (the headless host's language), to its end.
  ScriptResult RunScript(const std::string& script, const std::function<void()>& program) {
    std::istringstream in(script);
    std::ostringstream out;
    headless::Report report(out, headless::Report::Format::Plain);
    headless::ScriptRunner runner(headless::Script(in), host, report);
    runner.RunProgram(machine, [&] {
      program();
      return 0;
    });
    return {report.Passed(), report.Failed(), out.str()};
  }

  // The whole screen's palette indices.
  std::vector<uint8_t> Screen() const {
    const uint8_t* p = machine.vga().Pixels();
    return {p, p + pc::Vga::kWidth * pc::Vga::kHeight};
  }

  // Runs the main loop of `app` under `timeline`, which ends it with Alt+X `endMs` after its
  // start.
  void RunApp(Application& app, Timeline& timeline, uint64_t endMs) {
    timeline.At(endMs, KeyAltX);
    WithTimeline(timeline, [&] { app.Run(); });
  }

  // Runs `body` with `timeline` acting on the machine meanwhile.
  void WithTimeline(Timeline& timeline, const std::function<void()>& body) {
    timeline.Start(host.Now());
    host.SetDriver(&timeline);
    body();
    host.SetDriver(nullptr);
  }

  // A press that began at (x, y) and is held there, as the tick service records it. The driver
  // hands on a new button state only once ticks and the program have seen the one before, so
  // this polls through two ticks: right after a release, a wait alone would leave it unseen.
  void HoldPress(int16_t x, int16_t y, uint16_t buttons = 1) {
    machine.PointerMoved(x, y);
    machine.ButtonsChanged(buttons);
    PollThroughTicks(2);
    PressX = x;
    PressY = y;
    ButtonHeld = true;
  }
};

}  // namespace coretest
