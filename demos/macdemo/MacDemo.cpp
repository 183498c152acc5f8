// The demonstration program of the Mac look: three windows with buttons and an input line each,
// in the look's own palette, until Alt+X or a "Quit" button.

#include <optional>

#include "demos/macdemo/MacDemoApplication.h"
#include "toolkit/core/Application.h"
#include "toolkit/startup/StartUp.h"

using namespace bevel;

namespace {

// The program's one application lives in static storage. It cannot be built during static
// initialisation, because it opens the screen of a machine that the host creates only later, so
// ProgramMain constructs it in place and destroys it again before returning, the storage staying.
std::optional<MacDemoApplication> TheApplication;

// Destroys the application however ProgramMain is left, also when the host switches the
// machine off in the middle of Run, so that it never outlives the machine.
struct ApplicationDone {
  ApplicationDone() = default;
  ApplicationDone(const ApplicationDone&) = delete;
  ApplicationDone& operator=(const ApplicationDone&) = delete;
  ~ApplicationDone() { TheApplication.reset(); }
};

}  // namespace

int ProgramMain() {
  StartUp();
  // Before construction: the application's constructor reprograms the palette when this is set.
  UseLookPalette = true;
  TheApplication.emplace();
  const ApplicationDone done;
  TheApplication->Run();
  return 0;
}
