/*
 * Builds a dialog in four insertion steps and turns its events into actions. The control
 * rectangles are relative to the dialog, not the screen, and LastControl hands the input line from
 * one step to the next. HandleEvent rewrites Esc as a close command, lets Window handle the event,
 * then opens a second, modal dialog if the event is left holding cmExec.
 */
#include "demos/windemo/DemoDialog.h"

#include <memory>

#include "toolkit/base/Rect.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/CheckBoxGroup.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/controls/InputLine.h"
#include "toolkit/controls/Label.h"
#include "toolkit/core/Application.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/System.h"

namespace bevel {

namespace {

constexpr uint16_t kWindowCommand = 1;
constexpr uint16_t kExecutedWindowCommand = 50;
constexpr uint16_t kInputCommand = 7;
constexpr uint16_t kInputMaxLen = 70;
HotKey Alt(char letter) { return MakeHotKey(keys::Alt(letter), true); }

}  // namespace

DemoDialog::DemoDialog(std::string_view caption, int16_t x, int16_t y)
    : Window(MakeRect(x, y, x + 300, y + 200), kWindowCommand, caption) {
  // InsertLabel has to follow InsertInputLine, because it links the label to whatever LastControl
  // holds at that moment.
  InsertButtons();
  InsertCheckBoxes();
  InsertInputLine();
  InsertLabel();
}

void DemoDialog::HandleEvent(Event& e) {
  // Any Esc, extended or not: the Application closes the dialog.
  if (e.HasKey && e.Key == keys::kEsc) {
    e.What = evCommand;
    e.Command = cmClose;
  }
  // The cmExec test comes after this call, so it sees the event as the base class leaves it.
  Window::HandleEvent(e);
  // Left set: the Application has nothing to do for cmExec.
  if (e.What == evCommand && e.Command == cmExec) RunExecutedDialog();
}

void DemoDialog::InsertButtons() {
  Rect r;
  AssignRect(220, 40, 280, 60, r);
  Insert(std::make_unique<Button>(r, cmQuit, "Ok", Alt('o'), 1, Button::kBevel));
  AssignRect(220, 70, 280, 90, r);
  Insert(std::make_unique<Button>(r, cmClose, "Cancel", Alt('c'), 1, Button::kEmbossed));
  AssignRect(220, 100, 280, 120, r);
  Insert(std::make_unique<Button>(r, cmExec, "Exec", Alt('e'), 1, Button::kThin));
}

void DemoDialog::InsertCheckBoxes() {
  Rect r;
  AssignRect(50, 50, 150, 85, r);
  auto group = std::make_unique<CheckBoxGroup>(r);
  // Alt+C and Alt+O already belong to "Cancel" and "Ok", so both items use their second letter,
  // which the 2 after the hot key matches.
  group->AddItem(2, 2, "Choose Me", Alt('h'), 2, false);
  group->AddItem(2, 18, "Other Option", Alt('t'), 2, true);
  // Taken before the move below, which leaves the local pointer empty.
  LastControl = group.get();
  Insert(std::move(group));
}

void DemoDialog::InsertInputLine() {
  Rect r;
  AssignRect(20, 120, 170, 140, r);
  auto line = std::make_unique<InputLine>(r, kInputCommand, "Grintholbax Software", PrintableChars,
                                          kInputMaxLen);
  LastControl = line.get();
  Insert(std::move(line));
}

void DemoDialog::InsertLabel() {
  // A label is as large as its caption: only the corner counts.
  Rect r;
  AssignRect(20, 105, 1, 1, r);
  Insert(std::make_unique<Label>(r, "Input", LastControl, Alt('i'), 1));
}

void DemoDialog::RunExecutedDialog() {
  Rect r;
  AssignRect(0, 0, 300, 270, r);
  // Two statements, so that the horizontal offset is drawn first.
  const auto dx = static_cast<int16_t>(Random(200));
  const auto dy = static_cast<int16_t>(Random(150));
  // The offsets reach at most 199 and 149, so the far corner is at most (499, 419), still inside a
  // 640 x 480 screen.
  OffsetRect(dx, dy, r);
  auto dialog = std::make_unique<Window>(r, kExecutedWindowCommand, "Executed Dialog");
  AssignRect(30, 40, 90, 60, r);
  dialog->Insert(std::make_unique<Button>(r, cmClose, "Accpet", Alt('a'), 1, Button::kEmbossed));
  // The Application has destroyed the dialog when the run returns.
  App->ExecModal(std::move(dialog));
}

}  // namespace bevel
