#pragma once

#include <SDL.h>

namespace sdl {

// What the host asks of an X server itself, where SDL does not say. Both answer for other video
// drivers as if no X server were there.

// The X display connection's socket, or -1.
int X11Connection(SDL_Window* window);

// Whether a window can be shown full screen: on X, only a window manager does that, and without
// one SDL takes the window for full screen while the server leaves it as it was.
bool CanFillDesktop(SDL_Window* window);

}  // namespace sdl
