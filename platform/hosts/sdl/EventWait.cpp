#include "platform/hosts/sdl/EventWait.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace sdl {

EventWait::EventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    connection_ = ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
}

void EventWait::For(int ms) const {
  if (connection_ < 0) {
    SDL_WaitEventTimeout(nullptr, ms);
    return;
  }
  // Pumping leaves nothing unread in Xlib's queue or on the socket, so the socket tells when
  // more comes.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  pollfd socket{connection_, POLLIN, 0};
  poll(&socket, 1, ms);
}

}  // namespace sdl
