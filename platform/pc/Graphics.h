#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/Vga.h"

namespace pc {

// The graphics library of the PC: drawing state and operations in software over VGA memory.
// Coordinates are relative to the viewport's origin and, while the viewport clips, cut at its
// edges; drawing never writes outside the screen, whatever the coordinates.
class Graphics {
 public:
  static constexpr int16_t kVgaDriver = 9;
  static constexpr int16_t kVgaHiMode = 2;

  explicit Graphics(Vga& vga);

  // Opens the 640 x 480 16-colour mode whatever `driver` asks for and writes back the driver
  // and mode it chose. `path` names where an adapter driver would be loaded from; none is needed.
  void InitGraph(int16_t& driver, int16_t& mode, std::string_view path);
  void CloseGraph();
  bool Active() const { return active_; }

  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Bar(int x1, int y1, int x2, int y2);

  // Always a plain copy. Hot: text and icons are drawn pixel by pixel.
  void PutPixel(int x, int y, uint8_t colour) {
    PutClipPixel(static_cast<unsigned>(x) + toClipX_, static_cast<unsigned>(y) + toClipY_, colour);
  }
  // Whether the box with corners (x1, y1) and (x2, y2) has a pixel inside the clip: drawing
  // confined to a box that has none changes nothing.
  bool BoxMeetsClip(int x1, int y1, int x2, int y2) const;
  // The pixel's palette index; 0 outside the screen.
  uint8_t GetPixel(int x, int y) const;
  static constexpr int kMaxInkColumns = 16;
  // The ink of one glyph as PutPixel draws it pixel by pixel: of `rows` rows of `stride` bytes
  // in `cell`, the first `columns` bytes of each, a non-zero byte as a pixel of `colour` at
  // (x + column, y + row); at most kMaxInkColumns columns are drawn. Requires columns <= stride and
  // (rows - 1) * stride + columns <= cell.size().
  void PutInkCell(int x, int y, std::span<const uint8_t> cell, int stride, int columns, int rows,
                  uint8_t colour);
  // One byte a row of up to 8 pixels, as PutPixel draws them: bit k is column k, so bit 0 is
  // the leftmost pixel.
  void PutBitRows(int x, int y, std::span<const uint8_t> rows, uint8_t colour);

  // Stored images: a 16-bit width - 1, a 16-bit height - 1 (little-endian), then for every row
  // the bit planes of colour bits 3, 2, 1, 0, each (width + 7) / 8 bytes, most significant bit
  // leftmost.
  static std::size_t ImageSize(int x1, int y1, int x2, int y2);
  // Stores the rectangle; `out` must hold ImageSize bytes, or nothing is stored.
  void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> out) const;
  // Modes: 0 copy, 1 XOR, 2 OR, 3 AND, 4 NOT (copy of the inverse). An image shorter than its
  // header says is not drawn.
  void PutImage(int x, int y, std::span<const uint8_t> image, int mode);

  void SetColor(uint8_t colour) { colour_ = colour & 15; }
  uint8_t GetColor() const { return colour_; }
  // Every pattern fills solid: the toolkit uses pattern 1 only.
  void SetFillStyle(int pattern, uint8_t colour);
  // Style 4 repeats `pattern` along each line, its bit 15 deciding the first pixel; every other
  // style draws solid. Lines are one pixel thick whatever `thickness` asks.
  void SetLineStyle(int style, uint16_t pattern, int thickness);
  // 0 copy, 1 XOR; only Line and Rectangle honour it.
  void SetWriteMode(int mode) { xor_ = mode == 1; }

  void MoveTo(int x, int y) {
    cpX_ = x;
    cpY_ = y;
  }
  int GetX() const { return cpX_; }
  int GetY() const { return cpY_; }
  int GetMaxX() const { return Vga::kWidth - 1; }
  int GetMaxY() const { return Vga::kHeight - 1; }

  // Refuses (keeping the viewport in force) a rectangle that is not inside the screen or is
  // inverted. Otherwise (x1, y1) becomes the origin, drawing is cut at the rectangle when `clip`
  // is set, and the current position moves to the new origin.
  void SetViewPort(int x1, int y1, int x2, int y2, bool clip);

 private:
  // Screen coordinates of any viewport-relative int plus the origin, without overflow.
  using Coord = int64_t;

