#pragma once

namespace bevel {

class Window;

// A Win95 window's frame, body, title bar and the sunken light-grey client panel; the title bar
// is painted inactive over the active one unless the window is Active. Leaves hiding the pointer
// to its caller, and the drawing state in copy mode.
void DrawWindowDecor(const Window& window);

}  // namespace bevel
