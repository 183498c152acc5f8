// The emulated PC as a program and a host drive it: ports, the mouse interrupt with random
// registers, interrupt vectors with handlers that call back into the machine, delays, the
// keyboard, the speaker and the clipboard, in random order, on bounded virtual time. The mouse
// stays on the screen, the pointer's show counter follows the driver's rules, the keyboard
// buffer stays within its 15 keystrokes, the DAC takes what the ports write, and the tick
// handler never runs nested.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Keyboard.h"
#include "platform/pc/Machine.h"
#include "platform/pc/MouseDriver.h"
#include "platform/pc/Vga.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using pc::Machine;
using pc::MouseDriver;
using pc::Registers;

constexpr int kMaxOperations = 200;
constexpr uint64_t kMaxVirtualTime = 60'000'000;  // a minute of delays is plenty

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "machine: %s\n", what);
  std::abort();
}

int depth = 0;  // handlers running now

// Handlers for any vector; the timer's is called from inside the machine, where calls back into
// it must neither nest nor wait.
struct Nesting {
  Nesting() {
    if (++depth > 1) Fail("a handler ran inside another");
  }
  ~Nesting() { --depth; }
};
void Polls() {
  Nesting n;
  Registers r{MouseDriver::kGetPosition};
  Machine::Current().Int33(r);
  Machine::Current().In(pc::Keyboard::kDataPort);
  Machine::Current().KeyPressed();
}
void Waits() {
  Nesting n;
  Machine::Current().Delay(1000);
  Machine::Current().Sound(440);
  Machine::Current().GetTime();
}
void Reinstalls() {
  Nesting n;
  Machine& pc = Machine::Current();
  pc.SetIntVec(Machine::kTimerVector,
               pc.GetIntVec(Machine::kTimerVector) == Reinstalls ? Polls : Reinstalls);
}
constexpr std::array<pc::InterruptHandler, 4> kHandlers{nullptr, Polls, Waits, Reinstalls};

class Harness {
 public:
  explicit Harness(fuzz::FuzzInput& in) : in_(in), pc_(host_) {}

  void Run() {
    for (int i = 0; i < kMaxOperations && !in_.Empty() && host_.Now() < kMaxVirtualTime; ++i) {
      Step();
      Check();
    }
  }

 private:
  void Step() {
    switch (in_.Take<uint8_t>() % 16) {
      case 0:
        Mouse();
        break;
      case 1: {
        const auto port = in_.Take<uint16_t>();
        const uint8_t value = pc_.In(port);
        if (port != pc::Keyboard::kDataPort && value != 0xFF) Fail("an unused port read not FF");
        if (port == pc::Keyboard::kDataPort && value != pc_.keyboard().Port())
          Fail("port 60h read another code");
        break;
      }
      case 2:
        pc_.Out(in_.Take<uint16_t>(), in_.Take<uint8_t>());
        break;
      case 3:
        Dac();
        break;
      case 4:
        pc_.SetIntVec(in_.Take<uint8_t>(), kHandlers[in_.Take<uint8_t>() % kHandlers.size()]);
        break;
      case 5:
        pc_.Delay(static_cast<uint16_t>(in_.TakeInRange(0, 2000)));
        break;
      case 6:
        pc_.PointerMoved(in_.TakeCoordinate(), in_.TakeCoordinate());
        break;
      case 7: {
        const auto buttons = in_.Take<uint16_t>();
        sent_.insert(buttons);
        pc_.ButtonsChanged(buttons);
        break;
      }
      case 8:
        pc_.ScanCode(in_.Take<uint8_t>());
        break;
      case 9: {
        // An extended key always has its code: a host sends no keystroke of two zeros.
        const uint8_t ch = in_.Take<uint8_t>(), scan = in_.Take<uint8_t>();
        pc_.KeyStroke(ch, ch == 0 && scan == 0 ? 1 : scan);
        break;
      }
      case 10:
        ReadKeys();
        break;
      case 11:
        pc_.Sound(in_.Take<uint16_t>());
        if (in_.TakeBool()) pc_.NoSound();
        break;
      case 12: {
        const auto range = in_.Take<uint16_t>();
        const uint16_t r = pc_.Random(range);
        if (range != 0 ? r >= range : r != 0) Fail("Random out of its range");
        if (in_.TakeBool()) pc_.Randomize();
        break;
      }
      case 13: {
        const pc::DayTime t = pc_.GetTime();
        if (t.Hour > 23 || t.Minute > 59 || t.Second > 59 || t.Hundredths > 99)
          Fail("a time of day that is no time");
        break;
      }
      case 14:
        pc_.PutClipboard(in_.TakeText(300));
        if (in_.TakeBool()) host_.CopyOnDesktop(std::string(in_.TakeText(300)));
        if (auto text = pc_.NewClipboard(); text && text->size() > 4 * 300)
          Fail("the clipboard grew");
        break;
      default:
        if (pc_.SwitchedOff()) break;
        pc_.KeyPressed();
        break;
    }
  }

