#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Music strings turned into speaker tones: parsed once by Play in the main program, stepped one
// tick at a time by the tick handler.
namespace bevel {

struct Note {
  uint16_t Freq = 0;      // Hz given to the speaker; RestFrequency for a rest
  uint16_t Duration = 0;  // further ticks: the tone sounds for Duration + 1 ticks

  friend bool operator==(const Note&, const Note&) = default;
};

struct NoteQueue {
  static constexpr uint16_t kCapacity = 256;

  std::array<Note, kCapacity> Notes{};  // note 1 of the tune is Notes[0]
  uint16_t NoteCount = 0;               // 0..kCapacity
  bool Playing = false;
  uint16_t NoteIndex = 0;  // the note now sounding, counted from 1; 0 before the first
  uint16_t TicksLeft = 0;  // ticks still to wait before the next note starts
};

// Every duration written in a music string is divided by this; 0 counts as 1.
extern uint16_t TempoDivisor;
// A rest is a tone above hearing.
inline constexpr uint16_t RestFrequency = 65000;

void InitMusic();

// Starts `q` on the first 255 characters of `tune`. A tone already sounding goes on until the next
// tick, when the new tune's first note replaces it (or, for an empty tune, the speaker stops).
void Play(std::string_view tune, NoteQueue& q);
// Fills the notes and NoteCount of `q` from `tune`, of any length. A note written
// without a duration keeps the Duration its place already held. Characters outside the grammar
// are skipped; notes beyond the 256th are dropped.
void ParseTune(std::string_view tune, NoteQueue& q);
// 124 Hz raised by `n` semitones, rounded; saturates at 65535 where that no longer fits.
uint16_t NoteFrequency(uint16_t n);
// One tick of playback: the speaker is switched off one tick after the last note has run out.
void StepTune(NoteQueue& q);

}  // namespace bevel
