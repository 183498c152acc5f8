#include "platform/pc/Graphics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/pc/RowFill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pc {

namespace {

using Wide = __int128;

constexpr int kUserBitLine = 4;
constexpr uint16_t kSolid = 0xFFFF;
constexpr std::size_t kImageHeader = 4;
constexpr int64_t kMaxImageSide = 65536;  // the header holds side - 1 in 16 bits

// An inclusive range of integers; empty while Lo > Hi.
struct Range {
  int64_t Lo, Hi;
  bool Empty() const { return Lo > Hi; }
};

Range Intersect(Range a, Range b) { return {std::max(a.Lo, b.Lo), std::min(a.Hi, b.Hi)}; }
Range Ordered(int64_t a, int64_t b) { return {std::min(a, b), std::max(a, b)}; }
// The clip box along one axis; empty for extent 0.
Range ClipRange(int first, unsigned extent) { return {first, first + int64_t{extent} - 1}; }

// The pixels from a to b (either way round) that the clip box's range along the axis keeps.
[[gnu::always_inline]] inline Range CutAtClip(int64_t a, int64_t b, int first, unsigned extent) {
  return Intersect(Ordered(a, b), ClipRange(first, extent));
}

// Screen pixels; both ranges lie inside the screen.
Box ToBox(Range xs, Range ys) {
  return Box{static_cast<int>(xs.Lo), static_cast<int>(ys.Lo), static_cast<int>(xs.Hi),
             static_cast<int>(ys.Hi)};
}

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

// Ceiling of a / b for b > 0.
Wide CeilDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return a % b != 0 && a > 0 ? q + 1 : q;
}

// How a line draws: colour, the 16-bit pattern whose bit 15 decides its first pixel, XOR or copy.
struct Pen {
  uint8_t Colour;
  uint16_t Pattern;
  bool Xor;
};

// A line in the frame of its major axis, walked with the major coordinate increasing: step i
// (0..n) lies at major a + i and minor b + s * m(i), where m(i) = floor((2id + n) / 2n) rounds
// half up. Walking one way for both orders of the end points gives Line(a, b) and Line(b, a)
// the same pixels. Invariant: 0 <= d <= n.
class AxisLine {
 public:
  // The line from (x1, y1) to (x2, y2) in screen coordinates.
  AxisLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) : flat_(Abs(x2 - x1) >= Abs(y2 - y1)) {
    if (!flat_) {
      std::swap(x1, y1);
      std::swap(x2, y2);
    }
    reversed_ = x2 < x1;
    if (reversed_) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    a_ = x1;
    b_ = y1;
    n_ = x2 - x1;
    d_ = Abs(y2 - y1);
    s_ = y2 < y1 ? -1 : 1;
  }

  // The steps whose pixels lie inside the clip box `xs` x `ys`.
  Range Steps(Range xs, Range ys) const {
    const Range major = flat_ ? xs : ys, minor = flat_ ? ys : xs;
    const Range steps = Intersect({0, n_}, {major.Lo - a_, major.Hi - a_});
    Range m = s_ > 0 ? Range{minor.Lo - b_, minor.Hi - b_} : Range{b_ - minor.Hi, b_ - minor.Lo};
    m = Intersect(m, {0, d_});
    if (m.Empty()) return {1, 0};
    if (d_ == 0) return steps;
    // m(i) >= L  <=>  i >= ceil((2nL - n) / 2d);  m(i) <= U  <=>  i < ceil((2nU + n) / 2d).
    const Wide n = n_, d2 = Wide{2} * d_;
    const Range byMinor{static_cast<int64_t>(CeilDiv(2 * n * m.Lo - n, d2)),
                        static_cast<int64_t>(CeilDiv(2 * n * m.Hi + n, d2)) - 1};
    return Intersect(steps, byMinor);
  }

  // The screen pixel of step i; only for steps inside the screen.
  std::pair<int, int> At(int64_t i) const {
    const int a = static_cast<int>(a_ + i), b = static_cast<int>(b_ + s_ * MinorOffset(i));
    return flat_ ? std::pair{a, b} : std::pair{b, a};
  }

  // Draws `steps`, which lie inside the screen `pixels`.
  void Walk(Range steps, uint8_t* pixels, const Pen& pen) const {
    const int majorStride = flat_ ? 1 : Vga::kWidth;
    const int minorStride = (flat_ ? Vga::kWidth : 1) * s_;
    const auto [x, y] = At(steps.Lo);
    uint8_t* p = pixels + y * Vga::kWidth + x;
    // (2id + n) mod 2n: the minor axis steps when it wraps; d == 0 never steps it.
    int64_t error =
        d_ == 0 ? 0 : static_cast<int64_t>((Wide{2} * steps.Lo * d_ + n_) % (Wide{2} * n_));
    // The pattern counts from (x1, y1), the far end of the walk when the ends were swapped.
    int64_t k = reversed_ ? n_ - steps.Lo : steps.Lo;
    const int kStride = reversed_ ? -1 : 1;
    if (d_ == 0) {
      // Straight along an axis, as the drag's dotted outline is: no minor steps to follow.
      if (pen.Xor) {
        WalkStraight(steps, p, majorStride, k, kStride, pen.Pattern,
                     [c = pen.Colour](uint8_t& px) { px ^= c; });
      } else {
        WalkStraight(steps, p, majorStride, k, kStride, pen.Pattern,
                     [c = pen.Colour](uint8_t& px) { px = c; });
      }
      return;
    }
    for (int64_t i = steps.Lo;; ++i) {
      if ((pen.Pattern >> (15 - (k & 15))) & 1) *p = pen.Xor ? *p ^ pen.Colour : pen.Colour;
      if (i == steps.Hi) break;
      k += kStride;
      p += majorStride;
      error += 2 * d_;
      if (d_ != 0 && error >= 2 * n_) {
        error -= 2 * n_;
        p += minorStride;
      }
    }
  }

 private:
  template <typename Plot>
  static void WalkStraight(Range steps, uint8_t* p, int stride, int64_t k, int kStride,
                           uint16_t pattern, Plot plot) {
    for (int64_t i = steps.Lo; i <= steps.Hi; ++i, p += stride, k += kStride) {
      if ((pattern >> (15 - (k & 15))) & 1) plot(*p);
    }
  }

  int64_t MinorOffset(int64_t i) const {
    return d_ == 0 ? 0 : static_cast<int64_t>((Wide{2} * i * d_ + n_) / (Wide{2} * n_));
  }

  bool flat_;              // (a, b) is (x, y) for flat lines and (y, x) for steep ones
  bool reversed_ = false;  // walked from (x2, y2)
  int64_t a_ = 0, b_ = 0;  // the first point
  int64_t n_ = 0, d_ = 0;  // major and minor extent
  int s_ = 1;              // minor direction
};

