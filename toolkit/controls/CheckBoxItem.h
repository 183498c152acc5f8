#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/base/ShortString.h"
#include "toolkit/controls/HotKey.h"

namespace bevel {

// One choice of a CheckBoxGroup, which owns it. Positions are relative to the group's top-left.
struct CheckBoxItem {
  static constexpr std::size_t kMaxCaption = 80;

  int16_t X = 0;  // left edge of the mark
  int16_t Y = 0;  // top edge of the mark
  // Y plus the caption's text height in the font in force when the item was added: the lower
  // edge of the item's click area.
  int16_t Bottom = 0;
  ShortString<kMaxCaption> Caption;
  bevel::HotKey HotKey;      // toggles the item from anywhere in the window
  uint8_t UnderlinePos = 0;  // 1-based caption character drawn underlined
  bool Marked = false;       // the mark shows a cross
};

}  // namespace bevel
