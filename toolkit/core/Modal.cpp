// The Application's modal run: one window outside the stack, on top of the desktop, until it is
// closed. Started from inside a handler of the main loop, so the tick service is installed.

#include <utility>

#include "toolkit/core/Application.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/System.h"

namespace bevel {

void Beep() {
  Sound(600);
  Delay(100);
  NoSound();
}

void Application::ExecModal(std::unique_ptr<Window> modal) {
  if (modal == nullptr) return;
  // With an empty stack there is no top window to put aside or give back.
  if (Count > 0) {
    Top().Deselect();
    Top().DrawTitle(false);
  }
  modal->Select();
  modal->Draw();
  Dirty = false;
  Event e;
  // Invariant: the window lives until the pass that sets Quit.
  Loop(e, {.Front = [&modal] { return modal.get(); },
           .Idle =
               [this, &modal] {
                 Idle();
                 modal->Idle();
               },
           .Translate = [this, &modal](Event& input) { TranslateModalInput(input, *modal); },
           .Execute = [this, &modal](Event& input) { HandleModalCommand(input, modal); }});
  // Quitting from the modal window quits the application: the main loop ends this iteration.
  if (e.Command != cmQuit) Quit = false;
  if (Count > 0) {
    Top().Select();
    Top().DrawTitle(true);
  }
}

void Application::HandleModalCommand(Event& e, std::unique_ptr<Window>& window) {
  if (e.What == evCommand) {
    switch (e.Command) {
      case cmClose:
      case cmQuit:
        e.What = evAppCommand;
        break;
      case kReservedCommand:
        e.Command = 0;
        break;
      default:
        break;
    }
  }
  if (e.What != evAppCommand) return;
  switch (e.Command) {
    case cmClose:
      CloseModal(window);
      e.Command = 0;
      break;
    case cmQuit:
      // Left set: ExecModal reads it to keep Quit for the main loop.
      CloseModal(window);
      break;
    case cmSelectAtMouse:
      Beep();
      e.Command = 0;
      break;
    case cmMove:
      MoveWindow(*window);
      e.Command = 0;
      break;
    case cmNextWindow:
      // Refused, and left set: nothing else reacts to it this iteration.
      Beep();
      break;
    default:
      break;
  }
}

void Application::TranslateModalInput(Event& e, const Window& window) {
  // Outside clicks are refused only when there is a stack to protect.
  TranslateAround(e, Count > 0 ? &window.Bounds : nullptr);
}

void Application::CloseModal(std::unique_ptr<Window>& window) {
  window.reset();
  // The desktop and the stack's windows reappear where the window was.
  HideMouse();
  RedrawRegion(TopBounds);
  ShowMouse();
  Quit = true;
}

}  // namespace bevel
