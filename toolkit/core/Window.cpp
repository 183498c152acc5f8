#include "toolkit/core/Window.h"

#include "toolkit/core/Application.h"
#include "toolkit/core/Look.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"

namespace bevel {

namespace {

// A control's Bounds in screen coordinates: moved by its window's top-left.
Rect OnScreen(const View& control, const Rect& window) {
  Rect r = control.Bounds;
  OffsetRect(window.X1, window.Y1, r);
  return r;
}

}  // namespace

Window::Window(const Rect& bounds, uint16_t command, std::string_view title)
    : View(bounds, command) {
  Title = title.substr(0, kMaxTitle);
}

void Window::Idle() {
  if (FocusTakesInput()) Focus().Idle();
}

void Window::HandleEvent(Event& e) {
  ClickedIndex = 0;
  if (e.What == evInput) {
    PreviewInput(e);
    HandleWindowCommand(e);
    DeliverInput(e);
    HandleWindowCommand(e);
  }
  if (e.What == evInput && OfferToOthers(e)) return;
  HandleWindowCommand(e);
}

void Window::Draw() {
  HideMouse();
  look::DrawWindowFrame(*this);
  DrawControls();
  ShowMouse();
  FrameDrawn = true;
}

void Window::DrawControls() {
  // Drawing that the clip of one part of a repaint cuts away whole costs the control's whole
  // drawing all the same; where the clip holds the whole window, measuring would cost more than
  // it saves. A repaint's clips are never refused, so ClipRect is the clip.
  const bool cull = CullingControls && !ClipHolds(Bounds);
  for (int16_t i = 1; i <= ControlCount; ++i) {
    View& control = ControlAt(i);
    if (cull) {
      const Rect r = control.DrawnRect();
      if (BlockMissesClip(r.X1, r.Y1, r.X2 - r.X1 + 1, r.Y2 - r.Y1 + 1)) continue;
    }
    control.Draw();
  }
}

void Window::Select() {
  Active = true;
  if (!FocusTakesInput()) return;
  View& focus = Focus();
  focus.FocusByKey = false;
  focus.Select();
  focus.Draw();
}

void Window::Deselect() {
  Active = false;
  if (!FocusTakesInput()) return;
  Focus().Deselect();
  Focus().Draw();
}

void Window::ShiftOrigin(int16_t originX, int16_t originY) {
  View::ShiftOrigin(originX, originY);
  for (int16_t i = 1; i <= ControlCount; ++i) ControlAt(i).ShiftOrigin(originX, originY);
}

void Window::RestoreOrigin() {
  View::RestoreOrigin();
  for (int16_t i = 1; i <= ControlCount; ++i) ControlAt(i).RestoreOrigin();
}

bool Window::MouseInside() { return ContainsMouse(Bounds); }

bool Window::Insert(std::unique_ptr<View> control) {
  if (control == nullptr || ControlCount >= MaxControls) return false;
  View& inserted = *control;
  Controls[ControlCount] = std::move(control);
  ++ControlCount;
  inserted.Owner = this;
  inserted.Inserted();
  return true;
}

void Window::DrawTitle(bool active) { look::DrawTitleBar(Bounds, Title, active); }

void Window::PreviewInput(Event& e) {
  if (e.HasKey) {
    // Tab whether or not it came as an extended key.
    if (e.Key == keys::kTab) {
      e.What = evWindowCommand;
      e.Command = cmNextControl;
    } else if (e.Key == keys::kShiftTab && e.Extended) {
      e.What = evWindowCommand;
      e.Command = cmPrevControl;
    }
  }
  if (e.MouseButton == mbNone) return;
  // A held button makes every poll input, so this runs on every pass while it is held. The
  // title bar needs the press and the pointer in it, the close box only the pointer.
  if (ContainsPress(TitleRect) && ContainsMouse(TitleRect)) {
    if (ContainsMouse(CloseRect)) {
      e.What = evWindowCommand;
      e.Command = cmCloseBox;
    } else {
      e.What = evAppCommand;
      e.Command = cmMove;
    }
    return;
  }
  // A press on the focused control stays input, for that control.
  if (ControlCount >= 1 && !(PressOnControl(FocusIndex) && Focus().Enabled)) {
    e.What = evWindowCommand;
    e.Command = cmSelectAtMouse;
  }
}

void Window::HandleWindowCommand(Event& e) {
  if (e.What != evWindowCommand) return;
  switch (e.Command) {
    case cmSelectAtMouse:
      SelectAtMouse();
      break;
    case cmNextControl:
    case cmPrevControl:
      MoveFocus(e.Command);
      e.Command = 0;
      break;
    case cmCloseBox:
      // Left set when refused: later calls in the same HandleEvent track the released box again.
      if (TrackCloseBox()) {
        e.What = evCommand;
        e.Command = cmClose;
      }
      break;
    case cmFocusLinked:
      FocusLinked(e);
      break;
    default:
      break;
  }
}

bool Window::TrackCloseBox() {
  look::DrawCloseBox(Bounds, true);
  WaitForRelease(HeldKeys::Drop);
  // Accepted, the box stays pressed: the window is about to close.
  if (ContainsMouse(CloseRect)) return true;
  look::DrawCloseBox(Bounds, false);
  return false;
}

bool Window::FocusTakesInput() const { return ControlCount >= 1 && Focus().Selectable; }

bool Window::ControlClicked(int16_t index) const {
  const Rect r = OnScreen(ControlAt(index), Bounds);
  return ContainsMouse(r) && ContainsPress(r);
}

bool Window::PressOnControl(int16_t index) const {
  return ContainsPress(OnScreen(ControlAt(index), Bounds));
}

void Window::DeliverInput(Event& e) {
  if (ClickedIndex != 0 && e.MouseButton != mbNone) {
    // The clicked control that cannot keep the focus takes this one event.
    e.What = evInput;
    View& clicked = ControlAt(ClickedIndex);
    clicked.HandleEvent(e);
    clicked.Deselect();
    ClickedIndex = 0;
    return;
  }
  if (ControlCount == 0) return;
  View& focus = Focus();
  if (focus.Enabled && (focus.Selectable || e.MouseButton != mbNone)) focus.HandleEvent(e);
}

// How hot keys of controls without the focus are found: the first control that claims the event
// ends the offer, and what it posted is executed at once.
bool Window::OfferToOthers(Event& e) {
  for (int16_t i = 1; i <= ControlCount; ++i) {
    if (i == FocusIndex) continue;
    ControlAt(i).HandleEvent(e);
    if (e.What != evInput) {
      HandleWindowCommand(e);
      return true;
    }
  }
  return false;
}

void Window::SelectAtMouse() {
  ClickedIndex = 0;
  for (int16_t i = 1; i <= ControlCount; ++i) {
    if (!ControlClicked(i) || !ControlAt(i).Enabled || i == FocusIndex) continue;
    View& hit = ControlAt(i);
    if (hit.Selectable) {
      Focus().Deselect();
      FocusIndex = i;
      hit.Select();
    } else {
      hit.Select();
      ClickedIndex = i;
    }
    return;
  }
}

void Window::MoveFocus(uint16_t command) {
  if (ControlCount == 0) return;
  const int16_t old = FocusIndex;
  int16_t tries = 0;
  do {
    ++tries;
    if (command == cmNextControl) {
      FocusIndex = FocusIndex < ControlCount ? FocusIndex + 1 : 1;
    } else {
      FocusIndex = FocusIndex > 1 ? FocusIndex - 1 : ControlCount;
    }
  } while (!Focus().Selectable && tries <= ControlCount);
  if (!Focus().Selectable) {
    FocusIndex = old;
    return;
  }
  // With one selectable control this deselects and reselects it, which redraws it.
  ControlAt(old).Deselect();
  Focus().FocusByKey = true;
  Focus().Select();
}

void Window::FocusLinked(Event& e) {
  for (int16_t i = 1; i <= ControlCount; ++i) {
    if (&ControlAt(i) != e.Info || i == FocusIndex) continue;
    Focus().Deselect();
    FocusIndex = i;
    Focus().FocusByKey = true;
    Focus().Select();
    // Command 0 in a class that nothing else acts on: the event is spent.
    e.Info = nullptr;
    e.Command = 0;
    e.What = evAppCommand;
    return;
  }
}

}  // namespace bevel
