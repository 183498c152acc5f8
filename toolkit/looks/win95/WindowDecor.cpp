#include "toolkit/looks/win95/WindowDecor.h"

#include "toolkit/base/Colours.h"
#include "toolkit/core/Window.h"
#include "toolkit/looks/win95/Bevels.h"
#include "toolkit/looks/win95/TitleBar.h"

namespace bevel {

void DrawWindowDecor(const Window& window) {
  const auto [x1, y1, x2, y2] = window.Bounds;
  DrawWindowFrame(window.Bounds, window.Title);
  // client panel, below the title bar
  DrawFilledEdge(MakeRect(x1 + 5, y1 + 28, x2 - 5, y2 - 5), false, kLightGrey);
  if (!window.Active) DrawTitleBar(window.Bounds, window.Title, false);
}

}  // namespace bevel
