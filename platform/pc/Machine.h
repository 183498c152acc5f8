#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc/Graphics.h"
#include "platform/pc/Host.h"
#include "platform/pc/Keyboard.h"
#include "platform/pc/MouseDriver.h"
#include "platform/pc/Vga.h"

namespace pc {

using InterruptHandler = void (*)();

// Thrown out of the program's next call into the machine once the host has switched it off; the
// host's main() catches it after the program's objects have been unwound.
struct PowerOff {};

// The emulated PC. Timer ticks are soft interrupts: whenever the program enters the machine to
// poll input, read the clock, wait or sound the speaker, the handler at vector 1Ch first runs once
// for every tick that has fallen due, never nested. So the handler runs between the program's
// steps, as the hardware interrupt ran between instructions, and all of it runs on one thread.
class Machine {
 public:
  // Ticks per second: 1193182 / 65536, about 18.2065.
  static constexpr uint64_t kTimerHz = 1193182;
  static constexpr uint64_t kTimerDivisor = 65536;
  static constexpr uint8_t kTimerVector = 0x1C;

  explicit Machine(Host& host);  // becomes the current machine
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  static Machine& Current() { return *current_; }

  Vga& vga() { return vga_; }
  const Vga& vga() const { return vga_; }
  Graphics& graphics() { return graphics_; }
  const MouseDriver& mouse() const { return mouse_; }
  const Keyboard& keyboard() const { return keyboard_; }

  // Program side.
  bool KeyPressed();  // waits for input or the next tick when it finds nothing new
  uint8_t ReadKey();  // waits for a keystroke
  void Int33(Registers& r);
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);
  void Delay(uint16_t ms);  // ticks, input and the screen go on meanwhile
  void Sound(uint16_t hz);
  void NoSound();
  uint16_t Speaker() const { return speaker_; }
  InterruptHandler GetIntVec(uint8_t vector) const { return vectors_[vector]; }
  void SetIntVec(uint8_t vector, InterruptHandler handler) { vectors_[vector] = handler; }
  DayTime GetTime();
  uint16_t Random(uint16_t range);  // 0 .. range - 1; 0 for range 0
  void Randomize();                 // seeds the generator from the time of day
  uint32_t TicksDelivered() const { return static_cast<uint32_t>(ticks_); }
  // When the machine started, on the host's clock: tick k falls due k ticks' time after it.
  uint64_t Started() const { return start_; }
  // When the next tick that has not run falls due (it may have already), on the host's clock.
  uint64_t NextTickDue() const { return nextTick_; }
  // The desktop's clipboard in code page 437: what the program copies goes there too, and what
  // someone else has put there since is the program's to paste (characters the code page lacks
  // left out).
  void PutClipboard(std::string_view cp437);
  std::optional<std::string> NewClipboard();

  // Host side.
  void PointerMoved(int x, int y);
  void ButtonsChanged(uint16_t bits);
  void ScanCode(uint8_t code);
  void KeyStroke(uint8_t ch, uint8_t scan);
  // Ends the program: its next call into the machine throws PowerOff.
  void SwitchOff() { off_ = true; }
  bool SwitchedOff() const { return off_; }
  // Writes the pixels of `box` as 0xAARRGGBB into `out` (row stride `pitch` pixels, `out`
  // addressing the box's top-left), with the pointer drawn over them while it is shown.
  void Compose(const Box& box, uint32_t* out, int pitch) const;

 private:
  void Enter();      // runs due ticks; throws once switched off
  void EnterPoll();  // an input poll: the host first
  void RunDueTicks();
  void PresentIfDue(bool force);
  uint64_t NextTickTime() const;
  uint64_t TicksDue(uint64_t now) const;
  void IdleWait();

  static Machine* current_;

  Host& host_;
  Vga vga_;
  Graphics graphics_{vga_};
  MouseDriver mouse_;
  Keyboard keyboard_;
  std::array<InterruptHandler, 256> vectors_{};
  uint64_t start_ = 0;
  uint64_t ticks_ = 0;
  uint64_t nextTick_ = 0;  // when tick ticks_ + 1 falls due
  bool inTick_ = false;
  bool off_ = false;
  bool thrown_ = false;  // PowerOff is thrown once, so unwinding code may still call in
  uint16_t speaker_ = 0;
  uint64_t seed_ = 0;
  uint64_t input_ = 0;      // counts host input, so a poll can tell that nothing new came
  uint64_t lastInput_ = 0;  // `input_` at the previous KeyPressed
  // What was drawn and not yet presented at the previous KeyPressed, and whether a presentation
  // came since: together they tell that the program drew in between.
  Box polledChanges_;
  bool drewSincePoll_ = false;
  uint64_t lastPresent_ = 0;
  bool pointerChanged_ = true;
  Box shownPointer_;  // where the pointer was last presented; empty while hidden
};

}  // namespace pc
