#include "toolkit/looks/win95/TitleBar.h"

#include <string>
#include <string_view>

#include "tests/toolkit/looks/win95/LookTest.h"

namespace {

using namespace bevel;

constexpr Rect kWindow{100, 50, 400, 300};

class TitleBarTest : public LookTest {
 protected:
  // Every glyph 5 wide, except "i", 1 wide.
  TitleBarTest() {
    UseFont(BlockFont([](uint8_t c) -> uint8_t { return c == 'i' ? 1 : 5; }));
  }
};

// The close box of kWindow, raised: a thin bevel at (377, 58)-(391, 71) around the cross.
constexpr std::string_view kCloseBox =
    "WWWWWWWWWWWWWW."
    "W.............D"
    "W.............D"
    "W.##......##..D"
    "W..##....##...D"
    "W...##..##....D"
    "W....####.....D"
    "W.....##......D"
    "W....####.....D"
    "W...##..##....D"
    "W..##....##...D"
    "W.##......##..D"
    "W.............D"
    ".DDDDDDDDDDDDDD";

// Pressed, the light and the shadow trade sides and the cross stays where it was.
constexpr std::string_view kPressedCloseBox =
    "DDDDDDDDDDDDDD."
    "D.............W"
    "D.............W"
    "D.##......##..W"
    "D..##....##...W"
    "D...##..##....W"
    "D....####.....W"
    "D.....##......W"
    "D....####.....W"
    "D...##..##....W"
    "D..##....##...W"
    "D.##......##..W"
    "D.............W"
    ".WWWWWWWWWWWWWW";

TEST_F(TitleBarTest, LayoutPlacesTheBarAlongTheTopAndTheCloseBoxAtItsRight) {
  Rect title, close;
  LayoutTitleBar(kWindow, title, close);
  EXPECT_EQ(title, (Rect{103, 53, 399, 77}));
  EXPECT_EQ(close, (Rect{377, 58, 391, 71}));
}

TEST_F(TitleBarTest, CloseBoxCrossStaysPutWhenPressed) {
  DrawCloseBox(kWindow, false);
  EXPECT_TRUE(Shows(377, 58, 15, kCloseBox));
  DrawCloseBox(kWindow, true);
  EXPECT_TRUE(Shows(377, 58, 15, kPressedCloseBox));
}

TEST_F(TitleBarTest, ActiveBarIsBlueInactiveDarkGreyBothSunkenWithABoldWhiteCaption) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    const uint8_t bar = active ? kBlue : kDarkGrey;
    DrawTitleBar(kWindow, "MMMM", active);
    // the sunken edge of (105, 55)-(395, 74)
    EXPECT_TRUE(AllOf(105, 55, 394, 55, kDarkGrey));
    EXPECT_TRUE(AllOf(105, 55, 105, 73, kDarkGrey));
    EXPECT_TRUE(AllOf(105, 74, 395, 74, kWhite));
    EXPECT_TRUE(AllOf(395, 55, 395, 74, kWhite));
    EXPECT_TRUE(AllOf(106, 56, 234, 73, bar));
    EXPECT_TRUE(AllOf(259, 56, 376, 73, bar));
    // 20 wide, so centred at 250 - 10 - 5; each of the two passes adds a pixel per character
    EXPECT_TRUE(AllOf(235, 59, 258, 68, kWhite));
    EXPECT_TRUE(AllOf(235, 56, 258, 58, bar));
    EXPECT_TRUE(AllOf(235, 69, 258, 73, bar));
    EXPECT_TRUE(Shows(377, 58, 15, kCloseBox));
  }
}

TEST_F(TitleBarTest, CaptionIsLeftOutUnlessNarrowerThanTheWindowLessFive) {
  // 200 pixels wide, so a caption must be narrower than 195.
  constexpr Rect window{100, 50, 300, 250};
  struct Case {
    std::string Caption;
    bool Drawn;
  };
  const Case cases[] = {
      {std::string(38, 'M') + "iiii", true},    // 194
      {std::string(38, 'M') + "iiiii", false},  // 195
      {std::string(40, 'M'), false},            // 200
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption.size());
    DrawTitleBar(window, c.Caption, true);
    // the bar between its left edge and the close box
    const auto noCaption = AllOf(106, 56, 276, 73, kBlue);
    EXPECT_EQ(static_cast<bool>(noCaption), !c.Drawn);
    EXPECT_EQ(Pixel(277, 58), kWhite) << "the close box is drawn either way";
  }
}

TEST_F(TitleBarTest, WindowFrameIsACyanBodyUnderAnActiveBarLeftInCopyModeAndBlack) {
  DrawWindowFrame(kWindow, "MMMM");
  // outer ring light grey above and left, black below and right
  EXPECT_TRUE(AllOf(100, 50, 399, 50, kLightGrey));
  EXPECT_TRUE(AllOf(100, 50, 100, 299, kLightGrey));
  EXPECT_TRUE(AllOf(100, 300, 400, 300, kBlack));
  EXPECT_TRUE(AllOf(400, 50, 400, 300, kBlack));
  // inner ring white above and left, dark grey below and right
  EXPECT_TRUE(AllOf(101, 51, 398, 51, kWhite));
  EXPECT_TRUE(AllOf(101, 51, 101, 298, kWhite));
  EXPECT_TRUE(AllOf(101, 299, 399, 299, kDarkGrey));
  EXPECT_TRUE(AllOf(399, 51, 399, 299, kDarkGrey));
  EXPECT_TRUE(AllOf(102, 75, 398, 298, kCyan));
  EXPECT_TRUE(AllOf(106, 56, 234, 73, kBlue));

  SetWriteMode(kXorMode);
  SetColor(kWhite);
  DrawWindowFrame(kWindow, "MMMM");
  EXPECT_EQ(CurrentWriteMode, 0);
  EXPECT_EQ(GetColor(), kBlack);
}

}  // namespace