// Bit k set when byte k of the `n` (1..16) at `at` in `bytes` is not 0. Sixteen bytes are
// compared at once: those from `at` where they lie inside `bytes`, else the sixteen that end
// where the n end, whose bits for the bytes before `at` are shifted out.
unsigned InkBytes(std::span<const uint8_t> bytes, std::size_t at, int n) {
  const uint8_t* const p = bytes.data() + at;
#if defined(__SSE2__)
  const auto inked = [](const uint8_t* q) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
  };
  const auto width = static_cast<std::size_t>(n);
  if (bytes.size() - at >= 16) return inked(p) & ((1u << n) - 1);
  if (at + width >= 16) return (inked(p + width - 16) & 0xFFFFu) >> (16 - n);
#endif
  unsigned mask = 0;
  for (int k = 0; k < n; ++k) mask |= static_cast<unsigned>(p[k] != 0) << k;
  return mask;
}

#if defined(__SSE2__)
// Sets the bytes of `rows` screen rows from `row` on (kWidth apart) to `colour` where the first
// `width` bytes of the matching cell row are not 0, and returns whether any was. Sixteen bytes of
// each screen row are read and written, so all of them must lie in the screen.
bool BlendInk(uint8_t* row, std::span<const uint8_t> cell, int stride, int width, int rows,
              uint8_t colour) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ink = _mm_set1_epi8(static_cast<char>(colour));
  // 0xFF in the bytes of the block's columns.
  const __m128i columns =
      _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(width)),
                     _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
  __m128i inked = zero;
  for (int r = 0; r < rows; ++r, row += Vga::kWidth) {
    const std::size_t at = static_cast<std::size_t>(r) * stride;
    __m128i bytes;
    if (cell.size() - at >= 16) {
      bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell.data() + at));
    } else {
      // The last rows of a cell may end fewer than sixteen bytes before the cell does.
      alignas(16) uint8_t tail[16] = {};
      std::copy_n(cell.data() + at, width, tail);
      bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
    }
    const __m128i mask = _mm_andnot_si128(_mm_cmpeq_epi8(bytes, zero), columns);
    inked = _mm_or_si128(inked, mask);
    __m128i* const screen = reinterpret_cast<__m128i*>(row);
    const __m128i old = _mm_loadu_si128(screen);
    _mm_storeu_si128(screen, _mm_or_si128(_mm_and_si128(mask, ink), _mm_andnot_si128(mask, old)));
  }
  return _mm_movemask_epi8(inked) != 0;
}
#endif

