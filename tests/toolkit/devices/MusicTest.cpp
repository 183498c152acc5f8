#include "toolkit/devices/Music.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/ToolkitTest.h"

namespace bevel {

void PrintTo(const Note& n, std::ostream* os) {
  *os << "{" << n.Freq << " Hz, " << n.Duration << "}";
}

}  // namespace bevel

namespace {

using namespace bevel;
using MusicTest = ToolkitTest;

std::vector<Note> Parsed(std::string_view tune, NoteQueue q = {}) {
  ParseTune(tune, q);
  return {q.Notes.begin(), q.Notes.begin() + q.NoteCount};
}

TEST_F(MusicTest, Grammar) {
  struct Case {
    std::string Tune;
    std::vector<Note> Notes;
  };
  const Case cases[] = {
      {"", {}},
      {"C", {{131, 0}}},
      {"C8", {{131, 4}}},
      {"c8", {{131, 4}}},
      {"C 8", {{131, 4}}},   // a space does not close the duration
      {"C8 9", {{131, 4}}},  // no duration is open for the 9
      {"C#4", {{139, 2}}},
      {"E#", {{175, 0}}},  // the same as F
      {"F", {{175, 0}}},
      {"B#", {{263, 0}}},
      {">C", {{263, 0}}},
      {">>>>>>>A", {{14140, 0}}},  // the octave stops at 6: N = 82
      {">>>>>>B#", {{16816, 0}}},  // the highest note: N = 85
      {"<C", {{131, 0}}},          // the octave stays at 0
      {"|10", {{RestFrequency, 5}}},
      {"C>D8<E", {{131, 0}, {295, 4}, {166, 0}}},
      {"88C", {{131, 0}}},     // digits before the first note are skipped
      {"HCx 8", {{131, 4}}},   // other characters are skipped and keep the duration open
      {"C65538", {{131, 1}}},  // the written number is taken modulo 65536
      {"C2147483647", {{131, 32767}}},
      {"C2147483648", {{131, 0}}},  // too long for a 32-bit number
      {"C99999999999999999999", {{131, 0}}},
      // Past the limit however 32 bits would wrap: 2^32 + 8, and a run wrapping to 1410065407.
      {"C4294967304", {{131, 0}}},
      {"C9999999999", {{131, 0}}},
      {"C00000000004294967304", {{131, 0}}},
      {"C00000000000000000008", {{131, 4}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.Tune), c.Notes) << '"' << c.Tune << '"';
}

TEST_F(MusicTest, NoteWithoutDurationKeepsTheOneItsPlaceHeld) {
  NoteQueue q;
  ParseTune("C6D6E6", q);
  EXPECT_EQ(Parsed("CD8", q), (std::vector<Note>{{131, 3}, {147, 4}}));
}

TEST_F(MusicTest, TempoDivisorDividesDurationsAndZeroCountsAsOne) {
  const std::pair<uint16_t, uint16_t> cases[] = {{1, 8}, {0, 8}, {3, 2}, {2, 4}};
  for (auto [divisor, duration] : cases) {
    TempoDivisor = divisor;
    EXPECT_EQ(Parsed("C8"), (std::vector<Note>{{131, duration}})) << "divisor " << divisor;
  }
}

TEST_F(MusicTest, StoresAtMost256Notes) {
  EXPECT_EQ(Parsed(std::string(300, 'C')).size(), 256u);
  EXPECT_EQ(Parsed(std::string(70000, 'C') + "8").size(), 256u);  // more notes than 16 bits count

  // The 257th note's duration is dropped with it, not written over the 256th.
  NoteQueue q;
  ParseTune(std::string(256, 'D') + "C9", q);
  EXPECT_EQ(q.NoteCount, 256);
  EXPECT_EQ(q.Notes[255], (Note{147, 0}));
}

TEST_F(MusicTest, PlayReadsAtMost255Characters) {
  NoteQueue q;
  Play(std::string(2000, 'C'), q);
  EXPECT_EQ(q.NoteCount, 255);

  // The 8 is the 256th character, so C's duration stays open and unwritten.
  q = NoteQueue{};
  Play(std::string(254, '<') + "C8", q);
  EXPECT_EQ(q.NoteCount, 1);
  EXPECT_EQ(q.Notes[0], (Note{131, 0}));
}

TEST_F(MusicTest, AnyBytesStayInBounds) {
  std::string bytes;
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>((b * 37 + round) & 0xFF));
  for (std::size_t start = 0; start < bytes.size(); start += 97) {
    NoteQueue q;
    Play(std::string_view(bytes).substr(start), q);
    EXPECT_LE(q.NoteCount, NoteQueue::kCapacity);
  }
}

TEST_F(MusicTest, NoteFrequencyTellingValues) {
  const std::pair<uint16_t, uint16_t> cases[] = {
      {0, 124},
      {1, 131},
      {2, 139},
      {10, 221},
      {12, 248},
      {13, 263},
      {22, 442},
      {85, 16816},
      // Past 108 the frequency no longer fits 16 bits and saturates.
      {108, 63488},
      {109, 65535},
      {65535, 65535}};
  for (auto [n, hz] : cases) EXPECT_EQ(NoteFrequency(n), hz) << "N " << n;
}

TEST_F(MusicTest, NoteFrequencyIsTheEqualTemperedScale) {
  for (uint16_t n = 1; n <= 85; ++n)
    EXPECT_EQ(NoteFrequency(n), std::lround(124 * std::pow(2.0, n / 12.0))) << "N " << n;
}

TEST_F(MusicTest, StepTuneSoundsEachNoteForDurationPlusOneTicks) {
  NoteQueue q;
  Play("C2D", q);
  const uint16_t speaker[] = {131, 131, 147, 0, 0};
  for (std::size_t tick = 0; tick < std::size(speaker); ++tick) {
    StepTune(q);
    EXPECT_EQ(machine.Speaker(), speaker[tick]) << "tick " << tick + 1;
  }
  EXPECT_FALSE(q.Playing);
}

}  // namespace
