#include "platform/hosts/sdl/SdlAudio.h"

#include "platform/hosts/sdl/QuietStderr.h"

namespace sdl {

namespace {

constexpr int kSampleRate = 48000;

}  // namespace

SdlAudio::SdlAudio() : wave_(kSampleRate) {}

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
  want.samples = 1024;
  want.callback = Fill;
  want.userdata = &wave_;
  // SDL converts to what the device needs, so the wave always gets the format asked for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Tone(uint16_t hz) {
  wave_.SetFrequency(hz);
  if (hz != 0) Open();
}

void SdlAudio::Close() {
  tried_ = true;
  if (device_ == 0) return;
  // The callback reads wave_, which outlives the device.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Generated here, buffer by buffer, so a tone never outlasts the speaker's setting.
void SdlAudio::Fill(void* wave, Uint8* stream, int bytes) {
  static_cast<SquareWave*>(wave)->Render(
      {reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(int16_t)});
}

}  // namespace sdl
