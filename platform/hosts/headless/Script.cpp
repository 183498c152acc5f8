/*
 * Turns script text into steps, one line at a time. Next reads a line when the steps of the one
 * before are used up, ParseLine splits it into words, and the command table picks the function
 * that checks the arguments and adds the steps. One command may add several steps, as a click or a
 * typed text does, or a line none, as a comment does. An error leaves as a ScriptError from
 * whichever function finds it. Check runs the same path over a whole stream, so it finds the same
 * errors as a run.
 */
#include "platform/hosts/headless/Script.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/hosts/headless/KeyNames.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptLine.h"
#include "platform/pc/Cp437.h"

namespace headless {

namespace {

constexpr uint32_t kClickHoldMs = 120;
constexpr uint32_t kKeyGapMs = 30;
constexpr char32_t kReplacement = 0xFFFD;  // what a malformed UTF-8 sequence decodes to

// Fail throws and is declared noreturn, so the lookup functions here need no value for the unknown
// case.
Key FindKey(const ScriptLine& l, std::string_view name) {
  if (std::optional<Key> key = KeyNames::Find(name)) return *key;
  l.Fail("unknown key " + ScriptLine::Quoted(name));
}

Modifier FindModifier(const ScriptLine& l, std::string_view name) {
  if (std::optional<Modifier> m = KeyNames::FindModifier(name)) return *m;
  l.Fail("cannot hold " + ScriptLine::Quoted(name) + ": only lshift, rshift, ctrl and alt");
}

// Each button has a bit of its own: 1, 2 or 4. A command without an argument means the left one;
// callers have checked that there is at most one argument.
uint16_t ButtonBit(const ScriptLine& l) {
  if (l.Size() == 1 || l.Word(1) == "left") return 1;
  if (l.Word(1) == "right") return 2;
  if (l.Word(1) == "middle") return 4;
  l.Fail("unknown button " + ScriptLine::Quoted(l.Word(1)));
}

// The wait after each key moves the next action later in virtual time, so the keys of a text
// arrive one by one: "type ab" becomes press a, wait 30, press b, wait 30.
void Keystroke(const ScriptLine& l, const Key& key) {
  l.Add(step::Press{key});
  l.Add(step::Wait{kKeyGapMs});
}

// Control characters, the space and bytes from 0x7F up are shown in hex, so that the message stays
// readable: a tab becomes "byte 0x09".
std::string Describe(char c) {
  if (c > ' ' && c < 0x7F) return ScriptLine::Quoted(std::string_view(&c, 1));
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
  return std::string("byte ") + hex;
}

void Wait(const ScriptLine& l) {
  l.Arguments("wait", 1, 1, 1);
  l.Add(step::Wait{l.Ms(1)});
}

void Move(const ScriptLine& l) {
  l.Arguments("move", 1, 2, 2);
  l.Add(step::Move{l.X(1), l.Y(2)});
}

void Down(const ScriptLine& l) {
  l.Arguments("down", 1, 0, 1);
  l.Add(step::Button{ButtonBit(l), true});
}

void Up(const ScriptLine& l) {
  l.Arguments("up", 1, 0, 1);
  l.Add(step::Button{ButtonBit(l), false});
}

// The wait between press and release lets a program that samples the button see it down; the
// second wait keeps two clicks in a row apart.
void Click(const ScriptLine& l) {
  l.Arguments("click", 1, 2, 2);
  l.Add(step::Move{l.X(1), l.Y(2)});
  l.Add(step::Button{1, true});
  l.Add(step::Wait{kClickHoldMs});
  l.Add(step::Button{1, false});
  l.Add(step::Wait{kClickHoldMs});
}

void KeyCommand(const ScriptLine& l) {
  l.Arguments("key", 1, 1, 1);
  Keystroke(l, FindKey(l, l.Word(1)));
}

void Type(const ScriptLine& l) {
  // The text comes from the raw line and not from the words, so runs of blanks and a `#` are typed
  // too.
  const std::string_view text = l.Verbatim(0);
  if (text.empty()) l.Fail("\"type\" needs text");
  for (char c : text) {
    const std::optional<Key> key = KeyNames::Find(c == ' ' ? "space" : std::string_view(&c, 1));
    if (!key) l.Fail("no key types " + Describe(c));
    Keystroke(l, *key);
  }
}

void Hold(const ScriptLine& l) {
  l.Arguments("hold", 1, 1, 1);
  l.Add(step::Hold{FindModifier(l, l.Word(1))});
}

void Let(const ScriptLine& l) {
  l.Arguments("let", 1, 1, 1);
  l.Add(step::Let{FindModifier(l, l.Word(1))});
}

// Text for the clipboard: what follows word `index`, which must be UTF-8.
std::string ClipboardText(const ScriptLine& l, std::size_t index) {
  std::string_view text = l.Verbatim(index);
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view at = rest;
    // The replacement character also stands for itself when the text really holds it, as the bytes
    // EF BF BD; only when those bytes are absent was the input malformed. TakeCodePoint shortens
    // `rest`, so `at` keeps the place for the message.
    if (pc::TakeCodePoint(rest) == kReplacement && at.substr(0, 3) != "\xEF\xBF\xBD")
      l.Fail("the text is not UTF-8 at " + Describe(at[0]));
  }
  return std::string(text);
}

void Clipboard(const ScriptLine& l) { l.Add(step::Clipboard{ClipboardText(l, 0)}); }

// "HH:MM:SS.hh", two digits each.
void Time(const ScriptLine& l) {
  l.Arguments("time", 1, 1, 1);
  const std::string_view t = l.Word(1);
  // The two digits at `at`, or 100, outside every field's range, when they are not digits.
  const auto digits = [&](std::size_t at) -> uint32_t {
    const auto digit = [&](std::size_t i) { return t[i] >= '0' && t[i] <= '9'; };
    if (!digit(at) || !digit(at + 1)) return 100;
    return static_cast<uint32_t>((t[at] - '0') * 10 + (t[at + 1] - '0'));
  };
  // The shape is tested first because `digits` indexes the word without a bounds check. A
  // misshapen word gives 100 for every field, which the range test below then refuses with the
  // same message.
  const bool shaped = t.size() == 11 && t[2] == ':' && t[5] == ':' && t[8] == '.';
  const uint32_t h = shaped ? digits(0) : 100, m = shaped ? digits(3) : 100,
                 s = shaped ? digits(6) : 100, hh = shaped ? digits(9) : 100;
  if (h > 23 || m > 59 || s > 59 || hh > 99)
    l.Fail(ScriptLine::Quoted(t) + " is not a time of day HH:MM:SS.hh");
  // Hundredths since midnight: 01:02:03.04 is ((1 * 60 + 2) * 60 + 3) * 100 + 4 = 372304.
  l.Add(step::Time{((h * 60 + m) * 60 + s) * 100 + hh});
}

void Shot(const ScriptLine& l) {
  l.Arguments("shot", 1, 1, 1);
  l.Add(step::Shot{std::string(l.Word(1))});
}

void ExpectRect(const ScriptLine& l) {
  l.Arguments("expect rect", 2, 5, 5);
  // Braces evaluate from left to right, so the first wrong coordinate is the one reported.
  const pc::Box area{l.X(2, "x1"), l.Y(3, "y1"), l.X(4, "x2"), l.Y(5, "y2")};
  if (area.Empty()) l.Fail("the rectangle has its corners the wrong way round");
  l.Add(step::ExpectRect{area, l.Colour(6)});
}

void Expect(const ScriptLine& l) {
  if (l.Size() == 1) l.Fail("\"expect\" needs pixel, rect, tone, clipboard or ended");
  const std::string_view what = l.Word(1);
  if (what == "pixel") {
    l.Arguments("expect pixel", 2, 3, 3);
    l.Add(step::ExpectPixel{l.X(2), l.Y(3), l.Colour(4)});
  } else if (what == "rect") {
    ExpectRect(l);
  } else if (what == "tone") {
    l.Arguments("expect tone", 2, 2, 2);
    l.Add(step::ExpectTone{static_cast<uint16_t>(l.Number(2, "frequency", 1, 65535)), l.Ms(3)});
  } else if (what == "clipboard") {
    l.Add(step::ExpectClipboard{ClipboardText(l, 1)});
  } else if (what == "ended") {
    l.Arguments("expect ended", 2, 0, 1);
    // Without a status the program is expected to end with 0.
    l.Add(step::ExpectEnded{l.Size() == 2 ? 0 : static_cast<int>(l.Number(2, "status", 0, 255))});
  } else {
    l.Fail("unknown expectation " + ScriptLine::Quoted(what));
  }
}

struct Command {
  std::string_view Name;
  void (*Parse)(const ScriptLine&);
};

constexpr std::array<Command, 13> kCommands{{
    {"wait", Wait},
    {"move", Move},
    {"down", Down},
    {"up", Up},
    {"click", Click},
    {"key", KeyCommand},
    {"type", Type},
    {"hold", Hold},
    {"let", Let},
    {"clipboard", Clipboard},
    {"shot", Shot},
    {"expect", Expect},
    {"time", Time},
}};

// A blank line or one with only a comment has no words and adds no steps. Names must match
// exactly, capitals included.
void ParseWords(const ScriptLine& line) {
  if (line.Empty()) return;
  for (const Command& c : kCommands) {
    if (c.Name == line.Word(0)) return c.Parse(line);
  }
  line.Fail("unknown command " + ScriptLine::Quoted(line.Word(0)));
}

}  // namespace

