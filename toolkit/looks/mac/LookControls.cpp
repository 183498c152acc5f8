#include "toolkit/base/Colours.h"
#include "toolkit/core/Look.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/looks/mac/MacLook.h"

// The Mac look's faces of buttons and input lines. The rest of the look seam is the Win95 look's
// (its Look.cpp), which the Mac look builds on: a window is framed as a Mac window by MacWindow,
// so a plain Window, the title-bar layout of plain views, the check marks, the palette and the
// fonts are the Win95 look's.
namespace bevel::look {

void DrawButtonFace(const Rect& bounds, std::string_view caption, uint8_t /*underlinePos*/,
                    uint8_t /*style*/, bool pressed, bool focused) {
  bevel::DrawButtonFace(bounds, caption, pressed, focused);
}

// The face leaves the caption font in force, and what follows draws in it.
Rect ButtonFaceRect(const Rect&, std::string_view, uint8_t, uint8_t) { return kAnywhere; }

void DrawInputField(const Rect& bounds) {
  // A plain outline: the inside is painted only where the input line paints cells.
  SetColor(kBlack);
  Rectangle(bounds.X1, bounds.Y1, bounds.X2, bounds.Y2);
}

}  // namespace bevel::look
