#pragma once

#include <cstdint>

#include "toolkit/base/Rect.h"

// The bevelled edges and faces of the Win95 look. Lines are solid and in copy mode; the look sets
// no line style of its own.
namespace bevel {

// One-pixel 3D edge on the border of `r`: white top and left with dark-grey bottom and right when
// raised, the other way round when sunken. Leaves hiding the pointer to its caller.
void DrawEdge(const Rect& r, bool raised);
// Fills `r` with `colour`, then DrawEdge. Leaves hiding the pointer to its caller.
void DrawFilledEdge(const Rect& r, bool raised, uint8_t colour);
// Dark-grey outline, white on the top and left (on the bottom and right when pressed), light grey
// where white and dark grey meet, and the interior filled with `pattern` in `colour`.
void DrawThinBevel(const Rect& r, int16_t pattern, uint8_t colour, bool pressed);
// A light-grey face in a two-pixel bevel, raised or pressed in.
void DrawBevelFrame(const Rect& r, bool pressed);
// A white field in a sunken two-pixel edge.
void DrawSunkenField(const Rect& r);

// The pieces the two-pixel bevels are made of, leaving hiding the pointer to their caller. The top
// and left sides of the ring `inset` pixels inside `r`, each one pixel short at its far end so
// that the bottom and right sides meet over them.
void DrawRingTopLeft(const Rect& r, int16_t inset, uint8_t colour);
// The bottom and right sides of the ring one pixel inside `r`, meeting at the bottom-right.
void DrawInnerBottomRight(const Rect& r, uint8_t colour);

}  // namespace bevel
