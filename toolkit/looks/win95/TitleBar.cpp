/*
 * Paints a window's body and title bar at fixed offsets from its bounds. DrawWindowFrame fills the
 * body first and lays an active title bar over it; DrawWindowBodyAround paints the same body but
 * leaves two rectangles unfilled. DrawCloseBox takes its box from LayoutTitleBar, so the picture
 * matches the rectangle given to callers.
 */
#include "toolkit/looks/win95/TitleBar.h"

#include "toolkit/base/Colours.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/looks/win95/Bevels.h"
#include "toolkit/looks/win95/Icons.h"
#include "toolkit/text/Text.h"

namespace bevel {

void LayoutTitleBar(const Rect& bounds, Rect& titleRect, Rect& closeRect) {
  // closeRect lies wholly inside titleRect, so a point in the box is in both.
  titleRect = MakeRect(bounds.X1 + 3, bounds.Y1 + 3, bounds.X2 - 1, bounds.Y1 + 27);
  closeRect = MakeRect(bounds.X2 - 23, bounds.Y1 + 8, bounds.X2 - 9, bounds.Y1 + 21);
}

void DrawCloseBox(const Rect& bounds, bool pressed) {
  HiddenPointer hidden;
  Rect title, close;
  LayoutTitleBar(bounds, title, close);
  DrawThinBevel(close, kSolidFill, kLightGrey, pressed);
  BlitIcon(CloseIcon, close.X1 + 2, close.Y1 + 2, 12, 11, kBlack);
}

Rect TitleBarRect(const Rect& bounds) {
  return MakeRect(bounds.X1 + 5, bounds.Y1 + 5, bounds.X2 - 5, bounds.Y1 + 24);
}

void DrawTitleBar(const Rect& bounds, std::string_view caption, bool active) {
  HiddenPointer hidden;
  SetColor(kBlack);
  // a sunken bar, its bottom and right edges white
  DrawFilledEdge(TitleBarRect(bounds), false, active ? kBlue : kDarkGrey);
  DrawCloseBox(bounds, false);
  const int16_t w = TextWidth(caption);
  // A caption that does not fit is left out, not cut: with X2 - X1 = 100, a width of 94 is drawn
  // and 95 is not.
  if (bounds.X2 - bounds.X1 - 5 <= w) return;
  SetColor(kWhite);
  MoveTo(Wrap16(CenterX(bounds) - w / 2 - 5), bounds.Y1 + 9);
  DrawTextBold(caption);
}

namespace {

// The black outline and the rings of the body, over its fill.
void DrawWindowBodyEdges(const Rect& bounds) {
  // Uses the colour in force, so both callers set black first; the rings then recolour the
  // outline's top and left.
  Rectangle(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2);
  // outer light, inner light, inner shadow; the outer bottom and right stay black
  DrawRingTopLeft(bounds, 0, kLightGrey);
  DrawRingTopLeft(bounds, 1, kWhite);
  DrawInnerBottomRight(bounds, kDarkGrey);
}

}  // namespace

void DrawWindowBody(const Rect& bounds) {
  HiddenPointer hidden;
  SetColor(kBlack);
  SetFillStyle(kSolidFill, kCyan);
  Bar(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2);
  DrawWindowBodyEdges(bounds);
}

void DrawWindowBodyAround(const Rect& bounds, const Rect& upper, const Rect& lower) {
  HiddenPointer hidden;
  SetColor(kBlack);
  SetFillStyle(kSolidFill, kCyan);
  const auto beside = [&bounds](const Rect& hole) {
    Bar(bounds.X1, hole.Y1, Wrap16(hole.X1 - 1), hole.Y2);  // left
    Bar(Wrap16(hole.X2 + 1), hole.Y1, bounds.X2, hole.Y2);  // right
  };
  Bar(bounds.X1, bounds.Y1, bounds.X2, Wrap16(upper.Y1 - 1));  // above both
  beside(upper);
  // Holes that touch have no band between: upper ending at row 40 and lower starting at 41 would
  // give rows 41 to 40.
  if (upper.Y2 + 1 < lower.Y1)
    Bar(bounds.X1, Wrap16(upper.Y2 + 1), bounds.X2, Wrap16(lower.Y1 - 1));  // between
  beside(lower);
  Bar(bounds.X1, Wrap16(lower.Y2 + 1), bounds.X2, bounds.Y2);  // below both
  DrawWindowBodyEdges(bounds);
}

void DrawWindowFrame(const Rect& bounds, std::string_view caption) {
  DrawWindowBody(bounds);
  DrawTitleBar(bounds, caption, true);
  SetColor(kBlack);
  SetWriteMode(kCopyMode);
}

}  // namespace bevel
