#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Rect.h"

// The three push-button faces of the Win95 look. Each draws a whole button in (x1, y1)-(x2, y2):
// the face, the caption, the underline of the hot key at 1-based position `hotKey` (none when
// it is 0 or past the caption's end) and the focus outline one pixel outside, which an unfocused
// button paints over in the panel's light grey.
namespace bevel {

// A two-pixel bevel; the caption moves one pixel right and down while pressed.
void DrawButtonFaceBevel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                         std::string_view caption, bool pressed, bool focused);
// A thin bevel, otherwise as DrawButtonFaceBevel.
void DrawButtonFaceThin(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                        std::string_view caption, bool pressed, bool focused);
// The caption in the system font, twice: white over a black shadow when raised, black over a white
// light and one pixel lower when pressed, without the underline then. UseSystemFont is as it was
// when this returns.
void DrawButtonFaceEmbossed(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t hotKey,
                            std::string_view caption, bool pressed, bool focused);
// What the bevelled or thin face (`embossed` false) or the embossed one may paint, pressed or not,
// focused or not, with any hot key, in the font in force.
Rect ButtonFaceReach(const Rect& bounds, std::string_view caption, bool embossed);

}  // namespace bevel
