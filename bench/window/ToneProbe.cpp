// Sounds 600 Hz for 100 ms ten times through the window host's audio and prints the host time
// stamps of each tone's start and end, one tone a line, for beep.py. The pauses between tones
// differ, so the changes fall at different points of the audio buffers.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <thread>

#include "platform/hosts/sdl/HostClock.h"
#include "platform/hosts/sdl/SdlAudio.h"

namespace {

void SleepUntil(uint64_t micros) {
  for (uint64_t now = sdl::HostClock(); now < micros; now = sdl::HostClock())
    std::this_thread::sleep_for(std::chrono::microseconds(micros - now));
}

}  // namespace

int main() {
  sdl::SdlAudio audio;
  audio.Open();
  uint64_t next = sdl::HostClock() + 500'000;
  for (int i = 0; i < 10; ++i) {
    SleepUntil(next);
    const uint64_t on = sdl::HostClock();
    audio.Tone(600, on);
    SleepUntil(on + 100'000);
    const uint64_t off = sdl::HostClock();
    audio.Tone(0, off);
    std::printf("%" PRIu64 " %" PRIu64 "\n", on, off);
    next = off + 300'000 + i * 7'300;
  }
  SleepUntil(next);
  audio.Close();
  return 0;
}
