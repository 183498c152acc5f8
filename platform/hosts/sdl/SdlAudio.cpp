#include "platform/hosts/sdl/SdlAudio.h"

#include "platform/hosts/sdl/HostClock.h"
#include "platform/hosts/sdl/QuietStderr.h"

namespace sdl {

namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 1024;
// A change made while a buffer plays lands in the next one, with 5 ms to spare for the callbacks'
// jitter: about 26 ms from the call to the sound.
constexpr int kLatency = kBufferSamples + kSampleRate / 200;

}  // namespace

SdlAudio::SdlAudio() : schedule_(kSampleRate, kLatency) {}

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Open() {
  if (tried_) return;
  tried_ = true;
  // Some audio back ends report a missing sound card on standard error themselves, line after
  // line; without a device the host is meant to run silently.
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = Fill;
  want.userdata = &schedule_;
  // SDL converts to what the device needs, so the callback always gets the format and the buffer
  // asked for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Tone(uint16_t hz, uint64_t when) {
  schedule_.Set(when, hz);
  if (hz != 0) Open();
}

void SdlAudio::Close() {
  tried_ = true;
  if (device_ == 0) return;
  // The callback reads schedule_, which outlives the device.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* schedule, Uint8* stream, int bytes) {
  static_cast<ToneSchedule*>(schedule)->Render(
      HostClock(),
      {reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(int16_t)});
}

}  // namespace sdl
