/*
 * Keeps the loaded fonts in a row of slots filled from the front, with FontCount doubling as the
 * index of the next free slot. LoadFont fills slots and switches text to them, FontInSlot hands
 * them out by 1-based number, and InitFonts empties everything and must reset the counters along
 * with the slots.
 */
#include "toolkit/text/Fonts.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/devices/System.h"

namespace bevel {

std::array<std::unique_ptr<const FontData>, kFontSlotCount> FontSlots;
int16_t FontCount = 0;
int16_t CurrentFont = 0;
bool UseSystemFont = true;

namespace {

// The run-time error a file shorter than its record ends the program with.
constexpr int kReadError = 100;

[[noreturn]] void FailRead(const std::string& fileName) {
  std::fprintf(stderr, "Runtime error %d: %s holds fewer than %zu bytes\n", kReadError,
               fileName.c_str(), FontData::kSize);
  std::exit(kReadError);
}

void ReportMissing(const std::string& name, const DataFile& file) {
  std::string places;
  for (const std::string& folder : file.Folders())
    places +=
        (places.empty() ? "" : ", ") + (folder == "." ? std::string("the current folder") : folder);
  if (places.empty()) places = file.Path();
  std::fprintf(stderr, "Bevel: font file %s not found (looked in %s); using the system font\n",
               name.c_str(), places.c_str());
}

}  // namespace

void InitFonts() {
  for (auto& slot : FontSlots) slot.reset();
  FontCount = 0;
  CurrentFont = 0;
  UseSystemFont = true;
}

void LoadFont(std::string_view fileName) {
  if (FontCount >= kFontSlotCount) return;
  const std::string name(fileName);
  DataFile file(name);
  for (const std::string& note : file.Notes()) std::fprintf(stderr, "Bevel: %s\n", note.c_str());
  if (!file.IsOpen()) {
    ReportMissing(name, file);
    UseSystemFont = true;
    return;
  }
  // Moves off 0 at the first load; later loads keep the slot already chosen, so a second font goes
  // to slot 2 while slot 1 stays current.
  if (CurrentFont < 1) CurrentFont = 1;
  auto font = std::make_unique<FontData>();
  if (file.Read(font.get(), FontData::kSize) != FontData::kSize) FailRead(file.Path());
  FontSlots[FontCount++] = std::move(font);
  UseSystemFont = false;
}

const FontData* FontInSlot(int16_t slot) {
  // CurrentFont is 0 before any load, so this test also gives null then.
  if (slot < 1 || slot > kFontSlotCount) return nullptr;
  return FontSlots[slot - 1].get();
}

}  // namespace bevel
