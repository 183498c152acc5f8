#pragma once

// The services of the PC that a program calls, on the current machine: keyboard, speaker, delay,
// random numbers, the clock, interrupt vectors, I/O ports, the mouse interrupt and the desktop's
// clipboard.

#include <cstdint>

#include "platform/pc/Machine.h"

namespace pc {

inline bool KeyPressed() { return Machine::Current().KeyPressed(); }
inline uint8_t ReadKey() { return Machine::Current().ReadKey(); }
inline void Delay(uint16_t ms) { Machine::Current().Delay(ms); }
inline void Sound(uint16_t hz) { Machine::Current().Sound(hz); }
inline void NoSound() { Machine::Current().NoSound(); }
inline uint16_t Random(uint16_t range) { return Machine::Current().Random(range); }
inline void Randomize() { Machine::Current().Randomize(); }
inline DayTime GetTime() { return Machine::Current().GetTime(); }
inline InterruptHandler GetIntVec(uint8_t vector) { return Machine::Current().GetIntVec(vector); }
inline void SetIntVec(uint8_t vector, InterruptHandler handler) {
  Machine::Current().SetIntVec(vector, handler);
}
inline uint8_t PortIn(uint16_t port) { return Machine::Current().In(port); }
inline void PortOut(uint16_t port, uint8_t value) { Machine::Current().Out(port, value); }
inline void Int33(Registers& r) { Machine::Current().Int33(r); }
inline void PutClipboard(std::string_view cp437) { Machine::Current().PutClipboard(cp437); }
inline std::optional<std::string> NewClipboard() { return Machine::Current().NewClipboard(); }

}  // namespace pc
