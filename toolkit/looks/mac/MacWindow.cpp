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
  for (int16_t i = 1; i <= ControlCount; ++i) ControlAt(i).Draw();
}

void MacWindow::Layout() {
  Window::Layout();
  LookFrame.Assign(Bounds.X1, Bounds.Y1, Bounds.X2, Bounds.Y2, Title);
  LookFrame.Layout(TitleRect, CloseRect, ZoomRect);
}

void MacWindow::DrawTitle(bool active) { LookFrame.DrawBar(false, false, active); }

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
