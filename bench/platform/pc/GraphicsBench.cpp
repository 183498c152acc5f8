#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "platform/pc/FrameConverter.h"
#include "platform/pc/Graphics.h"

namespace {

constexpr int kW = pc::Vga::kWidth, kH = pc::Vga::kHeight;

// An opened screen that every benchmark draws on, its memory filled with all 16 colours.
struct Screen {
  pc::Vga vga;
  pc::Graphics graphics{vga};

  Screen() {
    int16_t driver = 0, mode = 0;
    graphics.InitGraph(driver, mode, "");
    for (int i = 0; i < kW * kH; ++i) vga.Pixels()[i] = static_cast<uint8_t>((i * 7 + i / kW) % 16);
  }
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

// The 8-bit frame cleared by memset: the reference of the drawing benchmarks.
void FrameMemset(benchmark::State& state) {
  std::vector<uint8_t> frame(kW * kH);
  uint8_t value = 0;
  for (auto _ : state) {
    std::memset(frame.data(), ++value, frame.size());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FrameMemset);

// The 32-bit frame cleared by memset: the reference of the conversions.
void Frame32Memset(benchmark::State& state) {
  std::vector<uint32_t> frame(kW * kH);
  uint8_t value = 0;
  for (auto _ : state) {
    std::memset(frame.data(), ++value, frame.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Frame32Memset);

// Runs `draw` once per iteration with a fresh colour, so no two iterations write the same.
template <typename Draw>
void Drawing(benchmark::State& state, Draw draw) {
  pc::Graphics& g = TheScreen().graphics;
  uint8_t colour = 0;
  for (auto _ : state) {
    colour = (colour + 1) & 15;
    draw(g, colour);
    benchmark::DoNotOptimize(TheScreen().vga.Pixels());
    benchmark::ClobberMemory();
  }
}

void BarWholeScreen(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    g.SetFillStyle(1, c);
    g.Bar(0, 0, kW - 1, kH - 1);
  });
}
BEVEL_BENCHMARK_AGAINST(BarWholeScreen, FrameMemset, 1.5);

void Bar300x200(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    g.SetFillStyle(1, c);
    g.Bar(100, 100, 399, 299);
  });
}
BEVEL_BENCHMARK_AGAINST(Bar300x200, FrameMemset, 0.6);

// Boxes of every width below 64, as bevels, buttons and caret blocks fill them: short rows
// whose cost is the store of each row, not its length.
void NarrowBars(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    g.SetFillStyle(1, c);
    for (int width = 2; width < 64; ++width) g.Bar(width * 3, 100, width * 4 - 1, 115);
  });
}
BEVEL_BENCHMARK_AGAINST(NarrowBars, FrameMemset);

void HorizontalLine(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    g.SetColor(c);
    g.Line(0, 240, kW - 1, 240);
  });
}
BEVEL_BENCHMARK_AGAINST(HorizontalLine, FrameMemset);

void VerticalLine(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    g.SetColor(c);
    g.Line(320, 0, 320, kH - 1);
  });
}
BEVEL_BENCHMARK_AGAINST(VerticalLine, FrameMemset);

// 640 pixels: the line is 640 long in x.
void DiagonalLine(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    g.SetColor(c);
    g.Line(0, 0, kW - 1, kH - 1);
  });
}
BEVEL_BENCHMARK_AGAINST(DiagonalLine, FrameMemset, 0.8);

// As text is drawn: short runs of neighbouring pixels.
void PutPixel10000(benchmark::State& state) {
  Drawing(state, [](pc::Graphics& g, uint8_t c) {
    for (int i = 0; i < 10000; ++i) g.PutPixel(i % 100, i / 100, c);
  });
}
BEVEL_BENCHMARK_AGAINST(PutPixel10000, FrameMemset);

void Converting(benchmark::State& state, int x, int y, int width, int height) {
  const pc::Vga& vga = TheScreen().vga;
  const auto palette = vga.Argb();
  std::vector<uint32_t> frame(kW * kH);
  for (auto _ : state) {
    pc::ConvertFrame(vga.Pixels() + y * kW + x, kW, frame.data() + y * kW + x, kW, width, height,
                     palette);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}

void ConvertWholeFrame(benchmark::State& state) { Converting(state, 0, 0, kW, kH); }
BEVEL_BENCHMARK_AGAINST(ConvertWholeFrame, Frame32Memset, 2.0);

void Convert300x200(benchmark::State& state) { Converting(state, 101, 100, 300, 200); }
BEVEL_BENCHMARK_AGAINST(Convert300x200, Frame32Memset);

}  // namespace
