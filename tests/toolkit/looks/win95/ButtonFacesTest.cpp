/*
 * Draws button faces on the test screen and checks captions, hot-key underlines, bevels and the
 * focus outline pixel by pixel. A font of solid blocks with known widths makes the expected
 * caption positions simple sums, while the embossed face is compared with the bits of the system
 * font. The outline lies one pixel outside the button's rectangle, so a face at (220, 40)-(280,
 * 60) is also checked at (219, 39)-(281, 61).
 */
#include "toolkit/looks/win95/ButtonFaces.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tests/toolkit/looks/win95/LookTest.h"
#include "toolkit/text/SystemFont.h"
#include "toolkit/text/Text.h"

namespace {

using namespace bevel;

using Face = void (*)(int16_t, int16_t, int16_t, int16_t, uint8_t, std::string_view, bool, bool);

struct NamedFace {
  const char* Name;
  Face Draw;
};

// The two faces that draw with the loaded font and so share caption positions; the embossed face
// uses the system font and has tests of its own.
constexpr NamedFace kLoadedFontFaces[] = {{"bevel", DrawButtonFaceBevel},
                                          {"thin", DrawButtonFaceThin}};
constexpr NamedFace kAllFaces[] = {{"bevel", DrawButtonFaceBevel},
                                   {"thin", DrawButtonFaceThin},
                                   {"embossed", DrawButtonFaceEmbossed}};

class ButtonFacesTest : public LookTest {
 protected:
  // Every glyph 7 wide, except "i", 5 wide.
  ButtonFacesTest() {
    UseFont(BlockFont([](uint8_t c) -> uint8_t { return c == 'i' ? 5 : 7; }));
  }

  // Whether the rectangle outline (x1, y1)-(x2, y2) is `colour` all round.
  ::testing::AssertionResult Outline(int x1, int y1, int x2, int y2, uint8_t colour) const {
    // The four sides overlap at the corners, so each corner is tested twice and none is left out.
    // The first side that fails is returned, with its own message.
    for (auto side : {AllOf(x1, y1, x2, y1, colour), AllOf(x1, y2, x2, y2, colour),
                      AllOf(x1, y1, x1, y2, colour), AllOf(x2, y1, x2, y2, colour)}) {
      if (!side) return side;
    }
    return ::testing::AssertionSuccess();
  }

