#include "tools/pgx/PgxConverter.h"

#include <algorithm>
#include <cstdint>

#include "tools/pgx/PgxError.h"

namespace pgx {

namespace {

using bevel::FontData;

constexpr int kCell = FontData::kCellSize;

std::string Plural(int64_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string Character(int code) {
  return "code " + std::to_string(code) + " ('" + static_cast<char>(code) + "')";
}

// "a", "a and b", "a, b and c".
std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text;
}

// Cell positions are 64-bit: a font's offsets and sizes are any int, and their sums must not wrap
// back into the cell.
using Position = int64_t;

// Where the glyph's bitmap goes in the cell: the cell position of its top-left bit.
struct Placement {
  Position Column, Row;
};

// The box's top row lies YOffset + Height - 1 rows above the baseline; a box that starts left
// of the origin starts at column 0 instead, since nothing is drawn left of the current position.
Placement Place(const SourceGlyph& g, int baseline) {
  return {std::max(g.XOffset, 0), Position{baseline} - (Position{g.YOffset} + g.Height - 1)};
}

bool RowInCell(Position row) { return row >= 0 && row < kCell; }
bool InCell(Position row, Position column) { return RowInCell(row) && column < kCell; }

// The ink's extent in cell coordinates, which may lie anywhere outside the cell. InkRight is the
// rightmost column of all the ink; Right that of the ink kept: all of it, or with cropping only
// what lies in the cell.
struct Extent {
  bool Blank = true, KeptBlank = true;
  Position Top = 0, Bottom = 0, Right = 0, InkRight = 0;
};

Extent InkExtent(const SourceGlyph& g, Placement at, bool crop) {
  Extent e;
  for (int row = 0; row < g.Height; ++row) {
    for (int column = 0; column < g.Width; ++column) {
      if (!g.InkAt(column, row)) continue;
      const Position r = at.Row + row, k = at.Column + column;
      e.Top = e.Blank ? r : std::min(e.Top, r);
      e.Bottom = e.Blank ? r : std::max(e.Bottom, r);
      e.InkRight = e.Blank ? k : std::max(e.InkRight, k);
      e.Blank = false;
      if (crop && !InCell(r, k)) continue;
      e.Right = e.KeptBlank ? k : std::max(e.Right, k);
      e.KeptBlank = false;
    }
  }
  return e;
}

// How far the ink reaches out of the cell's rows, above and below; nothing when it stays within.
std::vector<std::string> RowsOutside(Extent e) {
  std::vector<std::string> parts;
  if (e.Top < 0) parts.push_back(Plural(-e.Top, "row") + " above the top");
  if (e.Bottom >= kCell) parts.push_back(Plural(e.Bottom - kCell + 1, "row") + " below the bottom");
  return parts;
}

FontData::Glyph Record(const SourceGlyph& g, Placement at, int advance) {
  FontData::Glyph record{};
  for (int row = 0; row < g.Height; ++row)
    for (int column = 0; column < g.Width; ++column)
      if (g.InkAt(column, row) && InCell(at.Row + row, at.Column + column))
        record.Cell[static_cast<std::size_t>(kCell * (at.Row + row) + at.Column + column)] = 1;
  record.Width = static_cast<uint8_t>(advance);
  return record;
}

// Converts glyph by glyph, collecting what does not fit so that one run reports all of it.
class Converter {
 public:
  Converter(const FontReader::Glyphs& glyphs, const ConvertOptions& options,
            const std::string& source)
      : glyphs_(glyphs), options_(options), source_(source) {}

  void Add(int code, const SourceGlyph& g) {
    const Placement at = Place(g, options_.Baseline);
    const Extent e = InkExtent(g, at, options_.Crop);
    const std::size_t misfitsBefore = misfits_.size();
    int advance = g.Advance;

    if (advance < 0 || advance > 255)
      Misfit(code, "has an advance width of " + std::to_string(advance) + ", outside 0..255");
    std::vector<std::string> outside = RowsOutside(e);
    if (!e.Blank && e.InkRight >= kCell)
      outside.push_back(Plural(e.InkRight - kCell + 1, "column") + " past the right");
    if (!outside.empty()) {
      if (options_.Crop) {
        Change(code, "cut " + Join(outside));
        outside.clear();
      } else {
        rowMisfits_ += e.Top < 0 || e.Bottom >= kCell;
        columnMisfits_ += e.InkRight >= kCell;
      }
    }
    if (!outside.empty())
      Misfit(code, "does not fit the 13 x 13 cell: its ink reaches " + Join(outside));
    else if (!e.KeptBlank && e.Right >= advance && misfits_.size() == misfitsBefore) {
      const int needed = static_cast<int>(e.Right) + 1;
      if (options_.Widen) {
        Change(code,
               "advance widened from " + std::to_string(advance) + " to " + std::to_string(needed));
        advance = needed;
      } else {
        Misfit(code, "has ink in column " + std::to_string(e.Right) +
                         ", past its advance width of " + std::to_string(advance) +
                         ", which is never drawn");
        ++advanceMisfits_;
      }
    }
    if (misfits_.size() == misfitsBefore)
      font_[static_cast<uint8_t>(code)] = Record(g, at, advance);
  }

