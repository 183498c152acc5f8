#pragma once

// The PC's keyboard buffer, speaker, delay, random numbers, the desktop's clipboard and data
// files, for the toolkit above the devices layer, which alone calls the platform.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc/DataFile.h"
#include "platform/pc/Pc.h"

namespace bevel {

// True while a keystroke byte waits; never blocks.
inline bool KeyPressed() { return pc::KeyPressed(); }
// The next byte of the keyboard stream: an extended key gives 0, then its scan code.
inline uint8_t ReadKey() { return pc::ReadKey(); }
// Waits `ms` milliseconds; timer ticks and input go on meanwhile.
inline void Delay(uint16_t ms) { pc::Delay(ms); }
inline void Sound(uint16_t hz) { pc::Sound(hz); }
inline void NoSound() { pc::NoSound(); }
// 0 .. range - 1.
inline uint16_t Random(uint16_t range) { return pc::Random(range); }
// Seeds the generator from the time of day.
inline void Randomize() { pc::Randomize(); }
// The desktop's clipboard in code page 437: what the program copies goes there too; the text
// that something else has put there since, or nothing.
inline void PutDesktopClipboard(std::string_view text) { pc::PutClipboard(text); }
inline std::optional<std::string> NewDesktopClipboard() { return pc::NewClipboard(); }
// A data file of the program's, such as a font, looked for where the program and the package
// keep them.
using DataFile = pc::DataFile;

}  // namespace bevel
