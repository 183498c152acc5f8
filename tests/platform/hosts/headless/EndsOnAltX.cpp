// A program for checking the headless main(): a screen of colour 3 until Alt+X, which ends it
// with status 0, or Alt+Q, which ends it with status 3.

#include "platform/pc/Graph.h"
#include "platform/pc/Pc.h"
#include "platform/pc/Program.h"

int ProgramMain() {
  int16_t driver = 0, mode = 0;
  pc::graph::InitGraph(driver, mode, "");
  pc::graph::SetFillStyle(1, 3);
  pc::graph::Bar(0, 0, 639, 479);
  for (;;) {
    if (pc::ReadKey() != 0) continue;
    const uint8_t code = pc::ReadKey();
    if (code == 0x2D) return 0;
    if (code == 0x10) return 3;
  }
}