  // Whether the rows y1..y2 from x1 to x2 show `text` in the system font twice, in `back` at
  // (x + 1, y + 1) and in `front` at (x, y) over it, on light grey.
  ::testing::AssertionResult ShowsEmbossed(std::string_view text, int x, int y, uint8_t back,
                                           uint8_t front, int x1, int y1, int x2, int y2) const {
    // Expected ink by pixel. The back copy goes in first and the front copy second, so where the
    // two overlap the front colour replaces the back one, as on the screen.
    std::map<std::pair<int, int>, uint8_t> ink;
    for (auto [dx, colour] : {std::pair{1, back}, std::pair{0, front}}) {
      for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        for (int r = 0; r < 8; ++r) {
          for (int k = 0; k < 8; ++k) {
            // A glyph is eight bytes, one per row from the top, and bit 0 is the leftmost pixel.
            // The offset dx is added to both x and y, which puts the back copy one pixel down and
            // to the right.
            if (SystemFont[8 * c + r] & (1 << k))
              ink[{x + dx + 8 * static_cast<int>(i) + k, y + dx + r}] = colour;
          }
        }
      }
    }
    for (int py = y1; py <= y2; ++py) {
      for (int px = x1; px <= x2; ++px) {
        const auto it = ink.find({px, py});
        // Pixels without ink must be light grey, so stray drawing inside the tested rows fails as
        // well as missing ink.
        const uint8_t want = it == ink.end() ? kLightGrey : it->second;
        if (Pixel(px, py) != want)
          return ::testing::AssertionFailure() << "(" << px << ", " << py << ") is "
                                               << int{Pixel(px, py)} << ", not " << int{want};
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ButtonFacesTest, UnderlineLiesUnderTheHotKeyTwoShortForWideCharacters) {
  struct Case {
    std::string_view Caption;
    uint8_t HotKey;
    bool SystemFont;
    int16_t X1, Y, X2;
  };
  // The start is 231 plus the widths before the hot key: for "Mix" and 2 that is 231 + 7 = 238,
  // and the 5 of the "i" ends it at 243. In the system font, "Cancel" and 2 give 231 + 8 = 239 and
  // 239 + 8 - 2 = 245.
  const Case cases[] = {
      {"Ok", 1, false, 231, 56, 236},     // 7 wide: shortened by 2
      {"Mix", 2, false, 238, 56, 243},    // 5 wide: whole width
      {"Cancel", 2, true, 239, 51, 245},  // 8 per character, 8 high
  };
  for (const Case& c : cases) {
    UseSystemFont = c.SystemFont;
    const Rect line = HotKeyUnderline(c.Caption, 231, 45, c.HotKey);
    EXPECT_EQ(line.X1, c.X1) << c.Caption;
    EXPECT_EQ(line.Y1, c.Y) << c.Caption;
    EXPECT_EQ(line.X2, c.X2) << c.Caption;
    EXPECT_EQ(line.Y2, c.Y) << c.Caption;
  }
}

TEST_F(ButtonFacesTest, CaptionStartsElevenInAndMovesRightAndDownWhenPressed) {
  for (const NamedFace& face : kLoadedFontFaces) {
    // The pressed face goes over the raised one without clearing the screen. Pixel (232, 45) was
    // caption ink a moment before and must now be light grey, so the face has to repaint its own
    // background.
    for (bool pressed : {false, true}) {
      SCOPED_TRACE(std::string(face.Name) + (pressed ? " pressed" : " raised"));
      face.Draw(220, 40, 280, 60, 1, "Ok", pressed, true);
      const int s = pressed ? 1 : 0;
      // the caption's top-left
      EXPECT_EQ(Pixel(231 + s, 45 + s), kBlack);
      EXPECT_EQ(Pixel(230 + s, 45 + s), kLightGrey);
      EXPECT_EQ(Pixel(231 + s, 44 + s), kLightGrey);
      // the underline under the "O", a blank row above it
      EXPECT_TRUE(AllOf(231 + s, 56 + s, 236 + s, 56 + s, kBlack));
      EXPECT_EQ(Pixel(237 + s, 56 + s), kLightGrey);
      // The block glyphs fill rows 45 to 54, and "Ok" is 14 wide, so this row spans the whole
      // caption from 231 to 244.
      EXPECT_TRUE(AllOf(231 + s, 55 + s, 244 + s, 55 + s, kLightGrey));
      EXPECT_TRUE(Outline(219, 39, 281, 61, kBlack));
    }
  }
}

TEST_F(ButtonFacesTest, EmbossedCaptionIsWhiteOverABlackShadowInTheSystemFont) {
  DrawButtonFaceEmbossed(220, 70, 280, 90, 1, "Cancel", false, false);
  // Stops at row 85 because the underline's light begins at row 86. Column 278 is included since
  // six characters of 8 from 230 end at 277 and the shadow reaches one further.
  EXPECT_TRUE(ShowsEmbossed("Cancel", 230, 77, kBlack, kWhite, 222, 72, 278, 85));
  // the underline and its light, under the "C"
  EXPECT_TRUE(AllOf(231, 87, 237, 87, kBlack));
  EXPECT_TRUE(AllOf(230, 86, 236, 86, kWhite));
  EXPECT_EQ(Pixel(238, 87), kLightGrey);
  EXPECT_EQ(Pixel(237, 86), kLightGrey);
  EXPECT_EQ(Pixel(230, 87), kLightGrey);
  // a one-pixel bevel lit above, shaded below, in a black outline
  EXPECT_TRUE(AllOf(221, 71, 278, 71, kWhite));
  EXPECT_TRUE(AllOf(221, 89, 279, 89, kDarkGrey));
  EXPECT_TRUE(Outline(220, 70, 280, 90, kBlack));
  EXPECT_TRUE(Outline(219, 69, 281, 91, kLightGrey));
}

TEST_F(ButtonFacesTest, PressedEmbossedCaptionIsBlackOverWhiteOneLowerWithoutUnderline) {
  DrawButtonFaceEmbossed(220, 70, 280, 90, 1, "Cancel", true, true);
  // Runs down to row 88, past the rows 86 and 87 that held the underline of the raised face, so a
  // leftover underline would fail here.
  EXPECT_TRUE(ShowsEmbossed("Cancel", 230, 78, kWhite, kBlack, 222, 72, 278, 88));
  // the bevel shaded above, lit below
  EXPECT_TRUE(AllOf(221, 71, 279, 71, kDarkGrey));
  EXPECT_TRUE(AllOf(222, 89, 278, 89, kWhite));
  EXPECT_TRUE(Outline(219, 69, 281, 91, kBlack));
}

TEST_F(ButtonFacesTest, EmbossedFaceGivesUseSystemFontBackItsValue) {
  // Both values are tried, since a face that simply left the flag at a fixed value would pass one
  // of the rounds.
  for (bool before : {true, false}) {
    UseSystemFont = before;
    DrawButtonFaceEmbossed(220, 70, 280, 90, 1, "Cancel", false, true);
    EXPECT_EQ(UseSystemFont, before);
  }
}

TEST_F(ButtonFacesTest, NoUnderlineWithoutAHotKeyInTheCaption) {
  // Rows below the caption where an underline would lie, for each face.
  for (const NamedFace& face : kAllFaces) {
    // 0 means no hot key, and 3 is one past the end of the two-character caption.
    for (uint8_t hotKey : {0, 3}) {
      SCOPED_TRACE(std::string(face.Name) + " hot key " + std::to_string(hotKey));
      face.Draw(220, 40, 280, 60, hotKey, "Ok", false, true);
      EXPECT_TRUE(AllOf(223, 56, 277, 57, kLightGrey));
    }
  }
}

TEST_F(ButtonFacesTest, UnfocusedFacePaintsTheOutlineOverInLightGrey) {
  for (const NamedFace& face : kAllFaces) {
    SCOPED_TRACE(face.Name);
    // Focused first, so that there is a black outline for the second call to paint over.
    face.Draw(220, 40, 280, 60, 1, "Ok", false, true);
    face.Draw(220, 40, 280, 60, 1, "Ok", false, false);
    EXPECT_TRUE(Outline(219, 39, 281, 61, kLightGrey));
  }
}

}  // namespace
