#pragma once

#include <cstdint>

#include "toolkit/base/Colours.h"

// The colours and font slots the Mac look draws with. Light blue and yellow (14, which the look's
// palette makes a light grey) are the entries the palette reprograms.
namespace bevel::mac {

// An inactive title is drawn in the controls' light grey.
constexpr uint8_t kInactiveTitle = kLightGrey;

// Every Mac caption is drawn in slot 2 ("Mac.pgx" once both look fonts load); the title bar gives
// slot 1 back afterwards.
constexpr int16_t kCaptionFont = 2;
constexpr int16_t kFirstFont = 1;

}  // namespace bevel::mac
