#include "toolkit/base/Region.h"

#include <algorithm>

namespace bevel {

namespace {

bool CoversNothing(const Rect& r) { return r.X2 < r.X1 || r.Y2 < r.Y1; }

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
}

int16_t Before(int16_t edge) { return static_cast<int16_t>(edge - 1); }
int16_t After(int16_t edge) { return static_cast<int16_t>(edge + 1); }

// Whether two disjoint rectangles make one together: the same columns, one's rows running on
// into the other's, or the same rows and columns running on. In int, so no edge wraps.
bool FormRectangle(const Rect& a, const Rect& b) {
  const auto runOn = [](int16_t end1, int16_t start1, int16_t end2, int16_t start2) {
    return end1 + 1 == start2 || end2 + 1 == start1;
  };
  return (a.X1 == b.X1 && a.X2 == b.X2 && runOn(a.Y2, a.Y1, b.Y2, b.Y1)) ||
         (a.Y1 == b.Y1 && a.Y2 == b.Y2 && runOn(a.X2, a.X1, b.X2, b.X1));
}

}  // namespace

Region::Region(const Rect& r) {
  if (!CoversNothing(r)) rects_.push_back(r);
}

void Region::Subtract(const Rect& r) {
  if (CoversNothing(r)) return;
  // The parts a cut leaves lie outside `r`, so only the rectangles held before are cut; the one
  // cut is replaced in place by its first part, and the others go to the end.
  std::size_t kept = rects_.size();
  for (std::size_t i = 0; i < kept;) {
    const Rect a = rects_[i];
    const Rect cut = Intersection(a, r);
    if (CoversNothing(cut)) {
      ++i;
      continue;
    }
    Rect parts[4];
    int count = 0;
    // Each part is tested against the cut's edge before that edge is stepped past, so no edge
    // wraps in 16 bits.
    if (cut.Y1 > a.Y1) parts[count++] = {a.X1, a.Y1, a.X2, Before(cut.Y1)};      // above
    if (cut.Y2 < a.Y2) parts[count++] = {a.X1, After(cut.Y2), a.X2, a.Y2};       // below
    if (cut.X1 > a.X1) parts[count++] = {a.X1, cut.Y1, Before(cut.X1), cut.Y2};  // left
    if (cut.X2 < a.X2) parts[count++] = {After(cut.X2), cut.Y1, a.X2, cut.Y2};   // right
    if (count == 0) {
      // Wholly cut: the last rectangle held before takes its place, and is looked at next.
      rects_[i] = rects_[kept - 1];
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(kept - 1));
      --kept;
      continue;
    }
    rects_[i++] = parts[0];
    rects_.insert(rects_.end(), parts + 1, parts + count);
  }
}

void Region::Coalesce() {
  // Each merge leaves one rectangle fewer, so this ends; it ends when no pair is left to merge.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects_.size() && !merged; ++j) {
        if (!FormRectangle(rects_[i], rects_[j])) continue;
        rects_[i] = UnionRect(rects_[i], rects_[j]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}

Region Region::Intersected(const Rect& r) const {
  Region inside;
  for (const Rect& a : rects_) {
    const Rect cut = Intersection(a, r);
    if (!CoversNothing(cut)) inside.rects_.push_back(cut);
  }
  return inside;
}

}  // namespace bevel
