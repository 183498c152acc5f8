// One window whose button, or Alt+Q, ends the program.

#include <memory>

#include "toolkit/base/Event.h"
#include "toolkit/base/Rect.h"
#include "toolkit/controls/Button.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/startup/StartUp.h"

using namespace bevel;

namespace {

constexpr uint16_t kWindowCommand = 1;

class OutsideApplication : public Application {
 public:
  OutsideApplication() {
    auto window = std::make_unique<Window>(Rect{100, 100, 400, 300}, kWindowCommand, "Outside");
    // The button's click and its Alt+Q hot key both lead to cmQuit, so one command serves either
    // way out.
    window->Insert(std::make_unique<Button>(Rect{20, 40, 100, 66}, cmQuit, "Quit",
                                            MakeHotKey(keys::Alt('q'), true), 1, Button::kBevel));
    // The move leaves `window` null, so the button has to go in before this line.
    Insert(std::move(window));
  }
};

}  // namespace

int ProgramMain() {
  StartUp();
  OutsideApplication app;
  app.Run();
  return 0;
}
