#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Event.h"
#include "toolkit/looks/mac/MacWindow.h"

namespace bevel {

// A 320 x 130 Mac window at (x, y) holding, in focus order, the buttons "Ok" (command 2, which
// nothing executes), "Cancel" (closes the window) and "Quit" (ends the program), then an input
// line.
class MacDemoWindow : public MacWindow {
 public:
  MacDemoWindow(std::string_view caption, int16_t x, int16_t y);

  // Exactly the Mac window's handling: the demo adds no keys or commands of its own.
  void HandleEvent(Event& e) override;
};

}  // namespace bevel
