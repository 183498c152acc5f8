#pragma once

#include <cstdint>
#include <string>

#include "toolkit/base/Event.h"
#include "toolkit/base/Rect.h"

namespace bevel {

class Window;

// The base of everything on the desktop: windows and the controls inside them. A window's Bounds
// are screen coordinates; a control's are relative to its window's top-left corner, which
// BeginDraw makes the drawing origin. The virtual operations keep their fixed order; every
// descendant whose Layout differs runs its own at the end of its own constructor.
class View {
 public:
  static constexpr std::size_t kMaxTitle = 255;

  View(const Rect& bounds, uint16_t command);
  virtual ~View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Called over and over while the loops wait for input.
  virtual void Idle() {}
  virtual void HandleEvent(Event& e) = 0;
  // Narrows the clip to the owner window (or to the view itself) and makes its top-left the
  // origin, unless another clip is already in force: a region repaint (RepaintingRegion, whatever
  // its clip), or the BeginDraw of a view that is drawing. The pairs therefore do not nest; only
  // the narrowing one restores the screen.
  virtual void BeginDraw();
  virtual void EndDraw();
  virtual void Draw() = 0;
  // The rectangle, in the coordinates of Bounds, outside which Draw never paints, whatever the
  // view's state: a region repaint leaves out the Draw of a control whose rectangle misses the
  // part it is drawing (see CullingControls). A view that says so must also leave no drawing state
  // that what is drawn after it reads (each control sets the colour, styles, font and position it
  // draws with). The default, kAnywhere, keeps a program's own controls drawn as before.
  virtual Rect DrawnRect() const { return kAnywhere; }
  virtual void Select();
  virtual void Deselect();
  virtual void MoveBy(int16_t dx, int16_t dy);
  // Moves the view with a dotted XOR outline while the pointer moves, until the mouse button
  // state changes from what it was at the start, then MoveBy to where the outline was left, even
  // by (0, 0). The grab point stays left of column GetMaxX and above row GetMaxY. Keys typed
  // meanwhile are dropped.
  virtual void Drag();
  // TitleRect and CloseRect from Bounds, as the look lays out a title bar.
  virtual void Layout();
  // Makes Bounds relative to (originX, originY) for a region repaint: a window by moving against
  // the origin, a control by its owner's already shifted top-left. RestoreOrigin undoes it.
  virtual void ShiftOrigin(int16_t originX, int16_t originY);
  virtual void RestoreOrigin();
  // After a drag has moved the view and the screen it uncovered has been repainted.
  virtual void Moved() {}
  // After Window::Insert has linked the view into its window.
  virtual void Inserted() {}

  Rect Bounds;
  bool Active = false;  // windows: the top window; controls: the control has the focus
  uint16_t Command = 0;
  bool Focused = false;  // the control draws its focus marking
  Rect TitleRect;
  Rect ZoomRect;
  Rect CloseRect;
  std::string Title;  // at most kMaxTitle characters
  Rect SavedBounds;   // meaningful only between ShiftOrigin and RestoreOrigin
  Window* Owner = nullptr;
  bool OwnsClip = false;  // BeginDraw narrowed the clip, so EndDraw restores the screen
  bool Selectable = false;
  bool Enabled = false;
  bool FocusByKey = false;  // the focus last arrived by a key rather than a click
};

// True while the Application repaints a region: every view is shifted to the region's origin
// and draws under its clip, which may be the whole screen, so the clip cannot tell.
extern bool RepaintingRegion;
// True while the Application's region repaint draws a window under one rectangle of what it
// shows: the window then leaves out the controls whose DrawnRect misses that rectangle.
extern bool CullingControls;

// ScreenRect := the whole screen. Needs graphics open.
void InitScreenRect();

}  // namespace bevel
