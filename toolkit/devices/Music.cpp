#include "toolkit/devices/Music.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/pc/Pc.h"

namespace bevel {

uint16_t TempoDivisor = 2;

namespace {

constexpr std::size_t kMaxTune = 255;
constexpr uint16_t kTopOctave = 6;
constexpr double kBaseFrequency = 124.0;
// Within 1e-10 of the twelfth root of 2; the repeated products round to the same frequencies.
constexpr double kSemitoneRatio = 1.0594630944506207;
// Frequencies from here on would round to more than 16 bits hold.
constexpr double kFrequencyLimit = 65535.5;

// The semitone of each letter A..G within its octave.
constexpr std::array<uint16_t, 7> kSemitone = {10, 12, 1, 3, 5, 6, 8};

// Where the scan of a music string stands.
struct ParseState {
  uint16_t Octave = 0;
  // Notes appended, counted to one past the queue's capacity, which stands for every note dropped.
  uint16_t Count = 0;
  bool Open = false;  // the last note appended still waits for its duration
  uint32_t Digits = 0;
  bool Overflow = false;  // the digit run no longer fits a 32-bit signed number
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNoteLetter(char c) { return c >= 'A' && c <= 'G'; }

void AddNote(ParseState& s, NoteQueue& q, uint16_t freq) {
  if (s.Count <= NoteQueue::kCapacity) ++s.Count;
  if (s.Count <= NoteQueue::kCapacity) q.Notes[s.Count - 1].Freq = freq;
  s.Digits = 0;
  s.Overflow = false;
  s.Open = true;
}

// Stops growing at the limit: tested before the digit is taken, the value never wraps back below
// it, however long the run.
void AddDigit(ParseState& s, char c) {
  if (s.Overflow) return;
  constexpr uint32_t kLimit = std::numeric_limits<int32_t>::max();
  const auto digit = static_cast<uint32_t>(c - '0');
  s.Overflow = s.Digits > (kLimit - digit) / 10;
  if (!s.Overflow) s.Digits = s.Digits * 10 + digit;
}

void CloseDuration(ParseState& s, NoteQueue& q) {
  const uint16_t divisor = std::max<uint16_t>(TempoDivisor, 1);
  const uint16_t written = s.Overflow ? 0 : static_cast<uint16_t>(s.Digits % 65536);
  if (s.Count <= NoteQueue::kCapacity) q.Notes[s.Count - 1].Duration = written / divisor;
  s.Open = false;
}

void ShiftOctave(ParseState& s, char c) {
  if (c == '>' && s.Octave < kTopOctave) ++s.Octave;
  if (c == '<' && s.Octave > 0) --s.Octave;
}

// `next` is the upper-cased character after `c`, or a space past the end of the string.
void ScanCharacter(ParseState& s, NoteQueue& q, char c, char next) {
  if (IsNoteLetter(c)) {
    const uint16_t semitone = kSemitone[static_cast<std::size_t>(c - 'A')] + (next == '#' ? 1 : 0);
    AddNote(s, q, NoteFrequency(static_cast<uint16_t>(12 * s.Octave + semitone)));
  } else if (s.Open && IsDigit(c)) {
    AddDigit(s, c);
    if (!IsDigit(next)) CloseDuration(s, q);
  } else if (c == '|') {
    AddNote(s, q, RestFrequency);
  } else {
    ShiftOctave(s, c);
  }
}

}  // namespace

void InitMusic() { TempoDivisor = 2; }

void Play(std::string_view tune, NoteQueue& q) {
  q.TicksLeft = 0;
  ParseTune(tune.substr(0, std::min(tune.size(), kMaxTune)), q);
  q.NoteIndex = 0;
  q.Playing = true;
}

void ParseTune(std::string_view tune, NoteQueue& q) {
  ParseState s;
  for (std::size_t i = 0; i < tune.size(); ++i) {
    const char next = i + 1 < tune.size() ? Upper(tune[i + 1]) : ' ';
    ScanCharacter(s, q, Upper(tune[i]), next);
  }
  q.NoteCount = std::min(s.Count, NoteQueue::kCapacity);
}

uint16_t NoteFrequency(uint16_t n) {
  double r = kBaseFrequency;
  for (uint16_t i = 0; i < n && r < kFrequencyLimit; ++i) r *= kSemitoneRatio;
  if (r >= kFrequencyLimit) return std::numeric_limits<uint16_t>::max();
  return static_cast<uint16_t>(std::lround(r));
}

void StepTune(NoteQueue& q) {
  if (!q.Playing) return;
  if (q.TicksLeft != 0) {
    --q.TicksLeft;
    return;
  }
  if (q.NoteIndex < q.NoteCount) {
    const Note& note = q.Notes[q.NoteIndex++];
    pc::Sound(note.Freq);
    q.TicksLeft = note.Duration;
    return;
  }
  pc::NoSound();
  q.Playing = false;
}

}  // namespace bevel
