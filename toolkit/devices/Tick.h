#pragma once

#include <atomic>
#include <cstdint>

#include "toolkit/base/Rect.h"
#include "toolkit/devices/Music.h"

// The timer-tick service: a handler on vector 1Ch that keeps a tick clock, records where a mouse
// press began, follows the left Shift key and plays TickTune.
//
// Ticks are soft interrupts: the machine runs the handler between the program's steps, whenever
// the program calls into it, never nested and on the program's own thread. The variables the
// handler writes are atomic all the same, so the contract stays visible; and since the handler
// cannot run in the middle of Play, Play and StepTune never race and need no lock.
namespace bevel {

// Ticks since the last InstallTick; wraps to 0.
extern std::atomic<uint32_t> TickCount;
// Where the pointer was (as MouseX and MouseY give it) at the first tick that saw a button down.
// Invariant: ButtonHeld is false and the position (0, 0), or ButtonHeld is true and the position
// is that of the press.
extern std::atomic<int16_t> PressX;
extern std::atomic<int16_t> PressY;
extern std::atomic<bool> ButtonHeld;
// Set by the left Shift make code on the keyboard port, cleared by its break code. The main
// program may clear it too.
extern std::atomic<bool> LeftShiftDown;
extern NoteQueue TickTune;

void InitTick();

// Where the last mouse press began, as the tick service recorded it, tested as ContainsPoint does.
bool ContainsPress(const Rect& r);

void TickHandler();
// Resets the press tracking and TickCount, saves vector 1Ch and installs TickHandler there.
void InstallTick();
// Reinstalls the vector that InstallTick saved.
void RemoveTick();

}  // namespace bevel
