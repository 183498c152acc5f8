#include "platform/pc/Vga.h"

namespace pc {

namespace {

// Registers 0..63 power on with the 64 colours of the 16-colour modes: bits 0, 1, 2 give two
// thirds of blue, green, red and bits 3, 4, 5 one third of each.
std::array<uint8_t, 3> PowerOnColour(int n) {
  auto channel = [n](int high, int low) {
    return static_cast<uint8_t>(((n >> high) & 1) * 42 + ((n >> low) & 1) * 21);
  };
  return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

uint8_t Widen(uint8_t six) { return static_cast<uint8_t>((six << 2) | (six >> 4)); }

}  // namespace

Vga::Vga() { Reset(); }

void Vga::Reset() {
  pixels_.fill(0);
  for (int n = 0; n < 256; ++n) dac_[n] = n < 64 ? PowerOnColour(n) : std::array<uint8_t, 3>{};
  writeIndex_ = 0;
  writeComponent_ = 0;
  changed_ = Box{0, 0, kWidth - 1, kHeight - 1};
  paletteChanged_ = true;
}

Box Vga::TakeChanged() {
  Box b = changed_;
  changed_ = Box{};
  return b;
}

bool Vga::TakePaletteChanged() {
  bool c = paletteChanged_;
  paletteChanged_ = false;
  return c;
}

void Vga::Out(uint16_t port, uint8_t value) {
  if (port == kDacWriteIndex) {
    writeIndex_ = value;
    writeComponent_ = 0;
  } else if (port == kDacData) {
    dac_[writeIndex_][writeComponent_] = value & 63;
    paletteChanged_ = true;
    if (++writeComponent_ == 3) {
      writeComponent_ = 0;
      ++writeIndex_;  // wraps from 255 to 0 as the hardware's 8-bit index does
    }
  }
}

int Vga::Route(int index) {
  index &= 15;
  if (index == 6) return 20;
  return index < 8 ? index : index + 48;
}

std::array<uint8_t, 3> Vga::Rgb(int index) const {
  const auto& c = dac_[Route(index)];
  return {Widen(c[0]), Widen(c[1]), Widen(c[2])};
}

std::array<uint32_t, 16> Vga::Argb() const {
  std::array<uint32_t, 16> out{};
  for (int i = 0; i < 16; ++i) {
    auto c = Rgb(i);
    out[i] = 0xFF000000u | (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
  }
  return out;
}

}  // namespace pc
