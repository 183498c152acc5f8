#include "platform/hosts/sdl/SdlHost.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "platform/hosts/common/ScreenShot.h"
#include "platform/hosts/sdl/HostClock.h"
#include "platform/hosts/sdl/X11.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScanCodes.h"
#include "platform/pc/Vga.h"

namespace sdl {

namespace {

using pc::Vga;

constexpr uint64_t kCloseGrace = 3'000'000;  // then a program that ignores Alt+X is switched off
constexpr uint64_t kAltXRepeat = 100'000;    // a program may have dropped the last Alt+X
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint8_t kXMake = pc::scan::UsMakeCode('x');
constexpr int kMinimumWidth = Vga::kWidth / 2, kMinimumHeight = Vga::kHeight / 2;

[[noreturn]] void Fail() { throw std::runtime_error(SDL_GetError()); }

// The largest whole scale at which the screen fits the display's usable area.
int InitialScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / Vga::kWidth, usable.h / Vga::kHeight));
}

// NAME-YYYYMMDD-HHMMSS.png in the current folder, with -2, -3, ... for more in the same second.
std::string ScreenshotName(const std::string& program) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = program + "-" + stamp;
  std::string name = base + ".png";
  for (int n = 2; std::filesystem::exists(name); ++n)
    name = base + "-" + std::to_string(n) + ".png";
  return name;
}

uint16_t ButtonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

SdlHost::SdlHost(const std::string& title, const Options& options, hosts::Recorder* recorder)
    : title_(title),
      mute_(options.Mute),
      recorder_(recorder),
      frame_(Vga::kWidth * Vga::kHeight, kBlack) {
  // Drawn in software: a 640 x 480 screen needs no GPU, and opening a GPU context would cost some
  // 70 MB and 70 ms before the first frame. SDL's own environment variables may still choose.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = options.Scale > 0 ? options.Scale : InitialScale();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 Vga::kWidth * scale, Vga::kHeight * scale,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail();
  // Below a quarter of the screen's pixels, text is no longer legible.
  SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
  // No vsync: the machine already presents at most once per frame interval.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail();
  wait_.emplace(window_.get());
  CreateTexture();
  SDL_ShowCursor(SDL_DISABLE);  // the machine draws its own pointer
  SDL_StartTextInput();
  UpdateFrameInterval();
  if (options.Fullscreen) ToggleFullscreen();
  Show();
}

SdlHost::~SdlHost() = default;

uint64_t SdlHost::Now() { return HostClock(); }

