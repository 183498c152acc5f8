#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bevel {

// One loaded bitmap font exactly as a font file holds it: the first kSize bytes of the file, read
// as one record. Every character from kFirstChar to kLastChar has a glyph record, in code order.
struct FontData {
  static constexpr int kCellSize = 13;  // rows, and the most columns a glyph can draw
  static constexpr int kCellBytes = kCellSize * kCellSize;
  static constexpr int kGlyphSize = kCellBytes + 1;
  static constexpr uint8_t kFirstChar = 32;
  static constexpr uint8_t kLastChar = 125;
  static constexpr int kGlyphCount = kLastChar - kFirstChar + 1;
  static constexpr std::size_t kSize = static_cast<std::size_t>(kGlyphCount) * kGlyphSize;

  struct Glyph {
    // Row r, column k is Cell[kCellSize * r + k], top row first; 0 is blank, anything else ink.
    std::array<uint8_t, kCellBytes> Cell;
    // Columns drawn of every row (at most kCellSize of them are in the cell) and the distance the
    // current position moves right after the character.
    uint8_t Width;
  };

  static constexpr bool HasGlyph(uint8_t c) { return c >= kFirstChar && c <= kLastChar; }
  // Requires HasGlyph(c).
  Glyph& operator[](uint8_t c) { return Glyphs[c - kFirstChar]; }
  const Glyph& operator[](uint8_t c) const { return Glyphs[c - kFirstChar]; }

  std::array<Glyph, kGlyphCount> Glyphs;
};

static_assert(sizeof(FontData::Glyph) == FontData::kGlyphSize);
static_assert(sizeof(FontData) == 15980);

}  // namespace bevel
