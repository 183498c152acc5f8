#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Rect.h"

// The Mac look's plain drawing operations. The palette, the title-bar layout of plain views and
// the loading of the fonts are the Win95 look's (toolkit/looks/win95), which the Mac look shares.
namespace bevel {

// An outline with each corner cut by three pixels, in the current colour. Leaves hiding the
// pointer to its caller.
void DrawRoundedRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A whole push button: an outer ring that is black while focused and white otherwise, a black
// rounded frame two pixels inside it, and a face that is white with a black caption, or black
// with a white one while pressed. The caption is drawn in font slot 2, which stays selected;
// there is no hot-key underline. Leaves hiding the pointer to its caller.
void DrawButtonFace(const Rect& bounds, std::string_view caption, bool pressed, bool focused);

}  // namespace bevel