// The time of day is the wall clock's in whole hundredths when the program first asks for it (or
// first polls), plus the host clock since, as the headless host counts it from a recording's time
// line. A program that seeds its random numbers as it starts, before its first poll, thus reads
// the recorded time of day itself however long its start took, and replays with the same
// numbers.
pc::DayTime SdlHost::TimeOfDay() {
  StartDay(pc::Machine::Current());
  return pc::DayTime::Of(*dayStart_ + (Now() - dayAnchor_) / 10'000);
}

void SdlHost::StartDay(const pc::Machine& pc) {
  if (dayStart_) return;
  using namespace std::chrono;
  dayAnchor_ = Now();
  const auto started = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(started);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(started.time_since_epoch()).count() % 1000;
  dayStart_ =
      ((uint64_t{static_cast<unsigned>(local.tm_hour)} * 60 + static_cast<unsigned>(local.tm_min)) *
           60 +
       static_cast<unsigned>(local.tm_sec)) *
          100 +
      static_cast<uint64_t>(ms) / 10;
  if (recorder_) recorder_->Begin(pc.Started(), pc::DayTime::Of(*dayStart_));
}

// When the program sees what comes now: before any tick that has fallen due and not yet run, as
// the machine runs due ticks only after the input of the poll. The replay must have it there too.
uint64_t SdlHost::SeenAt(const pc::Machine& pc) { return std::min(Now(), pc.NextTickDue() - 1); }

void SdlHost::Poll(pc::Machine& pc) {
  StartDay(pc);
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(pc, event);
  if (closedAt_) FollowUpClose(pc);
}

void SdlHost::WaitUntil(pc::Machine& pc, uint64_t deadline) {
  if (closedAt_) deadline = std::min(deadline, *closedAt_ + kCloseGrace);
  const uint64_t now = Now();
  if (deadline > now) {
    // Rounded up: a wait cut short by rounding down would come back early and spin.
    const uint64_t ms = (deadline - now + 999) / 1000;
    wait_->For(static_cast<int>(std::min<uint64_t>(ms, INT_MAX)));
  }
  Poll(pc);
}

void SdlHost::Present(pc::Machine& pc, const pc::Box& changed) {
  if (closedAt_) return;
  uint32_t* origin = &frame_[changed.Y1 * Vga::kWidth + changed.X1];
  pc.Compose(changed, origin, Vga::kWidth);
  const SDL_Rect rect{changed.X1, changed.Y1, changed.X2 - changed.X1 + 1,
                      changed.Y2 - changed.Y1 + 1};
  SDL_UpdateTexture(texture_.get(), &rect, origin, Vga::kWidth * sizeof(uint32_t));
  Show();
  // Opening an audio device can take a tenth of a second; the first frame does not wait for it.
  if (!mute_) audio_.Open();
}

void SdlHost::Tone(uint16_t hz) {
  if (!mute_) audio_.Tone(hz, Now());
}

void SdlHost::SetClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
  clipboardSeen_ = text;
}

std::optional<std::string> SdlHost::NewClipboard() {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  SDL_free(raw);
  if (text.empty() || text == clipboardSeen_) return std::nullopt;
  clipboardSeen_ = text;
  return text;
}

void SdlHost::WarpPointer(int x, int y) {
  if (recorder_) recorder_->ProgramMoved(x, y);
  // Only a pointer over the window is the program's to move.
  if (closedAt_ || SDL_GetMouseFocus() != window_.get()) return;
  const hosts::ViewTransform::Point p = view_.ToWindow(x, y);
  SDL_WarpMouseInWindow(window_.get(), p.X, p.Y);
}

void SdlHost::Handle(pc::Machine& pc, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Close(pc);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(pc, event.window);
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The textures are gone with the device; the frame is still here.
      CreateTexture();
      Show();
      break;
    default:
      if (!closedAt_) HandleInput(pc, event);
  }
}

void SdlHost::HandleInput(pc::Machine& pc, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      MovePointer(pc, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ChangeButton(pc, event.button);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!HostKey(pc, event.key)) Send(pc, keys_.Key(event.key));
      break;
    case SDL_TEXTINPUT:
      Send(pc, keys_.Text(event.text.text));
      break;
  }
}

void SdlHost::HandleWindow(pc::Machine& pc, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      UpdateFrameInterval();
      [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      if (!closedAt_) Show();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      ReleaseInput(pc);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Close(pc);
      break;
  }
}

// The host's own keys act on their press; their release, like the press, never reaches the
// program, which therefore never sees them held.
bool SdlHost::HostKey(pc::Machine& pc, const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
  if (key == SDLK_RETURN && alt) {
    if (event.state == SDL_PRESSED && !event.repeat) ToggleFullscreen();
    return true;
  }
  if (key == SDLK_PRINTSCREEN) {
    if (event.state == SDL_PRESSED && !event.repeat) SaveScreenshot(pc);
    return true;
  }
  return false;
}

void SdlHost::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full && !CanFillDesktop(window_.get())) {
    std::fprintf(stderr, "%s: full screen needs a window manager\n", title_.c_str());
    return;
  }
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Show();
}

void SdlHost::SaveScreenshot(const pc::Machine& pc) {
  const std::string file = ScreenshotName(title_);
  if (const auto error = hosts::SaveScreen(pc.vga(), file)) {
    std::fprintf(stderr, "%s: no screenshot: %s\n", title_.c_str(), error->c_str());
  } else {
    std::fprintf(stderr, "%s: screenshot saved as %s\n", title_.c_str(), file.c_str());
    if (recorder_) recorder_->Shot(SeenAt(pc), file);
  }
}

