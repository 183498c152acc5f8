#include "platform/hosts/sdl/EventWait.h"

#include <poll.h>

#include "platform/hosts/sdl/X11.h"

namespace sdl {

EventWait::EventWait(SDL_Window* window) : connection_(X11Connection(window)) {}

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
