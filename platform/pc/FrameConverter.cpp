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

// The palette as four 16-byte tables, one a channel, for byte shuffles.
struct ChannelTables {
  explicit ChannelTables(const std::array<uint32_t, 16>& palette) {
    for (int i = 0; i < 16; ++i)
      for (int c = 0; c < 4; ++c) Channel[c][i] = static_cast<uint8_t>(palette[i] >> (8 * c));
  }
  alignas(16) uint8_t Channel[4][16];
};

// Sixteen pixels per step: one byte shuffle a channel looks up all sixteen indices, and two rounds
// of unpacking interleave the channels back into 32-bit pixels; the last width % 16 pixels are
// looked up one by one. Relies on indices being 0..15, as the shuffle reads only their low four
// bits. Always inlined, so that in the AVX2 conversion it is encoded as AVX too: legacy SSE code
// run after 256-bit code, without clearing the upper halves between, measured twice as slow.
__attribute__((target("ssse3"), always_inline)) inline void ConvertRowSsse3(
    const uint8_t* src, uint32_t* dst, int width, const ChannelTables& tables,
    const std::array<uint32_t, 16>& palette) {
  const auto table = [&tables](int c) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(tables.Channel[c]));
  };
  const __m128i blue = table(0), green = table(1), red = table(2), alpha = table(3);
  const int blocks = width & ~15;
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

__attribute__((target("ssse3"))) void ConvertFrameSsse3(const uint8_t* src, int srcPitch,
                                                        uint32_t* dst, int dstPitch, int width,
                                                        int height,
                                                        const std::array<uint32_t, 16>& palette) {
  const ChannelTables tables(palette);
  for (int y = 0; y < height; ++y, src += srcPitch, dst += dstPitch)
    ConvertRowSsse3(src, dst, width, tables, palette);
}

// Thirty-two pixels per step, as the sixteen-pixel step does them in each 128-bit lane. The
// unpacking stays within lanes, so the indices are first permuted by four-byte groups, lane 0
// taking groups 0, 2, 4, 6 and lane 1 groups 1, 3, 5, 7: each unpacked result then holds eight
// neighbouring pixels. The last width % 32 pixels take the sixteen-pixel steps. (A dword permute
// of each half of the palette, eight pixels a step, measured no faster than those.)
__attribute__((target("avx2"))) void ConvertFrameAvx2(const uint8_t* src, int srcPitch,
                                                      uint32_t* dst, int dstPitch, int width,
                                                      int height,
                                                      const std::array<uint32_t, 16>& palette) {
  const ChannelTables tables(palette);
  // Each lane shuffles with the same tables.
  __m256i channel[4];
  for (int c = 0; c < 4; ++c)
    channel[c] = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(tables.Channel[c])));
  const __m256i blue = channel[0], green = channel[1], red = channel[2], alpha = channel[3];
  const __m256i groups = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  const int blocks = width & ~31;
  for (int y = 0; y < height; ++y, src += srcPitch, dst += dstPitch) {
    for (int x = 0; x < blocks; x += 32) {
      const __m256i index = _mm256_permutevar8x32_epi32(
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x)), groups);
      const __m256i b = _mm256_shuffle_epi8(blue, index);
      const __m256i g = _mm256_shuffle_epi8(green, index);
      const __m256i r = _mm256_shuffle_epi8(red, index);
      const __m256i a = _mm256_shuffle_epi8(alpha, index);
      const __m256i bgLow = _mm256_unpacklo_epi8(b, g), bgHigh = _mm256_unpackhi_epi8(b, g);
      const __m256i raLow = _mm256_unpacklo_epi8(r, a), raHigh = _mm256_unpackhi_epi8(r, a);
      __m256i* out = reinterpret_cast<__m256i*>(dst + x);
      _mm256_storeu_si256(out + 0, _mm256_unpacklo_epi16(bgLow, raLow));
      _mm256_storeu_si256(out + 1, _mm256_unpackhi_epi16(bgLow, raLow));
      _mm256_storeu_si256(out + 2, _mm256_unpacklo_epi16(bgHigh, raHigh));
      _mm256_storeu_si256(out + 3, _mm256_unpackhi_epi16(bgHigh, raHigh));
    }
    ConvertRowSsse3(src + blocks, dst + blocks, width - blocks, tables, palette);
  }
}

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

}  // namespace

void ConvertFrame(const uint8_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                  int height, const std::array<uint32_t, 16>& palette) {
  if (width <= 0) return;
#if defined(__x86_64__) || defined(__i386__)
  if (HasAvx2()) {
    ConvertFrameAvx2(src, srcPitch, dst, dstPitch, width, height, palette);
    return;
  }
  if (HasSsse3()) {
    ConvertFrameSsse3(src, srcPitch, dst, dstPitch, width, height, palette);
    return;
  }
#endif
  for (int y = 0; y < height; ++y, src += srcPitch, dst += dstPitch)
    ConvertRow(src, dst, width, palette);
}

}  // namespace pc
