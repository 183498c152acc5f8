/*
 * Keeps a list of independently marked items and turns hot keys, clicks and the space bar into
 * toggles of single items. HandleEvent looks for a hot key first and, with the focus, goes on to
 * the mouse and key handlers; they all change a mark through Toggle, which also redraws the group.
 * PlaceOf gives DrawItem and DrawnRect the same layout, so the area reported follows what is
 * painted.
 */
#include "toolkit/controls/CheckBoxGroup.h"

#include <cassert>

#include "toolkit/base/Colours.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Look.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/text/Text.h"

namespace bevel {

namespace {

constexpr uint16_t kGroupCommand = 1;
constexpr uint8_t kBodyColour = kLightGrey;
constexpr uint8_t kInkColour = kBlack;
// The caption starts right of the 13-pixel mark; the focus box frames it from the mark's edge.
constexpr int16_t kCaptionOffset = 16;
constexpr int16_t kFocusBoxLeft = 13;
constexpr int16_t kFocusBoxHeight = 12;

}  // namespace

CheckBoxGroup::CheckBoxGroup(const Rect& bounds) : View(bounds, kGroupCommand) {
  Selectable = true;
  Enabled = true;
}

void CheckBoxGroup::HandleEvent(Event& e) {
  if (e.What != evInput) return;
  for (uint8_t i = 1; i <= ItemCount; ++i) {
    if (!HotKeyMatches(e, ItemAt(i).HotKey)) continue;
    Toggle(i);
    // The window moves the focus here.
    e.What = evWindowCommand;
    e.Command = cmFocusLinked;
    e.Info = this;
    break;
  }
  if (!Focused) return;
  HandleMouse(e);
  HandleKey(e);
}

void CheckBoxGroup::Draw() {
  HiddenPointer hidden;
  BeginDraw();
  for (uint8_t i = 1; i <= ItemCount; ++i) DrawItem(i);
  EndDraw();
}

void CheckBoxGroup::Select() {
  View::Select();
  Draw();
}

void CheckBoxGroup::Deselect() {
  View::Deselect();
  Draw();
}

Rect CheckBoxGroup::DrawnRect() const {
  // UnionRect skips a rectangle that covers nothing; starting from EmptyRect would pull the pixel
  // (0, 0) into the result.
  Rect drawn = NoPixels;
  for (uint8_t i = 1; i <= ItemCount; ++i) {
    const ItemPlace at = PlaceOf(ItemAt(i));
    const auto [x1, y1, x2, y2] = at.FocusBox;
    // The unwrapped edges matter here: with x = 32760 the box's left edge is 32773, which DrawItem
    // wraps to -32763, so ReachRect answers kAnywhere.
    drawn = UnionRect(drawn, ReachRect(x1, y1, x2, y2));
    drawn = UnionRect(drawn, look::CheckMarkRect(Rect{at.X, at.Y, at.X, at.Y}));
    drawn = UnionRect(drawn, TextReach(at.CaptionX, at.CaptionY, ItemAt(i).Caption));
  }
  return drawn;
}

// With Bounds.X1 = 10, item.X = 5 and a caption 40 pixels wide, the mark is at 15, the caption at
// 31 and the focus box runs from 28 to 71.
CheckBoxGroup::ItemPlace CheckBoxGroup::PlaceOf(const CheckBoxItem& item) const {
  const int16_t x = Wrap16(Bounds.X1 + item.X);
  const int16_t y = Wrap16(Bounds.Y1 + item.Y);
  return {
      x,
      y,
      Wrap16(x + kCaptionOffset),
      Wrap16(y + 1),
      {x + kFocusBoxLeft, y, x + TextWidth(item.Caption) + kCaptionOffset, y + kFocusBoxHeight}};
}

void CheckBoxGroup::DrawItem(uint8_t index) {
  const CheckBoxItem& item = ItemAt(index);
  const auto [x, y, captionX, captionY, focusEdges] = PlaceOf(item);
  const auto [fx1, fy1, fx2, fy2] = focusEdges;
  const Rect focusBox = MakeRect(fx1, fy1, fx2, fy2);
  // erase a focus box drawn earlier
  SetColor(kBodyColour);
  Rectangle(focusBox.X1, focusBox.Y1, focusBox.X2, focusBox.Y2);
  look::DrawCheckMark(Rect{x, y, x, y}, item.Marked);
  // caption
  MoveTo(captionX, captionY);
  SetColor(kInkColour);
  DrawHotKeyText(item.Caption, item.UnderlinePos,
                 Rect{captionX, captionY, focusBox.X2, focusBox.Y2});
  // dotted focus box
  SetLineStyle(kUserLine, kEveryOtherPixel, 1);
  if (index == Current && Focused) Rectangle(focusBox.X1, focusBox.Y1, focusBox.X2, focusBox.Y2);
  // Back to solid lines, because the next item erases its old focus box in whatever style is left
  // here, and a dotted line would not cover all of it.
  SetLineStyle(kSolidLine, 0, 1);
}

void CheckBoxGroup::HandleMouse(Event& e) {
  if (e.MouseButton != mbLeft && e.MouseButton != mbRight) return;
  for (uint8_t i = 1; i <= ItemCount; ++i) {
    if (!ContainsMouse(ClickArea(ItemAt(i)))) continue;
    Toggle(i);
    // One toggle per press, however long it is held.
    WaitForRelease(HeldKeys::Keep);
    return;
  }
}

void CheckBoxGroup::HandleKey(Event& e) {
  if (!e.HasKey) return;
  // Extended tells an arrow's scan code from a character with the same number. Current stops at
  // the first and last item and does not wrap around.
  if (e.Extended && e.Key == keys::kDown) {
    if (Current < ItemCount) {
      ++Current;
      Draw();
    }
  } else if (e.Extended && e.Key == keys::kUp) {
    if (Current > 1) {
      --Current;
      Draw();
    }
  } else if (!e.Extended && e.Key == keys::kSpace && Current <= ItemCount) {
    // Without items there is nothing to toggle.
    Toggle(Current);
  }
}

void CheckBoxGroup::AddItem(int16_t x, int16_t y, std::string_view caption, HotKey hotKey,
                            uint8_t underlinePos, bool marked) {
  if (ItemCount >= MaxItems) return;
  auto item = std::make_unique<CheckBoxItem>();
  item->X = x;
  item->Y = y;
  item->Caption = caption;
  item->HotKey = hotKey;
  item->UnderlinePos = underlinePos;
  item->Bottom = Wrap16(y + TextHeight(item->Caption));
  item->Marked = marked;
  Items[ItemCount] = std::move(item);
  ++ItemCount;
}

void CheckBoxGroup::Toggle(uint8_t index) {
  // Set before the redraw, so that the focus box moves to the toggled item in the same pass.
  Current = index;
  ItemAt(index).Marked = !ItemAt(index).Marked;
  Draw();
}

// Needs an owner, whose origin turns group coordinates into screen ones. With Bounds from (10, 20)
// to X2 = 150, an item at (5, 30) with Bottom 38 and a window at (100, 50), the area is 115 to 250
// across and 100 to 108 down.
Rect CheckBoxGroup::ClickArea(const CheckBoxItem& item) const {
  assert(Owner != nullptr);
  const Rect& window = Owner->Bounds;
  return Rect{Wrap16(Bounds.X1 + item.X + window.X1), Wrap16(Bounds.Y1 + item.Y + window.Y1),
              Wrap16(Bounds.X2 + window.X1), Wrap16(Bounds.Y1 + item.Bottom + window.Y1)};
}

}  // namespace bevel
