#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/base/Region.h"
#include "toolkit/core/View.h"

namespace bevel {

// A framed view with a title bar and a close box that owns up to MaxControls controls. Towards
// its controls it is the dispatcher: the insertion order is the Tab order, the drawing order and
// the order in which input is offered. Towards the Application it turns title-bar presses into a
// drag request and close-box clicks into cmClose.
//
// Invariant: FocusIndex names a control once there is one; it is 1 while there is none.
class Window : public View {
 public:
  static constexpr int16_t MaxControls = 30;

  Window(const Rect& bounds, uint16_t command, std::string_view title);

  // The focused control's, when it can take the focus.
  void Idle() override;
  void HandleEvent(Event& e) override;
  void Draw() override;
  // Draws each control in turn; while CullingControls, only those whose DrawnRect meets the clip.
  // A window's own Draw calls it after its frame.
  void DrawControls();
  // Also select or deselect the focused control and redraw it, when it can take the focus.
  void Select() override;
  void Deselect() override;
  // The window against the origin, then its controls by the window's shifted top-left.
  void ShiftOrigin(int16_t originX, int16_t originY) override;
  void RestoreOrigin() override;

  // Whether the pointer is inside the window; nothing in the toolkit calls it.
  virtual bool MouseInside();
  // Stores `control` after the others and is true, unless it is null or the window is full: then
  // a control given is destroyed and it is false. Nothing is drawn until the window's next Draw.
  virtual bool Insert(std::unique_ptr<View> control);
  virtual void DrawTitle(bool active);
  // Turns Tab, Shift+Tab and presses into window and application commands.
  virtual void PreviewInput(Event& e);
  // Executes evWindowCommand events; leaves every other class alone.
  virtual void HandleWindowCommand(Event& e);
  // Draws the close box pressed and waits for the release; true when it came inside the box.
  virtual bool TrackCloseBox();
  // The part of Bounds that Draw paints whatever lay beneath, which a region repaint therefore
  // leaves undrawn beneath the window; none (X2 < X1) while that is unknown. The frame's own
  // drawing paints all of Bounds and sets FrameDrawn, so a window whose Draw runs it covers its
  // bounds from then on, and a Draw of its own that never does covers nothing unless it says so
  // here. A Draw that runs the frame's only at times clears FrameDrawn when it does not.
  virtual Rect CoveredRect() const { return FrameDrawn ? Bounds : NoPixels; }

  // The control at the 1-based `index`, 1..ControlCount.
  View& ControlAt(int16_t index) const { return *Controls[index - 1]; }
  // The focused control; requires ControlCount >= 1.
  View& Focus() const { return ControlAt(FocusIndex); }

  std::array<std::unique_ptr<View>, MaxControls> Controls;  // Controls[i - 1] is control i
  int16_t ControlCount = 0;
  int16_t FocusIndex = 1;
  int16_t StackIndex = 0;  // position on the Application's stack, as its last numbering left it
  // An Enabled control that cannot take the focus and was clicked: it is selected for the one
  // event that follows. 0 otherwise.
  int16_t ClickedIndex = 0;
  bool FrameDrawn = false;  // the frame's own Draw has run: see CoveredRect

 private:
  bool FocusTakesInput() const;
  // Whether the press and the pointer both lie in control `index`, in screen coordinates.
  bool ControlClicked(int16_t index) const;
  bool PressOnControl(int16_t index) const;
  void DeliverInput(Event& e);
  bool OfferToOthers(Event& e);
  void SelectAtMouse();
  void MoveFocus(uint16_t command);
  void FocusLinked(Event& e);
};

}  // namespace bevel
