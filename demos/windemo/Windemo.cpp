// The Win95 demo: three dialogs with a button of each face, check boxes, an input line and its
// label; "Exec" opens a modal dialog at a random place. Alt+X or any "Ok" ends it.

#include <memory>

#include "demos/windemo/DemoApplication.h"
#include "toolkit/startup/StartUp.h"

int ProgramMain() {
  // The modules first: the fonts are loaded before the Application opens graphics. The look's
  // palette stays off.
  bevel::StartUp();
  auto app = std::make_unique<bevel::DemoApplication>();
  app->Run();
  app.reset();
  return 0;
}
