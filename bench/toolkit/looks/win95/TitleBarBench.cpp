#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/RatioReporter.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/looks/win95/TitleBar.h"
#include "toolkit/startup/StartUp.h"
#include "toolkit/text/Fonts.h"

namespace {

using namespace bevel;

// A started toolkit with the look's own caption font on an opened screen and the pointer shown,
// as windemo draws its windows.
struct Desk {
  headless::HeadlessHost host;
  pc::Machine machine{host};

  Desk() {
    StartUp();
    LoadFont(std::string(BEVEL_FONTS_DIR) + "/win95.pgx");
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    ResetMouse();
    ShowMouse();
  }
};

// The title bar of a 300-pixel window, alternately active and inactive so that every iteration
// repaints the whole bar.
void TitleBar(benchmark::State& state) {
  Desk desk;
  state.counters["loaded"] = FontCount;
  bool active = false;
  for (auto _ : state) {
    active = !active;
    DrawTitleBar(Rect{100, 100, 400, 300}, "Executed Dialog", active);
    benchmark::DoNotOptimize(desk.machine.vga().Pixels());
    benchmark::ClobberMemory();
  }
}
BEVEL_BENCHMARK_AGAINST(TitleBar, FrameMemset, 0.8);

}  // namespace
