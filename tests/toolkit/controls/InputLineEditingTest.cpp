/*
 * Drives a focused input line through keystrokes and checks its text, selection, view and cursor,
 * and with FieldShows the screen. Positions count from 1 and a range leaves out its Stop, so the
 * selection (2, 4) of "abc" is "bc"; (0, 0) means none. The cursor stands at position
 * Visible.Start + CursorCol - 1, and a view of 18 cells has 19 columns, the last one behind the
 * last cell. Extended sends arrow and editing keys, Key sends characters and control codes, and
 * Shifted holds Shift for its keys only.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/controls/InputLineTest.h"

namespace inputlinetest {
namespace {

using InputLineEditingTest = InputLineTest;

// 60 distinct-looking characters, so a shift of the view shows.
std::string Long(int n) {
  // Letters run A to Z, a to z, then from A again: character 27 is 'a', and equal letters lie 52
  // apart, farther than a view of 18 cells reaches.
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26 + (i / 26 % 2) * 32);
  return s;
}

TEST_F(InputLineEditingTest, ShiftLeftGrowsAndShiftRightShrinksFromTheCursorSide) {
  const InputLine& l = Open("abc");
  Shifted({kLeft, kLeft});
  EXPECT_EQ(l.Selection, Range(2, 4));
  EXPECT_TRUE(FieldShows(l));
  Shifted({kRight});
  EXPECT_EQ(l.Selection, Range(3, 4));
  EXPECT_EQ(l.CursorCol, 3);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, ShiftLeftThenShiftRightLeavesNoSelection) {
  const InputLine& l = Open("abc");
  Extended(kLeft);
  Shifted({kLeft, kRight});
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.CursorCol, 3);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, ShiftRightAtTheSelectionsStartShrinksItAndElsewhereGrowsIt) {
  const InputLine& l = Open("abcdef");
  Extended(kHome);
  Shifted({kRight, kRight});
  EXPECT_EQ(l.Selection, Range(1, 3));
  Extended(kHome);  // drops it
  Keys({kRight, kRight});
  // From position 3, Left selects (2, 3), the first Right empties that, and the second starts a
  // new selection on the other side, (3, 4).
  Shifted({kLeft, kRight, kRight});
  EXPECT_EQ(l.Selection, Range(3, 4));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, ArrowsWithoutShiftDropTheSelectionFirst) {
  InputLine& l = Open("abcdef");
  Shifted({kLeft, kLeft});
  Extended(kLeft);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.CursorCol, 4);
  Shifted({kLeft});
  Extended(kRight);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.CursorCol, 4);
  EXPECT_TRUE(FieldShows(l));
  // At the very start Left only drops it.
  Extended(kEnd);
  Shifted({kLeft, kLeft, kLeft, kLeft, kLeft, kLeft});
  ASSERT_EQ(l.Selection, Range(1, 7));
  Extended(kLeft);
  EXPECT_EQ(l.CursorCol, 1);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, RightAfterTheLastCharacterOfAFittingTextDoesNothing) {
  const InputLine& l = Open("abc");
  Key(kTab);
  Key(kTab);  // all selected, the cursor at the end
  Extended(kRight);
  EXPECT_EQ(l.Selection, Range(1, 4)) << "the selection stays";
  EXPECT_EQ(l.CursorCol, 4);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, RightInTheLastColumnScrollsOrDropsTheSelection) {
  const InputLine& l = Open();
  Extended(kRight);
  EXPECT_EQ(l.Visible, Range(2, 20));
  EXPECT_EQ(l.CursorCol, 19);
  EXPECT_TRUE(FieldShows(l));
  Key(kTab);
  Key(kTab);  // all selected, scrolled to the end
  // The view already reaches the text's end, with the cursor at 3 + 19 - 1 = 21, so this Right has
  // nothing to scroll and drops the selection instead.
  Extended(kRight);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.Visible, Range(3, 21));
  EXPECT_EQ(l.CursorCol, 19);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, HomeAndEndInAScrolledField) {
  const InputLine& l = Open(Long(40));
  // For 40 characters the view starts at 41 - 18 = 23, which puts the cursor in column 19 at
  // position 41, after the last character.
  Extended(kEnd);
  EXPECT_EQ(l.Visible, Range(23, 41));
  EXPECT_EQ(l.CursorCol, 19);
  EXPECT_EQ(Shown(l), Long(40).substr(22));
  EXPECT_TRUE(FieldShows(l));
  // From the first column of the scrolled view as well.
  for (int i = 0; i < 18; ++i) Extended(kLeft);
  ASSERT_EQ(l.CursorCol, 1);
  ASSERT_EQ(l.Visible.Start, 23);
  Extended(kHome);
  EXPECT_EQ(l.Visible, Range(1, 19));
  EXPECT_EQ(l.CursorCol, 1);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, ShiftEndThenShiftHomeTakeTheFarEndAsAnchor) {
  const InputLine& l = Open("abcdefgh");
  Extended(kHome);
  Keys({kRight, kRight, kRight});
  // Position 4 stays the anchor: End selects from it up to 9, and Home then turns the selection
  // over to (1, 4) instead of widening it to (1, 9).
  Shifted({kEnd});
  EXPECT_EQ(l.Selection, Range(4, 9));
  EXPECT_TRUE(FieldShows(l));
  Shifted({kHome});
  EXPECT_EQ(l.Selection, Range(1, 4));
  EXPECT_EQ(l.CursorCol, 1);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, BackspaceInColumnOneOfAFieldScrolledBy30ScrollsBackBy18) {
  const InputLine& l = Open(Long(60));
  Extended(kEnd);
  while (l.Visible.Start > 31 || l.CursorCol > 1) Extended(kLeft);
  ASSERT_EQ(l.Visible.Start, 31);
  // The cursor is before character 31, so character 30 goes, index 29 in the string. The view
  // moves back by its 18 cells to 13, and the cursor, now at position 30, falls in column 30 - 13
  // + 1 = 18.
  Key(kBackspace);
  std::string expected = Long(60);
  expected.erase(29, 1);
  EXPECT_EQ(l.Text, expected);
  EXPECT_EQ(l.Visible, Range(13, 31));
  EXPECT_EQ(l.CursorCol, 18) << "the cursor stays before the same character";
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, BackspaceInAFieldNarrowerThanOneCellKeepsTheCursorInItsColumn) {
  // 8 pixels wide: no cell, so the one cursor column is 1 and Right scrolls.
  const InputLine& l = Open("abc", 70, PrintableChars, Rect{20, 120, 28, 140});
  ASSERT_EQ(l.VisibleChars, 0);
  Extended(kRight);
  ASSERT_EQ(l.Visible.Start, 2);
  // Going back by the view's width would be a shift of 0 here, yet the start has to follow the
  // deleted 'a' from 2 to 1, or the cursor would end up behind 'b'.
  Key(kBackspace);
  EXPECT_EQ(l.Text, "bc");
  EXPECT_EQ(l.Visible.Start, 1) << "the cursor stays before the same character";
  EXPECT_EQ(l.CursorCol, 1);
}

TEST_F(InputLineEditingTest, DeleteAndBackspaceInsideTheView) {
  const InputLine& l = Open("abcdef");
  Extended(kHome);
  Extended(kRight);
  Extended(kDelete);
  EXPECT_EQ(l.Text, "acdef");
  EXPECT_EQ(l.CursorCol, 2);
  Key(kBackspace);
  EXPECT_EQ(l.Text, "cdef");
  EXPECT_EQ(l.CursorCol, 1);
  Key(kBackspace);  // at the very start
  EXPECT_EQ(l.Text, "cdef");
  Extended(kEnd);
  Extended(kDelete);  // past the end
  EXPECT_EQ(l.Text, "cdef");
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, DeletingASelectionScrollsToTheDeletionPoint) {
  const InputLine& l = Open(Long(40));
  Extended(kEnd);
  Shifted({kHome});
  Key(kBackspace);
  EXPECT_EQ(l.Text, "");
  EXPECT_EQ(l.Visible, Range(1, 19));
  EXPECT_EQ(l.CursorCol, 1);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, TypingIntoAFullFieldIsSwallowed) {
  const InputLine& l = Open("abcde", 5);
  // The key counts as used although nothing is inserted: What becomes evNothing, so it does not go
  // on as input.
  const Event e = Key('x');
  EXPECT_EQ(l.Text, "abcde");
  EXPECT_EQ(e.What, evNothing);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, TypingReplacesASelectionEvenInAFullField) {
  const InputLine& l = Open("abcde", 5);
  // The selected "de" goes before the length is checked: 5 - 2 + 1 = 4 characters fit the limit of
  // 5.
  Shifted({kLeft, kLeft});
  Type("x");
  EXPECT_EQ(l.Text, "abcx");
  EXPECT_EQ(l.CursorCol, 5);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, TypingInTheMiddleAndAtTheLastColumn) {
  const InputLine& l = Open(Long(17));
  Extended(kHome);
  Extended(kRight);
  Type("12");
  EXPECT_EQ(l.Text, Long(17).insert(1, "12"));
  EXPECT_EQ(l.CursorCol, 4);
  EXPECT_TRUE(FieldShows(l));
  Extended(kEnd);  // column 19, scrolled by one
  Type("z");
  EXPECT_EQ(l.Visible, Range(3, 21));
  EXPECT_EQ(l.CursorCol, 19);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, TypingACapitalWithShiftHeldEndsTheShiftGesture) {
  const InputLine& l = Open("abc");
  Extended(kHome);
  LeftShiftDown = true;
  Type("A");
  // Typing clears the flag, so the Right below only moves the cursor, from 2 to 3, until the flag
  // is set again.
  EXPECT_FALSE(LeftShiftDown);
  Extended(kRight);
  EXPECT_EQ(l.Selection, Range(0, 0));
  EXPECT_EQ(l.CursorCol, 3);
  LeftShiftDown = true;  // pressed again
  Extended(kRight);
  EXPECT_EQ(l.Selection, Range(3, 4));
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, CopyEndPasteGivesAbcbc) {
  const InputLine& l = Open("abc");
  Shifted({kLeft, kLeft});
  Key(kCtrlC);
  EXPECT_EQ(l.Selection, Range(2, 4)) << "copying keeps the selection";
  Extended(kEnd);
  Key(kCtrlV);
  EXPECT_EQ(l.Text, "abcbc");
  EXPECT_EQ(l.CursorCol, 6);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, CutLeavesAWithBcOnTheClipboard) {
  const InputLine& l = Open("abc");
  Clipboard = "kept";
  Key(kCtrlX);  // nothing selected
  EXPECT_EQ(Clipboard, "kept");
  Shifted({kLeft, kLeft});
  Key(kCtrlX);
  EXPECT_EQ(l.Text, "a");
  EXPECT_EQ(Clipboard, "bc");
  EXPECT_EQ(l.CursorCol, 2);
  EXPECT_TRUE(FieldShows(l));
}

TEST_F(InputLineEditingTest, PastingInsertsOnlyAllowedCharactersUpToMaxLen) {
  const InputLine& l = Open("", 4, NameChars);
  // The literal is split because a hex escape takes in all hex digits that follow it, and 'd' and
  // 'e' are such digits. On pasting, the hyphen, semicolon and control character are left out, and
  // 'e' no longer fits into 4.
  Clipboard =
      "a-b;c\x01"
      "de";
  Key(kCtrlV);
  EXPECT_EQ(l.Text, "abcd");
  EXPECT_TRUE(FieldShows(l));
  Clipboard = "";
  Key(kCtrlV);
  EXPECT_EQ(l.Text, "abcd");
}

TEST_F(InputLineEditingTest, PastingReplacesTheSelection) {
  const InputLine& l = Open("abc");
  Shifted({kLeft});
  Clipboard = "XY";
  Key(kCtrlV);
  EXPECT_EQ(l.Text, "abXY");
  EXPECT_TRUE(FieldShows(l));
}

// The desktop's clipboard holds UTF-8; the program's text is code page 437.
TEST_F(InputLineEditingTest, CopyAndCutAlsoPutTheTextOnTheDesktopsClipboard) {
  Open("caf\x82 ok");  // 0x82 is e acute
  // Four steps back from position 8 select 0x82 and " ok"; the single byte 0x82 becomes two bytes
  // in UTF-8.
  Shifted({kLeft, kLeft, kLeft, kLeft});
  Key(kCtrlC);
  EXPECT_EQ(host.DesktopClipboard(), "\xC3\xA9 ok");
  Extended(kHome);
  Shifted({kRight, kRight});
  Key(kCtrlX);
  EXPECT_EQ(host.DesktopClipboard(), "ca");
  EXPECT_EQ(Clipboard, "ca");
}

TEST_F(InputLineEditingTest, PasteTakesTheDesktopsClipboardWhenItIsNewer) {
  const InputLine& l = Open("", 6, NameChars);
  Clipboard = "own";
  // U+00FC is 0x81 in code page 437 and the euro sign is not in it; the line's character set and
  // length then apply as to its own clipboard.
  host.CopyOnDesktop("x\xC3\xBC-\xE2\x82\xACyzzzz");
  Key(kCtrlV);
  EXPECT_EQ(l.Text, "xyzzzz");
  // Clipboard receives the converted text before the line filters it: the euro sign is gone, but
  // 0x81 and the hyphen are still there.
  EXPECT_EQ(Clipboard, "x\x81-yzzzz");
  EXPECT_TRUE(FieldShows(l));

  // Taken once: the next paste, and a paste after the program's own copy, use the program's.
  Extended(kHome);
  Shifted({kRight});
  Key(kCtrlC);
  Extended(kEnd);
  // Makes room for the paste, as the text is full at 6 characters.
  Key(kBackspace);
  Key(kCtrlV);
  EXPECT_EQ(l.Text, "xyzzzx");
}

TEST_F(InputLineEditingTest, MaxLenAbove255DropsTheLastCharacterOfAFullText) {
  const std::string full = Long(255);
  const InputLine& l = Open(full, 300);
  Extended(kHome);
  // The length of 255 is below MaxLen, so the key is not refused as in a full field; the text
  // cannot hold 256 characters, and the last one gives way.
  const Event e = Key('!');
  EXPECT_EQ(e.What, evNothing);
  EXPECT_EQ(l.Text, "!" + full.substr(0, 254));
  EXPECT_TRUE(FieldShows(l));
}

}  // namespace
}  // namespace inputlinetest
