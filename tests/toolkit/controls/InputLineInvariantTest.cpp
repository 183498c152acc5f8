/*
 * Sends 4000 pseudo-random steps to an input line for each field in the table and checks the line
 * after each step. Invariants tests the line's numbers first and compares the screen last, through
 * FieldShows. The steps go straight to the line's HandleEvent and Idle and share the globals
 * LeftShiftDown and TickCount, so a failure depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/toolkit/controls/InputLineTest.h"

namespace inputlinetest {
namespace {

struct Field {
  const char* name;
  std::string text;
  uint16_t maxLen;
  Rect bounds;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Field; a failure
// then shows the name instead of raw bytes.
void PrintTo(const Field& field, std::ostream* out) { *out << field.name; }

class InputLineInvariantTest : public InputLineTest, public ::testing::WithParamInterface<Field> {
 protected:
  ::testing::AssertionResult Invariants(const InputLine& l) const {
    const int length = l.Text.Length();
    if (l.Visible.Stop != l.Visible.Start + l.VisibleChars || l.Visible.Start < 1)
      return ::testing::AssertionFailure() << "Visible " << ::testing::PrintToString(l.Visible);
    // There is one more column than cells: 1 to 19 for 18 cells, and only 1 for a field without a
    // cell.
    if (l.CursorCol < 1 || l.CursorCol > l.VisibleChars + 1)
      return ::testing::AssertionFailure() << "CursorCol " << l.CursorCol;
    if (length > std::min<int>(l.MaxLen, 255))
      return ::testing::AssertionFailure() << "length " << length;
    const bool none = l.Selection == Range(0, 0);
    // An empty selection passes only as (0, 0); one such as (3, 3) fails here.
    const bool inside = l.Selection.Start >= 1 && l.Selection.Start < l.Selection.Stop &&
                        l.Selection.Stop <= length + 1;
    if (!none && !inside)
      return ::testing::AssertionFailure() << "Selection " << ::testing::PrintToString(l.Selection);
    return FieldShows(l);
  }
};

// Thousands of random keystrokes, Shift going up and down among them and the blink running:
// after every one the field keeps its invariants and shows exactly its text and selection.
TEST_P(InputLineInvariantTest, HoldAfterEveryStepOfARandomKeySequence) {
  const Field& field = GetParam();
  InputLine& l = Open(field.text, field.maxLen, PrintableChars, field.bounds);
  std::mt19937 random(20240611);
  // Plain modulo on a fixed seed gives the same steps with each standard library, which the
  // standard distributions do not promise.
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  const uint8_t extended[] = {kRight, kLeft, kHome, kEnd, kDelete};
  const uint8_t controls[] = {kBackspace, kCtrlC, kCtrlV, kCtrlX, kEnter};
  // Straight to the line, which has the focus, so that Tab-free key mixes stay in it.
  const auto Deliver = [&l](InputState input) {
    Event e;
    static_cast<InputState&>(e) = input;
    e.What = evInput;
    l.HandleEvent(e);
  };
  uint32_t tick = 0;
  ASSERT_TRUE(Invariants(l));
  for (int step = 0; step < 4000; ++step) {
    if (pick(5) == 0) LeftShiftDown = !LeftShiftDown;
    std::string done;
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const uint8_t scan = extended[pick(5)];
        Deliver({mbNone, true, scan, true});
        done = "extended " + std::to_string(scan);
        break;
      }
      case 4:
      case 5: {
        const uint8_t key = controls[pick(5)];
        Deliver({mbNone, true, key, false});
        done = "control " + std::to_string(key);
        break;
      }
      case 6:
        // The tick rises on each visit because Idle counts a repeated tick only once.
        TickCount = ++tick;
        l.Idle();
        done = "tick";
        break;
      default: {
        const auto c = static_cast<uint8_t>(' ' + pick(95));
        Deliver({mbNone, true, c, false});
        done = std::string("typed ") + static_cast<char>(c);
        break;
      }
    }
    ASSERT_TRUE(Invariants(l)) << "step " << step << ": " << done << ", shift " << LeftShiftDown
                               << ", text \"" << l.Text.View() << "\"";
  }
}

// Full starts 5 characters short of the 255 the text can hold, with a limit of 300 above that. The
// names become part of the test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Fields, InputLineInvariantTest,
    ::testing::Values(Field{"Demo", std::string(kDemoText), 70, kField},
                      Field{"Short", "ab", 12, kField},
                      Field{"Narrow", "narrow field", 40, Rect{20, 120, 60, 140}},
                      Field{"NoCell", "narrower than a cell", 40, Rect{20, 120, 28, 140}},
                      Field{"Full", std::string(250, 'w'), 300, kField}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace inputlinetest
