#include "toolkit/looks/mac/MacWindow.h"

#include "toolkit/base/Event.h"
#include "toolkit/core/Application.h"
#include "toolkit/devices/Mouse.h"

namespace bevel {

MacWindow::MacWindow(const Rect& bounds, uint16_t command, std::string_view title)
    : Window(bounds, command, title) {
  // Window's constructor laid out a plain view, before the title was set.
  Layout();
}

void MacWindow::Draw() {
  // The look and each control hide the pointer on their own.
  LookFrame.Draw(Active);
  DrawControls();
  FrameDrawn = true;
}

void MacWindow::Layout() {
  Window::Layout();
  LookFrame.Assign(Bounds.X1, Bounds.Y1, Bounds.X2, Bounds.Y2, Title);
  LookFrame.Layout(TitleRect, CloseRect, ZoomRect);
}

void MacWindow::DrawTitle(bool active) { LookFrame.DrawBar(false, false, active); }

Rect MacWindow::CoveredRect() const {
  const Rect covered = Window::CoveredRect();
  // Too thin to keep a row inside the top and bottom edges, with nothing left to narrow.
  if (covered.X2 <= covered.X1 || covered.Y2 - covered.Y1 < 2) return NoPixels;
  return {covered.X1, static_cast<int16_t>(covered.Y1 + 1), static_cast<int16_t>(covered.X2 - 1),
          static_cast<int16_t>(covered.Y2 - 1)};
}

bool MacWindow::TrackCloseBox() {
  LookFrame.DrawBoxes(true, false);
  WaitForRelease(HeldKeys::Drop);
  // Released inside, the box stays drawn pressed: the window is about to close.
  if (ContainsMouse(CloseRect)) return true;
  LookFrame.DrawBoxes(false, false);
  return false;
}

bool MacWindow::TrackZoomBox() {
  LookFrame.DrawBar(false, true, true);
  WaitForRelease(HeldKeys::Drop);
  if (ContainsMouse(ZoomRect)) return true;
  LookFrame.DrawBar(false, false, true);
  return false;
}

}  // namespace bevel
