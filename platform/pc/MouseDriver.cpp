/*
 * Answers driver calls from a pointer position and a queue of button states. The host appends
 * through SetButtons; TickSeen and ProgramSaw record that the reported state was read, and
 * ProgramSaw moves on to the next one.
 */
#include "platform/pc/MouseDriver.h"

#include <algorithm>

#include "platform/pc/Vga.h"

namespace pc {

bool MouseDriver::Call(Registers& r) {
  switch (r.AX) {
    case kReset:
      shown_ = -1;
      MoveTo(Vga::kWidth / 2, Vga::kHeight / 2);
      r.AX = kInstalled;
      r.BX = kButtonCount;
      return false;
    case kShow:
      // Shows beyond visible do not add up, but two hides need two shows.
      shown_ = std::min(shown_ + 1, 0);
      return false;
    case kHide:
      --shown_;
      return false;
    case kGetPosition:
      r.BX = reported_;
      r.CX = static_cast<uint16_t>(x_);
      r.DX = static_cast<uint16_t>(y_);
      return false;
    case kSetPosition:
      // Read as signed, so 0xFFFF is -1 and clamps to 0.
      MoveTo(static_cast<int16_t>(r.CX), static_cast<int16_t>(r.DX));
      return true;
    case kSetSensitivity:
      // The host's pointer is absolute, so speeds have nothing to scale.
      return false;
    default:
      return false;
  }
}

void MouseDriver::MoveTo(int x, int y) {
  x_ = std::clamp(x, 0, Vga::kWidth - 1);
  y_ = std::clamp(y, 0, Vga::kHeight - 1);
}

void MouseDriver::SetButtons(uint16_t bits) {
  // Compares with the newest state: with 0 reported and 1 queued, a new 0 is a release to keep.
  uint16_t last = queued_.empty() ? reported_ : queued_.back();
  if (bits == last) return;
  if (Settled() && queued_.empty()) {
    reported_ = bits;
    ticksSeen_ = 0;
    return;
  }
  // A host that floods the driver loses the oldest intermediate states, never the latest.
  if (queued_.size() == kMaxQueued) queued_.pop_front();
  queued_.push_back(bits);
}

void MouseDriver::TickSeen() {
  if (ticksSeen_ < kTicksToSettle) ++ticksSeen_;
  readSinceTick_ = false;
}

void MouseDriver::ProgramSaw() {
  readSinceTick_ = true;
  Advance();
}

void MouseDriver::Advance() {
  if (!Settled() || queued_.empty()) return;
  reported_ = queued_.front();
  queued_.pop_front();
  ticksSeen_ = 0;
}

}  // namespace pc
