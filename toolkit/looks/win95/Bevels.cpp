#include "toolkit/looks/win95/Bevels.h"

#include "toolkit/base/Colours.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"

namespace bevel {

void DrawRingTopLeft(const Rect& r, int16_t inset, uint8_t colour) {
  SetColor(colour);
  Line(r.X1 + inset, r.Y1 + inset, Wrap16(r.X2 - inset - 1), r.Y1 + inset);
  Line(r.X1 + inset, r.Y1 + inset, r.X1 + inset, Wrap16(r.Y2 - inset - 1));
}

void DrawInnerBottomRight(const Rect& r, uint8_t colour) {
  SetColor(colour);
  Line(r.X1 + 1, r.Y2 - 1, r.X2 - 1, r.Y2 - 1);
  Line(r.X2 - 1, r.Y1 + 1, r.X2 - 1, r.Y2 - 1);
}

void DrawEdge(const Rect& r, bool raised) {
  SetColor(raised ? kWhite : kDarkGrey);
  Rectangle(r.X1, r.Y1, r.X2, r.Y2);
  // The bottom and right sides drawn over the rectangle in the other colour.
  SetColor(raised ? kDarkGrey : kWhite);
  Line(r.X1, r.Y2, r.X2, r.Y2);
  Line(r.X2, r.Y1, r.X2, r.Y2);
}

void DrawFilledEdge(const Rect& r, bool raised, uint8_t colour) {
  SetFillStyle(kSolidFill, colour);
  Bar(r.X1, r.Y1, r.X2, r.Y2);
  DrawEdge(r, raised);
}

void DrawThinBevel(const Rect& r, int16_t pattern, uint8_t colour, bool pressed) {
  HiddenPointer hidden;
  SetColor(kDarkGrey);
  Rectangle(r.X1, r.Y1, r.X2, r.Y2);
  // The lit sides: top and left raised, bottom and right pressed.
  SetColor(kWhite);
  if (pressed) {
    Line(r.X2, r.Y2, r.X2, r.Y1);
    Line(r.X2, r.Y2, r.X1, r.Y2);
  } else {
    Line(r.X1, r.Y1, r.X2, r.Y1);
    Line(r.X1, r.Y1, r.X1, r.Y2);
  }
  // The two corners where white and dark grey meet.
  PutPixel(r.X1, r.Y2, kLightGrey);
  PutPixel(r.X2, r.Y1, kLightGrey);
  SetFillStyle(pattern, colour);
  Bar(r.X1 + 1, r.Y1 + 1, r.X2 - 1, r.Y2 - 1);
}

void DrawBevelFrame(const Rect& r, bool pressed) {
  HiddenPointer hidden;
  SetFillStyle(kSolidFill, kLightGrey);
  Bar(r.X1, r.Y1, r.X2, r.Y2);
  if (pressed) {
    // outer ring black at the top and left, white below and right; inner ring dark grey
    SetColor(kWhite);
    Rectangle(r.X1, r.Y1, r.X2, r.Y2);
    DrawRingTopLeft(r, 1, kDarkGrey);
    DrawRingTopLeft(r, 0, kBlack);
    return;
  }
  // outer ring white at the top and left, black below and right
  SetColor(kBlack);
  Rectangle(r.X1, r.Y1, r.X2, r.Y2);
  DrawRingTopLeft(r, 1, kCyan);
  DrawRingTopLeft(r, 0, kWhite);
  // inner shadow
  DrawInnerBottomRight(r, kDarkGrey);
}

void DrawSunkenField(const Rect& r) {
  HiddenPointer hidden;
  SetFillStyle(kSolidFill, kWhite);
  Bar(r.X1, r.Y1, r.X2, r.Y2);
  // outer shadow, inner shadow, inner light; the outer bottom and right stay white
  DrawRingTopLeft(r, 0, kDarkGrey);
  DrawRingTopLeft(r, 1, kBlack);
  DrawInnerBottomRight(r, kLightGrey);
}

}  // namespace bevel