  void Mouse() {
    Registers r{in_.Take<uint16_t>(), in_.Take<uint16_t>(), in_.Take<uint16_t>(),
                in_.Take<uint16_t>()};
    if (in_.TakeBool()) r.AX &= 7;  // mostly the functions the driver has
    const uint16_t function = r.AX;
    pc_.Int33(r);
    switch (function) {
      case MouseDriver::kReset:
        shown_ = -1;
        if (r.AX != MouseDriver::kInstalled || r.BX != MouseDriver::kButtonCount)
          Fail("reset did not report the driver");
        break;
      case MouseDriver::kShow:
        shown_ = std::min(shown_ + 1, 0);
        break;
      case MouseDriver::kHide:
        --shown_;
        break;
      case MouseDriver::kGetPosition:
        if (r.CX >= pc::Vga::kWidth || r.DX >= pc::Vga::kHeight) Fail("a position off the screen");
        // The query may let the next queued state in, so BX need not be what the driver holds
        // afterwards; it is always a state the host reported.
        if (!sent_.contains(r.BX)) Fail("buttons the host never reported");
        break;
      default:
        break;
    }
  }

  void Dac() {
    const uint8_t index = in_.Take<uint8_t>();
    const uint8_t rgb[3] = {in_.Take<uint8_t>(), in_.Take<uint8_t>(), in_.Take<uint8_t>()};
    pc_.Out(pc::Vga::kDacWriteIndex, index);
    for (const uint8_t c : rgb) pc_.Out(pc::Vga::kDacData, c);
    const std::array<uint8_t, 3> dac = pc_.vga().Dac(index);
    for (int i = 0; i < 3; ++i)
      if (dac[i] != (rgb[i] & 63)) Fail("the DAC holds other colours than were written");
  }

  // A program reads only what KeyPressed says is there; an extended key reads as 0, then its code.
  void ReadKeys() {
    for (int n = in_.Take<uint8_t>() % 20; n > 0 && !pc_.SwitchedOff() && pc_.KeyPressed(); --n)
      if (pc_.ReadKey() == 0 && !pc_.KeyPressed()) Fail("an extended key without its code");
  }

  void Check() const {
    const MouseDriver& m = pc_.mouse();
    if (m.X() < 0 || m.X() >= pc::Vga::kWidth || m.Y() < 0 || m.Y() >= pc::Vga::kHeight)
      Fail("the pointer left the screen");
    if (m.Visible() != (shown_ == 0)) Fail("the pointer's show counter went wrong");
    if (pc_.keyboard().Waiting() > pc::Keyboard::kCapacity) Fail("the keyboard buffer overflowed");
  }

  fuzz::FuzzInput& in_;
  headless::HeadlessHost host_;
  Machine pc_;
  int shown_ = -1;
  std::set<uint16_t> sent_{0};  // every button state the host reported, and the first
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  depth = 0;
  std::make_unique<Harness>(in)->Run();  // the machine's screen is too large for the stack
  return 0;
}
