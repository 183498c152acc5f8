#include "platform/pc/FrameConverter.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace pc {

namespace {

void ConvertRow(const uint8_t* src, uint32_t* dst, int width,
                const std::array<uint32_t, 16>& palette) {
  for (int x = 0; x < width; ++x) dst[x] = palette[src[x]];
}

#if defined(__x86_64__) || defined(__i386__)

// Sixteen pixels per step: each channel of the palette is a 16-byte table that one byte shuffle
// looks up for all sixteen indices, and two rounds of unpacking interleave the channels back into
// 32-bit pixels. Relies on indices being 0..15, as the shuffle reads only their low four bits.
__attribute__((target("ssse3"))) void ConvertFrameSsse3(const uint8_t* src, int srcPitch,
                                                        uint32_t* dst, int dstPitch, int width,
                                                        int height,
                                                        const std::array<uint32_t, 16>& palette) {
  alignas(16) uint8_t channel[4][16];
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 4; ++c) channel[c][i] = static_cast<uint8_t>(palette[i] >> (8 * c));
  const __m128i blue = _mm_load_si128(reinterpret_cast<const __m128i*>(channel[0]));
  const __m128i green = _mm_load_si128(reinterpret_cast<const __m128i*>(channel[1]));
  const __m128i red = _mm_load_si128(reinterpret_cast<const __m128i*>(channel[2]));
  const __m128i alpha = _mm_load_si128(reinterpret_cast<const __m128i*>(channel[3]));
  const int blocks = width & ~15;
  for (int y = 0; y < height; ++y, src += srcPitch, dst += dstPitch) {
    for (int x = 0; x < blocks; x += 16) {
      const __m128i index = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
      const __m128i b = _mm_shuffle_epi8(blue, index);
      const __m128i g = _mm_shuffle_epi8(green, index);
      const __m128i r = _mm_shuffle_epi8(red, index);
      const __m128i a = _mm_shuffle_epi8(alpha, index);
      const __m128i bgLow = _mm_unpacklo_epi8(b, g), bgHigh = _mm_unpackhi_epi8(b, g);
      const __m128i raLow = _mm_unpacklo_epi8(r, a), raHigh = _mm_unpackhi_epi8(r, a);
      __m128i* out = reinterpret_cast<__m128i*>(dst + x);
      _mm_storeu_si128(out + 0, _mm_unpacklo_epi16(bgLow, raLow));
      _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(bgLow, raLow));
      _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
      _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
    }
    ConvertRow(src + blocks, dst + blocks, width - blocks, palette);
  }
}

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

#endif

}  // namespace

void ConvertFrame(const uint8_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                  int height, const std::array<uint32_t, 16>& palette) {
  if (width <= 0) return;
#if defined(__x86_64__) || defined(__i386__)
  if (HasSsse3()) {
    ConvertFrameSsse3(src, srcPitch, dst, dstPitch, width, height, palette);
    return;
  }
#endif
  for (int y = 0; y < height; ++y, src += srcPitch, dst += dstPitch)
    ConvertRow(src, dst, width, palette);
}

}  // namespace pc
