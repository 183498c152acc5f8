// The whole windemo screen repainted inside the browser, against a memset of the frame in the
// same run, as bench/demos measures it natively. The page shows the figures and keeps them in
// `Bevel.bench` for bench/web/measure.py.

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "demos/windemo/DemoApplication.h"
#include "platform/pc/Machine.h"
#include "platform/pc/Vga.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/startup/StartUp.h"

EM_JS(void, bevel_bench_result, (double repaint, double memset),
      { Bevel.bench = {repaintMs : repaint, memsetMs : memset, ratio : repaint / memset}; });

namespace {

using Clock = std::chrono::steady_clock;

// The median of `batches` timings of `runs` calls, in milliseconds per call. A page's clock may
// tick in steps of 0.1 ms, so each batch lasts many of them.
template <typename F>
double Median(F&& work, int runs, int batches = 15) {
  std::vector<double> ms;
  for (int b = 0; b < batches; ++b) {
    const auto start = Clock::now();
    for (int r = 0; r < runs; ++r) work(r);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() / runs);
  }
  std::nth_element(ms.begin(), ms.begin() + batches / 2, ms.end());
  return ms[batches / 2];
}

}  // namespace

int ProgramMain() {
  using namespace bevel;
  StartUp();
  auto app = std::make_unique<DemoApplication>();
  const double repaint = Median([&](int) { app->RedrawRegion(ScreenRect); }, 200);
  std::vector<uint8_t> frame(pc::Vga::kWidth * pc::Vga::kHeight);
  volatile uint8_t sink = 0;
  const double memset = Median(
      [&](int r) {
        std::memset(frame.data(), r & 0xFF, frame.size());
        sink = sink + frame[static_cast<std::size_t>(r) * 4099 % frame.size()];
      },
      4000);
  std::printf("repaint %.3f ms, memset %.3f ms, ratio %.2f\n", repaint, memset, repaint / memset);
  bevel_bench_result(repaint, memset);
  return 0;
}
