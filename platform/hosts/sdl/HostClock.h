#pragma once

#include <chrono>
#include <cstdint>

namespace sdl {

// Microseconds of the steady clock: the window host's time, which stamps speaker changes and which
// the audio callback reads to place them.
inline uint64_t HostClock() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace sdl
