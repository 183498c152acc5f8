/*
 * Sets up two things drawing relies on: five palette entries written from one table, and two fonts
 * whose load order decides their slots.
 */
#include "toolkit/looks/win95/LookSetup.h"

#include <cstdint>

#include "toolkit/base/Colours.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Fonts.h"

namespace bevel {

namespace {

struct DacColour {
  // Components run from 0 to 63, so kBlue has full blue.
  uint8_t Index, Red, Green, Blue;
};

// Six-bit components, written in this order.
constexpr DacColour kLookPalette[] = {
    {kCyan, 0, 32, 32},       {kDarkGrey, 27, 27, 21}, {kBlue, 36, 36, 63},
    {kLightBlue, 54, 54, 63}, {kYellow, 45, 45, 42},
};

}  // namespace

void SetLookPalette() {
  for (const DacColour& c : kLookPalette) SetDacColor(c.Index, c.Red, c.Green, c.Blue);
}

void LoadLookFonts() {
  LoadFont("win95.pgx");
  LoadFont("Mac.pgx");
}

}  // namespace bevel
