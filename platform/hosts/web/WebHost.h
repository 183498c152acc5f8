#pragma once

#include <emscripten/html5.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/common/ViewTransform.h"
#include "platform/hosts/web/WebKeyMap.h"
#include "platform/pc/Host.h"

namespace web {

// The PC in a browser tab: the screen on a 640 x 480 canvas shown at the largest whole scale that
// fits the page, the page's mouse and keyboard fed to the machine, the speaker through Web Audio.
// The browser calls the event handlers only while the program waits (the wait hands control back
// to the page), so they queue what they receive and the next poll moves it into the machine.
class WebHost : public pc::Host {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  uint64_t Now() override;
  void Poll(pc::Machine& pc) override;
  void WaitUntil(pc::Machine& pc, uint64_t deadline) override;
  void Present(pc::Machine& pc, const pc::Box& changed) override;
  uint64_t FrameInterval() const override { return kFrameInterval; }
  void Tone(uint16_t hz) override;
  void WarpPointer(int x, int y) override;
  pc::DayTime TimeOfDay() override;
  void SetClipboard(const std::string& text) override;
  std::optional<std::string> NewClipboard() override;

 private:
  static constexpr uint64_t kFrameInterval = 1'000'000 / 60;
  static constexpr uint64_t kBusyLimit = 10'000;  // the longest the page goes without its turn

  // What the page sent, in its order.
  struct Input {
    enum Kind { kKey, kPointer, kButtons } What;
    PcKey Key;
    int X = 0, Y = 0;
    uint16_t Buttons = 0;
  };

  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* event, void* self);

  bool Queue(const std::vector<PcKey>& keys);
  void QueuePointer(long clientX, long clientY);
  void Yield(double ms);  // hands control to the page for `ms`, or until input arrives
  void Layout();          // places the canvas on the page and keeps the transform that did it

  std::vector<uint32_t> frame_;  // RGBA bytes in memory order, as the canvas takes them
  std::vector<Input> input_;
  hosts::ViewTransform view_;
  double stageLeft_ = 0, stageTop_ = 0;
  WebKeyMap keys_;
  uint64_t lastYield_ = 0;
  uint16_t buttons_ = 0;       // bit 0 left, 1 right, 2 middle
  std::string clipboardSeen_;  // the clipboard text as last put or taken
};

}  // namespace web
