#pragma once

#include <cstdint>

#include "toolkit/base/Rect.h"
#include "toolkit/devices/Screen.h"

// What the Win95 look's own sources share: the palette indices it draws with. Nothing outside the
// look includes this, so other looks are free to use these names.
namespace bevel::win95 {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kBlue = 1;
constexpr uint8_t kCyan = 3;
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kWhite = 15;

}  // namespace bevel::win95
