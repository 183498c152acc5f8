#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/base/Rect.h"

namespace bevel {

// The frame and title bar of a Mac window. The window keeps it up to date with its bounds and
// title (Assign) before anything is drawn, and the drawing works from those copies: a thin black
// frame with a two-pixel shadow at the right and bottom, a white body, and a bar that shows grey
// stripes, a close box and a zoom box while the window is active.
class MacTitleBar {
 public:
  static constexpr std::size_t kMaxTitle = 255;

  std::string Title;  // at most kMaxTitle characters
  Rect Bounds;        // the window's, in screen coordinates

  // Longer titles are cut to kMaxTitle characters.
  void Assign(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::string_view title);
  // The rectangles a press is tested against; the close and zoom rectangles lie one pixel inside
  // their box pictures.
  void Layout(Rect& titleRect, Rect& closeRect, Rect& zoomRect) const;

  // Frame, body and title bar.
  void Draw(bool active) const;
  // The title bar alone. Inactive, it shows the title in grey on plain white.
  void DrawBar(bool closePressed, bool zoomPressed, bool active) const;
  // The title, centred on a white patch that interrupts the stripes, in the colour the caller
  // set. Leaves hiding the pointer to its caller, and font slot 1 selected.
  void DrawCaption() const;
  // The close and zoom box pictures, each pressed or not.
  void DrawBoxes(bool closePressed, bool zoomPressed) const;
};

}  // namespace bevel
