#include "demos/macdemo/MacDemoWindow.h"

#include <memory>

#include "toolkit/base/Rect.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/looks/mac/MacInputLine.h"

namespace bevel {

namespace {

constexpr int16_t kWidth = 320, kHeight = 130;
constexpr uint16_t kWindowCommand = 1;
constexpr uint16_t kOkCommand = 2;  // posted and left unhandled: the press shows, nothing follows
constexpr uint16_t kInputCommand = 7;
constexpr uint16_t kInputMaxLen = 70;

}  // namespace

MacDemoWindow::MacDemoWindow(std::string_view caption, int16_t x, int16_t y)
    : MacWindow(MakeRect(x, y, x + kWidth, y + kHeight), kWindowCommand, caption) {
  // The buttons share one hot key that is never set: an empty key, which no keystroke matches,
  // so they are pressed only by the mouse or, when focused, by Enter and Space.
  const HotKey noHotKey{};
  Insert(std::make_unique<Button>(MakeRect(20, 90, 100, 110), kOkCommand, "Ok", noHotKey));
  Insert(std::make_unique<Button>(MakeRect(120, 90, 200, 110), cmClose, "Cancel", noHotKey));
  Insert(std::make_unique<Button>(MakeRect(220, 90, 300, 110), cmQuit, "Quit", noHotKey));
  Insert(std::make_unique<MacInputLine>(MakeRect(70, 40, 260, 60), kInputCommand,
                                        "Grintholbax Software", PrintableChars, kInputMaxLen));
}

void MacDemoWindow::HandleEvent(Event& e) { MacWindow::HandleEvent(e); }

}  // namespace bevel
