#include "toolkit/core/Look.h"

#include "toolkit/looks/win95/Icons.h"
#include "toolkit/looks/win95/LookSetup.h"
#include "toolkit/looks/win95/TitleBar.h"
#include "toolkit/looks/win95/WindowDecor.h"

// Frames, title bars, check marks, the palette and the fonts: the part of the look that the Mac
// look builds on. The control faces are in LookControls.cpp.
namespace bevel::look {

void LayoutTitleBar(const Rect& bounds, Rect& titleRect, Rect& closeRect) {
  bevel::LayoutTitleBar(bounds, titleRect, closeRect);
}

void DrawWindowFrame(const Window& window) { DrawWindowDecor(window); }

void DrawTitleBar(const Rect& bounds, std::string_view caption, bool active) {
  bevel::DrawTitleBar(bounds, caption, active);
}

void DrawCloseBox(const Rect& bounds, bool pressed) { bevel::DrawCloseBox(bounds, pressed); }

void DrawCheckMark(const Rect& position, bool marked) { bevel::DrawCheckMark(position, marked); }

Rect CheckMarkRect(const Rect& position) { return CheckMarkReach(position); }

void SetPalette() { SetLookPalette(); }

void LoadFonts() { LoadLookFonts(); }

}  // namespace bevel::look
