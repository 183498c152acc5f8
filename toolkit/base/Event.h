#pragma once

#include <cstdint>

// The one record that carries every interaction through the main loop, rewritten in place by its
// chain of handlers. Classes are single bits but never combined: they are compared for equality.
namespace bevel {

class View;

// MouseButton: exactly one button alone down, or mbNone for none, the middle button or a chord.
inline constexpr uint8_t mbRight = 0;
inline constexpr uint8_t mbLeft = 1;
inline constexpr uint8_t mbNone = 2;

// What: the event class.
inline constexpr int32_t evNothing = 4;
inline constexpr int32_t evAppCommand = 8;
inline constexpr int32_t evCommand = 16;
inline constexpr int32_t evWindowCommand = 32;
inline constexpr int32_t evInput = 64;

// Command: meaningful only with evAppCommand, evCommand or evWindowCommand; 0 once carried out.
// A number is reused across classes where the idea is the same.
inline constexpr uint16_t cmQuit = 1;
inline constexpr uint16_t cmClose = 4;
inline constexpr uint16_t cmNextControl = 5;
inline constexpr uint16_t cmPrevControl = 6;
inline constexpr uint16_t cmSelectAtMouse = 10;
inline constexpr uint16_t cmMove = 12;
inline constexpr uint16_t cmNextWindow = 14;
inline constexpr uint16_t cmCloseBox = 15;
inline constexpr uint16_t cmFocusLinked = 19;

// The part of the record that GetEvent writes; its defaults are a poll that found nothing.
struct InputState {
  uint8_t MouseButton = mbNone;
  bool HasKey = false;
  // The character read or, when Extended, the PC scan code of an extended key; a space when no
  // key was read.
  uint8_t Key = ' ';
  bool Extended = false;
};

struct Event : InputState {
  int32_t What = evNothing;  // upper 16 bits always 0
  uint16_t Command = 0;
  View* Info = nullptr;  // the view that cmFocusLinked names; null once it has been executed
};

static_assert(sizeof(InputState) == 4, "GetEvent writes the first four bytes of an Event");

}  // namespace bevel
