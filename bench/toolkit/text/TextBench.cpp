#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/RatioReporter.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/startup/StartUp.h"
#include "toolkit/text/Text.h"

namespace {

using namespace bevel;

constexpr std::string_view kCaption = "Cancel the operation";  // 20 characters
static_assert(kCaption.size() == 20);

// A font of the look when the benchmark runs from the source tree or a build folder inside it;
// otherwise one built here, about as wide and as inked as a 13-pixel dialog font.
std::string FontFile() {
  for (const char* candidate : {"fonts/win95.pgx", "../fonts/win95.pgx", "../../fonts/win95.pgx"})
    if (std::filesystem::exists(candidate)) return candidate;
  FontData font{};
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c) {
    auto& glyph = font[static_cast<uint8_t>(c)];
    glyph.Width = 6;
    for (int r = 2; r < 11; ++r)
      for (int k = 0; k < 5; ++k)
        glyph.Cell[r * FontData::kCellSize + k] = (r == 2 || r == 10 || k == 0) ? 1 : 0;
  }
  const std::string path = std::filesystem::temp_directory_path() / "text-bench.pgx";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&font), sizeof font);
  return path;
}

// A started toolkit on an opened screen, as a program draws after its Application is built.
struct Desk {
  headless::HeadlessHost host;
  pc::Machine machine{host};

  Desk() {
    StartUp();
    LoadFont(FontFile());
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
  }
};

void Caption(benchmark::State& state, bool systemFont) {
  Desk desk;
  UseSystemFont = systemFont;
  state.counters["loaded"] = FontCount;
  uint8_t colour = 0;
  for (auto _ : state) {
    colour = (colour + 1) & 15;
    SetColor(colour);
    MoveTo(100, 200);
    DrawText(kCaption);
    benchmark::DoNotOptimize(desk.machine.vga().Pixels());
    benchmark::ClobberMemory();
  }
}

void CaptionLoadedFont(benchmark::State& state) { Caption(state, false); }
BEVEL_BENCHMARK_AGAINST(CaptionLoadedFont, FrameMemset, 0.35);

void CaptionSystemFont(benchmark::State& state) { Caption(state, true); }
BEVEL_BENCHMARK_AGAINST(CaptionSystemFont, FrameMemset, 0.6);

}  // namespace
