// The smallest Bevel program: the desktop and the pointer, until Alt+X.

#include "toolkit/devices/Input.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/startup/StartUp.h"

using namespace bevel;

namespace {

constexpr uint8_t kDesktopColour = 3;

// Alt+X arrives as an extended key, so all three tests must hold: a plain character with the same
// code does not end the loop.
bool IsAltX(const Event& e) { return e.HasKey && e.Extended && e.Key == keys::Alt('x'); }

}  // namespace

int ProgramMain() {
  StartUp();
  OpenGraphics();
  // The size is read after OpenGraphics, because it belongs to the graphics mode that is open.
  ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
  SetFillStyle(1, kDesktopColour);
  Bar(0, 0, GetMaxX(), GetMaxY());
  ResetMouse();
  ShowMouse();
  SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);

  InstallTick();
  Event e;
  do {
    GetEvent(e);
  } while (!IsAltX(e));
  RemoveTick();
  CloseGraphics();
  return 0;
}
