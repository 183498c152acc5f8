// Music strings: ParseTune against a small model of the grammar written here on its own terms,
// and a whole tune played tick by tick. The model reads each digit run as one number, where the
// parser builds it digit by digit, so the two disagree wherever that building goes wrong.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"
#include "tests/fuzz/FuzzInput.h"
#include "toolkit/devices/Music.h"

namespace {

using bevel::Note;
using bevel::NoteQueue;

// What the grammar says a tune holds: per note, its semitone number (or -1 for a rest) and its
// written duration, or none when the note keeps the duration its place held.
struct ModelNote {
  int Semitone;
  bool HasDuration;
  uint16_t Duration;
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

std::vector<ModelNote> Model(std::string_view tune, uint16_t divisor) {
  static constexpr int kSemitone[7] = {10, 12, 1, 3, 5, 6, 8};  // A..G
  std::vector<ModelNote> notes;
  int octave = 0;
  bool open = false;
  for (std::size_t i = 0; i < tune.size(); ++i) {
    const char c = Upper(tune[i]);
    if (c >= 'A' && c <= 'G') {
      const bool sharp = i + 1 < tune.size() && tune[i + 1] == '#';
      notes.push_back({12 * octave + kSemitone[c - 'A'] + (sharp ? 1 : 0), false, 0});
      open = true;
    } else if (open && Digit(c)) {
      std::size_t end = i;
      while (end < tune.size() && Digit(tune[end])) ++end;
      // The run's value, or "too long" once it passes what a 32-bit signed number holds.
      uint64_t value = 0;
      bool tooLong = false;
      for (std::size_t k = i; k < end && !tooLong; ++k) {
        value = value * 10 + static_cast<uint64_t>(tune[k] - '0');
        tooLong = value > 2147483647u;
      }
      const uint16_t written = tooLong ? 0 : static_cast<uint16_t>(value % 65536);
      notes.back().HasDuration = true;
      notes.back().Duration = static_cast<uint16_t>(written / divisor);
      open = false;
      i = end - 1;
    } else if (c == '|') {
      notes.push_back({-1, false, 0});
      open = true;
    } else if (c == '>') {
      octave = octave < 6 ? octave + 1 : 6;
    } else if (c == '<') {
      octave = octave > 0 ? octave - 1 : 0;
    }
  }
  return notes;
}

void Fail(const char* what, std::size_t note) {
  std::fprintf(stderr, "music: %s at note %zu\n", what, note + 1);
  std::abort();
}

void CheckParse(std::string_view tune, uint16_t divisor, const NoteQueue& before) {
  NoteQueue q = before;
  bevel::TempoDivisor = divisor;
  bevel::ParseTune(tune, q);
  const std::vector<ModelNote> model = Model(tune, divisor == 0 ? 1 : divisor);
  const std::size_t count =
      model.size() < NoteQueue::kCapacity ? model.size() : NoteQueue::kCapacity;
  if (q.NoteCount != count) Fail("wrong note count", q.NoteCount);
  for (std::size_t i = 0; i < NoteQueue::kCapacity; ++i) {
    const Note& got = q.Notes[i];
    if (i >= count) {
      if (!(got == before.Notes[i])) Fail("a note past the tune changed", i);
      continue;
    }
    const ModelNote& m = model[i];
    const uint16_t freq = m.Semitone < 0 ? bevel::RestFrequency
                                         : bevel::NoteFrequency(static_cast<uint16_t>(m.Semitone));
    if (got.Freq != freq) Fail("wrong frequency", i);
    const uint16_t duration = m.HasDuration ? m.Duration : before.Notes[i].Duration;
    if (got.Duration != duration) Fail("wrong duration", i);
  }
}

// Plays the tune on a machine: the speaker sounds each note for Duration + 1 ticks and stops one
// tick after the last.
void CheckPlay(std::string_view tune) {
  headless::HeadlessHost host;
  pc::Machine machine(host);
  NoteQueue q;
  bevel::Play(tune, q);
  uint64_t ticks = 0, expected = 1;
  for (uint16_t i = 0; i < q.NoteCount; ++i) expected += uint64_t{q.Notes[i].Duration} + 1;
  while (q.Playing) {
    bevel::StepTune(q);
    if (++ticks > expected) Fail("the tune plays too long", q.NoteIndex);
  }
  if (ticks != expected) Fail("the tune ended early", q.NoteIndex);
  if (machine.Speaker() != 0) Fail("the speaker still sounds", q.NoteIndex);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const auto divisor = in.Take<uint16_t>();
  NoteQueue before;
  const auto fill = in.Take<uint16_t>();  // what the queue held before: parsing keeps the rest
  for (std::size_t i = 0; i < NoteQueue::kCapacity; ++i)
    before.Notes[i] = Note{static_cast<uint16_t>(fill + i), static_cast<uint16_t>(fill * i)};
  const std::string_view tune = in.Rest();
  CheckParse(tune, divisor, before);
  // Long tunes are cut at 255 characters, and a short duration keeps playback quick.
  bevel::TempoDivisor = 1000;
  CheckPlay(tune);
  bevel::InitMusic();
  return 0;
}
