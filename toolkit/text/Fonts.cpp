#include "toolkit/text/Fonts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    UseSystemFont = true;
    return;
  }
  if (CurrentFont < 1) CurrentFont = 1;
  auto font = std::make_unique<FontData>();
  if (!file.read(reinterpret_cast<char*>(font.get()), FontData::kSize)) FailRead(name);
  FontSlots[FontCount++] = std::move(font);
  UseSystemFont = false;
}

const FontData* FontInSlot(int16_t slot) {
  if (slot < 1 || slot > kFontSlotCount) return nullptr;
  return FontSlots[slot - 1].get();
}

}  // namespace bevel
