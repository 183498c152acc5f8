#pragma once

#include <span>
#include <vector>

#include "toolkit/base/Rect.h"

namespace bevel {

// A set of pixels held as disjoint rectangles, inclusive on all four edges as Rect is. Being
// disjoint, every pixel of the set lies in exactly one of them, so drawing under the clip of each
// in turn touches each pixel once (an XOR drawn that way is not undone).
class Region {
 public:
  Region() = default;
  // The pixels of `r`; none when it covers nothing.
  explicit Region(const Rect& r);

  // Removes the pixels of `r`: a rectangle it meets is replaced by the up to four parts it leaves
  // (the full-width bands above and below it, then the parts left and right of it).
  void Subtract(const Rect& r);
  // The part of the set that lies in `r`.
  Region Intersected(const Rect& r) const;

  // Merges rectangles that together make one, until no two do: the same pixels in fewer parts.
  void Coalesce();
  bool Empty() const { return rects_.empty(); }
  std::span<const Rect> Rects() const { return rects_; }

 private:
  std::vector<Rect> rects_;
};

}  // namespace bevel
