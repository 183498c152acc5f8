#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/text/FontData.h"

// The loaded fonts and the two switches of all text output.
namespace bevel {

inline constexpr int16_t kFontSlotCount = 5;

// Fonts in the order they were loaded; slot n (1..5) is FontSlots[n - 1]. They stay loaded until
// InitFonts runs again.
extern std::array<std::unique_ptr<const FontData>, kFontSlotCount> FontSlots;
// The number of filled slots.
extern int16_t FontCount;
// The slot (1..5) that loaded-font text uses; set to 1 by the first successful load. A slot that
// holds no font measures and draws as the system font does.
extern int16_t CurrentFont;
// When true all text is measured and drawn with SystemFont.
extern bool UseSystemFont;

// Sets UseSystemFont for the lifetime of the object and then gives back what it was, so that a
// drawing that needs one font leaves the caller's choice as it found it.
class SystemFontScope {
 public:
  explicit SystemFontScope(bool use) : saved_(UseSystemFont) { UseSystemFont = use; }
  ~SystemFontScope() { UseSystemFont = saved_; }
  SystemFontScope(const SystemFontScope&) = delete;
  SystemFontScope& operator=(const SystemFontScope&) = delete;

 private:
  bool saved_;
};

// No font loaded, CurrentFont 0, UseSystemFont true.
void InitFonts();

// Loads the file into the next free slot and switches text to loaded fonts. A file that cannot be
// opened switches text to the system font and changes nothing else; with all slots full the call
// is ignored. A file that opens but holds fewer than FontData::kSize bytes ends the program with
// run-time error 100.
void LoadFont(std::string_view fileName);

// The font in slot `slot`, or null when that slot is empty or not a slot at all.
const FontData* FontInSlot(int16_t slot);

}  // namespace bevel
