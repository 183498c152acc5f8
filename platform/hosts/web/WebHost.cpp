#include "platform/hosts/web/WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/pc/Machine.h"
#include "platform/pc/Vga.h"

// The page's side of the host, in BevelPage.js.
EM_JS(void, bevel_stage, (double* out), {
  const s = Bevel.stage();
  HEAPF64[out >> 3] = s.left;
  HEAPF64[(out >> 3) + 1] = s.top;
  HEAPF64[(out >> 3) + 2] = s.width;
  HEAPF64[(out >> 3) + 3] = s.height;
  HEAPF64[(out >> 3) + 4] = s.ratio;
});
EM_JS(void, bevel_place, (double x, double y, double w, double h), { Bevel.place(x, y, w, h); });
EM_JS(void, bevel_present, (const uint32_t* frame, int x, int y, int w, int h),
      { Bevel.present(frame, x, y, w, h); });
EM_JS(void, bevel_tone, (int hz, double at), { Bevel.tone(hz, at); });
EM_JS(void, bevel_wake, (), { Bevel.wake(); });
EM_ASYNC_JS(void, bevel_wait, (double ms), { await Bevel.wait(ms); });
EM_JS(void, bevel_set_clipboard, (const char* text), { Bevel.setClipboard(UTF8ToString(text)); });
// A malloc'ed UTF-8 copy of the clipboard's text, or null when the page may not read it.
EM_ASYNC_JS(char*, bevel_read_clipboard, (), {
  const text = await Bevel.readClipboard();
  if (text == null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

namespace web {

namespace {

using pc::Vga;

constexpr const char* kCanvas = "#screen";

uint16_t ButtonBit(unsigned short button) {
  switch (button) {
    case 0:
      return 1;
    case 2:
      return 2;
    case 1:
      return 4;
    default:
      return 0;
  }
}

// 0xAARRGGBB, as the machine composes, to the canvas's R, G, B, A bytes.
void ToCanvasOrder(uint32_t* row, int width) {
  for (int i = 0; i < width; ++i) {
    const uint32_t p = row[i];
    row[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
  }
}

}  // namespace

WebHost::WebHost() : frame_(Vga::kWidth * Vga::kHeight, 0xFF000000u) {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, this, true, OnKey);
  emscripten_set_keyup_callback(window, this, true, OnKey);
  emscripten_set_mousedown_callback(kCanvas, this, true, OnMouse);
  // Moves and releases anywhere on the page count: a drag may leave the canvas.
  emscripten_set_mouseup_callback(window, this, true, OnMouse);
  emscripten_set_mousemove_callback(window, this, true, OnMouse);
  emscripten_set_blur_callback(window, this, true, OnBlur);
  emscripten_set_resize_callback(window, this, false, OnResize);
  Layout();
  bevel_present(frame_.data(), 0, 0, Vga::kWidth, Vga::kHeight);
}

WebHost::~WebHost() {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, nullptr, true, nullptr);
  emscripten_set_keyup_callback(window, nullptr, true, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(window, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(window, nullptr, true, nullptr);
  emscripten_set_blur_callback(window, nullptr, true, nullptr);
  emscripten_set_resize_callback(window, nullptr, false, nullptr);
}

uint64_t WebHost::Now() {
  // performance.now(): milliseconds since the page was opened, monotonic.
  return static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}

pc::DayTime WebHost::TimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return {static_cast<uint8_t>(local.tm_hour), static_cast<uint8_t>(local.tm_min),
          static_cast<uint8_t>(local.tm_sec), static_cast<uint8_t>(ms / 10)};
}

void WebHost::Poll(pc::Machine& pc) {
  // A program may poll in a loop that never waits, as while a button is held; the page still
  // gets its turn, or it would freeze and never deliver the release.
  if (Now() - lastYield_ >= kBusyLimit) Yield(0);
  // Every down and every up goes in, in order: the machine holds each button state long enough
  // for the program to see a press however short.
  for (const Input& in : input_) {
    switch (in.What) {
      case Input::kKey:
        if (in.Key.IsStroke) {
          pc.KeyStroke(in.Key.Ch, in.Key.Scan);
        } else {
          pc.ScanCode(in.Key.Scan);
        }
        break;
      case Input::kPointer:
        pc.PointerMoved(in.X, in.Y);
        break;
      case Input::kButtons:
        pc.ButtonsChanged(in.Buttons);
        break;
    }
  }
  input_.clear();
}

void WebHost::WaitUntil(pc::Machine& pc, uint64_t deadline) {
  const uint64_t now = Now();
  // Control goes back to the page until input arrives or the deadline passes; rounded up, since
  // a wait cut short would come back early and spin.
  if (input_.empty() && deadline > now) Yield(static_cast<double>((deadline - now + 999) / 1000));
  Poll(pc);
}

void WebHost::Yield(double ms) {
  bevel_wait(ms);
  lastYield_ = Now();
}

void WebHost::Present(pc::Machine& pc, const pc::Box& changed) {
  const int width = changed.X2 - changed.X1 + 1;
  uint32_t* origin = &frame_[changed.Y1 * Vga::kWidth + changed.X1];
  pc.Compose(changed, origin, Vga::kWidth);
  for (int y = 0; y <= changed.Y2 - changed.Y1; ++y) ToCanvasOrder(origin + y * Vga::kWidth, width);
  bevel_present(frame_.data(), changed.X1, changed.Y1, width, changed.Y2 - changed.Y1 + 1);
}

void WebHost::Tone(uint16_t hz) { bevel_tone(hz, emscripten_get_now()); }

// A page cannot move the user's pointer; the program's position holds until the mouse moves.
void WebHost::WarpPointer(int, int) {}

void WebHost::SetClipboard(const std::string& text) {
  bevel_set_clipboard(text.c_str());
  clipboardSeen_ = text;
}

std::optional<std::string> WebHost::NewClipboard() {
  char* raw = bevel_read_clipboard();
  if (!raw) return std::nullopt;
  std::string text = raw;
  free(raw);
  if (text.empty() || text == clipboardSeen_) return std::nullopt;
  clipboardSeen_ = text;
  return text;
}

EM_BOOL WebHost::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  WebHost& host = *static_cast<WebHost*>(self);
  const BrowserKey key{event->code, event->key, event->shiftKey != 0};
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  // The browser's own action is prevented for every key the program receives.
  return host.Queue(down ? host.keys_.Down(key) : host.keys_.Up(key));
}

EM_BOOL WebHost::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  WebHost& host = *static_cast<WebHost*>(self);
  host.QueuePointer(event->clientX, event->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) return false;
  const uint16_t bit = ButtonBit(event->button);
  const uint16_t buttons =
      type == EMSCRIPTEN_EVENT_MOUSEDOWN ? host.buttons_ | bit : host.buttons_ & ~bit;
  if (bit == 0 || buttons == host.buttons_) return false;
  host.buttons_ = buttons;
  host.input_.push_back({Input::kButtons, {}, 0, 0, buttons});
  bevel_wake();
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

// The page will not report the release of what is held now.
EM_BOOL WebHost::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
  WebHost& host = *static_cast<WebHost*>(self);
  if (host.buttons_ != 0) {
    host.buttons_ = 0;
    host.input_.push_back({Input::kButtons, {}, 0, 0, 0});
  }
  host.Queue(host.keys_.ReleaseAll());
  bevel_wake();
  return false;
}

EM_BOOL WebHost::OnResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebHost*>(self)->Layout();
  return false;
}

bool WebHost::Queue(const std::vector<PcKey>& keys) {
  if (keys.empty()) return false;
  for (const PcKey& key : keys) input_.push_back({Input::kKey, key});
  bevel_wake();
  return true;
}

void WebHost::QueuePointer(long clientX, long clientY) {
  const hosts::ViewTransform::Point p =
      view_.ToScreen(static_cast<int>(std::floor(clientX - stageLeft_)),
                     static_cast<int>(std::floor(clientY - stageTop_)));
  input_.push_back({Input::kPointer, {}, p.X, p.Y});
  bevel_wake();
}

// The stage is the part of the page the screen may take, measured in CSS pixels; its device
// pixels decide the whole scale, so that screen pixels stay sharp at any zoom.
void WebHost::Layout() {
  double s[5];
  bevel_stage(s);
  stageLeft_ = s[0];
  stageTop_ = s[1];
  const double ratio = s[4] > 0 ? s[4] : 1.0;
  const int cssWidth = std::max(1, static_cast<int>(s[2]));
  const int cssHeight = std::max(1, static_cast<int>(s[3]));
  view_ = hosts::ViewTransform(static_cast<int>(cssWidth * ratio),
                               static_cast<int>(cssHeight * ratio), cssWidth, cssHeight);
  const hosts::ViewTransform::Area a = view_.Screen();
  bevel_place(a.X / ratio, a.Y / ratio, a.Width / ratio, a.Height / ratio);
}

}  // namespace web
