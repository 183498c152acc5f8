#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Rect.h"

// The seam between the look-independent toolkit and a look: everything core and controls draw or
// set up in a look's own way. Each look's folder implements every function here, and a program
// links exactly one look's library, so the calls are resolved when it is linked. Rectangles are in
// the coordinates of the clip in force; the drawing functions leave hiding the pointer to their
// caller unless they say otherwise.
namespace bevel {

class Window;

namespace look {

// Where the title bar and the close box of a view with these bounds lie.
void LayoutTitleBar(const Rect& bounds, Rect& titleRect, Rect& closeRect);
// A window's frame, body, title bar (active or not, as the window is) and client area; leaves the
// drawing state in copy mode.
void DrawWindowFrame(const Window& window);
// The title bar alone, with its boxes and caption.
void DrawTitleBar(const Rect& bounds, std::string_view caption, bool active);
// The close box, pressed or not.
void DrawCloseBox(const Rect& bounds, bool pressed);

// A whole push button in `bounds`: face, caption, the underline of the 1-based character
// `underlinePos` (0 for none) and the focus marking. `style` picks one of the look's faces; a
// look with one face ignores it, and with the underline position.
void DrawButtonFace(const Rect& bounds, std::string_view caption, uint8_t underlinePos,
                    uint8_t style, bool pressed, bool focused);
// What DrawButtonFace with these arguments may paint, pressed or not, focused or not, in the font
// in force; kAnywhere when the face leaves drawing state behind that later drawing reads.
Rect ButtonFaceRect(const Rect& bounds, std::string_view caption, uint8_t underlinePos,
                    uint8_t style);
// A check box's square with its top-left at (position.X1, position.Y1), marked or not.
void DrawCheckMark(const Rect& position, bool marked);
// What DrawCheckMark at `position` may paint, marked or not.
Rect CheckMarkRect(const Rect& position);
// The input line's field around its text cells, painted inside `bounds`.
void DrawInputField(const Rect& bounds);

// Reprograms the palette entries the look draws with; runs after graphics open, when the program
// asks for the look's palette.
void SetPalette();
// Loads the look's fonts into the next free font slots; runs once at start-up, after the fonts'
// own initialisation and before graphics open.
void LoadFonts();

}  // namespace look
}  // namespace bevel
