// Three Win95 windows without controls, staggered so that each overlaps the next: a click raises
// one, its title bar drags it, its close box closes it, F6 cycles them and Alt+X ends the program.

#include <memory>

#include "toolkit/base/Rect.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"
#include "toolkit/startup/StartUp.h"

using namespace bevel;

namespace {

constexpr uint16_t kWindowCommand = 1;

class WindowsApplication : public Application {
 public:
  // Inserted bottom to top: "Third" is the active window when the loop starts.
  WindowsApplication() {
    Insert(std::make_unique<Window>(Rect{40, 40, 360, 220}, kWindowCommand, "First"));
    Insert(std::make_unique<Window>(Rect{160, 120, 480, 300}, kWindowCommand, "Second"));
    Insert(std::make_unique<Window>(Rect{280, 200, 600, 380}, kWindowCommand, "Third"));
  }
};

}  // namespace

int ProgramMain() {
  StartUp();
  WindowsApplication app;
  app.Run();
  return 0;
}
