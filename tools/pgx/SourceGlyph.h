#pragma once

#include <cstdint>
#include <vector>

namespace pgx {

// One character of a bitmap font with the metrics the converter needs. Coordinates are the
// font's: the origin sits on the baseline at the left of the advance, y grows upwards, and the
// bitmap's box lies XOffset columns right of the origin with its bottom row YOffset rows above
// the baseline.
struct SourceGlyph {
  int Code = 0;     // in the font's encoding, which agrees with ASCII for the codes converted
  int Advance = 0;  // in whole pixels
  int Width = 0, Height = 0, XOffset = 0, YOffset = 0;
  std::vector<uint8_t> Ink;  // Width x Height, top row first; 1 is ink

  bool InkAt(int column, int row) const { return Ink[std::size_t(row) * Width + column] != 0; }
};

}  // namespace pgx
