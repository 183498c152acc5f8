/*
 * Turns timed input events into the lines of a script that replays them. An event method first
 * calls At, which writes a wait for the gap between the script's position and the event, then
 * Line, which writes the text and moves the position on by the time that line takes to replay.
 * Begin has to come first, because Line drops everything until the start is set.
 */
#include "platform/hosts/common/Recorder.h"

#include <cstdio>

#include "platform/hosts/common/KeyNameTable.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScanCodes.h"

namespace hosts {

namespace {

namespace scan = pc::scan;

// What the replay's `key` and `type` lines take after their keystroke.
constexpr uint64_t kKeystrokeMs = 30;

// Whole timer ticks elapsed after `micros`, rounded down. The product is formed in 128 bits
// because it can outgrow 64 on a long run.
uint64_t TicksBy(uint64_t micros) {
  using Wide = unsigned __int128;
  return static_cast<uint64_t>(Wide{micros} * pc::Machine::kTimerHz /
                               (Wide{pc::Machine::kTimerDivisor} * 1'000'000));
}

// The letter whose key sends `code`, or 0.
char LetterOf(uint8_t code) {
  for (char c = 'a'; c <= 'z'; ++c)
    if (scan::UsMakeCode(c) == code) return c;
  return 0;
}

const char* ButtonName(uint16_t bit) {
  switch (bit) {
    case 2:
      return "right";
    case 4:
      return "middle";
    default:
      return "left";
  }
}

const char* ShiftName(uint8_t make) {
  return make == scan::kLeftShift ? "lshift" : make == scan::kRightShift ? "rshift" : nullptr;
}

}  // namespace

Recorder::Recorder(const std::string& file) : out_(file, std::ios::trunc) {}

uint64_t Recorder::TickTrueMilliseconds(uint64_t micros) {
  const uint64_t ms = micros / 1000;
  // For 5400 this gives 5 if no tick falls after 5000 and up to 5400, otherwise 6.
  return TicksBy(ms * 1000) == TicksBy(micros) ? ms : ms + 1;
}

void Recorder::Begin(uint64_t start, const pc::DayTime& day) {
  if (start_) return;
  start_ = start;
  char line[32];
  std::snprintf(line, sizeof line, "time %02d:%02d:%02d.%02d", day.Hour, day.Minute, day.Second,
                day.Hundredths);
  Line(line);
}

void Recorder::Move(uint64_t now, int x, int y) {
  if (!start_ || (x == x_ && y == y_)) return;
  x_ = x;
  y_ = y;
  At(now);
  Line("move " + std::to_string(x) + " " + std::to_string(y));
}

void Recorder::ProgramMoved(int x, int y) {
  x_ = x;
  y_ = y;
}

void Recorder::Button(uint64_t now, uint16_t bit, bool down) {
  At(now);
  Line(std::string(down ? "down " : "up ") + ButtonName(bit));
}

void Recorder::Keystroke(uint64_t now, uint8_t ch, uint8_t scan) {
  const std::optional<std::string> line = KeystrokeLine(ch, scan);
  if (!line) return;
  At(now);
  Line(*line, kKeystrokeMs);
}

void Recorder::PortCode(uint64_t now, uint8_t code) {
  // Clearing the break bit lets a press and a release find the same name; the bit then chooses
  // between "hold" and "let".
  const char* name = ShiftName(code & ~scan::kBreak);
  if (!name) return;
  At(now);
  Line(std::string(code & scan::kBreak ? "let " : "hold ") + name);
}

void Recorder::Shot(uint64_t now, const std::string& file) {
  At(now);
  Line("shot " + file);
}

// The scan code separates keys that share a character: 13 with Enter's code gives "key enter", 13
// with the code of M gives "key ctrl+m".
std::optional<std::string> Recorder::KeystrokeLine(uint8_t ch, uint8_t scan) {
  for (const NamedKey& k : kKeyNames)
    if (k.Ch == ch && k.Scan == scan) return "key " + std::string(k.Name);
  if (ch == 0 && scan == scan::kTab) return "key shift+tab";
  const char letter = LetterOf(scan);
  if (ch == 0 && letter) return std::string("key alt+") + letter;
  if (ch >= 1 && ch <= 26 && letter == 'a' + ch - 1) return std::string("key ctrl+") + letter;
  if (ch == ' ') return "key space";
  if (ch > ' ' && ch < 127) return std::string("type ") + static_cast<char>(ch);
  return std::nullopt;
}

void Recorder::At(uint64_t now) {
  if (!start_) return;
  const uint64_t ms = TickTrueMilliseconds(now > *start_ ? now - *start_ : 0);
  // An event that came sooner after a keystroke than the replay's keystroke takes waits for it.
  if (ms <= position_) return;
  // After a keystroke written at 100 the position is 130: an event at 120 gets no wait, one at 150
  // gets "wait 20".
  Line("wait " + std::to_string(ms - position_));
  position_ = ms;
}

// Nothing before the time line: the replay starts there.
void Recorder::Line(const std::string& text, uint64_t takes) {
  if (!start_ || !out_.is_open()) return;
  out_ << text << '\n';
  out_.flush();
  position_ += takes;
}

}  // namespace hosts
