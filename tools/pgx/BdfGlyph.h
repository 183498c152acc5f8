#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pgx {

// One character of a BDF font with the metrics the converter needs. Coordinates are BDF's: the
// origin sits on the baseline at the left of the advance, y grows upwards.
struct BdfGlyph {
  std::string Name;
  int Encoding = -1;
  int Line = 0;     // of its STARTCHAR, so that messages can point at it
  int Advance = 0;  // DWIDTH's x
  int Width = 0, Height = 0, XOffset = 0, YOffset = 0;  // BBX
  std::vector<uint8_t> Ink;                             // Width x Height, top row first; 1 is ink

  bool InkAt(int column, int row) const { return Ink[std::size_t(row) * Width + column] != 0; }
};

}  // namespace pgx
