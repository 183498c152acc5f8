// The headless host's script reading: one line split into words, and a whole script checked and
// read as a stream of steps. Whatever the text, both name the same wrong line, or the stream
// gives steps whose values lie in their ranges, in the order of their lines.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/hosts/headless/Script.h"
#include "platform/hosts/headless/ScriptError.h"
#include "platform/hosts/headless/ScriptLine.h"
#include "platform/pc/Vga.h"

namespace {

using namespace headless;

[[noreturn]] void Fail(const char* what, int line) {
  std::fprintf(stderr, "script: %s (line %d)\n", what, line);
  std::abort();
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Words are what lies between blanks before a comment (the key that `key` names may be `#`);
// the verbatim text after the first word is the line's own, or the line is wrong.
void CheckLine(std::string_view text) {
  std::vector<Step> steps;
  const ScriptLine line(1, text, steps);
  if (line.Empty() != (line.Size() == 0)) Fail("Empty() disagrees with Size()", 1);
  for (std::size_t i = 0; i < line.Size(); ++i) {
    const std::string_view w = line.Word(i);
    if (w.empty()) Fail("an empty word", 1);
    for (const char c : w)
      if (Blank(c)) Fail("a blank inside a word", 1);
    if (w.front() == '#' && !(i == 1 && line.Word(0) == "key")) Fail("a comment read as a word", 1);
    // Every word is a piece of the line itself.
    if (w.data() < text.data() || w.data() + w.size() > text.data() + text.size())
      Fail("a word outside the line", 1);
  }
  if (!line.Empty()) {
    try {
      // It lies after the first word, up to the line's end less the CR of a CRLF line end.
      const std::string_view v = line.Verbatim(0);
      const std::size_t at = static_cast<std::size_t>(v.data() - text.data());
      const std::size_t end = text.size() - (text.ends_with('\r') ? 1 : 0);
      const std::size_t after =
          static_cast<std::size_t>(line.Word(0).data() - text.data()) + line.Word(0).size();
      if (!v.empty() && (at <= after || at + v.size() > end))
        Fail("verbatim text outside the rest of the line", 1);
    } catch (const ScriptError&) {
    }
  }
  if (!steps.empty()) Fail("reading a line added steps", 1);
}

bool OnScreen(int x, int y) {
  return x >= 0 && x < pc::Vga::kWidth && y >= 0 && y < pc::Vga::kHeight;
}

void CheckStep(const Step& s) {
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, step::Move> || std::is_same_v<A, step::ExpectPixel>) {
          if (!OnScreen(a.X, a.Y)) Fail("a point off the screen", s.Line);
        }
        if constexpr (std::is_same_v<A, step::ExpectPixel> || std::is_same_v<A, step::ExpectRect>) {
          if (a.Colour > 15) Fail("a colour above 15", s.Line);
        }
        if constexpr (std::is_same_v<A, step::ExpectRect>) {
          if (a.Area.Empty() || !OnScreen(a.Area.X1, a.Area.Y1) || !OnScreen(a.Area.X2, a.Area.Y2))
            Fail("a rectangle off the screen", s.Line);
        }
        if constexpr (std::is_same_v<A, step::Button>) {
          if (a.Bit != 1 && a.Bit != 2 && a.Bit != 4) Fail("no such button", s.Line);
        }
        if constexpr (std::is_same_v<A, step::ExpectTone>) {
          if (a.Hz == 0) Fail("a tone of 0 Hz", s.Line);
        }
        if constexpr (std::is_same_v<A, step::Time>) {
          if (a.Hundredths >= 24u * 60 * 60 * 100) Fail("a time past midnight", s.Line);
        }
        if constexpr (std::is_same_v<A, step::ExpectEnded>) {
          if (a.Status < 0 || a.Status > 255) Fail("an exit status outside 0..255", s.Line);
        }
        if constexpr (std::is_same_v<A, step::Shot>) {
          if (a.File.empty()) Fail("a shot without a file", s.Line);
        }
      },
      s.Does);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line); ++lines) CheckLine(line);

  // The check of the whole script and the stream of its steps agree on where it goes wrong.
  std::istringstream whole(text);
  std::optional<int> checked;
  try {
    Script::Check(whole);
  } catch (const ScriptError& e) {
    checked = e.Line();
  }
  std::istringstream in(text);
  Script script(in);
  std::optional<int> streamed;
  try {
    int last = 0;
    while (const std::optional<Step> s = script.Next()) {
      if (s->Line < last || s->Line < 1 || s->Line > lines)
        Fail("a step out of line order", s->Line);
      last = s->Line;
      CheckStep(*s);
    }
  } catch (const ScriptError& e) {
    streamed = e.Line();
  }
  if (checked != streamed) Fail("the check and the run disagree", checked.value_or(0));
  if (checked && (*checked < 1 || *checked > lines))
    Fail("an error on no line of the script", *checked);
  return 0;
}
