// Starts the toolkit and ends: enough to show that a look and a host link from pkg-config flags.

#include "toolkit/startup/StartUp.h"

int ProgramMain() {
  bevel::StartUp();
  return 0;
}
