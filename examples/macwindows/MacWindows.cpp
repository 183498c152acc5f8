// Three Mac windows without controls, staggered so that each overlaps the next: a click raises
// one, its title bar (or its zoom box) drags it, the box at the left of the bar closes it, F6
// cycles them and Alt+X ends the program.

#include <memory>

#include "toolkit/base/Rect.h"
#include "toolkit/core/Application.h"
#include "toolkit/looks/mac/MacWindow.h"
#include "toolkit/startup/StartUp.h"

using namespace bevel;

namespace {

constexpr uint16_t kWindowCommand = 1;

class MacWindowsApplication : public Application {
 public:
  // Inserted bottom to top: "V.O.K" is the active window when the loop starts.
  MacWindowsApplication() {
    Insert(std::make_unique<MacWindow>(Rect{40, 40, 360, 200}, kWindowCommand, "Mac Window"));
    Insert(std::make_unique<MacWindow>(Rect{160, 110, 480, 270}, kWindowCommand, "Window"));
    Insert(std::make_unique<MacWindow>(Rect{280, 180, 600, 340}, kWindowCommand, "V.O.K"));
  }
};

}  // namespace

int ProgramMain() {
  StartUp();
  // Before the application exists: its constructor reprograms the palette when this is set.
  UseLookPalette = true;
  MacWindowsApplication app;
  app.Run();
  return 0;
}
