#pragma once

#include <algorithm>
#include <limits>

namespace pc {

// An inclusive rectangle of screen pixels; empty while X1 > X2 or Y1 > Y2. The empty box it
// starts as grows to exactly the first point added, without a test.
struct Box {
  static constexpr int kFar = std::numeric_limits<int>::max();
  int X1 = kFar, Y1 = kFar, X2 = -kFar, Y2 = -kFar;

  bool Empty() const { return X1 > X2 || Y1 > Y2; }

  void Add(int x, int y) {
    X1 = std::min(X1, x);
    Y1 = std::min(Y1, y);
    X2 = std::max(X2, x);
    Y2 = std::max(Y2, y);
  }

  void Add(const Box& b) {
    if (b.Empty()) return;
    Add(b.X1, b.Y1);
    Add(b.X2, b.Y2);
  }

  friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace pc
