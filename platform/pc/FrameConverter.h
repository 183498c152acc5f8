#pragma once

#include <array>
#include <cstdint>

namespace pc {

// Turns rows of palette indices (0..15) into 32-bit pixels through a 16-entry palette.
// `src` and `dst` address the top-left pixel; pitches count elements, not bytes.
void ConvertFrame(const uint8_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                  int height, const std::array<uint32_t, 16>& palette);

}  // namespace pc
