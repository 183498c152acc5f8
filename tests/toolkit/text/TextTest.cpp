#include "toolkit/text/Text.h"

#include <vector>

#include "platform/pc/Vga.h"
#include "tests/support/ToolkitTest.h"
#include "tests/toolkit/text/TestFont.h"
#include "toolkit/devices/Screen.h"

namespace {

using namespace bevel;

constexpr uint8_t kInk = 14;
using Screenful = std::vector<uint8_t>;

// Graphics open on the whole screen, the test font in slot 1 and text in colour kInk.
class TextTest : public ToolkitTest {
 protected:
  TextTest() {
    LoadFont(WriteFontFile("test.pgx", *MakeTestFont()));
    OpenGraphics();
    ScreenRect = Rect{0, 0, GetMaxX(), GetMaxY()};
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    SetColor(kInk);
  }

  Screenful Screen() const {
    const uint8_t* p = machine.vga().Pixels();
    return {p, p + pc::Vga::kWidth * pc::Vga::kHeight};
  }
  // The first pixel where the screen differs from `expected`, or "same".
  std::string Difference(const Screenful& expected) const {
    const Screenful actual = Screen();
    for (std::size_t i = 0; i < actual.size(); ++i) {
      if (actual[i] == expected[i]) continue;
      return "(" + std::to_string(i % pc::Vga::kWidth) + ", " +
             std::to_string(i / pc::Vga::kWidth) + ") is " + std::to_string(actual[i]) +
             ", expected " + std::to_string(expected[i]);
    }
    return "same";
  }
  void Clear() {
    SetFillStyle(1, 0);
    Bar(0, 0, GetMaxX(), GetMaxY());
  }
  static void Put(Screenful& s, int x, int y, uint8_t colour) {
    if (x >= 0 && x < pc::Vga::kWidth && y >= 0 && y < pc::Vga::kHeight)
      s[y * pc::Vga::kWidth + x] = colour;
  }
  // The screen with the test font's glyph `c` drawn as the per-pixel definition says, `columns`
  // wide, its top-left at screen (x, y), cut at the clip box `clip`.
  static void AddGlyph(Screenful& s, int x, int y, int columns, const Rect& clip) {
    for (int r = 0; r < FontData::kCellSize; ++r)
      for (int k = 0; k < columns; ++k)
        if (TestInk(r, k) && ContainsPoint(x + k, y + r, clip)) Put(s, x + k, y + r, kInk);
  }
  static void AddSystemGlyph(Screenful& s, uint8_t c, int x, int y) {
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 8; ++k)
        if ((SystemFont[8 * c + r] >> k) & 1) Put(s, x + k, y + r, kInk);
  }
  int Width(std::string_view text) {
    int w = 0;
    for (char c : text) w += TestWidth(static_cast<uint8_t>(c));
    return w;
  }
};

TEST_F(TextTest, MeasuresInTheFontInForce) {
  struct Case {
    bool System;
    std::string_view Text;
    int Width, Height;
  };
  const Case cases[] = {
      {true, "", 0, 8},
      {true, "Cancel", 48, 8},
      {true, "\x01\xE1~", 24, 8},
      {false, "", 0, 13},
      {false, "Cancel", Width("Cancel"), 13},
      // Only 32..125 have glyphs in a loaded font; the rest measure 0.
      {false, "A~B\x1F\xE1", Width("AB"), 13},
  };
  for (const Case& c : cases) {
    UseSystemFont = c.System;
    EXPECT_EQ(TextWidth(c.Text), c.Width) << c.Text;
    EXPECT_EQ(TextHeight(c.Text), c.Height) << c.Text;
  }
}

TEST_F(TextTest, AnEmptySlotMeasuresAndDrawsAsTheSystemFont) {
  CurrentFont = 2;
  EXPECT_EQ(TextWidth("Cancel"), 48);
  EXPECT_EQ(TextHeight("Cancel"), 8);

  Screenful expected = Screen();
  AddSystemGlyph(expected, 'O', 30, 40);
  AddSystemGlyph(expected, 'k', 38, 40);
  MoveTo(30, 40);
  DrawText("Ok");
  EXPECT_EQ(Difference(expected), "same");
  EXPECT_EQ(GetX(), 30);
}

TEST_F(TextTest, LoadedFontDrawsEveryInkPixelAndAdvances) {
  Screenful expected = Screen();
  AddGlyph(expected, 100, 50, TestWidth('H'), ScreenRect);
  AddGlyph(expected, 100 + TestWidth('H'), 50, TestWidth('i'), ScreenRect);
  MoveTo(100, 50);
  DrawText("Hi");
  EXPECT_EQ(Difference(expected), "same");
  EXPECT_EQ(GetX(), 100 + Width("Hi"));
  EXPECT_EQ(GetY(), 50);
}

