#include "toolkit/looks/win95/Icons.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "toolkit/base/Colours.h"
#include "toolkit/devices/Screen.h"

namespace bevel {

namespace {

// An icon drawn as text, one character per pixel: '#' is ink, anything else transparent. Evaluated
// at compile time, where a picture of the wrong size does not compile.
template <std::size_t N>
consteval std::array<uint8_t, N> Picture(std::string_view rows) {
  std::array<uint8_t, N> icon{};
  if (rows.size() != N) throw "the picture does not have the icon's size";
  for (std::size_t i = 0; i < N; ++i) icon[i] = rows[i] == '#' ? kIconInk : 0;
  return icon;
}

// Whether a byte of `pixels` has a colour of its own, neither 0 nor kIconInk, tested eight bytes
// at a time: a byte is not 0 exactly when adding 0x7F to its low seven bits, or the byte itself,
// sets its top bit, and no sum carries into the next byte.
bool HasOwnColours(std::span<const uint8_t> pixels) {
  constexpr uint64_t kLow = 0x7F7F7F7F7F7F7F7F, kTop = ~kLow;
  constexpr uint64_t kInk = 0x0101010101010101 * kIconInk;
  const auto nonZero = [](uint64_t w) { return (((w & kLow) + kLow) | w) & kTop; };
  uint64_t own = 0;
  std::size_t i = 0;
  for (; i + 8 <= pixels.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, pixels.data() + i, sizeof w);
    own |= nonZero(w) & nonZero(w ^ kInk);
  }
  for (; i < pixels.size(); ++i) own |= pixels[i] != 0 && pixels[i] != kIconInk;
  return own != 0;
}

}  // namespace

constexpr std::array<uint8_t, 12 * 12> CheckOffIcon = Picture<12 * 12>(
    "............"
    "##########.."
    "#........#.."
    "#........#.."
    "#........#.."
    "#........#.."
    "#........#.."
    "#........#.."
    "#........#.."
    "#........#.."
    "##########.."
    "............");

constexpr std::array<uint8_t, 12 * 12> CheckOnIcon = Picture<12 * 12>(
    "............"
    "##########.."
    "##......##.."
    "#.#....#.#.."
    "#..#..#..#.."
    "#...##...#.."
    "#...##...#.."
    "#..#..#..#.."
    "#.#....#.#.."
    "##......##.."
    "##########.."
    "............");

constexpr std::array<uint8_t, 12 * 11> CloseIcon = Picture<12 * 11>(
    "............"
    "##......##.."
    ".##....##..."
    "..##..##...."
    "...####....."
    "....##......"
    "...####....."
    "..##..##...."
    ".##....##..."
    "##......##.."
    "............");

void BlitIcon(std::span<const uint8_t> icon, int16_t x, int16_t y, uint8_t width, uint8_t height,
              uint8_t colour) {
  assert(icon.size() >= static_cast<std::size_t>(width) * height);
  if (BlockMissesClip(x, y, width, height)) return;
  // Every non-zero byte first as ink, in strips as wide as a glyph; then the bytes that carry a
  // colour of their own over it, so each pixel ends as one PutPixel per pixel would leave it.
  for (int j = 0; j < width; j += kInkCellColumns)
    PutInkCell(Wrap16(x + j), y, icon.subspan(static_cast<std::size_t>(j)), width,
               Wrap16(std::min<int>(kInkCellColumns, width - j)), height, colour);
  if (!HasOwnColours(icon.first(static_cast<std::size_t>(width) * height))) return;
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      const uint8_t b = icon[i * width + j];
      if (b != 0 && b != kIconInk) PutPixel(Wrap16(x + j), Wrap16(y + i), b);
    }
  }
}

constexpr int kCheckMarkSide = 13;

void DrawCheckMark(const Rect& position, bool marked) {
  SetColor(kBlack);
  SetFillStyle(kSolidFill, kLightGrey);
  Bar(position.X1, position.Y1, Wrap16(position.X1 + kCheckMarkSide - 1),
      Wrap16(position.Y1 + kCheckMarkSide - 1));
  BlitIcon(marked ? CheckOnIcon : CheckOffIcon, position.X1, position.Y1, 12, 12, kBlack);
}

Rect CheckMarkReach(const Rect& position) {
  return ReachRect(position.X1, position.Y1, position.X1 + kCheckMarkSide - 1,
                   position.Y1 + kCheckMarkSide - 1);
}

}  // namespace bevel