  void ResetState();
  void SetClipBox(int x1, int y1, int x2, int y2);  // screen coordinates; origin already set
  void CloseClipBox() { clipW_ = clipH_ = 0; }
  void DrawLine(Coord x1, Coord y1, Coord x2, Coord y2);  // screen coordinates, clipped
  void Fill(const Box& box, uint8_t colour);              // inside the screen
  // The box with corners (x1, y1) and (x2, y2) in screen coordinates, cut at the clip.
  void FillClipped(Coord x1, Coord y1, Coord x2, Coord y2, uint8_t colour);

  // The pixel (cx, cy) of the clip box, counted from its corner, when the box holds it. Callers
  // form cx and cy as unsigned sums, which wrap where int would overflow, and a point before the
  // box wraps past its extent, so one comparison per axis decides.
  void PutClipPixel(unsigned cx, unsigned cy, uint8_t colour) {
    if (cx >= clipW_ || cy >= clipH_) return;
    const int sx = clipX1_ + static_cast<int>(cx);
    const int sy = clipY1_ + static_cast<int>(cy);
    vga_.Pixels()[sy * Vga::kWidth + sx] = colour & 15;
    vga_.Touch(sx, sy);
  }

  // Whether the clip passes every pixel of the `columns` x `rows` block at (cx, cy) of the clip
  // box; the same wrapping comparisons as PutClipPixel's, once for the block.
  bool ClipHolds(unsigned cx, unsigned cy, int columns, int rows) const {
    const unsigned w = static_cast<unsigned>(columns), h = static_cast<unsigned>(rows);
    return w <= clipW_ && h <= clipH_ && cx <= clipW_ - w && cy <= clipH_ - h;
  }

  // Whether the block can have a pixel inside the clip box: it starts inside it on each axis, or
  // starts before it (a wrapped offset) and reaches it. A block that fails draws nothing.
  bool ClipMeets(unsigned cx, unsigned cy, int columns, int rows) const {
    const unsigned w = static_cast<unsigned>(columns), h = static_cast<unsigned>(rows);
    return (cx < clipW_ || 0u - cx < w) && (cy < clipH_ || 0u - cy < h);
  }

  // Text is drawn one ink pixel at a time, so this is hot. `rowMask(r)` gives row r's ink, bit k
  // for column k, no bit at or past `columns` (<= kMaxInkColumns), so only ink pixels are visited.
  // A block wholly inside the clip is written through a local row pointer with one Touch for the
  // block; otherwise every ink pixel takes PutPixel's test, in unsigned clip coordinates so that
  // a block at the end of the int range wraps instead of overflowing.
  template <typename RowMask>
  void PutInk(int x, int y, int columns, int rows, uint8_t colour, RowMask rowMask) {
    if (columns <= 0 || rows <= 0) return;
    const unsigned cx = static_cast<unsigned>(x) + toClipX_;
    const unsigned cy = static_cast<unsigned>(y) + toClipY_;
    if (!ClipHolds(cx, cy, columns, rows)) {
      if (!ClipMeets(cx, cy, columns, rows)) return;
      for (int r = 0; r < rows; ++r)
        for (unsigned m = rowMask(r); m != 0; m &= m - 1)
          PutClipPixel(cx + static_cast<unsigned>(std::countr_zero(m)),
                       cy + static_cast<unsigned>(r), colour);
      return;
    }
    const int sx = clipX1_ + static_cast<int>(cx);
    const int sy = clipY1_ + static_cast<int>(cy);
    const uint8_t c = colour & 15;
    uint8_t* row = vga_.Pixels() + sy * Vga::kWidth + sx;
    unsigned inked = 0;
    for (int r = 0; r < rows; ++r, row += Vga::kWidth) {
      const unsigned mask = rowMask(r);
      inked |= mask;
      for (unsigned m = mask; m != 0; m &= m - 1) row[std::countr_zero(m)] = c;
    }
    if (inked != 0) vga_.Touch(Box{sx, sy, sx + columns - 1, sy + rows - 1});
  }

  Vga& vga_;
  bool active_ = false;
  int originX_ = 0, originY_ = 0;
  // The clip box in screen coordinates as its top-left corner and its extent; an extent of 0
  // (closed graphics) rejects every point. toClip is the origin's offset from the box's corner,
  // kept unsigned for PutPixel's wrapping test.
  int clipX1_ = 0, clipY1_ = 0;
  unsigned clipW_ = 0, clipH_ = 0;
  unsigned toClipX_ = 0, toClipY_ = 0;
  uint8_t colour_ = 15;
  uint8_t fillColour_ = 15;
  uint16_t linePattern_ = 0xFFFF;  // bit 15 decides a line's first pixel
  bool xor_ = false;
  int cpX_ = 0, cpY_ = 0;
};

}  // namespace pc
