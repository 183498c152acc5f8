/*
 * Keeps the program, the host and the emulated devices in step on one thread. Program calls that
 * poll, wait, read the clock or sound the speaker pass through Enter, which runs the timer ticks
 * that have fallen due; KeyPressed and the mouse position query poll the host first and present
 * the screen afterwards. Host callbacks update the keyboard and mouse and count in `input_`, which
 * KeyPressed compares to decide whether to sleep in IdleWait.
 */
#include "platform/pc/Machine.h"

#include <algorithm>

#include "platform/pc/Cp437.h"
#include "platform/pc/FrameConverter.h"
#include "platform/pc/Pointer.h"

namespace pc {

Machine* Machine::current_ = nullptr;

// Members initialise in declaration order, so `start_` and `ticks_` are set before NextTickTime
// reads them.
Machine::Machine(Host& host) : host_(host), start_(host.Now()), nextTick_(NextTickTime()) {
  current_ = this;
}

Machine::~Machine() {
  if (current_ == this) current_ = nullptr;
}

void Machine::Enter() {
  // A handler's own calls stop here, so ticks cannot nest and PowerOff is not thrown from inside
  // one.
  if (inTick_) return;
  if (off_) {
    if (thrown_) return;
    thrown_ = true;
    throw PowerOff{};
  }
  RunDueTicks();
}

void Machine::EnterPoll() {
  if (inTick_) return;
  if (!off_) host_.Poll(*this);
  Enter();
  PresentIfDue(false);
}

void Machine::RunDueTicks() {
  // Every call into the machine asks; the common answer is a comparison away.
  const uint64_t now = host_.Now();
  if (now < nextTick_) return;
  const uint64_t due = TicksDue(now);
  // `due` is fixed beforehand, so ticks that fall due while handlers run wait for the next entry.
  while (ticks_ < due) {
    ++ticks_;
    inTick_ = true;
    if (InterruptHandler handler = vectors_[kTimerVector]) handler();
    inTick_ = false;
    // Told only after the handler has run, so the handler still read the state that may now give
    // way.
    mouse_.TickSeen();
    keyboard_.TickSeen();
  }
  nextTick_ = NextTickTime();
}

uint64_t Machine::TicksDue(uint64_t now) const {
  using Wide = unsigned __int128;
  // The product needs 128 bits on long runs. 54925 microseconds after the start give 0 ticks,
  // 54926 give 1.
  return static_cast<uint64_t>(Wide{now - start_} * kTimerHz / (Wide{kTimerDivisor} * 1'000'000));
}

uint64_t Machine::NextTickTime() const {
  using Wide = unsigned __int128;
  // Rounds up to the first microsecond at which TicksDue counts the tick, 54926 for the first one;
  // rounding down would end waits just too early.
  const Wide scaled = Wide{ticks_ + 1} * kTimerDivisor * 1'000'000;
  return start_ + static_cast<uint64_t>((scaled + kTimerHz - 1) / kTimerHz);
}

void Machine::PresentIfDue(bool force) {
  if (!vga_.HasChanges() && !pointerChanged_) return;
  const uint64_t now = host_.Now();
  if (!force && lastPresent_ != 0 && now - lastPresent_ < host_.FrameInterval()) return;
  Box box = vga_.TakeChanged();
  if (vga_.TakePaletteChanged()) box = Box{0, 0, Vga::kWidth - 1, Vga::kHeight - 1};
  if (pointerChanged_) {
    // Both the old and the new place are presented again, which erases the old arrow.
    box.Add(shownPointer_);
    shownPointer_ =
        graphics_.Active() && mouse_.Visible() ? Pointer::Cover(mouse_.X(), mouse_.Y()) : Box{};
    box.Add(shownPointer_);
    pointerChanged_ = false;
  }
  // 0 means never presented, so a clock reading of 0 is stored as 1.
  lastPresent_ = std::max<uint64_t>(now, 1);
  if (box.Empty()) return;
  drewSincePoll_ = true;
  host_.Present(*this, box);
}

void Machine::IdleWait() {
  if (off_) return;
  uint64_t deadline = NextTickTime();
  if (vga_.HasChanges() || pointerChanged_)
    deadline = std::min(deadline, lastPresent_ + host_.FrameInterval());
  host_.WaitUntil(*this, deadline);
  Enter();
  PresentIfDue(false);
}

bool Machine::KeyPressed() {
  if (inTick_) return keyboard_.KeyPressed();
  const uint64_t ticksBefore = ticks_;
  // Taken before EnterPoll, whose own presentation sets `drewSincePoll_`.
  const bool drew = drewSincePoll_ || !(vga_.Changed() == polledChanges_);
  EnterPoll();
  // A poll that finds nothing new waits for input or the next tick instead of spinning; a
  // waiting key, a fresh tick, fresh input or drawing since the last poll returns at once: a
  // program that has just drawn is busy, and may be about to find that a button was released.
  if (!keyboard_.KeyPressed() && ticks_ == ticksBefore && input_ == lastInput_ && !drew) IdleWait();
  lastInput_ = input_;
  polledChanges_ = vga_.Changed();
  drewSincePoll_ = false;
  return keyboard_.KeyPressed();
}

uint8_t Machine::ReadKey() {
  while (!KeyPressed()) {
    // Once PowerOff has been thrown, KeyPressed neither waits nor throws, so without this exit an
    // empty buffer would keep the loop spinning.
    if (off_) return 0;
  }
  return keyboard_.ReadKey();
}

void Machine::Int33(Registers& r) {
  // Only the position query polls input; showing and hiding the pointer around every drawing
  // operation stays a counter update.
  const bool query = r.AX == MouseDriver::kGetPosition;
  if (query) EnterPoll();
  const bool visible = mouse_.Visible();
  const int x = mouse_.X(), y = mouse_.Y();
  if (mouse_.Call(r)) host_.WarpPointer(mouse_.X(), mouse_.Y());
  // Comes after Call, so the state just handed out counts as read before a queued one replaces it.
  if (query && !inTick_) mouse_.ProgramSaw();
  if (visible != mouse_.Visible() || x != mouse_.X() || y != mouse_.Y()) pointerChanged_ = true;
}

uint8_t Machine::In(uint16_t port) {
  Enter();
  return port == Keyboard::kDataPort ? keyboard_.Port() : 0xFF;
}

void Machine::Out(uint16_t port, uint8_t value) { vga_.Out(port, value); }

void Machine::Delay(uint16_t ms) {
  if (inTick_) return;
  Enter();
  const uint64_t end = host_.Now() + uint64_t{ms} * 1000;
  for (;;) {
    PresentIfDue(false);
    if (off_ || host_.Now() >= end) return;
    // Input can end the wait early, so each round sleeps to the nearest deadline and checks the
    // clock again.
    uint64_t deadline = std::min(end, NextTickTime());
    if (vga_.HasChanges() || pointerChanged_)
      deadline = std::min(deadline, lastPresent_ + host_.FrameInterval());
    host_.WaitUntil(*this, deadline);
    Enter();
  }
}

void Machine::Sound(uint16_t hz) {
  Enter();
  if (hz == speaker_) return;
  speaker_ = hz;
  host_.Tone(hz);
}

void Machine::NoSound() { Sound(0); }

DayTime Machine::GetTime() {
  Enter();
  return host_.TimeOfDay();
}

uint16_t Machine::Random(uint16_t range) {
  seed_ = seed_ * 6364136223846793005u + 1442695040888963407u;
  // Scales the high 32 bits to the range: with range 6, a high half of 0x80000000 gives 3.
  return static_cast<uint16_t>(((seed_ >> 32) * range) >> 32);
}

void Machine::Randomize() {
  const DayTime t = GetTime();
  seed_ = ((uint64_t{t.Hour} * 60 + t.Minute) * 60 + t.Second) * 100 + t.Hundredths;
}

void Machine::PutClipboard(std::string_view cp437) {
  Enter();
  host_.SetClipboard(Cp437ToUtf8(cp437));
}

std::optional<std::string> Machine::NewClipboard() {
  Enter();
  std::optional<std::string> text = host_.NewClipboard();
  if (text) *text = Utf8ToCp437(*text);
  return text;
}

void Machine::PointerMoved(int x, int y) {
  const int oldX = mouse_.X(), oldY = mouse_.Y();
  mouse_.MoveTo(x, y);
  // Compared after clamping, so pushing against a screen edge is not new input.
  if (mouse_.X() == oldX && mouse_.Y() == oldY) return;
  ++input_;
  pointerChanged_ = true;
}

void Machine::ButtonsChanged(uint16_t bits) {
  mouse_.SetButtons(bits);
  ++input_;
}

void Machine::ScanCode(uint8_t code) {
  keyboard_.ScanCode(code);
  ++input_;
}

void Machine::KeyStroke(uint8_t ch, uint8_t scan) {
  keyboard_.KeyStroke(ch, scan);
  ++input_;
}

void Machine::Compose(const Box& box, uint32_t* out, int pitch) const {
  const int width = box.X2 - box.X1 + 1;
  const int height = box.Y2 - box.Y1 + 1;
  const auto palette = vga_.Argb();
  if (!graphics_.Active()) {
    for (int row = 0; row < height; ++row) std::fill_n(out + row * pitch, width, 0xFF000000u);
    return;
  }
  ConvertFrame(vga_.Pixels() + box.Y1 * Vga::kWidth + box.X1, Vga::kWidth, out, pitch, width,
               height, palette);
  if (mouse_.Visible()) Pointer::Draw(mouse_.X(), mouse_.Y(), box, out, pitch, palette);
}

}  // namespace pc
