#include "toolkit/core/Application.h"

#include <algorithm>
#include <vector>

#include "toolkit/base/Colours.h"
#include "toolkit/core/Look.h"
#include "toolkit/core/View.h"
#include "toolkit/devices/Input.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/System.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/text/Fonts.h"

namespace bevel {

Application* App = nullptr;
bool UseLookPalette = false;

namespace {

constexpr uint8_t kDesktopColour = kCyan;

}  // namespace

void InitApplication() { UseLookPalette = false; }

void IdleStep() {
  if (App != nullptr) App->Idle();
}

void WaitForRelease(HeldKeys keys) {
  do {
    if (keys == HeldKeys::Drop) FlushKey();
    IdleStep();
  } while (!NoButtonDown());
}

Application::Application() {
  App = this;
  OpenGraphics();
  if (UseLookPalette) look::SetPalette();
  // The demo's modal dialog opens at random offsets.
  Randomize();
  InitScreenRect();
  SetFillStyle(kSolidFill, kDesktopColour);
  Bar(0, 0, GetMaxX(), GetMaxY());
  // light grey
  SetDacColor(kLightGrey, 42, 42, 42);
  ResetMouse();
  ShowMouse();
  SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
  SetMouseSensitivity(50, 50);
}

Application::~Application() {
  for (int16_t i = 0; i < Count; ++i) Windows[i].reset();
  CloseGraphics();
  if (App == this) App = nullptr;
}

void Application::Idle() {
  if (Count > 0) Top().Idle();
}

void Application::DrawAll() {
  for (int16_t i = 1; i <= Count; ++i) At(i).Draw();
}

bool Application::Insert(std::unique_ptr<Window> window) {
  if (window == nullptr || Count >= MaxWindows) return false;
  if (Running && Count > 0) {
    Top().Deselect();
    Top().Draw();
  }
  Window& inserted = *window;
  Windows[Count] = std::move(window);
  ++Count;
  // Not renumbered: the window's StackIndex waits for the next NumberWindows.
  if (Running) {
    inserted.Select();
    Dirty = true;
  }
  return true;
}

void Application::Run() {
  InstallTick();
  Quit = false;
  Running = true;
  CycleIndex = Count;
  for (int16_t i = 1; i <= Count; ++i) At(i).Active = false;
  NumberWindows();
  if (Count > 0) Top().Select();
  DrawAll();
  Dirty = false;
  Event e;
  Loop(e, {.Front = [this] { return Count > 0 ? &Top() : nullptr; },
           .Idle = [this] { Idle(); },
           .Translate = [this](Event& input) { TranslateInput(input); },
           .Execute = [this](Event& input) { HandleCommand(input); }});
  RemoveTick();
}

void Application::Loop(Event& e, const LoopSteps& steps) {
  do {
    // Command and Info keep their old values.
    e.What = evNothing;
    if (Window* front = steps.Front()) {
      TopBounds = front->Bounds;
      front->Active = true;
      if (Dirty) front->Draw();
      Dirty = false;
    }
    do {
      steps.Idle();
    } while (!GetEvent(e));
    steps.Translate(e);
    steps.Execute(e);
    Window* front = steps.Front();
    if (front != nullptr && e.What == evNothing) {
      e.What = evInput;
      front->HandleEvent(e);
      // What the window or its controls posted.
      steps.Execute(e);
    }
  } while (!Quit);
}

void Application::RedrawRegion(const Rect& r) {
  auto [x1, y1, x2, y2] = r;
  // X2 = 0 is how RectDifference reports a missing part.
  if (x2 == 0 || x1 > GetMaxX() || y1 > GetMaxY()) return;
  x2 = std::min(x2, GetMaxX());
  y2 = std::min(y2, GetMaxY());
  x1 = std::max<int16_t>(x1, 0);
  y1 = std::max<int16_t>(y1, 0);
  // Wholly left of or above the screen: the platform would refuse the inverted clip and keep
  // the whole screen's, so the desktop would cover everything.
  if (x2 < x1 || y2 < y1) return;
  std::vector<Region> shown;
  const Region desktop = VisibleParts(Rect{x1, y1, x2, y2}, shown);
  HideMouse();
  for (const Rect& part : desktop.Rects()) {
    SetClip(part.X1, part.Y1, part.X2, part.Y2, true);
    DrawDesktop();
  }
  RepaintingRegion = CullingControls = true;
  for (int16_t i = 1; i <= Count; ++i) {
    // Once under each rectangle of what the window shows: drawing that the clip cuts away costs
    // little (text and icons outside it are skipped whole, controls outside it are not drawn),
    // far less than painting what covering windows above would paint again. Each time starts
    // from the font the window's drawing starts from, as a single drawing of it would: what it
    // draws may change the font (a Mac button leaves its caption font in force), and a plain
    // window's caption is drawn in the font it finds.
    Window& w = At(i);
    const int16_t font = CurrentFont;
    const bool systemFont = UseSystemFont;
    for (const Rect& part : shown[i - 1].Rects()) {
      CurrentFont = font;
      UseSystemFont = systemFont;
      SetClip(part.X1, part.Y1, part.X2, part.Y2, true);
      w.ShiftOrigin(part.X1, part.Y1);
      w.Draw();
      w.RestoreOrigin();
    }
  }
  RepaintingRegion = CullingControls = false;
  SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
  ShowMouse();
}

Region Application::VisibleParts(const Rect& area, std::vector<Region>& shown) const {
  shown.resize(static_cast<std::size_t>(Count));
  // What no window above the one at hand covers, from the top of the stack down.
  Region open(area);
  for (int16_t i = Count; i >= 1 && !open.Empty(); --i) {
    const Window& w = At(i);
    // Fewer parts, fewer draws of the window.
    shown[i - 1] = open.Intersected(w.Bounds);
    shown[i - 1].Coalesce();
    open.Subtract(w.CoveredRect());
  }
  open.Coalesce();
  return open;
}

void Application::DrawDesktop() {
  // Coordinates are relative to the clip, so under a region clip this fills exactly the region.
  SetFillStyle(kSolidFill, kDesktopColour);
  Bar(0, 0, GetMaxX(), GetMaxY());
}

void Application::SelectWindowAtMouse() {
  for (int16_t n = Count; n >= 1; --n) {
    const Rect& bounds = At(n).Bounds;
    if (ContainsPress(bounds) && ContainsMouse(bounds)) {
      BringToFront(n);
      return;
    }
  }
}

void Application::HandleCommand(Event& e) {
  if (e.What == evCommand) {
    switch (e.Command) {
      case cmClose:
        e.What = evAppCommand;
        break;
      case cmQuit:
        Quit = true;
        e.Command = 0;
        break;
      case kReservedCommand:
        e.Command = 0;
        break;
      default:
        break;  // the program's own commands
    }
  }
  if (e.What != evAppCommand) return;
  switch (e.Command) {
    case cmClose:
      // With an empty stack the command is left set.
      if (Count > 0) CloseTop(e);
      break;
    case cmSelectAtMouse:
      if (Count > 0) {
        SelectWindowAtMouse();
        e.Command = 0;
      }
      break;
    case cmMove:
      if (Count > 0) {
        MoveWindow(Top());
        e.Command = 0;
      }
      break;
    case cmNextWindow:
      if (Count > 1) {
        NextWindow();
        e.Command = 0;
      }
      break;
    default:
      break;
  }
}

void Application::BringToFront(int16_t index) {
  if (index < 1 || index > Count) return;
  Top().Deselect();
  Top().DrawTitle(false);
  std::rotate(Windows.begin() + (index - 1), Windows.begin() + index, Windows.begin() + Count);
  NumberWindows();
  Top().Select();
  // Drawn whole, over the others, at the start of the next iteration.
  Dirty = true;
}

void Application::SelectWindow(Window* window) {
  const int16_t index = window->StackIndex;
  if (1 <= index && index < Count) BringToFront(index);
}

void Application::TranslateInput(Event& e) {
  TranslateAround(e, Count > 0 ? &Top().Bounds : nullptr);
}

void Application::NumberWindows() {
  for (int16_t i = 1; i <= Count; ++i) At(i).StackIndex = i;
}

void Application::TranslateAround(Event& e, const Rect* target) {
  if (e.HasKey && e.Extended) {
    if (e.Key == keys::FunctionKey(6)) {
      e.What = evAppCommand;
      e.Command = cmNextWindow;
      return;
    }
    if (e.Key == keys::Alt('x')) {
      e.What = evCommand;
      e.Command = cmQuit;
      return;
    }
  }
  if (e.MouseButton == mbNone) return;
  // A held button is reported on every poll, so this repeats while a press outside is held.
  if (target != nullptr && !ContainsPress(*target) && !ContainsMouse(*target)) {
    e.What = evAppCommand;
    e.Command = cmSelectAtMouse;
  }
}

void Application::CloseTop(Event& e) {
  if (CycleIndex == Count) --CycleIndex;
  Windows[Count - 1].reset();
  --Count;
  // The area the closed window covered.
  HideMouse();
  RedrawRegion(TopBounds);
  ShowMouse();
  if (Count > 0) {
    Top().Select();
    Top().DrawTitle(true);
  }
  e.Command = 0;
}

void Application::MoveWindow(Window& window) {
  window.Drag();
  const Rect& moved = window.Bounds;
  if (moved.X1 == TopBounds.X1 && moved.Y1 == TopBounds.Y1) return;
  RepaintUncovered(TopBounds, moved);
  window.Moved();
  TopBounds = moved;
  Dirty = true;
}

void Application::NextWindow() {
  CycleIndex = CycleIndex > 1 ? CycleIndex - 1 : Count - 1;
  BringToFront(CycleIndex);
}

void Application::RepaintUncovered(const Rect& oldBounds, const Rect& newBounds) {
  Rect u1, u2;
  RectDifference(oldBounds, newBounds, u1, u2);
  RedrawRegion(u1);
  RedrawRegion(u2);
}

}  // namespace bevel
