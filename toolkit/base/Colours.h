#pragma once

#include <cstdint>

namespace bevel {

// The 16 palette indices, named after the colours they show at start-up. A look may reprogram an
// entry (the Win95 look's palette turns 14 into a light grey), so a name says which entry is
// drawn with, not what it looks like on every screen.
inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kBlue = 1;
inline constexpr uint8_t kGreen = 2;
inline constexpr uint8_t kCyan = 3;
inline constexpr uint8_t kRed = 4;
inline constexpr uint8_t kMagenta = 5;
inline constexpr uint8_t kBrown = 6;
inline constexpr uint8_t kLightGrey = 7;
inline constexpr uint8_t kDarkGrey = 8;
inline constexpr uint8_t kLightBlue = 9;
inline constexpr uint8_t kLightGreen = 10;
inline constexpr uint8_t kLightCyan = 11;
inline constexpr uint8_t kLightRed = 12;
inline constexpr uint8_t kLightMagenta = 13;
inline constexpr uint8_t kYellow = 14;
inline constexpr uint8_t kWhite = 15;

}  // namespace bevel
