#pragma once

#include <cstdint>

#include "toolkit/base/Rect.h"
#include "toolkit/devices/Screen.h"

// What the Win95 look's own sources share: the palette indices it draws with,
// and rectangles built from int arithmetic. Nothing outside the look includes this, so other
// looks are free to use these names.
namespace bevel::win95 {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kBlue = 1;
constexpr uint8_t kCyan = 3;
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kWhite = 15;

// Coordinates wrap to 16 bits, as all of the toolkit's coordinate arithmetic does.
constexpr Rect MakeRect(int x1, int y1, int x2, int y2) {
  return Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
              static_cast<int16_t>(y2)};
}

}  // namespace bevel::win95
