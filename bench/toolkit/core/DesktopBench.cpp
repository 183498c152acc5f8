#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "bench/support/RatioReporter.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "toolkit/base/Rect.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/startup/StartUp.h"

namespace {

using namespace bevel;

// A fresh headless PC with the desktop open and `count` windows on its stack, the i-th (from 0)
// at the bounds that `place` gives it, drawn once as Run draws them.
struct Desktop {
  headless::HeadlessHost host;
  pc::Machine machine{host};
  std::unique_ptr<Application> app;  // made once the modules have started

  Desktop(int count, const std::function<Rect(int)>& place) {
    StartUp();
    app = std::make_unique<Application>();
    for (int i = 0; i < count; ++i) app->Insert(std::make_unique<Window>(place(i), 0, "Window"));
    app->DrawAll();
  }
};

Rect Sized(int x, int y, int width, int height) {
  return Rect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + width),
              static_cast<int16_t>(y + height)};
}

// 300 x 200 windows, each 30 pixels right of and below the one before, starting again at the
// top-left before they would leave the screen.
Rect Stacked(int i) { return Sized(10 + i * 30 % 330, 10 + i * 30 % 270, 300, 200); }

// Small windows on a 10 x 10 grid of 64 x 48 cells: a 50 x 50 area meets at most four of them.
Rect Tiled(int i) { return Sized(i % 10 * 64, i / 10 * 48, 56, 40); }

// 300 x 200 windows, each 2 pixels right of and 1 below the one before: 64 of them all hold
// kSmallArea.
Rect StackedOverSmallArea(int i) { return Sized(100 + 2 * i, 100 + i, 300, 200); }

// Only the four grid windows that kSmallArea meets.
Rect TiledAroundSmallArea(int i) { return Tiled(44 + i % 2 + i / 2 * 10); }

constexpr Rect kWholeScreen{0, 0, 639, 479};
constexpr Rect kSmallArea{300, 200, 349, 249};

void Repainting(benchmark::State& state, int count, const std::function<Rect(int)>& place,
                const Rect& area) {
  Desktop desktop(count, place);
  for (auto _ : state) {
    desktop.app->RedrawRegion(area);
    benchmark::DoNotOptimize(desktop.machine.vga().Pixels());
    benchmark::ClobberMemory();
  }
}

void RedrawScreenThreeWindows(benchmark::State& state) {
  Repainting(state, 3, Stacked, kWholeScreen);
}
BEVEL_BENCHMARK_AGAINST(RedrawScreenThreeWindows, FrameMemset);

void RedrawScreenHundredWindows(benchmark::State& state) {
  Repainting(state, 100, Stacked, kWholeScreen);
}
BEVEL_BENCHMARK_AGAINST(RedrawScreenHundredWindows, FrameMemset);

// Against the next one, this shows what the windows drawn clipped to nothing cost.
void RedrawSmallAreaHundredWindows(benchmark::State& state) {
  Repainting(state, 100, Tiled, kSmallArea);
}
BEVEL_BENCHMARK_AGAINST(RedrawSmallAreaHundredWindows, FrameMemset);

void RedrawSmallAreaFourWindows(benchmark::State& state) {
  Repainting(state, 4, TiledAroundSmallArea, kSmallArea);
}
BEVEL_BENCHMARK_AGAINST(RedrawSmallAreaFourWindows, FrameMemset);

// Against the one before, this shows what the windows hidden under the top one cost.
void RedrawSmallAreaStacked(benchmark::State& state) {
  Repainting(state, 64, StackedOverSmallArea, kSmallArea);
}
BEVEL_BENCHMARK_AGAINST(RedrawSmallAreaStacked, FrameMemset);
[[maybe_unused]] static const bool kStackedComparedToFour =
    ::bench::RatioReporter::Compare("RedrawSmallAreaStacked", "RedrawSmallAreaFourWindows", 1.5);

// One pass of a drag that moved: the outline of a 300 x 200 window erased and drawn one step on,
// as Drag draws it (dotted, XOR, one pixel outside the window).
void DragStep(benchmark::State& state) {
  Desktop desktop(3, Stacked);
  const auto outline = [](int16_t x, int16_t y) {
    SetLineStyle(4, 0xAAAA, 0);
    Rectangle(x - 1, y - 1, x + 301, y + 201);
    SetLineStyle(0, 0, 0);
  };
  SetColor(15);
  SetWriteMode(kXorMode);
  int16_t x = 100;
  outline(x, 100);
  for (auto _ : state) {
    outline(x, 100);
    x = x == 100 ? 102 : 100;
    outline(x, 100);
    benchmark::DoNotOptimize(desktop.machine.vga().Pixels());
    benchmark::ClobberMemory();
  }
  SetWriteMode(kCopyMode);
}
BEVEL_BENCHMARK_AGAINST(DragStep, FrameMemset, 0.6);

}  // namespace
