#include "tools/pgx/BdfReader.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

#include "tools/pgx/PgxError.h"
#include "tools/pgx/ReadFile.h"

namespace pgx {

namespace {

constexpr const char* kHexDigits = "0123456789abcdefABCDEF";
// The widest and tallest box read. A glyph is at most 13 x 13 pixels and advances at most 255, so
// no glyph needs more, even with blank margins; the check precedes the bitmap's allocation, so a
// box declared absurdly large is refused instead of attempted.
constexpr int kMaxBoxSide = 255;

struct BoundingBox {
  int Width, Height, XOffset, YOffset;
};

// Walks the file line by line; every failure names the line it stopped at.
class Parser {
 public:
  Parser(std::istream& in, const std::string& source) : in_(in), source_(source) {}

  BdfReader::Glyphs Run() {
    if (!Next() || Keyword() != "STARTFONT")
      Fail("not a BDF font: it does not begin with STARTFONT");
    while (Next()) {
      const std::string& keyword = Keyword();
      if (keyword == "ENDFONT") return std::move(glyphs_);
      if (keyword == "DWIDTH") {
        defaultAdvance_ = Integers(2)[0];  // for glyphs that give none
      } else if (keyword == "STARTPROPERTIES") {
        SkipProperties();
      } else if (keyword == "STARTCHAR") {
        Glyph();
      } else if (IsGlyphKeyword(keyword)) {
        Fail(keyword + " outside a glyph");
      }
    }
    Fail("the file ends before ENDFONT");
  }

 private:
  static bool IsGlyphKeyword(const std::string& k) {
    return k == "ENCODING" || k == "BBX" || k == "BITMAP" || k == "ENDCHAR";
  }

  [[noreturn]] void Fail(const std::string& reason) const { FailAt(lineNumber_, reason); }
  [[noreturn]] void FailAt(int line, const std::string& reason) const {
    throw PgxError(source_ + ":" + std::to_string(line) + ": " + reason);
  }

  // The next line that is not blank, split into words; false at the end of the file.
  bool Next() {
    std::string line;
    while (std::getline(in_, line)) {
      ++lineNumber_;
      words_.clear();
      std::istringstream split(line);
      for (std::string w; split >> w;) words_.push_back(w);
      if (!words_.empty()) return true;
    }
    words_.clear();
    ++lineNumber_;  // failures at the end point just past the last line
    return false;
  }

  const std::string& Keyword() const { return words_[0]; }

  std::vector<int> Integers(std::size_t count) const {
    if (words_.size() != count + 1)
      Fail(Keyword() + " needs " + std::to_string(count) + " integer" + (count > 1 ? "s" : ""));
    std::vector<int> values(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& w = words_[i + 1];
      auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), values[i]);
      if (error != std::errc() || end != w.data() + w.size())
        Fail(Keyword() + ": \"" + w + "\" is not an integer");
    }
    return values;
  }

  BoundingBox Box() const {
    const std::vector<int> v = Integers(4);
    if (v[0] < 0 || v[1] < 0) Fail(Keyword() + " has a negative size");
    if (v[0] > kMaxBoxSide || v[1] > kMaxBoxSide)
      Fail(Keyword() + " " + std::to_string(v[0]) + " x " + std::to_string(v[1]) +
           " is larger than a glyph can be (" + std::to_string(kMaxBoxSide) + " x " +
           std::to_string(kMaxBoxSide) + ")");
    return {v[0], v[1], v[2], v[3]};
  }

  void SkipProperties() {
    while (Next())
      if (Keyword() == "ENDPROPERTIES") return;
    Fail("the file ends inside the properties");
  }

  void Glyph() {
    if (words_.size() < 2) Fail("STARTCHAR needs a name");
    BdfGlyph g;
    g.Name = words_[1];
    g.Line = lineNumber_;
    std::optional<int> advance = defaultAdvance_;
    std::optional<BoundingBox> box;
    bool hasEncoding = false;
    for (;;) {
      if (!Next()) Fail("the file ends inside glyph " + g.Name);
      const std::string& keyword = Keyword();
      if (keyword == "BITMAP") break;
      if (keyword == "ENCODING") {
        // An optional second number is the code in a non-standard encoding, unused here.
        g.Encoding = Integers(words_.size() == 3 ? 2 : 1)[0];
        hasEncoding = true;
      } else if (keyword == "DWIDTH") {
        advance = Integers(2)[0];
      } else if (keyword == "BBX") {
        box = Box();
      } else if (keyword == "STARTCHAR" || keyword == "ENDCHAR" || keyword == "ENDFONT") {
        Fail(keyword + " before the BITMAP of glyph " + g.Name);
      }
    }
    // What the glyph lacks is its own fault, so the message points at its start.
    if (!hasEncoding) FailAt(g.Line, "glyph " + g.Name + " has no ENCODING");
    if (!advance) FailAt(g.Line, "glyph " + g.Name + " has no DWIDTH");
    if (!box) FailAt(g.Line, "glyph " + g.Name + " has no BBX");
    g.Advance = *advance;
    g.Width = box->Width, g.Height = box->Height;
    g.XOffset = box->XOffset, g.YOffset = box->YOffset;
    Bitmap(g);
    Keep(std::move(g));
  }

  // The rows after BITMAP, then ENDCHAR. Each row has at least enough hex digits for the width,
  // padded to whole bytes; bits past the width are padding.
  void Bitmap(BdfGlyph& g) {
    g.Ink.assign(std::size_t(g.Width) * g.Height, 0);
    const std::size_t digits = 2 * ((std::size_t(g.Width) + 7) / 8);
    for (int row = 0; row < g.Height; ++row) {
      if (!Next()) Fail("the file ends inside glyph " + g.Name);
      if (Keyword() == "ENDCHAR")
        Fail("glyph " + g.Name + " ends after " + std::to_string(row) + " of its " +
             std::to_string(g.Height) + " bitmap rows");
      const std::string& hex = Keyword();
      if (words_.size() != 1 || hex.size() < digits ||
          hex.find_first_not_of(kHexDigits) != std::string::npos)
        Fail("bitmap row \"" + hex + "\" of glyph " + g.Name + " is not " + std::to_string(digits) +
             " hex digits");
      for (int column = 0; column < g.Width; ++column)
        g.Ink[std::size_t(row) * g.Width + column] =
            (Nibble(hex[column / 4]) >> (3 - column % 4)) & 1;
    }
    if (!Next()) Fail("the file ends inside glyph " + g.Name);
    if (Keyword() != "ENDCHAR")
      Fail("glyph " + g.Name + " has more bitmap rows than the " + std::to_string(g.Height) +
           " of its BBX");
  }

  static int Nibble(char hex) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex)));
    return c <= '9' ? c - '0' : c - 'a' + 10;
  }

  void Keep(BdfGlyph g) {
    if (g.Encoding < 0) return;
    const int encoding = g.Encoding, line = g.Line;
    if (!glyphs_.emplace(encoding, std::move(g)).second)
      FailAt(line, "a second glyph for code " + std::to_string(encoding));
  }

  std::istream& in_;
  const std::string& source_;
  int lineNumber_ = 0;
  std::vector<std::string> words_;
  std::optional<int> defaultAdvance_;
  BdfReader::Glyphs glyphs_;
};

}  // namespace

BdfReader::Glyphs BdfReader::Read(std::istream& in, const std::string& source) {
  return Parser(in, source).Run();
}

BdfReader::Glyphs BdfReader::ReadFile(const std::string& file) {
  std::istringstream in(pgx::ReadFile(file));
  return Read(in, file);
}

}  // namespace pgx
