#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/controls/CheckBoxItem.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/core/View.h"

namespace bevel {

// A group of check boxes, each with its own state, that is one focusable control of its window.
// A click, an item's hot key, or Space on the Current item toggles that item alone; Up and Down
// move Current, which shows a dotted focus box while the group has the focus. No command is posted
// when an item changes: the program reads Marked.
//
// Invariants: Items[0..ItemCount) are filled, in the order added; 1 <= Current <= ItemCount once
// there is an item. Events need the group to be in a window.
class CheckBoxGroup : public View {
 public:
  static constexpr uint8_t MaxItems = 100;

  explicit CheckBoxGroup(const Rect& bounds);

  // Hot keys of the items from anywhere in the window, moving the focus here; the mouse and the
  // keys only while the group has the focus.
  void HandleEvent(Event& e) override;
  void Draw() override;
  Rect DrawnRect() const override;
  // Also redraw, so that the focus box shows exactly while the group has the focus.
  void Select() override;
  void Deselect() override;

  // Item `index` (1..ItemCount), between the group's BeginDraw and EndDraw.
  virtual void DrawItem(uint8_t index);
  // A left or right button with the pointer on an item toggles the first such item, then waits
  // until every button is up. Where the press began does not matter.
  virtual void HandleMouse(Event& e);
  // Up, Down and Space.
  virtual void HandleKey(Event& e);

  // Stores the first kMaxCaption characters of `caption`. Ignored once the group holds MaxItems.
  // Nothing is redrawn.
  void AddItem(int16_t x, int16_t y, std::string_view caption, HotKey hotKey, uint8_t underlinePos,
               bool marked);

  // The item at the 1-based `index`, 1..ItemCount.
  CheckBoxItem& ItemAt(uint8_t index) const { return *Items[index - 1]; }

  std::array<std::unique_ptr<CheckBoxItem>, MaxItems> Items;  // Items[i - 1] is item i
  uint8_t ItemCount = 0;
  uint8_t Current = 1;  // the item that Space toggles and that shows the focus box

 private:
  // Makes item `index` Current, flips its mark and redraws the group.
  void Toggle(uint8_t index);
  // Where a click reaches item `item`, in screen coordinates: from its mark to the group's right
  // edge, and down to its Bottom.
  Rect ClickArea(const CheckBoxItem& item) const;
  // Where an item's mark, caption and focus box go, in the coordinates of Bounds; the focus box's
  // edges unwrapped, as int.
  struct ItemPlace {
    int16_t X, Y, CaptionX, CaptionY;
    struct {
      int X1, Y1, X2, Y2;
    } FocusBox;
  };
  ItemPlace PlaceOf(const CheckBoxItem& item) const;
};

}  // namespace bevel
