#pragma once

#include <string_view>

#include "toolkit/base/Rect.h"

// A Win95 window: its frame and body, the title bar with its caption and the close box. `bounds`
// are the window's bounds in the coordinates of the clip in force.
namespace bevel {

// Where the title bar and the close box of a window with these bounds lie.
void LayoutTitleBar(const Rect& bounds, Rect& titleRect, Rect& closeRect);

// The close box at the close-box rectangle, as a thin bevel holding a cross that stays put when
// pressed.
void DrawCloseBox(const Rect& bounds, bool pressed);
// A blue (active) or dark-grey (inactive) bar, the close box and the caption, centred in bold
// white. A caption not narrower than the window minus 5 pixels is left out entirely.
void DrawTitleBar(const Rect& bounds, std::string_view caption, bool active);
// The outer frame and the cyan body.
void DrawWindowBody(const Rect& bounds);
// The sunken bar that DrawTitleBar fills, whatever the caption.
Rect TitleBarRect(const Rect& bounds);
// DrawWindowBody without the body's fill inside `upper` and `lower`, which the caller paints
// itself: each lies at least one pixel inside `bounds` on every side, `upper` wholly above
// `lower`.
void DrawWindowBodyAround(const Rect& bounds, const Rect& upper, const Rect& lower);
// DrawWindowBody and an active title bar; leaves the colour black and the write mode copy.
void DrawWindowFrame(const Rect& bounds, std::string_view caption);

}  // namespace bevel
