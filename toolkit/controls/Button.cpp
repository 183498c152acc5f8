#include "toolkit/controls/Button.h"

#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/System.h"
#if BEVEL_LOOK_MAC
#include "toolkit/looks/mac/MacLook.h"
#else
#include "toolkit/looks/win95/ButtonFaces.h"
#endif

namespace bevel {

namespace {

constexpr uint16_t kFlashMs = 200;

}  // namespace

#if BEVEL_LOOK_MAC
Button::Button(const Rect& bounds, uint16_t command, std::string_view caption, bevel::HotKey hotKey)
    : View(bounds, command), Caption(caption), HotKey(hotKey) {
  Selectable = true;
  Enabled = true;
}
#else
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
#endif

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
  do {
    FlushKey();
    IdleStep();
  } while (!NoButtonDown());
  const bool inside = ContainsMouse(r);
  Pressed = false;
  Draw();
  return inside;
}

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

#if BEVEL_LOOK_MAC
void Button::DrawFace() const { DrawButtonFace(Bounds, Caption, Pressed, Focused); }
#else
void Button::DrawFace() const {
  const auto [x1, y1, x2, y2] = Bounds;
  switch (Style) {
    case kBevel:
      DrawButtonFaceBevel(x1, y1, x2, y2, UnderlinePos, Caption, Pressed, Focused);
      break;
    case kEmbossed:
      DrawButtonFaceEmbossed(x1, y1, x2, y2, UnderlinePos, Caption, Pressed, Focused);
      break;
    case kThin:
      DrawButtonFaceThin(x1, y1, x2, y2, UnderlinePos, Caption, Pressed, Focused);
      break;
    default:
      break;
  }
}
#endif

}  // namespace bevel
