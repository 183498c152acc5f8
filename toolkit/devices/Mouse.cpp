#include "toolkit/devices/Mouse.h"

#include "platform/pc/Pc.h"
#include "toolkit/devices/Screen.h"

namespace bevel {

namespace {

// The driver's functions, named by their numbers in AX.
using Driver = pc::MouseDriver;

constexpr uint16_t kLeftButton = 1;
constexpr uint16_t kRightButton = 2;

pc::Registers CallDriver(pc::Registers r) {
  pc::Int33(r);
  return r;
}

pc::Registers Position() { return CallDriver({.AX = Driver::kGetPosition}); }

// The driver's show counter as the toolkit's calls would leave it: 0 visible, each hide one level
// below, never above 0, -1 after a reset. The driver itself is asked to show or hide only when
// this crosses visible, so its own counter stays at 0 or -1, agreeing about visibility, and the
// hide and show around every glyph stay off the machine.
int shown = -1;

}  // namespace

void InitMouse() { shown = -1; }

void ResetMouse() {
  shown = -1;
  CallDriver({.AX = Driver::kReset});
}

void ShowMouse() {
  if (shown < 0 && ++shown == 0) CallDriver({.AX = Driver::kShow});
}

void HideMouse() {
  if (shown-- == 0) CallDriver({.AX = Driver::kHide});
}

int16_t MouseX() {
  const uint16_t even = Position().CX & 0xFFFE;
  return Wrap16(even - ClipRect.X1);
}

int16_t MouseY() { return Wrap16(Position().DX - ClipRect.Y1); }

uint16_t MouseButtons() { return Position().BX; }

bool AnyButtonDown() { return MouseButtons() != 0; }

bool LeftButtonOnly() { return MouseButtons() == kLeftButton; }

bool RightButtonOnly() { return MouseButtons() == kRightButton; }

bool NoButtonDown() { return MouseButtons() == 0; }

void SetMouseSensitivity(int16_t horizontal, int16_t vertical) {
  CallDriver({.AX = Driver::kSetSensitivity,
              .BX = static_cast<uint16_t>(horizontal),
              .CX = static_cast<uint16_t>(vertical),
              .DX = 1});
}

void SetMousePosition(int16_t x, int16_t y) {
  CallDriver(
      {.AX = Driver::kSetPosition, .CX = static_cast<uint16_t>(x), .DX = static_cast<uint16_t>(y)});
}

bool ContainsMouse(const Rect& r) {
  // X before Y: each is a separate query of the driver.
  const int16_t x = MouseX();
  const int16_t y = MouseY();
  return ContainsPoint(x, y, r);
}

}  // namespace bevel
