// A program for checking the headless main(): a screen of colour 3 until Alt+X is read.

#include "platform/pc/Graph.h"
#include "platform/pc/Pc.h"

int ProgramMain() {
  int16_t driver = 0, mode = 0;
  pc::graph::InitGraph(driver, mode, "");
  pc::graph::SetFillStyle(1, 3);
  pc::graph::Bar(0, 0, 639, 479);
  for (;;) {
    if (pc::ReadKey() == 0 && pc::ReadKey() == 0x2D) return 0;
  }
}
