// The graphics library over screen memory: random operations at random coordinates, including
// the edges of int. After each one, no pixel outside the clip has changed and every pixel is a
// palette index; XOR drawing done twice gives back the screen; a stored image put back where it
// was taken changes nothing; a rectangle too large to store stores nothing.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/pc/Graphics.h"
#include "platform/pc/Vga.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using pc::Box;
using pc::Graphics;
using pc::Vga;

constexpr int kMaxOperations = 32;
constexpr std::size_t kMaxImage = 1 << 20;
using Screen = std::array<uint8_t, Vga::kWidth * Vga::kHeight>;

[[noreturn]] void Fail(const char* what, int operation) {
  std::fprintf(stderr, "graphics: %s after operation %d\n", what, operation);
  std::abort();
}

// The clip the library should be keeping, followed from the calls that change it.
struct Model {
  bool Active = false;
  int OriginX = 0, OriginY = 0;
  Box Clip;  // empty while graphics are closed

  void Open() {
    Active = true;
    OriginX = OriginY = 0;
    Clip = Box{0, 0, Vga::kWidth - 1, Vga::kHeight - 1};
  }
  void ViewPort(int x1, int y1, int x2, int y2, bool clip) {
    if (!Active || x1 < 0 || y1 < 0 || x2 >= Vga::kWidth || y2 >= Vga::kHeight || x2 < x1 ||
        y2 < y1)
      return;
    OriginX = x1;
    OriginY = y1;
    Clip = clip ? Box{x1, y1, x2, y2} : Box{0, 0, Vga::kWidth - 1, Vga::kHeight - 1};
  }
  bool Inside(int x, int y) const {
    return x >= Clip.X1 && x <= Clip.X2 && y >= Clip.Y1 && y <= Clip.Y2;
  }
};

class Harness {
 public:
  // Graphics open, the screen painted one colour, so that any stray pixel shows.
  explicit Harness(fuzz::FuzzInput& in) : in_(in) {
    int16_t driver = 0, mode = 0;
    g_.InitGraph(driver, mode, "");
    model_.Open();
    std::fill_n(vga_.Pixels(), before_.size(), in_.Take<uint8_t>() & 15);
  }

  void Run() {
    for (operation_ = 0; operation_ < kMaxOperations && !in_.Empty(); ++operation_) {
      std::copy_n(vga_.Pixels(), before_.size(), before_.begin());
      Step();
      CheckOutsideClip();
    }
  }

 private:
  int C() { return in_.TakeCoordinate(); }

  void Step() {
    switch (in_.Take<uint8_t>() % 14) {
      case 0: {
        int16_t driver = in_.Take<int16_t>(), mode = in_.Take<int16_t>();
        g_.InitGraph(driver, mode, "");
        model_.Open();
        std::copy_n(vga_.Pixels(), before_.size(), before_.begin());  // memory starts black
        break;
      }
      case 1:
        g_.CloseGraph();
        model_.Active = false;
        model_.Clip = Box{};
        break;
      case 2: {
        const int x1 = in_.TakeInRange(-2, 642), y1 = in_.TakeInRange(-2, 482);
        const int x2 = in_.TakeInRange(-2, 642), y2 = in_.TakeInRange(-2, 482);
        const bool clip = in_.TakeBool();
        g_.SetViewPort(x1, y1, x2, y2, clip);
        model_.ViewPort(x1, y1, x2, y2, clip);
        break;
      }
      case 3:
        g_.SetColor(in_.Take<uint8_t>());
        g_.SetFillStyle(in_.Take<uint8_t>(), in_.Take<uint8_t>());
        g_.SetLineStyle(in_.Take<uint8_t>() % 6, in_.Take<uint16_t>(), in_.Take<uint8_t>());
        g_.SetWriteMode(in_.Take<uint8_t>() % 3);
        break;
      case 4: {
        const int a = C(), b = C(), c = C(), d = C();
        g_.Line(a, b, c, d);
        break;
      }
      case 5: {
        const int a = C(), b = C(), c = C(), d = C();
        g_.Rectangle(a, b, c, d);
        break;
      }
      case 6: {
        const int a = C(), b = C(), c = C(), d = C();
        g_.Bar(a, b, c, d);
        break;
      }
      case 7:
        Pixel();
        break;
      case 8:
        InkCell();
        break;
      case 9: {
        const int x = C(), y = C();
        const std::string_view rows = in_.TakeText(16);
        g_.PutBitRows(x, y, {reinterpret_cast<const uint8_t*>(rows.data()), rows.size()},
                      in_.Take<uint8_t>());
        break;
      }
      case 10:
        RoundTrip();
        break;
      case 11: {
        // Whatever the bytes claim, an image is read only as far as it goes.
        const int x = C(), y = C(), mode = in_.Take<uint8_t>() % 6;
        const std::string_view image = in_.TakeText(512);
        g_.PutImage(x, y, {reinterpret_cast<const uint8_t*>(image.data()), image.size()}, mode);
        break;
      }
      case 12:
        XorTwice();
        break;
      default:
        g_.MoveTo(C(), C());
        if (g_.GetMaxX() != Vga::kWidth - 1 || g_.GetMaxY() != Vga::kHeight - 1)
          Fail("the screen changed size", operation_);
        break;
    }
  }

