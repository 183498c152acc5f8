#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Event.h"
#include "toolkit/base/Rect.h"
#include "toolkit/base/ShortString.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/core/View.h"

namespace bevel {

// A push button that turns the event into (evCommand, Command) when it is pressed: by its hot key
// from anywhere in its window, and while it has the focus by a left click released inside it or
// by Enter or Space.
class Button : public View {
 public:
  // The Win95 faces; any other Style leaves the face undrawn, though the button still works. The
  // Mac look draws one face and no underline whatever the style.
  static constexpr uint8_t kBevel = 1;
  static constexpr uint8_t kEmbossed = 2;
  static constexpr uint8_t kThin = 3;

  // The one place where the two builds differ: which constructor a program calls. The class is
  // otherwise the same in both and compiled once.
#if BEVEL_LOOK_MAC
  Button(const Rect& bounds, uint16_t command, std::string_view caption, bevel::HotKey hotKey)
      : Button(bounds, command, caption, hotKey, 0, 0) {}

 private:
#endif
  // `underlinePos` is the 1-based caption character drawn underlined, 0 for none.
  Button(const Rect& bounds, uint16_t command, std::string_view caption, bevel::HotKey hotKey,
         uint8_t underlinePos, uint8_t style);

 public:
  void HandleEvent(Event& e) override;
  void Draw() override;
  Rect DrawnRect() const override;
  // Both redraw only when the focus look changes.
  void Select() override;
  void Deselect() override;

  // Whether the press began inside the button and the pointer is inside it now, edges included.
  virtual bool ClickInside();
  // Draws the button pressed until every mouse button is up, discarding keys typed meanwhile;
  // true when the pointer was inside at the release. The face does not follow the pointer out
  // and back: only the release position counts.
  virtual bool TrackPress();

  ShortString<> Caption;
  bool Pressed = false;  // the face is drawn pressed in
  bevel::HotKey HotKey;
  uint8_t UnderlinePos = 0;
  uint8_t Style = 0;

 private:
  // In the coordinates of the full-screen clip, where the pointer and the press are read.
  Rect ScreenBounds() const;
  void Post(Event& e) const;
  // Shown pressed for a moment, for presses that do not track the mouse.
  void Flash();
  void DrawFace() const;
};

}  // namespace bevel