// 0xFF in byte k where bit k of the index is set: a row of PutBitRows as a byte mask.
constexpr std::array<uint64_t, 256> kBitBytes = [] {
  std::array<uint64_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned k = 0; k < 8; ++k)
      if ((b >> k) & 1) table[b] |= uint64_t{0xFF} << (8 * k);
  return table;
}();

// Sets the eight bytes of each screen row from `row` on (kWidth apart) to `colour` where the bit
// of the matching byte of `bits` is set, and returns whether any was.
bool BlendBits(uint8_t* row, std::span<const uint8_t> bits, uint8_t colour) {
  const uint64_t ink = 0x0101010101010101u * colour;
  uint64_t inked = 0;
  for (const uint8_t b : bits) {
    const uint64_t mask = kBitBytes[b];
    uint64_t old;
    std::memcpy(&old, row, sizeof old);
    const uint64_t blended = (old & ~mask) | (ink & mask);
    std::memcpy(row, &blended, sizeof blended);
    inked |= mask;
    row += Vga::kWidth;
  }
  return inked != 0;
}

std::size_t PlaneBytes(int64_t width) { return static_cast<std::size_t>((width + 7) / 8); }

uint8_t Combine(uint8_t screen, uint8_t image, int mode) {
  switch (mode) {
    case 1:
      return static_cast<uint8_t>(screen ^ image);
    case 2:
      return static_cast<uint8_t>(screen | image);
    case 3:
      return static_cast<uint8_t>(screen & image);
    case 4:
      return static_cast<uint8_t>(~image & 15);
    default:
      return image;
  }
}

// Colour of column `col` in a stored row: planes for bits 3, 2, 1, 0, most significant bit left.
uint8_t ImagePixel(const uint8_t* row, std::size_t planeBytes, int64_t col) {
  const std::size_t byte = static_cast<std::size_t>(col / 8);
  const int shift = 7 - static_cast<int>(col % 8);
  uint8_t c = 0;
  for (int plane = 0; plane < 4; ++plane)
    c = static_cast<uint8_t>((c << 1) | ((row[plane * planeBytes + byte] >> shift) & 1));
  return c;
}

}  // namespace

Graphics::Graphics(Vga& vga) : vga_(vga) {}

void Graphics::InitGraph(int16_t& driver, int16_t& mode, std::string_view) {
  driver = kVgaDriver;
  mode = kVgaHiMode;
  vga_.Reset();
  ResetState();
  active_ = true;
}

void Graphics::CloseGraph() {
  active_ = false;
  CloseClipBox();
  vga_.Touch(Box{0, 0, GetMaxX(), GetMaxY()});
}

void Graphics::ResetState() {
  originX_ = originY_ = 0;
  SetClipBox(0, 0, GetMaxX(), GetMaxY());
  cpX_ = cpY_ = 0;
  colour_ = 15;
  fillColour_ = 15;
  linePattern_ = kSolid;
  xor_ = false;
}

void Graphics::SetClipBox(int x1, int y1, int x2, int y2) {
  clipX1_ = x1;
  clipY1_ = y1;
  clipW_ = static_cast<unsigned>(x2 - x1 + 1);
  clipH_ = static_cast<unsigned>(y2 - y1 + 1);
  toClipX_ = static_cast<unsigned>(originX_ - clipX1_);
  toClipY_ = static_cast<unsigned>(originY_ - clipY1_);
}

void Graphics::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (!active_) return;
  if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x2 < x1 || y2 < y1) return;
  originX_ = x1;
  originY_ = y1;
  if (clip) {
    SetClipBox(x1, y1, x2, y2);
  } else {
    SetClipBox(0, 0, GetMaxX(), GetMaxY());
  }
  cpX_ = cpY_ = 0;
}

void Graphics::SetFillStyle(int, uint8_t colour) { fillColour_ = colour & 15; }

void Graphics::SetLineStyle(int style, uint16_t pattern, int) {
  linePattern_ = style == kUserBitLine ? pattern : kSolid;
}

