/*
 * Implements the look functions as recorders: each appends its own name to one shared list and
 * paints nothing, so a test can run the toolkit and then ask which functions it reached. Names
 * pile up in call order and are not cleared here, so a name once recorded stays found.
 */
#include "tests/toolkit/looks/plain/PlainLook.h"

#include "toolkit/core/Look.h"

namespace plain {

std::vector<std::string> Calls;

}  // namespace plain

namespace bevel::look {

using plain::Calls;

void LayoutTitleBar(const Rect& bounds, Rect& titleRect, Rect& closeRect) {
  Calls.emplace_back("LayoutTitleBar");
  titleRect = bounds;
  // Both outputs are written, so a caller that passes uninitialised rectangles never reads
  // garbage.
  closeRect = EmptyRect;
}
void DrawWindowFrame(const Window&) { Calls.emplace_back("DrawWindowFrame"); }
void DrawTitleBar(const Rect&, std::string_view, bool) { Calls.emplace_back("DrawTitleBar"); }
void DrawCloseBox(const Rect&, bool) { Calls.emplace_back("DrawCloseBox"); }
void DrawButtonFace(const Rect&, std::string_view, uint8_t, uint8_t, bool, bool) {
  Calls.emplace_back("DrawButtonFace");
}
Rect ButtonFaceRect(const Rect&, std::string_view, uint8_t, uint8_t) {
  Calls.emplace_back("ButtonFaceRect");
  return kAnywhere;
}
void DrawCheckMark(const Rect&, bool) { Calls.emplace_back("DrawCheckMark"); }
Rect CheckMarkRect(const Rect&) {
  Calls.emplace_back("CheckMarkRect");
  return kAnywhere;
}
void DrawInputField(const Rect&) { Calls.emplace_back("DrawInputField"); }
void SetPalette() { Calls.emplace_back("SetPalette"); }
void LoadFonts() { Calls.emplace_back("LoadFonts"); }

}  // namespace bevel::look