  void Pixel() {
    const int x = C(), y = C();
    const uint8_t colour = in_.Take<uint8_t>();
    g_.PutPixel(x, y, colour);
    const int64_t sx = int64_t{x} + model_.OriginX, sy = int64_t{y} + model_.OriginY;
    const bool onScreen = sx >= 0 && sx < Vga::kWidth && sy >= 0 && sy < Vga::kHeight;
    if (onScreen && model_.Inside(static_cast<int>(sx), static_cast<int>(sy)) &&
        vga_.Pixel(static_cast<int>(sx), static_cast<int>(sy)) != (colour & 15))
      Fail("PutPixel inside the clip drew nothing", operation_);
    const uint8_t read = g_.GetPixel(x, y);
    if (read != (onScreen ? vga_.Pixel(static_cast<int>(sx), static_cast<int>(sy)) : 0))
      Fail("GetPixel read another pixel", operation_);
  }

  void InkCell() {
    const int x = C(), y = C();
    const int stride = static_cast<int>(in_.TakeInRange(1, 20));
    const int columns = static_cast<int>(in_.TakeInRange(0, stride));
    const int rows = static_cast<int>(in_.TakeInRange(0, 16));
    std::vector<uint8_t> cell(rows == 0 ? 0
                                        : static_cast<std::size_t>((rows - 1) * stride + columns));
    for (uint8_t& b : cell) b = in_.Take<uint8_t>() & 3;  // mostly blank, so both paths run
    g_.PutInkCell(x, y, cell, stride, columns, rows, in_.Take<uint8_t>());
  }

  // GetImage, then PutImage in copy mode at the same place: the screen is unchanged.
  void RoundTrip() {
    const int x1 = C(), y1 = C(), x2 = C(), y2 = C();
    const std::size_t size = Graphics::ImageSize(x1, y1, x2, y2);
    if (size == 0 || size > kMaxImage) {
      // Too large to keep here: a buffer that is too small must come back untouched.
      std::vector<uint8_t> small(64, 0xA5);
      g_.GetImage(x1, y1, x2, y2, small);
      if (std::any_of(small.begin(), small.end(), [](uint8_t b) { return b != 0xA5; }))
        Fail("GetImage wrote into a buffer too small for the image", operation_);
      return;
    }
    std::vector<uint8_t> image(size + 1, 0x5A);
    g_.GetImage(x1, y1, x2, y2, image);
    if (image.back() != 0x5A) Fail("GetImage wrote past ImageSize", operation_);
    image.pop_back();
    g_.PutImage(std::min(x1, x2), std::min(y1, y2), image, 0);
    if (!Same()) Fail("an image put back where it was taken changed the screen", operation_);
  }

  // XOR drawing of a line, a rectangle or an image, twice: the screen is as it was.
  void XorTwice() {
    const int kind = in_.Take<uint8_t>() % 3;
    const int a = C(), b = C(), c = C(), d = C();
    g_.SetWriteMode(1);
    std::vector<uint8_t> image;
    if (kind == 2) {
      const std::string_view bytes = in_.TakeText(512);
      image.assign(bytes.begin(), bytes.end());
    }
    for (int pass = 0; pass < 2; ++pass) {
      if (kind == 0) g_.Line(a, b, c, d);
      if (kind == 1) g_.Rectangle(a, b, c, d);
      if (kind == 2) g_.PutImage(a, b, image, 1);
    }
    g_.SetWriteMode(0);
    if (!Same()) Fail("XOR drawing done twice did not restore the screen", operation_);
  }

  bool Same() const { return std::equal(before_.begin(), before_.end(), vga_.Pixels()); }

  // Rows compared whole where they lie outside the clip, else the parts left and right of it;
  // this check runs after every operation, so it must be quick even under the sanitizers.
  void CheckOutsideClip() const {
    const uint8_t* now = vga_.Pixels();
    uint64_t high = 0;  // the bits above 15 of every pixel
    for (std::size_t i = 0; i < before_.size(); i += sizeof high) {
      uint64_t word;
      std::memcpy(&word, now + i, sizeof word);
      high |= word & 0xF0F0F0F0F0F0F0F0u;
    }
    if (high != 0) Fail("a pixel that is no palette index", operation_);
    const Box& c = model_.Clip;
    for (int y = 0; y < Vga::kHeight; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * Vga::kWidth;
      const bool through = !c.Empty() && y >= c.Y1 && y <= c.Y2;
      const bool same = through ? std::memcmp(now + row, &before_[row], c.X1) == 0 &&
                                      std::memcmp(now + row + c.X2 + 1, &before_[row + c.X2 + 1],
                                                  Vga::kWidth - 1 - c.X2) == 0
                                : std::memcmp(now + row, &before_[row], Vga::kWidth) == 0;
      if (!same) Fail("a pixel outside the clip changed", operation_);
    }
  }

  fuzz::FuzzInput& in_;
  Vga vga_;
  Graphics g_{vga_};
  Model model_;
  Screen before_{};
  int operation_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  std::make_unique<Harness>(in)->Run();  // two screens: too large for the stack
  return 0;
}
