/*
 * Asks the X server directly, by way of the display that SDL already holds for a window. Both
 * public functions get that display from one helper, which gives null when the window runs on
 * another video driver. Builds without X11 support skip the query and return the fixed answers.
 */
#include "platform/hosts/sdl/X11.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace sdl {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
Display* X11Display(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the structure, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}
#endif

}  // namespace

int X11Connection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (Display* display = X11Display(window)) return ConnectionNumber(display);
#else
  (void)window;
#endif
  return -1;
}

bool CanFillDesktop(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* display = X11Display(window);
  if (!display) return true;
  // A window manager that follows the desktop conventions names its check window on the root.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &items, &left, &data);
  if (data) XFree(data);
  // A missing property also returns Success, but leaves the type None.
  return status == Success && type == XA_WINDOW && items == 1;
#else
  (void)window;
  return true;
#endif
}

}  // namespace sdl
