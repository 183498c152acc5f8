#include "toolkit/looks/mac/MacLook.h"

#include "toolkit/devices/Screen.h"
#include "toolkit/looks/mac/MacColours.h"
#include "toolkit/text/Text.h"

namespace bevel {

using namespace mac;

void DrawRoundedRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // the four sides, each stopping three pixels short of the corners
  Line(x1 + 3, y1, x2 - 3, y1);
  Line(x1 + 3, y2, x2 - 3, y2);
  Line(x1, y1 + 3, x1, y2 - 3);
  Line(x2, y1 + 3, x2, y2 - 3);
  // three pixels bridging each corner
  const uint8_t colour = GetColor();
  PutPixel(x1 + 1, y1 + 2, colour);
  PutPixel(x1 + 1, y1 + 1, colour);
  PutPixel(x1 + 2, y1 + 1, colour);
  PutPixel(x1 + 1, y2 - 2, colour);
  PutPixel(x1 + 1, y2 - 1, colour);
  PutPixel(x1 + 2, y2 - 1, colour);
  PutPixel(x2 - 2, y1 + 1, colour);
  PutPixel(x2 - 1, y1 + 1, colour);
  PutPixel(x2 - 1, y1 + 2, colour);
  PutPixel(x2 - 2, y2 - 1, colour);
  PutPixel(x2 - 1, y2 - 1, colour);
  PutPixel(x2 - 1, y2 - 2, colour);
}

void DrawButtonFace(const Rect& bounds, std::string_view caption, bool pressed, bool focused) {
  // outer ring: marks the focused button, erased otherwise
  SetColor(focused ? kBlack : kWhite);
  DrawRoundedRect(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2);
  // frame
  Rect b;
  AssignRect(bounds.X1 + 2, bounds.Y1 + 2, bounds.X2 - 2, bounds.Y2 - 2, b);
  SetColor(kBlack);
  DrawRoundedRect(b.X1, b.Y1, b.X2, b.Y2);
  // face, out to the frame's cut corners
  const uint8_t face = pressed ? kBlack : kWhite;
  SetFillStyle(kSolidFill, face);
  SetColor(face);
  Bar(b.X1 + 2, b.Y1 + 2, b.X2 - 2, b.Y2 - 2);
  Line(b.X1 + 3, b.Y1 + 1, b.X2 - 3, b.Y1 + 1);
  Line(b.X1 + 3, b.Y2 - 1, b.X2 - 3, b.Y2 - 1);
  Line(b.X1 + 1, b.Y1 + 3, b.X1 + 1, b.Y2 - 3);
  Line(b.X2 - 1, b.Y1 + 3, b.X2 - 1, b.Y2 - 3);
  // caption, centred on the frame
  SetColor(pressed ? kWhite : kBlack);
  CurrentFont = kCaptionFont;
  MoveTo(CenterX(b) - TextWidth(caption) / 2, CenterY(b) - TextHeight(caption) / 2);
  DrawText(caption);
}

}  // namespace bevel
