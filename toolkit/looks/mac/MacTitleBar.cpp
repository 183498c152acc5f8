#include "toolkit/looks/mac/MacTitleBar.h"

#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/looks/mac/MacBoxImages.h"
#include "toolkit/looks/mac/MacColours.h"
#include "toolkit/text/Text.h"

namespace bevel {

using namespace mac;

void MacTitleBar::Assign(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::string_view title) {
  AssignRect(x1, y1, x2, y2, Bounds);
  Title = title.substr(0, kMaxTitle);
}

void MacTitleBar::Layout(Rect& titleRect, Rect& closeRect, Rect& zoomRect) const {
  const auto [x1, y1, x2, y2] = Bounds;
  AssignRect(x1 + 1, y1, x2 - 3, y1 + 17, titleRect);
  AssignRect(x1 + 10, y1 + 4, x1 + 21, y1 + 14, closeRect);
  AssignRect(x2 - 22, y1 + 4, x2 - 11, y1 + 14, zoomRect);
}

void MacTitleBar::Draw(bool active) const {
  HiddenPointer hidden;
  const auto [x1, y1, x2, y2] = Bounds;
  // The column x2 and the corners outside these lines stay as they were; DrawBar draws the top.
  SetColor(kBlack);
  // left edge
  Line(x1, y1, x1, y2 - 1);
  // under the title bar
  Line(x1 + 1, y1 + 18, x2 - 3, y1 + 18);
  // bottom edge and its shadow
  Line(x1 + 1, y2 - 1, x2 - 3, y2 - 1);
  Line(x1 + 1, y2, x2 - 3, y2);
  // right edge and its shadow
  Line(x2 - 1, y1 + 1, x2 - 1, y2);
  Line(x2 - 2, y1 + 1, x2 - 2, y2);
  // body
  SetFillStyle(kSolidFill, kWhite);
  Bar(x1 + 1, y1 + 19, x2 - 3, y2 - 2);
  DrawBar(false, false, active);
}

void MacTitleBar::DrawBar(bool closePressed, bool zoomPressed, bool active) const {
  HiddenPointer hidden;
  const auto [x1, y1, x2, y2] = Bounds;
  SetFillStyle(kSolidFill, kWhite);
  Bar(x1 + 1, y1 + 1, x2 - 3, y1 + 17);
  if (active) {
    // light outline, darker at the bottom and right
    SetColor(kLightBlue);
    Rectangle(x1 + 1, y1 + 1, x2 - 3, y1 + 17);
    SetColor(kBlue);
    Line(x1 + 1, y1 + 17, x2 - 3, y1 + 17);
    Line(x2 - 3, y1 + 17, x2 - 3, y1 + 1);
    // six stripes on the rows y1 + 4, y1 + 6, ..., y1 + 14
    SetColor(kDarkGrey);
    for (int i = 1; i <= 6; ++i)
      Line(x1 + 3, Wrap16(y1 + 2 * i + 2), x2 - 5, Wrap16(y1 + 2 * i + 2));
    SetColor(kBlack);
    DrawCaption();
    DrawBoxes(closePressed, zoomPressed);
  } else {
    SetColor(kInactiveTitle);
    DrawCaption();
  }
  // top edge
  SetColor(kBlack);
  Line(x1 + 1, y1, x2 - 3, y1);
}

void MacTitleBar::DrawCaption() const {
  const auto [x1, y1, x2, y2] = Bounds;
  CurrentFont = kCaptionFont;
  // Centred between the frame's left edge and its shadow, however wide; the patch reaches five
  // pixels beyond the title on each side.
  const int16_t width = TextWidth(Title);
  const int16_t centre = Wrap16(x1 + 1 + (x2 - x1 - 3) / 2);
  const int16_t patchX = Wrap16(centre - width / 2 - 5);
  SetFillStyle(kSolidFill, kWhite);
  Bar(patchX, y1 + 2, Wrap16(patchX + width + 10), y1 + 16);
  MoveTo(patchX + 5, y1 + 3);
  DrawText(Title);
  CurrentFont = kFirstFont;
}

void MacTitleBar::DrawBoxes(bool closePressed, bool zoomPressed) const {
  HiddenPointer hidden;
  const auto [x1, y1, x2, y2] = Bounds;
  PutImage(x1 + 9, y1 + 4, closePressed ? PressedBoxImage : CloseBoxImage, kCopyPut);
  PutImage(x2 - 23, y1 + 4, zoomPressed ? PressedBoxImage : ZoomBoxImage, kCopyPut);
}

}  // namespace bevel
