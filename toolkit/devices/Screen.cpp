/*
 * Forwards the toolkit's drawing to the platform's graphics calls and keeps its own record of the
 * write mode and clip for callers to read back. SetClip and SetWriteMode update that record along
 * with the platform, so changing either setting on the platform directly would leave the record
 * stale. ScreenRect is reset here but not filled, and SetClip clamps against it, so it has to be
 * filled before the first clip is set.
 */
#include "toolkit/devices/Screen.h"

#include <algorithm>

#include "platform/pc/Graph.h"
#include "platform/pc/Pc.h"

namespace bevel {

int16_t CurrentWriteMode = 0;
Rect ClipRect;
Rect ScreenRect;

namespace {

constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;

// The 16-colour modes route palette indices 8..15 to DAC registers 56..63.
constexpr uint8_t kHighBankOffset = 48;

}  // namespace

void InitScreen() {
  CurrentWriteMode = 0;
  ClipRect = Rect{};
  ScreenRect = Rect{};
}

void OpenGraphics() {
  // Driver 0 asks the platform to detect the adapter and take its best mode; the platform writes
  // back what it chose, which nothing needs afterwards.
  int16_t driver = 0;
  int16_t mode = 0;
  pc::graph::InitGraph(driver, mode, "");
}

void CloseGraphics() { pc::graph::CloseGraph(); }

void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip) {
  // Each edge is clamped on one side only, so a rectangle wholly off the screen comes out crossed:
  // with ScreenRect.X2 at 639, 700..750 becomes 700..639.
  x2 = std::min(x2, ScreenRect.X2);
  x1 = std::max<int16_t>(x1, 0);
  y2 = std::min(y2, ScreenRect.Y2);
  y1 = std::max<int16_t>(y1, 0);
  pc::graph::SetViewPort(x1, y1, x2, y2, clip);
  ClipRect = Rect{x1, y1, x2, y2};
}

void SetDacColor(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  const uint8_t reg = index < 8 ? index : static_cast<uint8_t>(index + kHighBankOffset);
  // One index write serves all three data writes: the DAC takes them as red, green, blue and
  // counts them itself, so their number and order must stay.
  pc::PortOut(kDacWriteIndex, reg);
  pc::PortOut(kDacData, red);
  pc::PortOut(kDacData, green);
  pc::PortOut(kDacData, blue);
}

void SetWriteMode(int16_t mode) {
  CurrentWriteMode = mode;
  pc::graph::SetWriteMode(mode);
}

// Coordinates pass through without adding ClipRect's origin: the viewport already applies it, and
// adding it here would shift the drawing twice.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { pc::graph::Line(x1, y1, x2, y2); }

void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  pc::graph::Rectangle(x1, y1, x2, y2);
}

void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { pc::graph::Bar(x1, y1, x2, y2); }

void PutPixel(int16_t x, int16_t y, uint8_t colour) { pc::graph::PutPixel(x, y, colour); }

bool BlockMissesClip(int16_t x, int16_t y, int width, int height) {
  if (width <= 0 || height <= 0) return true;
  // Computed in int so the overflow shows: x = 32760 with width 16 gives 32775, past 32767, and
  // the answer is false, so the caller still draws.
  const int right = x + width - 1, bottom = y + height - 1;
  if (right > INT16_MAX || bottom > INT16_MAX) return false;
  return !pc::graph::G().BoxMeetsClip(x, y, right, bottom);
}

static_assert(kInkCellColumns == pc::Graphics::kMaxInkColumns);

void PutInkCell(int16_t x, int16_t y, std::span<const uint8_t> cell, int16_t stride,
                int16_t columns, int16_t rows, uint8_t colour) {
  pc::graph::G().PutInkCell(x, y, cell, stride, columns, rows, colour);
}

void PutBitRows(int16_t x, int16_t y, std::span<const uint8_t> rows, uint8_t colour) {
  pc::graph::G().PutBitRows(x, y, rows, colour);
}

void PutImage(int16_t x, int16_t y, std::span<const uint8_t> image, int16_t mode) {
  pc::graph::PutImage(x, y, image, mode);
}

void SetColor(uint8_t colour) { pc::graph::SetColor(colour); }

uint8_t GetColor() { return pc::graph::GetColor(); }

void SetFillStyle(int16_t pattern, uint8_t colour) { pc::graph::SetFillStyle(pattern, colour); }

void SetLineStyle(int16_t style, uint16_t pattern, int16_t thickness) {
  pc::graph::SetLineStyle(style, pattern, thickness);
}

void MoveTo(int16_t x, int16_t y) { pc::graph::MoveTo(x, y); }

int16_t GetX() { return Wrap16(pc::graph::GetX()); }

int16_t GetY() { return Wrap16(pc::graph::GetY()); }

int16_t GetMaxX() { return Wrap16(pc::graph::GetMaxX()); }

int16_t GetMaxY() { return Wrap16(pc::graph::GetMaxY()); }

}  // namespace bevel
