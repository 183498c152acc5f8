#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/base/Event.h"
#include "toolkit/base/Rect.h"
#include "toolkit/base/Region.h"
#include "toolkit/core/Window.h"

namespace bevel {

// The desktop: it owns the graphics screen and a stack of windows (element Count is the top, the
// only one that receives input), runs the main loop and executes the desktop commands. Drawing is
// immediate; after a move or a close only the uncovered screen is repainted, and a raised or moved
// window is drawn whole at the start of the next iteration (Dirty).
//
// Invariant: Windows[0..Count) hold distinct windows owned here; after NumberWindows the window
// at stack position i (1-based) has StackIndex i.
class Application {
 public:
  static constexpr int16_t MaxWindows = 100;

  // Opens graphics, paints the desktop, shows the pointer and makes App this object.
  Application();
  // Destroys the remaining windows, bottom to top, then closes graphics.
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The top window's Idle.
  virtual void Idle();
  virtual void DrawAll();
  // Stores `window` on top of the stack and is true, unless it is null or the stack is full: then
  // a window given is destroyed and it is false. Before Run it is only stored; while running it
  // becomes the top, the old top is redrawn inactive at once and the new one is drawn at the
  // next iteration.
  virtual bool Insert(std::unique_ptr<Window> window);
  // Until Quit is set at the end of an iteration.
  virtual void Run();
  // Repaints the screen area `r` from scratch: the desktop only where no window covers it
  // (CoveredRect), one rectangle of that part at a time, then every window bottom to top that
  // shows in the area, once, under the clip of the smallest rectangle holding the part of its
  // bounds that no window above covers; a hidden window costs nothing.
  // Ignores an X2 of 0 (EmptyRect) and areas beyond the right or bottom edge; clamps the rest,
  // and ignores what clamping leaves empty (an area wholly left of or above the screen).
  virtual void RedrawRegion(const Rect& r);
  // Fills the clip in force with the desktop colour.
  virtual void DrawDesktop();
  // Raises the topmost window in which the press began and the pointer still is.
  virtual void SelectWindowAtMouse();
  virtual void HandleCommand(Event& e);
  // Moves stack position `index` (1..Count) to the top.
  virtual void BringToFront(int16_t index);
  // Raises `window` if it is on the stack below the top.
  virtual void SelectWindow(Window* window);
  // F6, Alt+X and presses outside the top window into commands.
  virtual void TranslateInput(Event& e);
  virtual void NumberWindows();
  // Runs `window` alone until it is closed, owning it from the call and destroying it by the time
  // it returns. Clicks elsewhere and F6 only beep, and the stack is left as it was. Quitting from
  // the modal window leaves Quit set, so the main loop ends too.
  virtual void ExecModal(std::unique_ptr<Window> window);
  // The modal run's executor: closes, drags and refuses on behalf of `window`, which it destroys
  // (leaving null) when it closes.
  virtual void HandleModalCommand(Event& e, std::unique_ptr<Window>& window);
  // TranslateInput with `window` in place of the top window.
  virtual void TranslateModalInput(Event& e, const Window& window);

  // The top window; requires Count > 0.
  Window& Top() const { return *Windows[Count - 1]; }
  // The window at the 1-based stack position `index`.
  Window& At(int16_t index) const { return *Windows[index - 1]; }

  std::array<std::unique_ptr<Window>, MaxWindows> Windows;
  int16_t Count = 0;
  bool Quit = false;
  bool Running = false;
  Rect TopBounds;  // the top (or modal) window's bounds, as of this iteration or its last move
  bool Dirty = false;
  int16_t CycleIndex = 0;  // the stack position the next cmNextWindow works from

 private:
  // An evCommand that the executors consume without any effect.
  static constexpr uint16_t kReservedCommand = 11;

  // What the main and the modal run do in each pass of their common loop.
  struct LoopSteps {
    std::function<Window*()> Front;  // the window that takes the input; null for none
    std::function<void()> Idle;      // on every poll that found nothing
    std::function<void(Event&)> Translate;
    std::function<void(Event&)> Execute;  // before the window has the input and after it
  };
  // Until Quit is set at the end of a pass: readies the front window (drawn again if Dirty),
  // polls until input comes, translates and executes it, and gives what is left to the front
  // window as evInput, executing what that posted. `e` is the caller's, to read after the loop.
  void Loop(Event& e, const LoopSteps& steps);
  // F6 and Alt+X into commands, and a press outside `target` (when there is one) into
  // cmSelectAtMouse.
  static void TranslateAround(Event& e, const Rect* target);
  void CloseTop(Event& e);
  // Drags `window` and, if it moved, repaints what it uncovered and marks it for drawing.
  void MoveWindow(Window& window);
  // Destroys the modal `window`, repaints its place and ends the modal run.
  void CloseModal(std::unique_ptr<Window>& window);
  void NextWindow();
  void RepaintUncovered(const Rect& oldBounds, const Rect& newBounds);
  // The parts of `area` that each window shows (shown[i - 1] for stack position i) and, returned,
  // the part that shows the desktop.
  Region VisibleParts(const Rect& area, std::vector<Region>& shown) const;
};

// The one Application, set by its constructor.
extern Application* App;
// Set before constructing the Application to have it reprogram the palette for the look.
extern bool UseLookPalette;

// The Application module's initialisation: UseLookPalette := false.
void InitApplication();
// One Idle of the Application; every loop that waits for a mouse button calls it on every pass.
void IdleStep();
// Whether keys typed while a mouse button is held are dropped or kept for after the release.
enum class HeldKeys { Drop, Keep };
// Runs IdleStep until every mouse button is up.
void WaitForRelease(HeldKeys keys);
// 600 Hz for 100 ms on the speaker.
void Beep();

}  // namespace bevel
