#include "toolkit/base/Rect.h"

#include <algorithm>

namespace bevel {

namespace {

int16_t Midpoint(int16_t first, int16_t last) { return Wrap16((last - first) / 2 + first); }

// Which corner of `b` lies in `a` (first hit in the order top-left, bottom-right, bottom-left,
// top-right: cases 1 to 4), 0 for none; a purely vertical move overrides that with 5 (down),
// 6 (up) or 7 (not moved).
int DifferenceCase(const Rect& a, const Rect& b) {
  if (a.X1 == b.X1 && a.X2 == b.X2) {
    if (a.Y1 < b.Y1) return 5;
    if (a.Y1 > b.Y1) return 6;
    return 7;
  }
  if (ContainsPoint(b.X1, b.Y1, a)) return 1;
  if (ContainsPoint(b.X2, b.Y2, a)) return 2;
  if (ContainsPoint(b.X1, b.Y2, a)) return 3;
  if (ContainsPoint(b.X2, b.Y1, a)) return 4;
  return 0;
}

struct Strips {
  Rect U1, U2;
};

// What `b` leaves of `a`. The strips share their inner edge line with `b`.
Strips Uncovered(const Rect& a, const Rect& b) {
  switch (DifferenceCase(a, b)) {
    case 0:
      return {a, EmptyRect};
    case 1:
      return {{a.X1, b.Y1, b.X1, a.Y2}, {a.X1, a.Y1, a.X2, b.Y1}};  // left, above
    case 2:
      return {{a.X1, b.Y2, b.X2, a.Y2}, {b.X2, a.Y1, a.X2, a.Y2}};  // below, right
    case 3:
      return {{a.X1, a.Y1, b.X1, b.Y2}, {a.X1, b.Y2, a.X2, a.Y2}};  // left, below
    case 4:
      return {{a.X1, a.Y1, a.X2, b.Y1}, {b.X2, b.Y1, a.X2, a.Y2}};  // above, right
    // Straight down or up: the strip reaches b's edge even across a gap between the two.
    case 5:
      return {{a.X1, a.Y1, a.X2, b.Y1}, EmptyRect};
    case 6:
      return {{a.X1, b.Y2, a.X2, a.Y2}, EmptyRect};
    default:
      return {EmptyRect, EmptyRect};
  }
}

}  // namespace

Rect UnionRect(const Rect& a, const Rect& b) {
  const auto empty = [](const Rect& r) { return r.X2 < r.X1 || r.Y2 < r.Y1; };
  if (empty(a)) return b;
  if (empty(b)) return a;
  return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

void AssignRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Rect& r) { r = {x1, y1, x2, y2}; }

void OffsetRect(int16_t dx, int16_t dy, Rect& r) {
  r.X1 = Wrap16(r.X1 + dx);
  r.X2 = Wrap16(r.X2 + dx);
  r.Y1 = Wrap16(r.Y1 + dy);
  r.Y2 = Wrap16(r.Y2 + dy);
}

bool ContainsPoint(int16_t x, int16_t y, const Rect& r) {
  return r.X1 <= x && x <= r.X2 && r.Y1 <= y && y <= r.Y2;
}

int16_t CenterX(const Rect& r) { return Midpoint(r.X1, r.X2); }

int16_t CenterY(const Rect& r) { return Midpoint(r.Y1, r.Y2); }

int16_t SpanLength(const Pair& p) { return Wrap16(p.Second - p.First); }

void RectDifference(const Rect& oldBounds, const Rect& newBounds, Rect& u1, Rect& u2) {
  const Strips strips = Uncovered(oldBounds, newBounds);
  u1 = strips.U1;
  u2 = strips.U2;
}

}  // namespace bevel
