#pragma once

#include <cstdint>
#include <deque>

namespace pc {

// Registers of a software-interrupt call: the function number in AX, arguments and results in
// AX, BX, CX and DX.
struct Registers {
  uint16_t AX = 0, BX = 0, CX = 0, DX = 0;
};

// The mouse driver behind interrupt 33h, for an absolute pointing device: the host reports where
// the pointer is and which buttons are down; the program asks through the driver functions.
class MouseDriver {
 public:
  enum Function : uint16_t {
    kReset = 0x00,
    kShow = 0x01,
    kHide = 0x02,
    kGetPosition = 0x03,
    kSetPosition = 0x04,
    kSetSensitivity = 0x1A,
  };
  static constexpr uint16_t kInstalled = 0xFFFF;
  static constexpr uint16_t kButtonCount = 3;

  // One driver call. Returns true when it moved the pointer (function 4).
  bool Call(Registers& r);

  // Host side. Positions are clamped to the screen.
  void MoveTo(int x, int y);
  void SetButtons(uint16_t bits);
  // A timer tick, or the program outside a tick, has read the reported state. A state gives way
  // to the next one only once kTicksToSettle ticks have seen it and the program has read it after
  // the first of them and again after the latest: the tick service has then recorded it and the
  // program's polls have found it, also when a busy machine let several ticks run while the
  // program was held up between two polls, so a press or release of any length acts as a longer
  // one does.
  void TickSeen();
  void ProgramSaw();

  int X() const { return x_; }
  int Y() const { return y_; }
  uint16_t Buttons() const { return reported_; }
  bool Visible() const { return shown_ == 0; }

 private:
  static constexpr std::size_t kMaxQueued = 16;
  static constexpr int kTicksToSettle = 2;

  // A read since the latest of kTicksToSettle ticks is also one after the first of them.
  bool Settled() const { return ticksSeen_ >= kTicksToSettle && readSinceTick_; }
  void Advance();

  int x_ = 320, y_ = 240;
  uint16_t reported_ = 0;
  int ticksSeen_ = kTicksToSettle;  // ticks since `reported_` changed, up to kTicksToSettle
  bool readSinceTick_ = true;       // the program has read `reported_` since the latest tick
  std::deque<uint16_t> queued_;     // button states that arrived before `reported_` settled
  int shown_ = -1;                  // 0 visible; each hide one level below
};

}  // namespace pc
