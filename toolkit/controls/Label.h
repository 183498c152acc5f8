#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/base/Event.h"
#include "toolkit/base/Rect.h"
#include "toolkit/base/ShortString.h"
#include "toolkit/controls/HotKey.h"
#include "toolkit/core/View.h"

namespace bevel {

// A caption that names another control and lends it its hot key: the hot key asks the window to
// focus Link. The label never takes the focus and ignores the mouse, so it sees input only when
// its window offers a key to every control.
class Label : public View {
 public:
  static constexpr std::size_t kMaxCaption = 80;

  // Only the top-left corner of `bounds` matters. `link` is not owned; `underlinePos` is the
  // 1-based caption character drawn underlined, 0 for none.
  Label(const Rect& bounds, std::string_view caption, View* link, bevel::HotKey hotKey,
        uint8_t underlinePos);

  // Its hot key becomes (evWindowCommand, cmFocusLinked) naming Link.
  void HandleEvent(Event& e) override;
  // Black text at the top-left corner, over whatever the window painted there.
  void Draw() override;
  Rect DrawnRect() const override;

  ShortString<kMaxCaption> Caption;
  bevel::HotKey HotKey;
  View* Link = nullptr;
  uint8_t UnderlinePos = 0;
};

}  // namespace bevel
