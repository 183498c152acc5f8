#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/hosts/sdl/ToneSchedule.h"

namespace sdl {

// The speaker through SDL's audio device: a square wave generated in the audio callback, each
// change at the sample its host time stamp maps to. The device is opened once, at the first frame
// or tone; without one the speaker is silent.
class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device unless that was tried already. Opening can take a tenth of a second.
  void Open();
  // The speaker sounds `hz` (0 silence) from `when` on, microseconds of HostClock().
  void Tone(uint16_t hz, uint64_t when);
  // Stops the callback and closes the device; the speaker stays silent from then on.
  void Close();

 private:
  static void Fill(void* schedule, Uint8* stream, int bytes);

  ToneSchedule schedule_;
  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;  // 0 without a device
};

}  // namespace sdl
