#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "toolkit/text/FontData.h"

// A font built in memory: character c is TestWidth(c) wide and inked where row + column is even
// in its first ten rows, so rows 10 to 12, where an underline goes, stay blank.
inline uint8_t TestWidth(uint8_t c) { return static_cast<uint8_t>(3 + c % 5); }
inline bool TestInk(int row, int column) { return row < 10 && (row + column) % 2 == 0; }

inline std::unique_ptr<bevel::FontData> MakeTestFont() {
  auto font = std::make_unique<bevel::FontData>();
  for (int c = bevel::FontData::kFirstChar; c <= bevel::FontData::kLastChar; ++c) {
    auto& glyph = (*font)[static_cast<uint8_t>(c)];
    for (int r = 0; r < bevel::FontData::kCellSize; ++r)
      for (int k = 0; k < bevel::FontData::kCellSize; ++k)
        glyph.Cell[r * bevel::FontData::kCellSize + k] = TestInk(r, k) ? 1 + (r * k) % 200 : 0;
    glyph.Width = TestWidth(static_cast<uint8_t>(c));
  }
  return font;
}

// Writes the first `size` bytes of `font` (followed by `extra` more) to a file in the test's
// temporary folder and returns its path. The name carries the test's name and process, because
// CTest runs the cases side by side in one folder.
inline std::string WriteFontFile(const std::string& name, const bevel::FontData& font,
                                 std::size_t size = bevel::FontData::kSize,
                                 const std::string& extra = "") {
  const std::string path = ::testing::TempDir() +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                           std::to_string(::getpid()) + "-" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&font), static_cast<std::streamsize>(size));
  out << extra;
  return path;
}