void Graphics::Fill(const Box& box, uint8_t colour) {
  FillRows(vga_.Pixels() + box.Y1 * Vga::kWidth + box.X1, box.X2 - box.X1 + 1, box.Y2 - box.Y1 + 1,
           Vga::kWidth, colour);
  vga_.Touch(box);
}

void Graphics::PutInkCell(int x, int y, std::span<const uint8_t> cell, int stride, int columns,
                          int rows, uint8_t colour) {
  const int width = std::min(columns, kMaxInkColumns);
#if defined(__SSE2__)
  // A block inside the clip whose sixteen-byte rows end inside the screen's rows is blended a row
  // at a time; the bytes of those rows past its columns are rewritten unchanged.
  const unsigned cx = static_cast<unsigned>(x) + toClipX_;
  const unsigned cy = static_cast<unsigned>(y) + toClipY_;
  if (width > 0 && rows > 0 && ClipHolds(cx, cy, width, rows) &&
      clipX1_ + static_cast<int>(cx) <= Vga::kWidth - kMaxInkColumns) {
    const int sx = clipX1_ + static_cast<int>(cx), sy = clipY1_ + static_cast<int>(cy);
    if (BlendInk(vga_.Pixels() + sy * Vga::kWidth + sx, cell, stride, width, rows, colour & 15))
      vga_.Touch(Box{sx, sy, sx + width - 1, sy + rows - 1});
    return;
  }
#endif
  PutInk(x, y, width, rows, colour, [cell, stride, width](int r) {
    return InkBytes(cell, static_cast<std::size_t>(r) * stride, width);
  });
}

void Graphics::PutBitRows(int x, int y, std::span<const uint8_t> rows, uint8_t colour) {
  const int count = static_cast<int>(rows.size());
  // A block inside the clip is blended a row at a time, eight bytes a row.
  const unsigned cx = static_cast<unsigned>(x) + toClipX_;
  const unsigned cy = static_cast<unsigned>(y) + toClipY_;
  if (count > 0 && ClipHolds(cx, cy, 8, count)) {
    const int sx = clipX1_ + static_cast<int>(cx), sy = clipY1_ + static_cast<int>(cy);
    if (BlendBits(vga_.Pixels() + sy * Vga::kWidth + sx, rows, colour & 15))
      vga_.Touch(Box{sx, sy, sx + 7, sy + count - 1});
    return;
  }
  const uint8_t* const bytes = rows.data();
  PutInk(x, y, 8, count, colour, [bytes](int r) { return unsigned{bytes[r]}; });
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  DrawLine(Coord{x1} + originX_, Coord{y1} + originY_, Coord{x2} + originX_, Coord{y2} + originY_);
}

void Graphics::DrawLine(Coord x1, Coord y1, Coord x2, Coord y2) {
  // A straight solid line is a bar one pixel high or wide.
  if ((x1 == x2 || y1 == y2) && linePattern_ == kSolid && !xor_) {
    FillClipped(x1, y1, x2, y2, colour_);
    return;
  }
  const AxisLine line(x1, y1, x2, y2);
  const Range steps = line.Steps(ClipRange(clipX1_, clipW_), ClipRange(clipY1_, clipH_));
  if (steps.Empty()) return;
  const auto [fx, fy] = line.At(steps.Lo);
  const auto [lx, ly] = line.At(steps.Hi);
  Box touched{fx, fy, fx, fy};
  touched.Add(lx, ly);
  line.Walk(steps, vga_.Pixels(), Pen{colour_, linePattern_, xor_});
  vga_.Touch(touched);
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  const Range xs = Ordered(Coord{x1} + originX_, Coord{x2} + originX_);
  const Range ys = Ordered(Coord{y1} + originY_, Coord{y2} + originY_);
  // Each outline pixel is drawn once, so XOR mode flips every one of them exactly once.
  DrawLine(xs.Lo, ys.Lo, xs.Hi, ys.Lo);  // top
  if (ys.Hi == ys.Lo) return;
  DrawLine(xs.Lo, ys.Hi, xs.Hi, ys.Hi);  // bottom
  if (ys.Hi - ys.Lo < 2) return;
  DrawLine(xs.Lo, ys.Lo + 1, xs.Lo, ys.Hi - 1);                      // left
  if (xs.Hi != xs.Lo) DrawLine(xs.Hi, ys.Lo + 1, xs.Hi, ys.Hi - 1);  // right
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  FillClipped(Coord{x1} + originX_, Coord{y1} + originY_, Coord{x2} + originX_,
              Coord{y2} + originY_, fillColour_);
}

