#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/RatioReporter.h"
#include "demos/windemo/DemoApplication.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/startup/StartUp.h"
#include "toolkit/text/Fonts.h"

namespace {

using namespace bevel;

// The whole windemo screen repainted: the desktop, then its three dialogs with every control,
// the captions in the look's own font.
void RedrawWindemoScreen(benchmark::State& state) {
  headless::HeadlessHost host;
  pc::Machine machine{host};
  StartUp();
  LoadFont(std::string(BEVEL_FONTS_DIR) + "/win95.pgx");
  state.counters["loaded"] = FontCount;
  auto app = std::make_unique<DemoApplication>();
  // As Run draws them first.
  app->DrawAll();
  for (auto _ : state) {
    app->RedrawRegion(ScreenRect);
    benchmark::DoNotOptimize(machine.vga().Pixels());
    benchmark::ClobberMemory();
  }
}
// Each window is drawn under the rectangles of what it shows: fills write about 1.1 frames'
// worth of pixels.
BEVEL_BENCHMARK_AGAINST(RedrawWindemoScreen, FrameMemset, 5);

}  // namespace