void SdlHost::MovePointer(pc::Machine& pc, int windowX, int windowY) {
  const hosts::ViewTransform::Point p = view_.ToScreen(windowX, windowY);
  pc.PointerMoved(p.X, p.Y);
  if (recorder_) recorder_->Move(SeenAt(pc), p.X, p.Y);
}

void SdlHost::ChangeButton(pc::Machine& pc, const SDL_MouseButtonEvent& event) {
  MovePointer(pc, event.x, event.y);  // a click need not follow a motion
  const uint16_t bit = ButtonBit(event.button);
  if (bit == 0) return;
  const bool down = event.state == SDL_PRESSED;
  if (((buttons_ & bit) != 0) == down) return;
  buttons_ = down ? buttons_ | bit : buttons_ & ~bit;
  pc.ButtonsChanged(buttons_);
  if (recorder_) recorder_->Button(SeenAt(pc), bit, down);
}

void SdlHost::Send(pc::Machine& pc, const std::vector<PcKey>& keys, bool record) {
  for (const PcKey& key : keys) {
    if (key.IsStroke) {
      pc.KeyStroke(key.Ch, key.Scan);
      if (recorder_ && record) recorder_->Keystroke(SeenAt(pc), key.Ch, key.Scan);
    } else {
      pc.ScanCode(key.Scan);
      if (recorder_ && record) recorder_->PortCode(SeenAt(pc), key.Scan);
    }
  }
}

// The window will not report the release of what is held now.
void SdlHost::ReleaseInput(pc::Machine& pc) {
  for (const uint16_t bit : {1, 2, 4})
    if (buttons_ & bit) {
      buttons_ &= ~bit;
      pc.ButtonsChanged(buttons_);
      if (recorder_) recorder_->Button(SeenAt(pc), bit, false);
    }
  Send(pc, keys_.ReleaseAll());
}

void SdlHost::Close(pc::Machine& pc) {
  if (closedAt_) return;
  closedAt_ = Now();
  SDL_HideWindow(window_.get());
  ReleaseInput(pc);
  SendAltX(pc);
}

// Alt+X again whenever the program has taken the last one without ending, and the power off once
// it has had its time.
void SdlHost::FollowUpClose(pc::Machine& pc) {
  const uint64_t now = Now();
  if (now - *closedAt_ >= kCloseGrace) {
    pc.SwitchOff();
  } else if (!pc.keyboard().KeyPressed() && now - altXSentAt_ >= kAltXRepeat) {
    SendAltX(pc);
  }
}

// Recorded once: the replayed program ends at the first.
void SdlHost::SendAltX(pc::Machine& pc) {
  const bool first = altXSentAt_ == 0;
  altXSentAt_ = Now();
  using pc::scan::Break;
  Send(pc,
       {PcKey::Port(pc::scan::kAlt), PcKey::Port(kXMake), PcKey::Stroke(0, kXMake),
        PcKey::Port(Break(kXMake)), PcKey::Port(Break(pc::scan::kAlt))},
       first);
}

void SdlHost::CreateTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, Vga::kWidth, Vga::kHeight));
  if (!texture_) Fail();
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(), Vga::kWidth * sizeof(uint32_t));
}

void SdlHost::Show() {
  int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  view_ = hosts::ViewTransform(outputWidth, outputHeight, windowWidth, windowHeight);
  const hosts::ViewTransform::Area area = view_.Screen();
  const SDL_Rect screen{area.X, area.Y, area.Width, area.Height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &screen);
  SDL_RenderPresent(renderer_.get());
}

void SdlHost::UpdateFrameInterval() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  const int hz =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
          ? mode.refresh_rate
          : 60;
  frameInterval_ = 1'000'000 / hz;
}

}  // namespace sdl
