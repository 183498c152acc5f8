#include "toolkit/looks/win95/WindowDecor.h"

#include "toolkit/base/Colours.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/looks/win95/Bevels.h"
#include "toolkit/looks/win95/TitleBar.h"

namespace bevel {

void DrawWindowDecor(const Window& window) {
  const auto [x1, y1, x2, y2] = window.Bounds;
  // client panel, below the title bar
  const Rect panel = MakeRect(x1 + 5, y1 + 28, x2 - 5, y2 - 5);
  if (panel.X2 < panel.X1 || panel.Y2 < panel.Y1) {
    // Too small for a panel: the frame's drawing in its plain order.
    DrawWindowFrame(window.Bounds, window.Title);
    DrawFilledEdge(panel, false, kLightGrey);
    if (!window.Active) DrawTitleBar(window.Bounds, window.Title, false);
    return;
  }
  // The same pixels with less painted twice: the body is not filled where the title bar and the
  // panel go, and the title bar, which lies clear of the panel, is drawn once in the window's
  // state. (An inactive bar covers all that an active one paints; both draw the same caption.)
  DrawWindowBodyAround(window.Bounds, TitleBarRect(window.Bounds), panel);
  if (window.Active) DrawTitleBar(window.Bounds, window.Title, true);
  SetColor(kBlack);
  SetWriteMode(kCopyMode);
  DrawFilledEdge(panel, false, kLightGrey);
  if (!window.Active) DrawTitleBar(window.Bounds, window.Title, false);
}

}  // namespace bevel