  void Missing(const std::string& what) { misfits_.push_back(source_ + ": " + what); }

  Conversion Finish() {
    if (misfits_.empty()) return {font_, std::move(changes_)};
    std::string message;
    for (const std::string& line : misfits_) message += (message.empty() ? "" : "\n") + line;
    if (rowMisfits_ > 0) message += "\n" + BaselineAdvice();
    if (advanceMisfits_ > 0)
      message += "\n" + source_ + ": --widen grows the advance of the " +
                 (advanceMisfits_ == 1 ? std::string("glyph") : Plural(advanceMisfits_, "glyph")) +
                 " whose ink passes it";
    if (columnMisfits_ > 0)
      message += "\n" + source_ + ": --crop cuts the ink past the cell's " + std::to_string(kCell) +
                 " columns of the " +
                 (columnMisfits_ == 1 ? std::string("glyph") : Plural(columnMisfits_, "glyph")) +
                 " too wide for it";
    throw PgxError(message);
  }

 private:
  void Misfit(int code, const std::string& why) {
    misfits_.push_back(source_ + ": " + Character(code) + " " + why);
  }
  void Change(int code, const std::string& what) {
    changes_.push_back(source_ + ": " + Character(code) + ": " + what);
  }

  std::string BaselineAdvice() const {
    const BaselineFit fit = PgxConverter::Baselines(glyphs_);
    if (fit.Low == fit.High) return source_ + ": baseline " + std::to_string(fit.Low) + " fits";
    if (fit.Low < fit.High)
      return source_ + ": baselines " + std::to_string(fit.Low) + " to " +
             std::to_string(fit.High) + " fit";
    const Position rows = fit.Bottom - fit.Top + 1;
    const std::string why = rows > kCell ? "spans " + Plural(rows, "row")
                            : fit.Bottom >= kCell
                                ? "reaches " + Plural(fit.Bottom, "row") + " below the baseline"
                                : "reaches " + Plural(-fit.Top, "row") + " above the baseline";
    return source_ + ": no baseline fits, as the ink " + why +
           "; --crop cuts what lies outside the cell, the fewest glyphs (" +
           std::to_string(fit.FewestCut) + ") at baseline " + std::to_string(fit.Fewest);
  }

  const FontReader::Glyphs& glyphs_;
  const ConvertOptions& options_;
  const std::string& source_;
  FontData font_{};
  std::vector<std::string> misfits_, changes_;
  int rowMisfits_ = 0, columnMisfits_ = 0, advanceMisfits_ = 0;
};

}  // namespace

BaselineFit PgxConverter::Baselines(const FontReader::Glyphs& glyphs) {
  // Each glyph's ink rows relative to the baseline's row, which are the same at every baseline.
  std::vector<Extent> rows;
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c)
    if (const auto g = glyphs.find(c); g != glyphs.end())
      if (const Extent e = InkExtent(g->second, Place(g->second, 0), false); !e.Blank)
        rows.push_back(e);
  Position low = 0, high = kCell - 1;
  BaselineFit fit;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Extent& e = rows[i];
    low = std::max(low, -e.Top), high = std::min(high, kCell - 1 - e.Bottom);
    fit.Top = i == 0 ? e.Top : std::min(fit.Top, e.Top);
    fit.Bottom = i == 0 ? e.Bottom : std::max(fit.Bottom, e.Bottom);
  }
  fit.Low = static_cast<int>(std::min<Position>(low, kCell));
  fit.High = static_cast<int>(std::max<Position>(high, -1));
  fit.FewestCut = rows.size() + 1;
  for (int baseline = 0; baseline < kCell; ++baseline) {
    const auto cut = static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [baseline](const Extent& e) {
          return !RowInCell(baseline + e.Top) || !RowInCell(baseline + e.Bottom);
        }));
    if (cut < fit.FewestCut) fit.Fewest = baseline, fit.FewestCut = cut;
  }
  return fit;
}

Conversion PgxConverter::Convert(const FontReader::Glyphs& glyphs, const ConvertOptions& options,
                                 const std::string& source) {
  if (options.Baseline < 0 || options.Baseline >= kCell)
    throw PgxError(source + ": baseline row " + std::to_string(options.Baseline) +
                   " is outside 0..12");
  std::vector<std::string> missing;  // runs of missing codes
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c) {
    if (glyphs.contains(c)) continue;
    int last = c;
    while (last < FontData::kLastChar && !glyphs.contains(last + 1)) ++last;
    missing.push_back(c == last ? Character(c) : Character(c) + " to " + Character(last));
    c = last;
  }
  Converter converter(glyphs, options, source);
  if (!missing.empty()) converter.Missing("no glyph for " + Join(missing));
  for (int c = FontData::kFirstChar; c <= FontData::kLastChar; ++c)
    if (const auto g = glyphs.find(c); g != glyphs.end()) converter.Add(c, g->second);
  return converter.Finish();
}

}  // namespace pgx
