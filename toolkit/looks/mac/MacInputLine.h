#pragma once

#include "toolkit/base/Colours.h"
#include "toolkit/controls/InputLine.h"

#if !BEVEL_LOOK_MAC
#error "MacInputLine belongs to the Mac look"
#endif

namespace bevel {

// The input line as the Mac look builds it: black text on light green for the selection. The
// field's plain outline is the input line's own drawing in this look.
class MacInputLine : public InputLine {
 public:
  static constexpr uint8_t kSelColor = kLightGreen;
  static constexpr uint8_t kSelTextColor = kBlack;

  MacInputLine(const Rect& bounds, uint16_t command, std::string_view text,
               std::string_view allowed, uint16_t maxLen)
      : InputLine(bounds, command, text, allowed, maxLen) {
    SelColor = kSelColor;
    SelTextColor = kSelTextColor;
  }
};

}  // namespace bevel
