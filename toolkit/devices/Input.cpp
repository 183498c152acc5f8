#include "toolkit/devices/Input.h"

#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/System.h"

namespace bevel {

bool GetEvent(InputState& e) {
  e = InputState{};
  bool reported = false;
  // KeyPressed never blocks, so the loop's idle step keeps running while nothing comes.
  if (KeyPressed()) {
    e.HasKey = true;
    e.Key = ReadKey();
    // An extended key arrives as 0 and then its scan code.
    if (e.Key == 0) {
      e.Key = ReadKey();
      e.Extended = true;
    }
    reported = true;
  }
  // Each predicate asks the driver again; should the state change between them, the later wins.
  if (LeftButtonOnly()) {
    e.MouseButton = mbLeft;
    reported = true;
  }
  if (RightButtonOnly()) {
    e.MouseButton = mbRight;
    reported = true;
  }
  return reported;
}

void FlushKey() {
  if (KeyPressed()) ReadKey();
}

}  // namespace bevel
