#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/DesktopTest.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/Clipboard.h"
#include "toolkit/controls/InputLine.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/text/SystemFont.h"

namespace bevel {

inline void PrintTo(const CharRange& r, std::ostream* out) {
  *out << "(" << r.Start << ", " << r.Stop << ")";
}

}  // namespace bevel

namespace inputlinetest {

using namespace bevel;

// Scan codes of the extended keys and the characters of the control keys.
inline constexpr uint8_t kRight = 77, kLeft = 75, kHome = 71, kEnd = 79, kDelete = 83;
inline constexpr uint8_t kBackspace = 8, kTab = 9, kEnter = 13;
inline constexpr uint8_t kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;
inline constexpr uint8_t kAltO = 24;

// The demo's field: 150 pixels wide, so 18 cells.
inline constexpr Rect kField{20, 120, 170, 140};
inline constexpr std::string_view kDemoText = "Grintholbax Software";

inline CharRange Range(int16_t start, int16_t stop) { return {start, stop}; }

// An Application with a window at (kWx, kWy) holding the input line as its first control, so
// that it has the focus, and a probe after it that records what it is offered.
class InputLineTest : public coretest::DesktopTest {
 protected:
  static constexpr int16_t kWx = 100, kWy = 60;

  // Each case starts with an empty clipboard, as a program does.
  InputLineTest() { InitClipboard(); }

  InputLine& Open(std::string_view text = kDemoText, uint16_t maxLen = 70,
                  std::string_view allowed = PrintableChars, const Rect& bounds = kField) {
    return Place(new InputLine(bounds, 7, text, allowed, maxLen));
  }
  // Puts `l` into a new window on the stack, drawn and selected.
  template <typename Line>
  Line& Place(Line* l) {
    window = new Window(Rect{kWx, kWy, kWx + 300, kWy + 200}, 0, "W");
    probe = new coretest::Probe(Rect{200, 40, 280, 60}, {.Offers = &offers, .Id = 2});
    line = l;
    window->Insert(Own(line));
    window->Insert(Own(probe));
    app.Insert(Own(window));
    window->Draw();
    window->Select();
    return *l;
  }

  Event Send(InputState input) {
    Event e;
    static_cast<InputState&>(e) = input;
    e.What = evInput;
    window->HandleEvent(e);
    return e;
  }
  Event Key(uint8_t ch) { return Send({mbNone, true, ch, false}); }
  Event Extended(uint8_t scan) { return Send({mbNone, true, scan, true}); }
  void Keys(std::initializer_list<uint8_t> scans) {
    for (const uint8_t scan : scans) Extended(scan);
  }
  void Type(std::string_view text) {
    for (const char c : text) Key(static_cast<uint8_t>(c));
  }
  void Shifted(std::initializer_list<uint8_t> scans) {
    LeftShiftDown = true;
    Keys(scans);
    LeftShiftDown = false;
  }
  // A press that began at window point (x, y) and is held there.
  Event Click(int16_t x, int16_t y, uint16_t buttons = 1) {
    HoldPress(static_cast<int16_t>(kWx + x), static_cast<int16_t>(kWy + y), buttons);
    return Send({buttons == 1 ? mbLeft : mbRight, false, ' ', false});
  }

  // Every cell of the field as the user sees it: the characters of Text from Visible.Start in
  // black on white, the selected ones in SelTextColor on SelColor, spaces past the end, and the
  // cursor bar XORed over the left two columns of its cell while it is shown.
  ::testing::AssertionResult FieldShows(const InputLine& l) const {
    for (int16_t cell = 1; cell <= l.VisibleChars; ++cell) {
      const int index = l.Visible.Start + cell - 1;
      const char c = index <= l.Text.Length() ? l.Text.At(index) : ' ';
      const bool selected = index >= l.Selection.Start && index < l.Selection.Stop;
      const int left = kWx + l.TextX + 8 * (cell - 1);
      for (int y = kWy + l.Bounds.Y1 + 2; y <= kWy + l.Bounds.Y2 - 2; ++y) {
        for (int dx = 0; dx < 8; ++dx) {
          const int row = y - (kWy + l.TextY);
          const bool ink =
              row >= 0 && row < 8 && (SystemFont[8 * static_cast<uint8_t>(c) + row] >> dx & 1) != 0;
          uint8_t expected = selected ? (ink ? l.SelTextColor : l.SelColor) : (ink ? 0 : 15);
          if (l.CursorShown && cell == l.CursorCol && dx < 2) expected ^= 15;
          if (Pixel(left + dx, y) != expected) {
            return ::testing::AssertionFailure()
                   << "cell " << cell << " ('" << c << "') pixel (" << left + dx << ", " << y
                   << ") is " << int{Pixel(left + dx, y)} << ", not " << int{expected};
          }
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // What the user sees of the text: the characters from Visible.Start.
  static std::string Shown(const InputLine& l) {
    return std::string(l.Text.View().substr(
        std::min<std::size_t>(l.Text.View().size(), static_cast<std::size_t>(l.Visible.Start - 1)),
        static_cast<std::size_t>(l.VisibleChars)));
  }

  Application app;
  // Owned by the Application once placed.
  Window* window = nullptr;
  InputLine* line = nullptr;
  coretest::Probe* probe = nullptr;
  std::vector<int> offers;
};

}  // namespace inputlinetest