bool Graphics::BoxMeetsClip(int x1, int y1, int x2, int y2) const {
  return !CutAtClip(Coord{x1} + originX_, Coord{x2} + originX_, clipX1_, clipW_).Empty() &&
         !CutAtClip(Coord{y1} + originY_, Coord{y2} + originY_, clipY1_, clipH_).Empty();
}

void Graphics::FillClipped(Coord x1, Coord y1, Coord x2, Coord y2, uint8_t colour) {
  const Range xs = CutAtClip(x1, x2, clipX1_, clipW_);
  const Range ys = CutAtClip(y1, y2, clipY1_, clipH_);
  if (xs.Empty() || ys.Empty()) return;
  Fill(ToBox(xs, ys), colour);
}

uint8_t Graphics::GetPixel(int x, int y) const {
  const Coord sx = Coord{x} + originX_, sy = Coord{y} + originY_;
  if (sx < 0 || sx > GetMaxX() || sy < 0 || sy > GetMaxY()) return 0;
  return vga_.Pixel(static_cast<int>(sx), static_cast<int>(sy));
}

// 0 when a side exceeds what the header can hold; GetImage then stores nothing.
std::size_t Graphics::ImageSize(int x1, int y1, int x2, int y2) {
  const int64_t width = Abs(Coord{x2} - x1) + 1, height = Abs(Coord{y2} - y1) + 1;
  if (width > kMaxImageSide || height > kMaxImageSide) return 0;
  return kImageHeader + static_cast<std::size_t>(height) * 4 * PlaneBytes(width);
}

void Graphics::GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> out) const {
  const std::size_t size = ImageSize(x1, y1, x2, y2);
  if (size == 0 || out.size() < size) return;
  const Range xs = Ordered(Coord{x1} + originX_, Coord{x2} + originX_);
  const Range ys = Ordered(Coord{y1} + originY_, Coord{y2} + originY_);
  const int64_t width = xs.Hi - xs.Lo + 1, height = ys.Hi - ys.Lo + 1;
  out[0] = static_cast<uint8_t>(width - 1);
  out[1] = static_cast<uint8_t>((width - 1) >> 8);
  out[2] = static_cast<uint8_t>(height - 1);
  out[3] = static_cast<uint8_t>((height - 1) >> 8);
  // Pixels off the screen stay 0; only the part on the screen is read.
  std::fill(out.begin() + kImageHeader, out.begin() + size, 0);
  const std::size_t planeBytes = PlaneBytes(width);
  const Range cols = Intersect(xs, {0, GetMaxX()});
  const Range rows = Intersect(ys, {0, GetMaxY()});
  for (int64_t y = rows.Lo; y <= rows.Hi; ++y) {
    uint8_t* row = out.data() + kImageHeader + (y - ys.Lo) * 4 * planeBytes;
    for (int64_t x = cols.Lo; x <= cols.Hi; ++x) {
      const uint8_t c = vga_.Pixel(static_cast<int>(x), static_cast<int>(y));
      const int64_t col = x - xs.Lo;
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (col % 8));
      for (int plane = 0; plane < 4; ++plane)
        if ((c >> (3 - plane)) & 1) row[plane * planeBytes + col / 8] |= bit;
    }
  }
}

void Graphics::PutImage(int x, int y, std::span<const uint8_t> image, int mode) {
  if (image.size() < kImageHeader) return;
  const int64_t width = (image[0] | image[1] << 8) + 1, height = (image[2] | image[3] << 8) + 1;
  const std::size_t planeBytes = PlaneBytes(width);
  if (image.size() < kImageHeader + static_cast<std::size_t>(height) * 4 * planeBytes) return;
  const Coord left = Coord{x} + originX_, top = Coord{y} + originY_;
  const Range cols = Intersect({left, left + width - 1}, ClipRange(clipX1_, clipW_));
  const Range rows = Intersect({top, top + height - 1}, ClipRange(clipY1_, clipH_));
  if (cols.Empty() || rows.Empty()) return;
  for (int64_t sy = rows.Lo; sy <= rows.Hi; ++sy) {
    const uint8_t* row = image.data() + kImageHeader + (sy - top) * 4 * planeBytes;
    uint8_t* dst = vga_.Pixels() + sy * Vga::kWidth;
    for (int64_t sx = cols.Lo; sx <= cols.Hi; ++sx)
      dst[sx] = Combine(dst[sx], ImagePixel(row, planeBytes, sx - left), mode);
  }
  vga_.Touch(ToBox(cols, rows));
}

}  // namespace pc
