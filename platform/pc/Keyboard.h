#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "platform/pc/ScanCodes.h"

namespace pc {

// The keyboard as the program sees it: the BIOS buffer of keystrokes behind KeyPressed and
// ReadKey, and the controller's data port 0x60 with the last make or break code.
class Keyboard {
 public:
  static constexpr uint16_t kDataPort = 0x60;
  static constexpr std::size_t kCapacity = 15;  // like the BIOS ring of 16 words, one kept free
  // The codes that the port holds until a tick has seen them.
  static constexpr uint8_t kLeftShiftMake = scan::kLeftShift;
  static constexpr uint8_t kLeftShiftBreak = scan::Break(scan::kLeftShift);

  // Host side. A keystroke is a character with its scan code; `ch` 0 makes it an extended key,
  // read as 0 and then the scan code. A keystroke beyond the 15th waiting is dropped.
  void KeyStroke(uint8_t ch, uint8_t scan);
  void ScanCode(uint8_t code);
  // A timer tick has run: a left-Shift code it has seen may give way to what came after it.
  void TickSeen();

  // Program side.
  bool KeyPressed() const { return next_ != 0 || !buffer_.empty(); }
  uint8_t ReadKey();  // 0 when nothing waits; callers test KeyPressed first
  uint8_t Port() const { return port_; }
  std::size_t Waiting() const { return buffer_.size(); }

 private:
  // A left-Shift make or break code stays on the port until a timer tick has read it, and what
  // arrives meanwhile waits behind it, so a person who holds Shift and then presses an arrow key
  // reaches the tick service in that order, as the PC's repeating make code made sure.
  struct Pending {
    bool IsStroke;
    uint8_t Ch, Scan;
  };
  void Deliver(const Pending& p);

  std::deque<uint16_t> buffer_;  // low byte character, high byte scan code
  uint8_t next_ = 0;             // the scan code still to come of an extended key
  uint8_t port_ = 0;
  bool holding_ = false;  // port_ shows a Shift code no tick has seen yet
  std::deque<Pending> behind_;
};

}  // namespace pc
