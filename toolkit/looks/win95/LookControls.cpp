#include "toolkit/controls/Button.h"
#include "toolkit/core/Look.h"
#include "toolkit/looks/win95/Bevels.h"
#include "toolkit/looks/win95/ButtonFaces.h"

// The Win95 faces of buttons and input lines.
namespace bevel::look {

void DrawButtonFace(const Rect& bounds, std::string_view caption, uint8_t underlinePos,
                    uint8_t style, bool pressed, bool focused) {
  const auto [x1, y1, x2, y2] = bounds;
  switch (style) {
    case Button::kBevel:
      DrawButtonFaceBevel(x1, y1, x2, y2, underlinePos, caption, pressed, focused);
      break;
    case Button::kEmbossed:
      DrawButtonFaceEmbossed(x1, y1, x2, y2, underlinePos, caption, pressed, focused);
      break;
    case Button::kThin:
      DrawButtonFaceThin(x1, y1, x2, y2, underlinePos, caption, pressed, focused);
      break;
    default:
      // Any other style leaves the face undrawn; the button still works.
      break;
  }
}

Rect ButtonFaceRect(const Rect& bounds, std::string_view caption, uint8_t /*underlinePos*/,
                    uint8_t style) {
  switch (style) {
    case Button::kBevel:
    case Button::kThin:
      return ButtonFaceReach(bounds, caption, false);
    case Button::kEmbossed:
      return ButtonFaceReach(bounds, caption, true);
    default:
      return NoPixels;  // the face left undrawn
  }
}

void DrawInputField(const Rect& bounds) { DrawSunkenField(bounds); }

}  // namespace bevel::look
