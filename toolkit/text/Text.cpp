#include "toolkit/text/Text.h"

#include <algorithm>
#include <span>

#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"

namespace bevel {

namespace {

constexpr int16_t kSystemCell = 8;
constexpr int16_t kCell = FontData::kCellSize;
// The underline of a hot key lies this far above the bottom of the text's cell.
constexpr int16_t kUnderlineRise = 2;
// Underlines of wider characters are shortened by 2, so neighbouring underlines stay apart.
constexpr int16_t kLongUnderline = 5;

uint8_t Code(char c) { return static_cast<uint8_t>(c); }

// The loaded font that measures and draws text now; null while the system font is in force.
const FontData* LoadedFont() { return UseSystemFont ? nullptr : FontInSlot(CurrentFont); }

int16_t Advance(const FontData& font, char c) {
  return FontData::HasGlyph(Code(c)) ? font[Code(c)].Width : 0;
}

// DrawGlyph in `font`, inlined into the loops over a text.
[[gnu::always_inline]] inline void PutGlyph(const FontData& font, char c) {
  if (!FontData::HasGlyph(Code(c))) return;
  const FontData::Glyph& glyph = font[Code(c)];
  const int16_t x0 = GetX(), y0 = GetY();
  HideMouse();
  // A record holds 13 columns however wide the advance is.
  const int16_t columns = Wrap16(std::min<int>(glyph.Width, kCell));
  PutInkCell(x0, y0, glyph.Cell, kCell, columns, kCell, GetColor());
  MoveTo(Wrap16(x0 + glyph.Width), y0);
  ShowMouse();
}

// How far the glyphs of `text` advance, unwrapped.
int Span(const FontData& font, std::string_view text) {
  int width = 0;
  for (const char c : text) width += Advance(font, c);
  return width;
}

// TextWidth, unwrapped.
int Width(std::string_view text) {
  const FontData* font = LoadedFont();
  return font ? Span(*font, text) : kSystemCell * static_cast<int>(text.size());
}

// How far a pass of DrawTextBold moves past each character's advance. The system font does not
// advance by itself; there a pass advances by its cell, so that a bold system text stays readable.
int16_t BoldExtra(const FontData* font) { return font ? 1 : kSystemCell + 1; }

// One pass of DrawTextBold: each character as DrawText draws it.
void DrawBoldPass(std::string_view text) {
  const FontData* font = LoadedFont();
  const int16_t extra = BoldExtra(font);
  for (const char c : text) {
    if (font) {
      PutGlyph(*font, c);
    } else {
      DrawSystemText(std::string_view(&c, 1), GetX(), GetY());
    }
    MoveTo(Wrap16(GetX() + extra), GetY());
  }
}

void DrawUnderline(int16_t x1, int16_t y, int16_t x2) {
  HideMouse();
  Line(x1, y, x2, y);
  ShowMouse();
}

}  // namespace

void DrawText(std::string_view text) {
  const FontData* font = LoadedFont();
  if (!font) {
    DrawSystemText(text, GetX(), GetY());
    return;
  }
  for (const char c : text) PutGlyph(*font, c);
}

void DrawTextBold(std::string_view text) {
  const int16_t x = GetX(), y = GetY();
  // The second pass lies a column right of the first, into the column each pass's last advance
  // leaves blank past the ink, so both passes' ink lies within one pass's advance.
  const FontData* font = LoadedFont();
  const int advance =
      (font ? Span(*font, text) : 0) + BoldExtra(font) * static_cast<int>(text.size());
  if (BlockMissesClip(x, y, advance, font ? kCell : kSystemCell)) {
    MoveTo(Wrap16(x + 1 + advance), y);
    return;
  }
  const int16_t x0 = Wrap16(x + 1), y0 = y;
  DrawBoldPass(text);
  MoveTo(x0, y0);
  DrawBoldPass(text);
}

void DrawHotKeyText(std::string_view text, int16_t hotKey, const Rect& bounds) {
  DrawText(text);
  if (hotKey < 1 || static_cast<std::size_t>(hotKey) > text.size()) return;
  const Rect line = HotKeyUnderline(text, bounds.X1, bounds.Y1, static_cast<std::size_t>(hotKey));
  DrawUnderline(line.X1, line.Y1, line.X2);
}

Rect HotKeyUnderline(std::string_view text, int16_t x, int16_t y, std::size_t hotKey) {
  const std::size_t index = hotKey - 1;
  const int16_t x1 = Wrap16(x + TextWidth(text.substr(0, index)));
  const int16_t rowY = Wrap16(y + TextHeight("H") - kUnderlineRise);
  int16_t x2 = Wrap16(x1 + TextWidth(text.substr(index, 1)));
  if (x2 - x1 > kLongUnderline) x2 = Wrap16(x2 - 2);
  return Rect{x1, rowY, x2, rowY};
}

int16_t TextWidth(std::string_view text) { return Wrap16(Width(text)); }

Rect TextReach(int16_t x, int16_t y, std::string_view text) {
  return ReachRect(x, y, x + Width(text), y + TextHeight(text) - 1);
}

int16_t TextHeight(std::string_view) { return LoadedFont() ? kCell : kSystemCell; }

void DrawGlyph(char c) {
  const FontData* font = FontInSlot(CurrentFont);
  if (!font) {
    // An empty slot draws as the system font does: in place, without moving.
    DrawSystemText(std::string_view(&c, 1), GetX(), GetY());
    return;
  }
  PutGlyph(*font, c);
}

void DrawSystemText(std::string_view text, int16_t x, int16_t y) {
  if (text.empty()) return;
  HideMouse();
  for (std::size_t i = 0; i < text.size(); ++i)
    DrawSystemGlyph(text[i], Wrap16(x + kSystemCell * static_cast<int>(i)), y);
  ShowMouse();
}

void DrawSystemGlyph(char c, int16_t x, int16_t y) {
  const auto rows = std::span(SystemFont).subspan(kSystemCell * Code(c), kSystemCell);
  PutBitRows(x, y, rows, GetColor());
}

}  // namespace bevel
