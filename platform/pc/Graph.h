/*
 * Forwards plain function calls to the current machine's Graphics, which holds all drawing state.
 * InitGraph must come first: until then the clip box is empty, so drawing changes nothing, and it
 * resets colours, line pattern, write mode, viewport and position set earlier.
 */
#pragma once

// The graphics library on the current machine, as a program calls it.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/Machine.h"

namespace pc::graph {

// Looked up anew on every call, so no reference outlives a change of machine.
inline Graphics& G() { return Machine::Current().graphics(); }

inline void InitGraph(int16_t& driver, int16_t& mode, std::string_view path) {
  G().InitGraph(driver, mode, path);
}
inline void CloseGraph() { G().CloseGraph(); }
inline void Line(int x1, int y1, int x2, int y2) { G().Line(x1, y1, x2, y2); }
inline void Rectangle(int x1, int y1, int x2, int y2) { G().Rectangle(x1, y1, x2, y2); }
inline void Bar(int x1, int y1, int x2, int y2) { G().Bar(x1, y1, x2, y2); }
inline void PutPixel(int x, int y, uint8_t colour) { G().PutPixel(x, y, colour); }
inline uint8_t GetPixel(int x, int y) { return G().GetPixel(x, y); }
// Needs no current machine. Corners (0, 0) and (9, 4) give 4 + 5 rows * 4 planes * 2 bytes = 44.
inline std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  return Graphics::ImageSize(x1, y1, x2, y2);
}
// Not cut at the viewport; pixels off the screen are stored as 0.
inline void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> out) {
  G().GetImage(x1, y1, x2, y2, out);
}
inline void PutImage(int x, int y, std::span<const uint8_t> image, int mode) {
  G().PutImage(x, y, image, mode);
}
inline void SetColor(uint8_t colour) { G().SetColor(colour); }
inline uint8_t GetColor() { return G().GetColor(); }
inline void SetFillStyle(int pattern, uint8_t colour) { G().SetFillStyle(pattern, colour); }
inline void SetLineStyle(int style, uint16_t pattern, int thickness) {
  G().SetLineStyle(style, pattern, thickness);
}
inline void SetWriteMode(int mode) { G().SetWriteMode(mode); }
inline void MoveTo(int x, int y) { G().MoveTo(x, y); }
inline int GetX() { return G().GetX(); }
inline int GetY() { return G().GetY(); }
inline int GetMaxX() { return G().GetMaxX(); }
inline int GetMaxY() { return G().GetMaxY(); }
// Takes screen coordinates, not ones relative to the viewport in force.
inline void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  G().SetViewPort(x1, y1, x2, y2, clip);
}

}  // namespace pc::graph
