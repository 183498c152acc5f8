#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/common/Recorder.h"
#include "platform/hosts/common/ViewTransform.h"
#include "platform/hosts/sdl/EventWait.h"
#include "platform/hosts/sdl/KeyMap.h"
#include "platform/hosts/sdl/Options.h"
#include "platform/hosts/sdl/SdlAudio.h"
#include "platform/pc/Host.h"

namespace sdl {

// The PC in a window: the screen scaled by a whole factor and letterboxed, the mouse and keyboard
// fed to the machine, the speaker played through the audio device. Everything but the audio
// callback runs on the program's thread. Closing the window ends the program as Alt+X does.
// Alt+Enter (full screen on and off) and PrintScreen (a screenshot) are the host's own keys and
// never reach the program.
class SdlHost : public pc::Host {
 public:
  // Needs SDL's video initialised. Throws std::runtime_error with SDL's reason when no window can
  // be opened; runs silently when no audio device can be.
  // With a `recorder`, what the user does is written as a headless script.
  SdlHost(const std::string& title, const Options& options, hosts::Recorder* recorder = nullptr);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  uint64_t Now() override;
  void Poll(pc::Machine& pc) override;
  void WaitUntil(pc::Machine& pc, uint64_t deadline) override;
  void Present(pc::Machine& pc, const pc::Box& changed) override;
  uint64_t FrameInterval() const override { return frameInterval_; }
  void Tone(uint16_t hz) override;
  void WarpPointer(int x, int y) override;
  pc::DayTime TimeOfDay() override;
  void SetClipboard(const std::string& text) override;
  std::optional<std::string> NewClipboard() override;

 private:
  template <auto Destroy>
  struct Deleter {
    template <typename T>
    void operator()(T* p) const {
      Destroy(p);
    }
  };

  void Handle(pc::Machine& pc, const SDL_Event& event);
  void HandleInput(pc::Machine& pc, const SDL_Event& event);
  bool HostKey(pc::Machine& pc, const SDL_KeyboardEvent& event);
  void ToggleFullscreen();
  void SaveScreenshot(const pc::Machine& pc);
  void HandleWindow(pc::Machine& pc, const SDL_WindowEvent& event);
  void MovePointer(pc::Machine& pc, int windowX, int windowY);
  void ChangeButton(pc::Machine& pc, const SDL_MouseButtonEvent& event);
  void Send(pc::Machine& pc, const std::vector<PcKey>& keys, bool record = true);
  void StartDay(const pc::Machine& pc);
  uint64_t SeenAt(const pc::Machine& pc);
  void ReleaseInput(pc::Machine& pc);
  void Close(pc::Machine& pc);
  void FollowUpClose(pc::Machine& pc);
  void SendAltX(pc::Machine& pc);

  void CreateTexture();
  void Show();  // the whole frame, letterboxed
  void UpdateFrameInterval();

  const std::string title_;
  const bool mute_;
  hosts::Recorder* const recorder_;
  std::optional<uint64_t> dayStart_;  // hundredths since midnight at dayAnchor_
  uint64_t dayAnchor_ = 0;            // on the host clock
  std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>> renderer_;
  std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>> texture_;
  std::vector<uint32_t> frame_;  // the screen as last composed; the texture holds the same
  std::optional<EventWait> wait_;
  hosts::ViewTransform view_;
  uint64_t frameInterval_ = 0;

  KeyMap keys_;
  uint16_t buttons_ = 0;  // bit 0 left, 1 right, 2 middle
  std::optional<uint64_t> closedAt_;
  uint64_t altXSentAt_ = 0;

  std::string clipboardSeen_;  // the desktop's clipboard text as last put or taken

  SdlAudio audio_;
};

}  // namespace sdl
