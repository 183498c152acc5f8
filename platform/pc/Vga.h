#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/Box.h"

namespace pc {

// The VGA adapter in its 640 x 480 16-colour mode: screen memory holding one palette index per
// pixel, the attribute routing of those indices to DAC registers, and the DAC itself.
class Vga {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr uint16_t kDacWriteIndex = 0x3C8;
  static constexpr uint16_t kDacData = 0x3C9;

  Vga();

  uint8_t* Pixels() { return pixels_.data(); }
  const uint8_t* Pixels() const { return pixels_.data(); }
  uint8_t Pixel(int x, int y) const { return pixels_[y * kWidth + x]; }

  // Drawing code reports every pixel it may have changed, so a host converts only those.
  void Touch(int x, int y) { changed_.Add(x, y); }
  void Touch(const Box& b) { changed_.Add(b); }
  // The pixels changed since the last call, and whether the palette changed meanwhile.
  Box TakeChanged();
  bool TakePaletteChanged();
  bool HasChanges() const { return !changed_.Empty() || paletteChanged_; }
  const Box& Changed() const { return changed_; }

  // The power-on state of the 16-colour mode: black memory, the default DAC colours.
  void Reset();

  void Out(uint16_t port, uint8_t value);

  // DAC register n as 6-bit red, green, blue.
  std::array<uint8_t, 3> Dac(int n) const { return dac_[n]; }
  // The DAC register that palette index `index` (0..15) is routed to.
  static int Route(int index);
  // Palette index `index` as 8-bit red, green, blue.
  std::array<uint8_t, 3> Rgb(int index) const;
  // The 16 palette entries as 0xAARRGGBB.
  std::array<uint32_t, 16> Argb() const;

 private:
  std::array<uint8_t, kWidth * kHeight> pixels_{};
  std::array<std::array<uint8_t, 3>, 256> dac_{};
  Box changed_;
  bool paletteChanged_ = true;
  uint8_t writeIndex_ = 0;
  uint8_t writeComponent_ = 0;  // 0 red, 1 green, 2 blue: the next data write
};

}  // namespace pc
