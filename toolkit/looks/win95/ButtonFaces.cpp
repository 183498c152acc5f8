#include "toolkit/looks/win95/ButtonFaces.h"

#include "toolkit/base/Colours.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/looks/win95/Bevels.h"
#include "toolkit/text/Fonts.h"
#include "toolkit/text/Text.h"

namespace bevel {

namespace {

// The caption starts this far right of the button's left edge.
constexpr int kCaptionIndent = 11;

bool IsHotKey(std::string_view caption, uint8_t hotKey) {
  return hotKey >= 1 && hotKey <= caption.size();
}

void Underline(int16_t ux1, int16_t uy, int16_t ux2, uint8_t colour) {
  SetColor(colour);
  Line(ux1, uy, ux2, uy);
}

void DrawFocusOutline(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool focused) {
  SetColor(focused ? kBlack : kLightGrey);
  Rectangle(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
}

struct Point {
  int16_t X, Y;
};

// Where the bevelled and the thin face put their caption's top-left.
Point CaptionAt(int16_t x1, int16_t y1, int16_t y2, std::string_view caption, bool pressed) {
  const int shift = pressed ? 1 : 0;
  return {Wrap16(x1 + kCaptionIndent + shift),
          Wrap16((y1 + y2) / 2 - TextHeight(caption) / 2 + 1 + shift)};
}

// The embossed face's caption: its top edge (the caption drawn in front lies one row lower, two
// when pressed) and its left edge (the caption drawn behind lies one column right).
Point EmbossedCaptionAt(int16_t x1, int16_t y1, int16_t y2, std::string_view caption) {
  return {Wrap16(x1 + kCaptionIndent - 1), Wrap16((y1 + y2) / 2 - TextHeight(caption) / 2)};
}

// What the bevelled and the thin face draw over their face: a black caption in the font in
// force, its hot-key underline and the focus outline.
void DrawCaptionAndFocus(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                         std::string_view caption, bool pressed, bool focused) {
  const auto [tx, ty] = CaptionAt(x1, y1, y2, caption, pressed);
  MoveTo(tx, ty);
  SetColor(kBlack);
  DrawText(caption);
  if (IsHotKey(caption, hotKey)) {
    const Rect line = HotKeyUnderline(caption, tx, ty, hotKey);
    Underline(line.X1, line.Y1, line.X2, kBlack);
  }
  DrawFocusOutline(x1, y1, x2, y2, focused);
}

// The embossed face's ground: a light-grey face in a black outline with a one-pixel bevel.
void DrawEmbossedFace(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool pressed) {
  SetFillStyle(kSolidFill, kLightGrey);
  SetColor(kBlack);
  Bar(x1, y1, x2, y2);
  Rectangle(x1, y1, x2, y2);
  if (pressed) {
    // shadow along the top and left; light along the bottom and right, inside the shadow
    SetColor(kDarkGrey);
    Line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
    Line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    SetColor(kWhite);
    Line(x1 + 2, y2 - 1, x2 - 2, y2 - 1);
    Line(x2 - 1, y1 + 2, x2 - 1, y2 - 1);
    return;
  }
  // light along the top and left; shadow along the bottom and right
  DrawRingTopLeft(MakeRect(x1, y1, x2, y2), 1, kWhite);
  DrawInnerBottomRight(MakeRect(x1, y1, x2, y2), kDarkGrey);
}

// Draws the caption in `back` at (x + 1, y + 1), then in `front` at (x, y).
void DrawEmbossedCaption(std::string_view caption, int16_t x, int16_t y, uint8_t back,
                         uint8_t front) {
  MoveTo(x + 1, y + 1);
  SetColor(back);
  DrawText(caption);
  MoveTo(x, y);
  SetColor(front);
  DrawText(caption);
}

}  // namespace

void DrawButtonFaceBevel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                         std::string_view caption, bool pressed, bool focused) {
  HiddenPointer hidden;
  DrawBevelFrame(MakeRect(x1, y1, x2, y2), pressed);
  DrawCaptionAndFocus(x1, y1, x2, y2, hotKey, caption, pressed, focused);
}

void DrawButtonFaceThin(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                        std::string_view caption, bool pressed, bool focused) {
  HiddenPointer hidden;
  DrawThinBevel(MakeRect(x1, y1, x2, y2), kSolidFill, kLightGrey, pressed);
  DrawCaptionAndFocus(x1, y1, x2, y2, hotKey, caption, pressed, focused);
}

void DrawButtonFaceEmbossed(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                            std::string_view caption, bool pressed, bool focused) {
  HiddenPointer hidden;
  DrawEmbossedFace(x1, y1, x2, y2, pressed);
  const SystemFontScope systemFont(true);
  // The white (raised) or black (pressed) caption lies at (x1 + 10, top); what lies beneath it one
  // pixel right and down reads as a shadow or as light.
  const auto [x, cy] = EmbossedCaptionAt(x1, y1, y2, caption);
  if (pressed) {
    DrawEmbossedCaption(caption, x, cy + 2, kWhite, kBlack);
  } else {
    DrawEmbossedCaption(caption, x, cy + 1, kBlack, kWhite);
    if (IsHotKey(caption, hotKey)) {
      const Rect line = HotKeyUnderline(caption, x + 1, cy + 2, hotKey);
      // Below the system font's baseline, with its own shadow.
      const int16_t uy = line.Y1 + 3;
      Underline(line.X1, uy, line.X2, kBlack);
      Underline(line.X1 - 1, uy - 1, line.X2 - 1, kWhite);
    }
  }
  DrawFocusOutline(x1, y1, x2, y2, focused);
}

Rect ButtonFaceReach(const Rect& bounds, std::string_view caption, bool embossed) {
  const auto [x1, y1, x2, y2] = bounds;
  // the face inside the bounds, and the focus outline around them
  const Rect around = ReachRect(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  if (!embossed) {
    const auto [tx, ty] = CaptionAt(x1, y1, y2, caption, false);
    const auto [px, py] = CaptionAt(x1, y1, y2, caption, true);
    return UnionRect(around, UnionRect(TextReach(tx, ty, caption), TextReach(px, py, caption)));
  }
  const SystemFontScope systemFont(true);
  const auto [x, cy] = EmbossedCaptionAt(x1, y1, y2, caption);
  // Both captions, raised (rows cy + 1 to cy + 9) or pressed (cy + 2 to cy + 10), and the
  // underline with its light below the baseline, at cy + 10 and cy + 11.
  return UnionRect(around, ReachRect(x, cy + 1, x + 1 + TextWidth(caption), cy + 11));
}

}  // namespace bevel
