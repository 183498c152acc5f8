#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Event.h"
#include "toolkit/core/View.h"
#include "toolkit/core/Window.h"

namespace bevel {

// "Exec": opens the modal "Executed Dialog". Nothing in the toolkit executes it, so it passes the
// Application unchanged.
inline constexpr uint16_t cmExec = 100;

// A 300 x 200 dialog holding one button of each Win95 face, a check-box group, an input line and
// the label that focuses it. Esc closes it; "Exec" runs the "Executed Dialog" modally.
class DemoDialog : public Window {
 public:
  // Top-left corner (x, y) on the screen. The controls are inserted in focus order.
  DemoDialog(std::string_view caption, int16_t x, int16_t y);

  void HandleEvent(Event& e) override;

  // The control built last: the check-box group, then the input line that the label links to.
  View* LastControl = nullptr;

 private:
  void InsertButtons();
  void InsertCheckBoxes();
  void InsertInputLine();
  void InsertLabel();
  // Runs the "Executed Dialog" modally, its top-left corner at random within (0, 0) ..
  // (199, 149), until its "Accpet" button, Alt+A or its close box closes it.
  void RunExecutedDialog();
};

}  // namespace bevel
