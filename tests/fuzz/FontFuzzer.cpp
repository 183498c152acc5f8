// A font file of any content loaded from disk, then every kind of text output drawn in it at
// random places through a random clip. The screen is painted with a sentinel colour first and
// the text drawn in another: no pixel outside the clip may change, and measuring never fails.
//
// Input: a 16-bit length L, L bytes of drawing commands, then the font file (cut or padded with
// zeros to a font record, since a shorter file ends the program by design).

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "tests/fuzz/FuzzInput.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Fonts.h"
#include "toolkit/text/Text.h"

namespace {

using namespace bevel;

constexpr int kMaxCommands = 32;

[[noreturn]] void Fail(const char* what, int command) {
  std::fprintf(stderr, "font: %s at command %d\n", what, command);
  std::abort();
}

const std::string& FontFile() {
  static const std::string name = [] {
    std::atexit([] { std::remove(FontFile().c_str()); });
    return "/tmp/bevel-font-fuzz-" + std::to_string(getpid()) + ".pgx";
  }();
  return name;
}

void WriteFont(std::string_view bytes) {
  std::string record(bytes.substr(0, FontData::kSize));
  record.resize(FontData::kSize, '\0');
  std::ofstream(FontFile(), std::ios::binary).write(record.data(), record.size());
}

class Harness {
 public:
  explicit Harness(fuzz::FuzzInput& commands) : in_(commands), pc_(host_) {
    InitScreen();
    InitFonts();
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    // The same file in every slot some inputs ask for, so that slots other than 1 draw too.
    const int slots = 1 + in_.Take<uint8_t>() % kFontSlotCount;
    for (int i = 0; i < slots; ++i) LoadFont(FontFile());
    if (FontCount != slots || UseSystemFont) Fail("the font did not load", 0);
  }

  void Run() {
    for (int i = 0; i < kMaxCommands && !in_.Empty(); ++i) Command(i);
  }

 private:
  void Command(int index) {
    const uint8_t sentinel = in_.Take<uint8_t>() & 15;
    const auto ink = static_cast<uint8_t>((sentinel + 1 + in_.Take<uint8_t>() % 15) & 15);
    std::fill_n(pc_.vga().Pixels(), pc::Vga::kWidth * pc::Vga::kHeight, sentinel);
    const Rect clip = Clip();
    SetColor(ink);
    CurrentFont = static_cast<int16_t>(in_.TakeInRange(-1, kFontSlotCount + 1));
    UseSystemFont = (in_.Take<uint8_t>() & 7) == 0;
    MoveTo(in_.Take<int16_t>(), in_.Take<int16_t>());
    const uint8_t kind = in_.Take<uint8_t>() % 5;
    const std::string_view text = in_.TakeText(255);
    switch (kind) {
      case 0:
        DrawText(text);
        break;
      case 1:
        DrawTextBold(text);
        break;
      case 2: {
        const Rect bounds{in_.Take<int16_t>(), in_.Take<int16_t>(), in_.Take<int16_t>(),
                          in_.Take<int16_t>()};
        DrawHotKeyText(text, in_.Take<int16_t>(), bounds);
        break;
      }
      case 3:
        for (const char c : text) DrawGlyph(c);
        break;
      default:
        DrawSystemText(text, in_.Take<int16_t>(), in_.Take<int16_t>());
        break;
    }
    if (TextHeight(text) != 8 && TextHeight(text) != FontData::kCellSize)
      Fail("a text height of neither font", index);
    TextWidth(text);
    CheckOutside(clip, sentinel, index);
  }

  // A random clip, as the toolkit sets it; a rectangle left empty keeps the whole screen, which
  // is what the viewport was before.
  Rect Clip() {
    SetClip(0, 0, GetMaxX(), GetMaxY(), true);
    const int16_t x1 = in_.Take<int16_t>() % 700, y1 = in_.Take<int16_t>() % 520;
    const int16_t x2 = in_.Take<int16_t>() % 700, y2 = in_.Take<int16_t>() % 520;
    SetClip(x1, y1, x2, y2, true);
    const Rect r = ClipRect;
    if (r.X2 < r.X1 || r.Y2 < r.Y1) return ScreenRect;
    return r;
  }

  // Rows compared whole where they lie outside the clip, else the parts left and right of it.
  void CheckOutside(const Rect& clip, uint8_t sentinel, int index) {
    std::array<uint8_t, pc::Vga::kWidth> blank;
    blank.fill(sentinel);
    const uint8_t* p = pc_.vga().Pixels();
    for (int y = 0; y < pc::Vga::kHeight; ++y, p += pc::Vga::kWidth) {
      const bool through = y >= clip.Y1 && y <= clip.Y2;
      const bool same = through ? std::memcmp(p, blank.data(), clip.X1) == 0 &&
                                      std::memcmp(p + clip.X2 + 1, blank.data(),
                                                  pc::Vga::kWidth - 1 - clip.X2) == 0
                                : std::memcmp(p, blank.data(), blank.size()) == 0;
      if (!same) Fail("text drawn outside the clip", index);
    }
  }

  fuzz::FuzzInput& in_;
  headless::HeadlessHost host_;
  pc::Machine pc_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const auto length = in.Take<uint16_t>();
  const std::string_view commands = in.TakeBytes(length);
  WriteFont(in.Rest());
  fuzz::FuzzInput commandInput(reinterpret_cast<const uint8_t*>(commands.data()), commands.size());
  std::make_unique<Harness>(commandInput)->Run();
  InitFonts();
  return 0;
}
