#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "toolkit/base/Rect.h"

// The look's small bitmaps. An icon is one byte per pixel, row after row from the top, each row
// from the left: 0 is transparent, kIconInk stands for the colour the caller passes to BlitIcon,
// and any other byte is drawn in the palette index of its value.
namespace bevel {

inline constexpr uint8_t kIconInk = 10;

extern const std::array<uint8_t, 12 * 12> CheckOffIcon;
extern const std::array<uint8_t, 12 * 12> CheckOnIcon;
extern const std::array<uint8_t, 12 * 11> CloseIcon;

// Draws `icon` with its top-left pixel at (x, y); `icon` holds at least width x height bytes.
// Leaves hiding the pointer to its caller.
void BlitIcon(std::span<const uint8_t> icon, int16_t x, int16_t y, uint8_t width, uint8_t height,
              uint8_t colour);
// A 13 x 13 light-grey square at (position.X1, position.Y1) with the check box's outline, crossed
// when `marked`. Leaves hiding the pointer to its caller.
void DrawCheckMark(const Rect& position, bool marked);
// The square DrawCheckMark paints.
Rect CheckMarkReach(const Rect& position);

}  // namespace bevel
