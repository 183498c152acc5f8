/*
 * Draws a caption and rewrites its hot key's keystroke, in place, into a command to focus Link.
 */
#include "toolkit/controls/Label.h"

#include "toolkit/base/Colours.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Text.h"

namespace bevel {

namespace {

constexpr uint8_t kInk = kBlack;

}  // namespace

Label::Label(const Rect& bounds, std::string_view caption, View* link, bevel::HotKey hotKey,
             uint8_t underlinePos)
    : View(bounds, 0), Caption(caption), HotKey(hotKey), Link(link), UnderlinePos(underlinePos) {
  Selectable = false;
  Enabled = false;
}

void Label::HandleEvent(Event& e) {
  // An event already turned into a command fails the evInput test and keeps its Command and Info.
  if (e.What != evInput || !HotKeyMatches(e, HotKey)) return;
  e.What = evWindowCommand;
  e.Command = cmFocusLinked;
  e.Info = Link;
}

void Label::Draw() {
  HiddenPointer hidden;
  BeginDraw();
  MoveTo(Bounds.X1, Bounds.Y1);
  SetColor(kInk);
  DrawHotKeyText(Caption, UnderlinePos, Bounds);
  EndDraw();
}

// Computed from Caption at each call, so a changed caption needs no new Bounds.
Rect Label::DrawnRect() const { return TextReach(Bounds.X1, Bounds.Y1, Caption); }

}  // namespace bevel
