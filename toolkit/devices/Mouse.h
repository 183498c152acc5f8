#pragma once

#include <cstdint>

#include "toolkit/base/Rect.h"

// The only toolkit code that calls the mouse driver. Positions are the driver's, reported
// relative to the origin of ClipRect. The position and button queries are also called from the
// tick handler; they only ask the driver and read ClipRect, so that is safe. The one state kept is
// the pointer's nesting of hides, which mirrors the driver's.
namespace bevel {

// The driver's state at power-on: the pointer hidden once.
void InitMouse();
// Resets the driver, which hides the pointer.
void ResetMouse();
// Hides nest as the driver nests them: each ShowMouse undoes one HideMouse, never going above
// visible.
void ShowMouse();
void HideMouse();

// The driver's X with bit 0 cleared, minus ClipRect.X1, in 16-bit arithmetic: always even.
int16_t MouseX();
// The driver's Y minus ClipRect.Y1.
int16_t MouseY();
// Bit 0 left, bit 1 right, bit 2 middle; a set bit is a button held down.
uint16_t MouseButtons();
// The predicates compare the whole button word, so a chord is neither "only" predicate.
bool AnyButtonDown();
bool LeftButtonOnly();
bool RightButtonOnly();
bool NoButtonDown();

// The pointer now (relative to ClipRect's origin), tested as ContainsPoint does.
bool ContainsMouse(const Rect& r);

// Passes the speeds to the driver with a double-speed threshold of 1.
void SetMouseSensitivity(int16_t horizontal, int16_t vertical);
// An absolute screen position: ClipRect is not involved.
void SetMousePosition(int16_t x, int16_t y);

// Hides the pointer for the lifetime of the object. The driver nests hides, so drawing operations
// that call one another each keep their own guard and the pointer shows again only when the
// outermost one ends.
class HiddenPointer {
 public:
  HiddenPointer() { HideMouse(); }
  ~HiddenPointer() { ShowMouse(); }
  HiddenPointer(const HiddenPointer&) = delete;
  HiddenPointer& operator=(const HiddenPointer&) = delete;
};

}  // namespace bevel
