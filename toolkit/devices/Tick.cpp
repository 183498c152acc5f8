#include "toolkit/devices/Tick.h"

#include "platform/pc/Pc.h"
#include "toolkit/devices/Mouse.h"

namespace bevel {

std::atomic<uint32_t> TickCount{0};
std::atomic<int16_t> PressX{0};
std::atomic<int16_t> PressY{0};
std::atomic<bool> ButtonHeld{false};
std::atomic<bool> LeftShiftDown{false};
NoteQueue TickTune;

namespace {

pc::InterruptHandler savedVector = nullptr;

void ResetPress() {
  ButtonHeld = false;
  PressX = 0;
  PressY = 0;
}

// The main loop sees only button levels, so the position where a press began is taken here.
void TrackPress() {
  if (AnyButtonDown() && !ButtonHeld) {
    ButtonHeld = true;
    PressX = MouseX();
    PressY = MouseY();
  }
  if (NoButtonDown() && ButtonHeld) ResetPress();
}

// The port holds the last code the keyboard sent; it is read twice so that either code is caught.
void SampleLeftShift() {
  using pc::Keyboard;
  if (pc::PortIn(Keyboard::kDataPort) == Keyboard::kLeftShiftMake) LeftShiftDown = true;
  if (pc::PortIn(Keyboard::kDataPort) == Keyboard::kLeftShiftBreak) LeftShiftDown = false;
}

}  // namespace

void InitTick() {
  LeftShiftDown = false;
  ResetPress();
  // A program starts with these at 0 anyway; resetting them (and the tune's notes) here lets
  // every test that calls StartUp begin from the state a program begins with.
  TickCount = 0;
  TickTune = NoteQueue{};
  // An empty tune that is playing: the first tick after InstallTick silences the speaker.
  Play("", TickTune);
}

void TickHandler() {
  ++TickCount;
  TrackPress();
  SampleLeftShift();
  StepTune(TickTune);
}

void InstallTick() {
  ResetPress();
  TickCount = 0;
  savedVector = pc::GetIntVec(pc::Machine::kTimerVector);
  pc::SetIntVec(pc::Machine::kTimerVector, TickHandler);
}

void RemoveTick() { pc::SetIntVec(pc::Machine::kTimerVector, savedVector); }

bool ContainsPress(const Rect& r) { return ContainsPoint(PressX, PressY, r); }

}  // namespace bevel
