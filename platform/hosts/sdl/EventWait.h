#pragma once

#include <SDL.h>

namespace sdl {

// Sleeps until input arrives or a timeout passes. On X11 it waits on the display connection
// itself: SDL's own wait, when an event comes in while it sleeps, sends a wake-up message to the
// window over a second connection, and that message can reach the X server after the window has
// been destroyed at the end of the program, which Xlib answers by ending the process with status
// 1. Elsewhere SDL's wait is used.
class EventWait {
 public:
  explicit EventWait(SDL_Window* window);

  // Returns once an event is queued or `ms` milliseconds have passed.
  void For(int ms) const;

 private:
  int connection_ = -1;  // the X display's socket, or -1
};

}  // namespace sdl
