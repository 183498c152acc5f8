#pragma once

#include <cstdint>
#include <span>

#include "toolkit/base/Rect.h"

// The only toolkit code that draws on the graphics platform. Coordinates are relative to the
// top-left of ClipRect and cut at its edges; the operations never hide the pointer themselves.
namespace bevel {

// The drawing settings the toolkit uses: solid fills, copy or XOR lines, solid or dotted lines
// (every other pixel), and images copied as they are.
inline constexpr int16_t kSolidFill = 1;
inline constexpr int16_t kCopyMode = 0;
inline constexpr int16_t kXorMode = 1;
inline constexpr int16_t kSolidLine = 0;
inline constexpr int16_t kUserLine = 4;
inline constexpr uint16_t kEveryOtherPixel = 0xAAAA;
inline constexpr int16_t kCopyPut = 0;

// The mode last given to SetWriteMode: 0 copy, 1 XOR. Callers that change it for a moment read it
// first and give it back afterwards.
extern int16_t CurrentWriteMode;
// The clip in force, after clamping; its top-left is the origin of drawing and of the pointer.
extern Rect ClipRect;
// The whole screen, (0, 0, GetMaxX, GetMaxY) once the view layer has filled it.
extern Rect ScreenRect;

void InitScreen();

void OpenGraphics();
void CloseGraphics();

// Clamps the rectangle to the screen's right and bottom edges (ScreenRect) and to 0 at the left
// and top, makes it the viewport and records it in ClipRect. The current position moves to its
// origin. A rectangle left empty is refused by the platform, which keeps the previous viewport,
// but ClipRect still records it.
void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip);
// Palette indices 8..15 live in DAC registers 56..63; 0..7 in their own number.
void SetDacColor(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
void SetWriteMode(int16_t mode);
// Sets the write mode for the lifetime of the object and then gives back the one in force before.
class WriteModeScope {
 public:
  explicit WriteModeScope(int16_t mode) : saved_(CurrentWriteMode) { SetWriteMode(mode); }
  ~WriteModeScope() { SetWriteMode(saved_); }
  WriteModeScope(const WriteModeScope&) = delete;
  WriteModeScope& operator=(const WriteModeScope&) = delete;

 private:
  int16_t saved_;
};

// Line and Rectangle honour the colour, line style and write mode; Bar and PutPixel always copy.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void PutPixel(int16_t x, int16_t y, uint8_t colour);
// Whether the `width` x `height` block at (x, y) has no pixel inside the clip in force, so that
// drawing confined to it can be skipped. A block whose far edge would wrap in 16 bits, as the
// position of text does, is taken to reach the clip.
bool BlockMissesClip(int16_t x, int16_t y, int width, int height);
// Whether ClipRect, moved to the origin as drawing coordinates are, holds all of `r`. It reads
// ClipRect as recorded, which a refused clip leaves wrong.
inline bool ClipHolds(const Rect& r) {
  return r.X1 >= 0 && r.Y1 >= 0 && r.X2 <= ClipRect.X2 - ClipRect.X1 &&
         r.Y2 <= ClipRect.Y2 - ClipRect.Y1;
}
// Text's fast paths: exactly the PutPixel calls of a glyph's ink, with the clip tested once for a
// glyph wholly inside it. PutInkCell draws the first `columns` (at most kInkCellColumns) bytes of
// each of `rows` rows of `stride` bytes in `cell`, a non-zero byte as a pixel; requires
// columns <= stride and (rows - 1) * stride + columns <= cell.size(). PutBitRows draws one byte a
// row, bit k at column k (bit 0 leftmost).
inline constexpr int16_t kInkCellColumns = 16;
void PutInkCell(int16_t x, int16_t y, std::span<const uint8_t> cell, int16_t stride,
                int16_t columns, int16_t rows, uint8_t colour);
void PutBitRows(int16_t x, int16_t y, std::span<const uint8_t> rows, uint8_t colour);
// `image` as the platform's image capture stores it; mode 0 copies every pixel.
void PutImage(int16_t x, int16_t y, std::span<const uint8_t> image, int16_t mode);

void SetColor(uint8_t colour);
uint8_t GetColor();
void SetFillStyle(int16_t pattern, uint8_t colour);
// Style 4 repeats the bit mask `pattern` along each line; lines are one pixel thick.
void SetLineStyle(int16_t style, uint16_t pattern, int16_t thickness);
void MoveTo(int16_t x, int16_t y);
int16_t GetX();
int16_t GetY();
int16_t GetMaxX();
int16_t GetMaxY();

}  // namespace bevel