void Script::ParseLine(int number, std::string_view text, std::vector<Step>& out) {
  ParseWords(ScriptLine(number, text, out));
}

std::optional<Step> Script::Next() {
  // A loop, since a line may give no steps; it reads on until one does or the input ends.
  while (taken_ == steps_.size()) {
    if (!std::getline(*in_, text_)) return std::nullopt;
    steps_.clear();
    taken_ = 0;
    try {
      // The number goes up for every line read, blank ones too, so errors name the line as an
      // editor counts it.
      ParseLine(++number_, text_, steps_);
      for (const Step& s : steps_) {
        const bool time = std::holds_alternative<step::Time>(s.Does);
        if (time && begun_)
          throw ScriptError(number_, "\"time\" must come before every other line");
        // Only lines that give steps count: comments may stand before a `time` line, and several
        // `time` lines may follow each other.
        begun_ = begun_ || !time;
      }
    } catch (const ScriptError&) {
      // With no steps left and `taken_` at 0, a caller that catches the error and calls Next again
      // goes on with the following line.
      steps_.clear();  // a wrong line gives none of its steps
      throw;
    }
  }
  // Each step is given once, so it can be moved out; the vector is cleared before the next line is
  // parsed.
  return std::move(steps_[taken_++]);
}

void Script::Check(std::istream& in) {
  Script script(in);
  while (script.Next()) {
  }
}

}  // namespace headless
