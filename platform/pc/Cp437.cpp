/*
 * Converts text between UTF-8 and code page 437, with a single table serving both directions: its
 * index plus 128 is the byte. The string functions work one character at a time and drop whatever
 * has no counterpart. U+FFFD marks failure throughout; since the table lacks it, malformed input
 * falls out in the same lookup as an unsupported character.
 */
#include "platform/pc/Cp437.h"

#include <algorithm>
#include <array>

namespace pc {

namespace {

constexpr char32_t kInvalid = 0xFFFD;

// Unicode values of bytes 128..255.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

// Every character that FromCp437 gives lies below U+10000.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  // Two bytes hold 11 bits and three hold 16, so U+00E9 becomes C3 A9 and U+2591 becomes E2 96 91.
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
  }
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::optional<uint8_t> ToCp437(char32_t c) {
  if (c >= 32 && c <= 126) return static_cast<uint8_t>(c);
  // A linear search, since the table is ordered by byte and not by Unicode value. U+20A7 is found
  // at index 30 and gives byte 158.
  const auto found = std::find(kUpperHalf.begin(), kUpperHalf.end(), c);
  if (found == kUpperHalf.end()) return std::nullopt;
  return static_cast<uint8_t>(128 + (found - kUpperHalf.begin()));
}

char32_t FromCp437(uint8_t byte) {
  if (byte >= 32 && byte <= 126) return byte;
  return byte >= 128 ? kUpperHalf[byte - 128] : kInvalid;
}

char32_t TakeCodePoint(std::string_view& s) {
  // The smallest value that needs each length, indexed by length; anything lower is an overlong
  // form. C0 80 decodes to 0, below 0x80, and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x06 ? 2
                             : (lead >> 4) == 0x0E ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  // A stray continuation byte or a sequence cut off by the end of the text costs one byte, so a
  // caller's loop always advances.
  if (length == 0 || s.size() < length) {
    s.remove_prefix(1);
    return kInvalid;
  }
  // The mask keeps the payload bits of the lead byte: for length 3 it is 0x0F, so E2 82 A7 starts
  // with 2 and ends as 0x20A7.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[i]);
    if ((next & 0xC0) != 0x80) {
      // The byte that broke the sequence stays in the text, as it may start a character: E2 41
      // gives U+FFFD, then "A".
      s.remove_prefix(i);
      return kInvalid;
    }
    c = c << 6 | (next & 0x3F);
  }
  s.remove_prefix(length);
  return c < kSmallest[length] ? kInvalid : c;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  while (!utf8.empty())
    if (const auto byte = ToCp437(TakeCodePoint(utf8))) out += static_cast<char>(*byte);
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  for (const char byte : cp437) {
    const char32_t c = FromCp437(static_cast<uint8_t>(byte));
    if (c != kInvalid) AppendUtf8(out, c);
  }
  return out;
}

}  // namespace pc
