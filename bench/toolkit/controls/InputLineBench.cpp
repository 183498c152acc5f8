#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/RatioReporter.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/InputLine.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/startup/StartUp.h"

namespace {

using namespace bevel;

constexpr uint8_t kRight = 77;

// The demo's field, focused in its window on an opened desktop, holding a 70-character text.
struct Field {
  headless::HeadlessHost host;
  pc::Machine machine{host};
  Application* app;
  InputLine* line;

  Field() {
    StartUp();
    app = new Application;
    auto owned = std::make_unique<Window>(Rect{100, 60, 400, 260}, 0, "W");
    Window& window = *owned;
    auto field = std::make_unique<InputLine>(Rect{20, 120, 170, 140}, 7, std::string(70, 'm'),
                                             PrintableChars, 255);
    line = field.get();
    window.Insert(std::move(field));
    app->Insert(std::move(owned));
    window.Draw();
    window.Select();
  }
  ~Field() { delete app; }

  // What an edit changes, put back without drawing.
  struct State {
    ShortString<> Text;
    CharRange Visible, Selection;
    int16_t CursorCol;
  };
  State Save() const { return {line->Text, line->Visible, line->Selection, line->CursorCol}; }
  void Restore(const State& s) const {
    line->Text = s.Text;
    line->Visible = s.Visible;
    line->Selection = s.Selection;
    line->CursorCol = s.CursorCol;
  }

  void Key(uint8_t key, bool extended) {
    Event e;
    e.HasKey = true;
    e.Key = key;
    e.Extended = extended;
    e.What = evInput;
    line->HandleEvent(e);
  }
};

// Each iteration types one character in the middle of the view, which repaints the cells from
// the cursor to the end of the view; the fields are then put back without drawing, so every
// iteration does the same work.
void TypeIntoTheMiddle(benchmark::State& state) {
  Field field;
  InputLine& line = *field.line;
  line.CursorCol = 9;
  const Field::State before = field.Save();
  for (auto _ : state) {
    field.Key('x', false);
    field.Restore(before);
    benchmark::ClobberMemory();
  }
}
BEVEL_BENCHMARK_AGAINST(TypeIntoTheMiddle, FrameMemset);

// Each iteration extends a selection of three characters by one to the right with Shift held.
void ShiftRightExtendingASelection(benchmark::State& state) {
  Field field;
  InputLine& line = *field.line;
  line.CursorCol = 9;
  line.Selection = {6, 9};
  line.DrawRange(line.Visible, 0);
  const Field::State before = field.Save();
  for (auto _ : state) {
    LeftShiftDown = true;
    field.Key(kRight, true);
    field.Restore(before);
    benchmark::ClobberMemory();
  }
}
BEVEL_BENCHMARK_AGAINST(ShiftRightExtendingASelection, FrameMemset);

}  // namespace