TEST_F(TextTest, SystemFontDrawsBitZeroLeftmostAndStaysPut) {
  UseSystemFont = true;
  Screenful expected = Screen();
  AddSystemGlyph(expected, 'A', 7, 9);
  AddSystemGlyph(expected, 0xDA, 15, 9);
  MoveTo(7, 9);
  DrawText("A\xDA");
  EXPECT_EQ(Difference(expected), "same");
  EXPECT_EQ(GetX(), 7);

  Clear();
  expected = Screen();
  AddSystemGlyph(expected, 'Z', 200, 300);
  AddSystemGlyph(expected, 'z', 208, 300);
  DrawSystemText("Zz", 200, 300);
  EXPECT_EQ(Difference(expected), "same");
  EXPECT_EQ(GetX(), 7);
}

TEST_F(TextTest, CharactersWithoutAGlyphDrawNothingAndDoNotMove) {
  const Screenful before = Screen();
  MoveTo(10, 10);
  DrawText("~\x7F\x1F\xE1");
  EXPECT_EQ(Difference(before), "same");
  EXPECT_EQ(GetX(), 10);
}

// Glyph widths beyond the cell: a record holds 13 columns however far the glyph advances. '}' is
// the last record, so reading past its 13 columns would leave the font's memory.
TEST_F(TextTest, GlyphWidthsFromZeroToBeyondTheCell) {
  struct Case {
    uint8_t Width;
    int Drawn;
  };
  for (const Case c : {Case{0, 0}, Case{13, 13}, Case{20, 13}, Case{255, 13}}) {
    auto font = MakeTestFont();
    (*font)['}'].Width = c.Width;
    InitFonts();
    LoadFont(WriteFontFile("wide.pgx", *font));
    Clear();
    Screenful expected = Screen();
    AddGlyph(expected, 40, 60, c.Drawn, ScreenRect);
    MoveTo(40, 60);
    DrawGlyph('}');
    EXPECT_EQ(Difference(expected), "same") << int{c.Width};
    EXPECT_EQ(GetX(), 40 + c.Width);
    EXPECT_EQ(TextWidth("}}"), 2 * c.Width);
  }
}

// A glyph wholly inside the clip is drawn without a test per pixel; one that crosses an edge or
// lies outside must give exactly the pixels the per-pixel test gives.
TEST_F(TextTest, GlyphsAreCutAtTheClip) {
  const Rect clip{100, 100, 200, 180};
  struct Case {
    int16_t X, Y;
  };
  const Case cases[] = {{10, 10}, {-3, -4}, {95, 75}, {-20, 20}, {150, 5}, {0, 0}};
  for (const Case c : cases) {
    SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
    Clear();
    SetClip(clip.X1, clip.Y1, clip.X2, clip.Y2, true);
    Screenful expected = Screen();
    AddGlyph(expected, clip.X1 + c.X, clip.Y1 + c.Y, TestWidth('W'), clip);
    UseSystemFont = false;
    MoveTo(c.X, c.Y);
    DrawText("W");
    UseSystemFont = true;
    DrawSystemText("\xDB", c.X, static_cast<int16_t>(c.Y + 13));
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 8; ++k)
        if (ContainsPoint(clip.X1 + c.X + k, clip.Y1 + c.Y + 13 + r, clip))
          Put(expected, clip.X1 + c.X + k, clip.Y1 + c.Y + 13 + r, kInk);
    EXPECT_EQ(Difference(expected), "same") << c.X << ", " << c.Y;
  }
}

