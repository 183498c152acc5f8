/*
 * Host events take effect in arrival order, as keystrokes in the buffer or codes on the port, but
 * once a left-Shift code is on the port everything later queues until TickSeen releases it.
 */
#include "platform/pc/Keyboard.h"

namespace pc {

void Keyboard::KeyStroke(uint8_t ch, uint8_t scan) {
  Pending p{true, ch, scan};
  if (holding_) {
    behind_.push_back(p);
  } else {
    Deliver(p);
  }
}

void Keyboard::ScanCode(uint8_t code) {
  Pending p{false, code, code};
  if (holding_) {
    behind_.push_back(p);
  } else {
    Deliver(p);
  }
}

void Keyboard::Deliver(const Pending& p) {
  if (p.IsStroke) {
    if (buffer_.size() < kCapacity) buffer_.push_back(static_cast<uint16_t>(p.Ch | p.Scan << 8));
    return;
  }
  port_ = p.Scan;
  holding_ = p.Scan == kLeftShiftMake || p.Scan == kLeftShiftBreak;
}

void Keyboard::TickSeen() {
  holding_ = false;
  // Stops again at the next queued Shift code, so a quick press and release each stay for a tick.
  while (!holding_ && !behind_.empty()) {
    Deliver(behind_.front());
    behind_.pop_front();
  }
}

uint8_t Keyboard::ReadKey() {
  if (next_ != 0) {
    uint8_t scan = next_;
    next_ = 0;
    return scan;
  }
  if (buffer_.empty()) return 0;
  uint16_t word = buffer_.front();
  buffer_.pop_front();
  uint8_t ch = word & 0xFF;
  if (ch == 0) next_ = word >> 8;
  return ch;
}

}  // namespace pc
