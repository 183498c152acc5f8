#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Rect.h"
#include "toolkit/text/FontData.h"
#include "toolkit/text/Fonts.h"
#include "toolkit/text/SystemFont.h"

// Measuring and drawing text, pixel by pixel in the current colour, at positions relative to
// ClipRect's origin. The system font is used while UseSystemFont is set or CurrentFont names an
// empty slot; otherwise the font in slot CurrentFont. Texts hold at most 255 characters; a loaded
// font has no glyph for characters outside 32..125, which measure 0 and draw nothing.
namespace bevel {

// Draws with the text's top-left at the current position. A loaded font moves the current
// position right by the text's width; the system font leaves it where it was.
void DrawText(std::string_view text);
// The text twice, the second pass one pixel right of the first, one extra pixel after every
// character. Ends at the start + 1 + the sum of (advance + 1) over the characters, a system font
// character advancing by 8.
void DrawTextBold(std::string_view text);
// DrawText(text), then underlines the character at the 1-based `hotKey` (none when it is outside
// the text), measured from bounds' top-left, where the caller put the current position.
void DrawHotKeyText(std::string_view text, int16_t hotKey, const Rect& bounds);
// Where the underline of the character at the 1-based `hotKey` of `text` lies when the text's
// top-left is at (x, y), in the font in force: from (X1, Y1) to (X2, Y1), two pixels above the
// bottom of the cell and two pixels short on the right for a character wider than 5. Requires
// 1 <= hotKey <= text.size().
Rect HotKeyUnderline(std::string_view text, int16_t x, int16_t y, std::size_t hotKey);
// 8 per character with the system font; otherwise the sum of the advance widths.
int16_t TextWidth(std::string_view text);
// 8 with the system font, 13 otherwise; the text is not looked at.
int16_t TextHeight(std::string_view text);
// Where DrawText at (x, y) in the font in force, with DrawHotKeyText's underline, can paint: the
// text's advance and one column more, over the rows of its cell; kAnywhere where that wraps.
Rect TextReach(int16_t x, int16_t y, std::string_view text);
// One character of the font in slot CurrentFont at the current position, which then moves right
// by its advance; at most 13 columns are drawn even when the advance is wider. An empty slot
// draws the system font's character in place.
void DrawGlyph(char c);
// Character i (from 0) with its top-left at (x + 8i, y); the current position does not move.
void DrawSystemText(std::string_view text, int16_t x, int16_t y);
// One SystemFont character with its top-left at (x, y). Leaves hiding the pointer to its caller.
void DrawSystemGlyph(char c, int16_t x, int16_t y);

}  // namespace bevel
