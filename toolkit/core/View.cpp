#include "toolkit/core/View.h"

#include "toolkit/base/Colours.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Look.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Input.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"

namespace bevel {

bool RepaintingRegion = false;
bool CullingControls = false;

namespace {

constexpr uint8_t kOutlineColour = kWhite;

// One pixel outside the view's rectangle, every other pixel. In XOR mode a second call at the
// same place erases it.
void DrawOutline(int16_t x, int16_t y, int16_t width, int16_t height) {
  SetLineStyle(kUserLine, kEveryOtherPixel, 0);
  Rectangle(Wrap16(x - 1), Wrap16(y - 1), Wrap16(x + width + 1), Wrap16(y + height + 1));
  SetLineStyle(kSolidLine, 0, 0);
}

}  // namespace

View::View(const Rect& bounds, uint16_t command) : Bounds(bounds), Command(command) {
  View::Layout();
}

void View::BeginDraw() {
  OwnsClip = false;
  if (RepaintingRegion || ClipRect != ScreenRect) return;
  const Rect& clip = Owner != nullptr ? Owner->Bounds : Bounds;
  SetClip(clip.X1, clip.Y1, clip.X2, clip.Y2, true);
  OwnsClip = true;
}

void View::EndDraw() {
  if (OwnsClip) SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
}

void View::Select() {
  Active = true;
  Focused = true;
}

void View::Deselect() {
  Active = false;
  Focused = false;
}

void View::MoveBy(int16_t dx, int16_t dy) {
  OffsetRect(dx, dy, Bounds);
  Layout();
}

void View::Drag() {
  const int16_t width = Wrap16(Bounds.X2 - Bounds.X1);
  const int16_t height = Wrap16(Bounds.Y2 - Bounds.Y1);
  int16_t x = Bounds.X1;
  int16_t y = Bounds.Y1;
  // The grab offset: where in the view the pointer holds it.
  const int16_t grabX = Wrap16(MouseX() - x);
  const int16_t grabY = Wrap16(MouseY() - y);
  HideMouse();
  // From here on the hidden pointer is the outline's top-left.
  SetMousePosition(x, y);
  SetColor(kOutlineColour);
  SetWriteMode(kXorMode);
  DrawOutline(x, y, width, height);
  const bool startedDown = AnyButtonDown();
  bool finished = false;
  do {
    if (MouseX() != x || MouseY() != y) {
      // Sums in int: no 16-bit overflow decides whether the grab point left the screen.
      if (MouseX() + grabX < GetMaxX() && MouseY() + grabY < GetMaxY()) {
        DrawOutline(x, y, width, height);
        x = MouseX();
        y = MouseY();
        DrawOutline(x, y, width, height);
      } else {
        // The outline stays this pass; the next one follows the pushed-back pointer.
        if (MouseX() + grabX >= GetMaxX()) SetMousePosition(Wrap16(GetMaxX() - grabX - 1), y);
        if (MouseY() + grabY >= GetMaxY()) SetMousePosition(x, Wrap16(GetMaxY() - grabY - 1));
      }
    }
    if (startedDown && NoButtonDown()) finished = true;
    if (!startedDown && AnyButtonDown()) finished = true;
    FlushKey();
    IdleStep();
  } while (!finished);
  DrawOutline(x, y, width, height);
  SetLineStyle(kSolidLine, 0, 0);
  SetWriteMode(kCopyMode);
  SetMousePosition(Wrap16(grabX + x), Wrap16(grabY + y));
  MoveBy(Wrap16(x - Bounds.X1), Wrap16(y - Bounds.Y1));
  ShowMouse();
}

void View::Layout() { look::LayoutTitleBar(Bounds, TitleRect, CloseRect); }

void View::ShiftOrigin(int16_t originX, int16_t originY) {
  SavedBounds = Bounds;
  if (Owner != nullptr) {
    OffsetRect(Owner->Bounds.X1, Owner->Bounds.Y1, Bounds);
  } else {
    OffsetRect(Wrap16(-originX), Wrap16(-originY), Bounds);
  }
  Layout();
}

void View::RestoreOrigin() {
  Bounds = SavedBounds;
  Layout();
}

void InitScreenRect() { ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()}; }

}  // namespace bevel
