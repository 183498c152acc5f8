#include "toolkit/base/Region.h"

#include <algorithm>
#include <utility>

namespace bevel {

namespace {

bool CoversNothing(const Rect& r) { return r.X2 < r.X1 || r.Y2 < r.Y1; }

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
}

int16_t Before(int16_t edge) { return static_cast<int16_t>(edge - 1); }
int16_t After(int16_t edge) { return static_cast<int16_t>(edge + 1); }

}  // namespace

Region::Region(const Rect& r) {
  if (!CoversNothing(r)) rects_.push_back(r);
}

void Region::Subtract(const Rect& r) {
  if (CoversNothing(r)) return;
  std::vector<Rect> left;
  left.reserve(rects_.size() + 4);
  for (const Rect& a : rects_) {
    const Rect cut = Intersection(a, r);
    if (CoversNothing(cut)) {
      left.push_back(a);
      continue;
    }
    // Each part is tested against the cut's edge before that edge is stepped past, so no edge
    // wraps in 16 bits.
    if (cut.Y1 > a.Y1) left.push_back({a.X1, a.Y1, a.X2, Before(cut.Y1)});      // above
    if (cut.Y2 < a.Y2) left.push_back({a.X1, After(cut.Y2), a.X2, a.Y2});       // below
    if (cut.X1 > a.X1) left.push_back({a.X1, cut.Y1, Before(cut.X1), cut.Y2});  // left
    if (cut.X2 < a.X2) left.push_back({After(cut.X2), cut.Y1, a.X2, cut.Y2});   // right
  }
  rects_ = std::move(left);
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
