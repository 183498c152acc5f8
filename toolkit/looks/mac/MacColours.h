#pragma once

#include <cstdint>

#include "toolkit/devices/Screen.h"

// The palette indices and font slots the Mac look draws with. Light blue and light
// grey (14) are the entries the look's palette reprograms; 7 is the grey of an inactive title.
namespace bevel::mac {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kBlue = 1;
constexpr uint8_t kGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kLightBlue = 9;
constexpr uint8_t kWhite = 15;

// Every Mac caption is drawn in slot 2 ("Mac.pgx" once both look fonts load); the title bar gives
// slot 1 back afterwards.
constexpr int16_t kCaptionFont = 2;
constexpr int16_t kFirstFont = 1;

}  // namespace bevel::mac