// Bold text that misses the clip is skipped whole. Each kind of text is placed just beside each
// edge of the clip, and just over it: what shows must be what the whole screen's drawing leaves
// inside the clip, and the position must end where it does there.
TEST_F(TextTest, TextJustBesideOrOverTheClipDrawsWhatTheClipLets) {
  const Rect clip{100, 100, 200, 180};
  const int clipW = clip.X2 - clip.X1 + 1, clipH = clip.Y2 - clip.Y1 + 1;
  struct Kind {
    const char* Name;
    bool System;
    int Width, Height;  // of the block the text's ink lies in
    void (*Draw)(int16_t x, int16_t y);
  };
  const std::string_view text = "Wyk";
  const Kind kinds[] = {
      {"loaded", false, Width(text), 13, [](int16_t, int16_t) { DrawText("Wyk"); }},
      {"bold", false, Width(text) + 3, 13, [](int16_t, int16_t) { DrawTextBold("Wyk"); }},
      {"bold system", true, 3 * 9, 8, [](int16_t, int16_t) { DrawTextBold("Wyk"); }},
      {"system", true, 3 * 8, 8, [](int16_t x, int16_t y) { DrawSystemText("Wyk", x, y); }},
  };
  for (const Kind& kind : kinds) {
    UseSystemFont = kind.System;
    std::vector<std::pair<int, int>> places;
    for (const int d : {-1, 0, 1}) {
      places.push_back({-kind.Width + d, 20});   // left edge
      places.push_back({clipW - 1 + d, 20});     // right edge
      places.push_back({20, -kind.Height + d});  // top edge
      places.push_back({20, clipH - 1 + d});     // bottom edge
    }
    for (const auto& [x, y] : places) {
      SCOPED_TRACE(testing::Message() << kind.Name << " at " << x << ", " << y);
      SetClip(ScreenRect.X1, ScreenRect.Y1, ScreenRect.X2, ScreenRect.Y2, true);
      Clear();
      const auto sx = static_cast<int16_t>(clip.X1 + x), sy = static_cast<int16_t>(clip.Y1 + y);
      MoveTo(sx, sy);
      kind.Draw(sx, sy);
      const Screenful whole = Screen();
      const int endX = GetX() - clip.X1;
      Clear();
      Screenful expected = Screen();
      for (int py = clip.Y1; py <= clip.Y2; ++py)
        for (int px = clip.X1; px <= clip.X2; ++px)
          expected[py * pc::Vga::kWidth + px] = whole[py * pc::Vga::kWidth + px];
      SetClip(clip.X1, clip.Y1, clip.X2, clip.Y2, true);
      MoveTo(static_cast<int16_t>(x), static_cast<int16_t>(y));
      kind.Draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
      EXPECT_EQ(Difference(expected), "same");
      EXPECT_EQ(GetX(), endX);
    }
  }
  // A text whose end would wrap in 16 bits is drawn glyph by glyph, and ends where they do.
  UseSystemFont = false;
  MoveTo(32760, 20);
  DrawText("Wyk");
  EXPECT_EQ(GetX(), static_cast<int16_t>(32760 + Width(text)));
}

TEST_F(TextTest, DrawnTextIsReportedChanged) {
  machine.vga().TakeChanged();
  MoveTo(300, 200);
  DrawText("Ab");
  DrawSystemText("c", 10, 400);
  const pc::Box changed = machine.vga().TakeChanged();
  EXPECT_LE(changed.X1, 10);
  EXPECT_GE(changed.X2, 300 + Width("Ab") - 1);
  EXPECT_LE(changed.Y1, 200);
  EXPECT_GE(changed.Y2, 407);
}

TEST_F(TextTest, BoldDrawsTwoPassesOnePixelApart) {
  Screenful expected = Screen();
  int x = 20;
  for (const char c : std::string_view("Ok")) {
    AddGlyph(expected, x, 30, TestWidth(c), ScreenRect);
    AddGlyph(expected, x + 1, 30, TestWidth(c), ScreenRect);
    x += TestWidth(c) + 1;
  }
  MoveTo(20, 30);
  DrawTextBold("Ok");
  EXPECT_EQ(Difference(expected), "same");
  EXPECT_EQ(GetX(), 21 + Width("Ok") + 2);
  EXPECT_EQ(GetY(), 30);
}

TEST_F(TextTest, BoldEndPositions) {
  struct Case {
    bool System;
    std::string_view Text;
    int End;
  };
  const Case cases[] = {
      {false, "", 51},
      {false, "Close", 51 + Width("Close") + 5},
      {true, "", 51},
      {true, "Close", 51 + 5 * 9},  // a system character advances by its cell here
  };
  for (const Case& c : cases) {
    UseSystemFont = c.System;
    MoveTo(50, 70);
    DrawTextBold(c.Text);
    EXPECT_EQ(GetX(), c.End) << c.Text << (c.System ? " system" : " loaded");
  }
}

TEST_F(TextTest, HotKeyUnderline) {
  struct Case {
    bool System;
    int16_t Index;
    int X1, X2, Y;  // relative to the bounds' top-left; X2 < X1 for no underline
  };
  const int e = TestWidth('E'), x = TestWidth('x');
  // 'E' is 7 wide, so its underline is shortened; 'x' is 3 wide, so its is not.
  ASSERT_GT(e, 5);
  ASSERT_LE(x, 5);
  const Case cases[] = {
      {false, 1, 0, e - 2, 11}, {false, 2, e, e + x, 11}, {false, 0, 0, -1, 0},
      {false, 5, 0, -1, 0},     {false, -1, 0, -1, 0},    {true, 1, 0, 6, 6},
      {true, 4, 24, 30, 6},     {true, 5, 0, -1, 0},
  };
  const Rect bounds{60, 80, 200, 100};
  for (const Case& c : cases) {
    UseSystemFont = c.System;
    Clear();
    MoveTo(bounds.X1, bounds.Y1);
    DrawText("Exec");
    Screenful expected = Screen();
    for (int px = c.X1; px <= c.X2; ++px) Put(expected, bounds.X1 + px, bounds.Y1 + c.Y, kInk);

    Clear();
    MoveTo(bounds.X1, bounds.Y1);
    DrawHotKeyText("Exec", c.Index, bounds);
    EXPECT_EQ(Difference(expected), "same")
        << "index " << c.Index << (c.System ? " system" : " loaded");
  }
}

}  // namespace
