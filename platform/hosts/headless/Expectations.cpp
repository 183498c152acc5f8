/*
 * Compares what a script expects with what the program did and returns nothing on a match, or a
 * message with the expected and the found values. The pixel, rectangle, clipboard and ending
 * checks depend on their arguments alone. The tone check asks the host for the tones since a mark
 * and then moves the mark, so the order of tone checks matters.
 */
#include "platform/hosts/headless/Expectations.h"

#include <string>

namespace headless {

namespace {

std::string Point(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Microseconds as milliseconds, with only the decimals needed.
std::string Milliseconds(uint64_t us) {
  std::string text = std::to_string(us / 1000);
  if (us % 1000 != 0) {
    // Adding 1000 and cutting the leading 1 keeps inner zeros: for 2050 the remainder 50 becomes
    // "050", then "05", giving "2.05 ms".
    std::string decimals = std::to_string(1000 + us % 1000).substr(1);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    text += "." + decimals;
  }
  return text + " ms";
}

std::string Heard(const std::vector<ToneSpan>& tones) {
  if (tones.empty()) return "heard nothing";
  std::string text = "heard";
  for (std::size_t i = 0; i < tones.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += std::to_string(tones[i].Hz) + " Hz for " + Milliseconds(tones[i].End - tones[i].Start);
  }
  return text;
}

}  // namespace

std::optional<std::string> Expectations::Check(const step::ExpectPixel& e, const pc::Vga& vga) {
  const uint8_t found = vga.Pixel(e.X, e.Y);
  if (found == e.Colour) return std::nullopt;
  return "expected colour " + std::to_string(e.Colour) + " at " + Point(e.X, e.Y) + ", found " +
         std::to_string(found);
}

std::optional<std::string> Expectations::Check(const step::ExpectRect& e, const pc::Vga& vga) {
  // Both edges belong to the area. The scan goes row by row and reports the first pixel that
  // differs.
  for (int y = e.Area.Y1; y <= e.Area.Y2; ++y) {
    for (int x = e.Area.X1; x <= e.Area.X2; ++x) {
      const uint8_t found = vga.Pixel(x, y);
      if (found == e.Colour) continue;
      return "expected colour " + std::to_string(e.Colour) + " in " + Point(e.Area.X1, e.Area.Y1) +
             "-" + Point(e.Area.X2, e.Area.Y2) + ", found " + std::to_string(found) + " at " +
             Point(x, y);
    }
  }
  return std::nullopt;
}

std::optional<std::string> Expectations::Check(const step::ExpectClipboard& e,
                                               const std::string& held) {
  if (held == e.Text) return std::nullopt;
  return "expected the clipboard to hold \"" + e.Text + "\", it holds \"" + held + "\"";
}

std::optional<std::string> Expectations::Check(const step::ExpectEnded& e,
                                               std::optional<int> status, uint32_t waitedMs) {
  if (!status) {
    return "expected the program to end within " + std::to_string(waitedMs) +
           " ms, but it is still running";
  }
  if (*status == e.Status) return std::nullopt;
  return "expected the program to end with status " + std::to_string(e.Status) +
         ", it ended with status " + std::to_string(*status);
}

std::optional<std::string> Expectations::Check(const step::ExpectTone& e, uint64_t now) {
  const std::vector<ToneSpan> tones = Merge(host_.TonesSince(mark_));
  // The mark moves whether or not the check succeeds, so the next check does not hear these tones
  // again.
  mark_ = now;
  const uint64_t wanted = uint64_t{e.Ms} * 1000;
  for (const ToneSpan& t : tones) {
    const uint64_t length = t.End - t.Start;
    // The smaller is taken from the larger because an unsigned difference would wrap round below
    // zero.
    const uint64_t off = length > wanted ? length - wanted : wanted - length;
    // One matching tone is enough; others heard in the same span do not matter.
    if (t.Hz == e.Hz && off <= kToneSlack) return std::nullopt;
  }
  return "expected a tone of " + std::to_string(e.Hz) + " Hz for " + Milliseconds(wanted) + ", " +
         Heard(tones);
}

std::vector<ToneSpan> Expectations::Merge(const std::vector<ToneSpan>& spans) {
  std::vector<ToneSpan> out;
  for (const ToneSpan& s : spans) {
    // Spans of one pitch that touch become one tone: 440 Hz over 0 to 100 and 100 to 250 becomes 0
    // to 250. A gap or another pitch starts a new one.
    if (!out.empty() && out.back().Hz == s.Hz && out.back().End == s.Start) {
      out.back().End = s.End;
    } else {
      out.push_back(s);
    }
  }
  return out;
}

}  // namespace headless
