/*
 * Turns input events into the button's command by rewriting the event in place, and shows the
 * press on screen. The hot key is tried first, whatever the focus; the mouse and the plain keys
 * count only while Active, which Select and Deselect change together with Focused. A press is
 * shown by setting Pressed, drawing, waiting and drawing again, so the event loop stands still
 * until the mouse is released or the flash is over.
 */
#include "toolkit/controls/Button.h"

#include "toolkit/core/Application.h"
#include "toolkit/core/Look.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/System.h"
#include "toolkit/devices/Tick.h"

namespace bevel {

namespace {

constexpr uint16_t kFlashMs = 200;

}  // namespace

Button::Button(const Rect& bounds, uint16_t command, std::string_view caption, bevel::HotKey hotKey,
               uint8_t underlinePos, uint8_t style)
    : View(bounds, command),
      Caption(caption),
      HotKey(hotKey),
      UnderlinePos(underlinePos),
      Style(style) {
  Selectable = true;
  Enabled = true;
}

void Button::HandleEvent(Event& e) {
  if (e.What != evInput) return;
  // The hot key works while another control has the focus.
  if (HotKeyMatches(e, HotKey)) {
    Post(e);
    Flash();
    return;
  }
  if (!Active) return;
  // TrackPress has shown the press already.
  if (e.MouseButton == mbLeft && ClickInside() && TrackPress()) Post(e);
  // Key alone, not Extended: Alt+D, scan code 32, presses the button as Space does.
  if (e.HasKey && (e.Key == keys::kEnter || e.Key == keys::kSpace)) {
    Post(e);
    Flash();
  }
}

void Button::Draw() {
  HiddenPointer hidden;
  BeginDraw();
  DrawFace();
  EndDraw();
}

void Button::Select() {
  if (Focused) return;
  Focused = true;
  Active = true;
  Draw();
}

void Button::Deselect() {
  // Either flag alone is reason enough to go on: Active by itself would still let HandleEvent take
  // clicks and keys.
  if (!Focused && !Active) return;
  Focused = false;
  Active = false;
  Draw();
}

bool Button::ClickInside() {
  const Rect r = ScreenBounds();
  return ContainsPress(r) && ContainsMouse(r);
}

bool Button::TrackPress() {
  const Rect r = ScreenBounds();
  Pressed = true;
  Draw();
  WaitForRelease(HeldKeys::Drop);
  const bool inside = ContainsMouse(r);
  Pressed = false;
  Draw();
  return inside;
}

// Bounds are relative to the owning window, whose top-left corner is added here: X1 = 10 in a
// window at X1 = 100 gives 110. Without an owner, Bounds are used as they stand.
Rect Button::ScreenBounds() const {
  Rect r = Bounds;
  if (Owner != nullptr) OffsetRect(Owner->Bounds.X1, Owner->Bounds.Y1, r);
  return r;
}

void Button::Post(Event& e) const {
  e.What = evCommand;
  e.Command = Command;
}

void Button::Flash() {
  Pressed = true;
  Draw();
  Delay(kFlashMs);
  Pressed = false;
  Draw();
}

Rect Button::DrawnRect() const {
  return look::ButtonFaceRect(Bounds, Caption, UnderlinePos, Style);
}

void Button::DrawFace() const {
  look::DrawButtonFace(Bounds, Caption, UnderlinePos, Style, Pressed, Focused);
}

}  // namespace bevel
