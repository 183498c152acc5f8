#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Rect.h"
#include "toolkit/core/Window.h"
#include "toolkit/looks/mac/MacTitleBar.h"

namespace bevel {

// The window of the Mac build. It behaves as a Window in everything but its frame: the frame is
// laid out, drawn and tracked by LookFrame, which puts the close box at the left end of the title
// bar and a zoom box at the right.
class MacWindow : public Window {
 public:
  // Laid out as a Mac window once constructed: LookFrame holds the bounds and the title, and
  // TitleRect, CloseRect and ZoomRect are its rectangles.
  MacWindow(const Rect& bounds, uint16_t command, std::string_view title);

  void Draw() override;
  // Invariant afterwards: LookFrame holds the current Bounds and Title, so the frame is drawn
  // where the window is, also while its origin is shifted for a region repaint.
  void Layout() override;
  void DrawTitle(bool active) override;
  // The frame leaves the column X2, the top row's last pixels before it and the bottom row's
  // first as they were: it covers Bounds less its right column and its top and bottom rows.
  Rect CoveredRect() const override;
  // Only the two boxes are redrawn while the close box is tracked.
  bool TrackCloseBox() override;
  // The zoom box's counterpart of TrackCloseBox, for descendants that give the box a meaning: a
  // press on it starts a drag, and nothing in the toolkit calls this.
  virtual bool TrackZoomBox();

  MacTitleBar LookFrame;
};

}  // namespace bevel
