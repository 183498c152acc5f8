#pragma once

#include <climits>
#include <cstdint>

namespace bevel {

// A rectangle of pixels, inclusive on all four edges. It is never normalised: X2 < X1 or Y2 < Y1
// simply covers nothing.
struct Rect {
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Two consecutive integers, such as the start and end of a selection.
struct Pair {
  int16_t First = 0, Second = 0;
};

// Coordinate arithmetic is done in int and wraps back to 16 bits: a coordinate pushed past
// 32767 comes back negative, as the 16-bit machine's arithmetic did. Nothing is clamped.
constexpr int16_t Wrap16(int value) { return static_cast<int16_t>(value); }

// A rectangle from int arithmetic, each edge wrapped to 16 bits.
constexpr Rect MakeRect(int x1, int y1, int x2, int y2) {
  return Rect{Wrap16(x1), Wrap16(y1), Wrap16(x2), Wrap16(y2)};
}

// A rectangle that covers no pixel, unlike EmptyRect, which is the pixel (0, 0) to anything that
// does not read X2 = 0 as nothing.
inline constexpr Rect NoPixels{0, 0, -1, -1};

// Every coordinate there is: where a drawing that cannot say where it paints may paint.
inline constexpr Rect kAnywhere{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};

// The rectangle with edges x1, y1, x2, y2 from int arithmetic, or kAnywhere when an edge lies
// outside 16 bits: the drawing it bounds wraps there, and so reaches wherever it wraps to.
constexpr Rect ReachRect(int x1, int y1, int x2, int y2) {
  const auto fits = [](int v) { return v >= INT16_MIN && v <= INT16_MAX; };
  return fits(x1) && fits(y1) && fits(x2) && fits(y2) ? MakeRect(x1, y1, x2, y2) : kAnywhere;
}

// The smallest rectangle holding both; one that covers nothing (X2 < X1 or Y2 < Y1) adds nothing.
Rect UnionRect(const Rect& a, const Rect& b);

// No area. Consumers treat any rectangle whose X2 is 0 as nothing to repaint, so this is never a
// real one-pixel area.
inline constexpr Rect EmptyRect{0, 0, 0, 0};

void AssignRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Rect& r);
// Moves all four edges, wrapping in 16 bits; nothing is clamped.
void OffsetRect(int16_t dx, int16_t dy, Rect& r);
// Edges included.
bool ContainsPoint(int16_t x, int16_t y, const Rect& r);
// The midpoints, the halving truncated toward zero: CenterX of (20, _, 17, _) is 19.
int16_t CenterX(const Rect& r);
int16_t CenterY(const Rect& r);
// Second - First: negative when Second < First.
int16_t SpanLength(const Pair& p);
// The parts of `oldBounds` that `newBounds` (the same rectangle moved) leaves uncovered, as up to
// two strips; an output with nothing to report is EmptyRect. The strips share their inner edge
// line with `newBounds`, so the caller draws that again. The outputs may alias the inputs.
void RectDifference(const Rect& oldBounds, const Rect& newBounds, Rect& u1, Rect& u2);

}  // namespace bevel
