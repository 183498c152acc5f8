#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/base/Colours.h"
#include "toolkit/base/ShortString.h"
#include "toolkit/core/View.h"

namespace bevel {

// Characters Start .. Stop - 1 of a text, 1-based.
struct CharRange {
  int16_t Start = 0;
  int16_t Stop = 0;  // one past the last character

  friend bool operator==(const CharRange&, const CharRange&) = default;
};

// A one-line text editor: a field of 8-pixel cells in the system font, scrolled horizontally over
// the text, with a blinking XOR cursor, a selection made with the left Shift key and the shared
// Clipboard. It posts nothing; the program reads Text.
//
// Invariants after every operation: Visible.Stop = Visible.Start + VisibleChars,
// Visible.Start >= 1, 1 <= CursorCol <= VisibleChars + 1, and Text holds at most MaxLen
// characters. The selection is (0, 0) or a non-empty range of Text, except that an emptied one
// may survive until the next DrawRange resets it.
class InputLine : public View {
 public:
  InputLine(const Rect& bounds, uint16_t command, std::string_view text, std::string_view allowed,
            uint16_t maxLen);

  // The blink: the cursor changes state on every 7th new tick while the line has the focus.
  void Idle() override;
  // While the line has the focus: presses begun in the field place the cursor, keys edit.
  void HandleEvent(Event& e) override;
  void Draw() override;
  // The field and its cells lie inside Bounds.
  Rect DrawnRect() const override { return Bounds; }
  // Focus by key selects all and shows the end of the text; otherwise the selection that the
  // last Deselect saved comes back. Focused is left alone: the cursor shows the focus.
  void Select() override;
  void Deselect() override;
  void Layout() override;
  void Moved() override;

  // Repaints the cells of `range` starting xOffset pixels right of TextX, then the visible part
  // of the selection wherever it lies. Resets an empty selection to (0, 0).
  virtual void DrawRange(CharRange range, int16_t xOffset);
  // An XOR bar at the left edge of the cursor's cell; nothing when it is already in that state.
  virtual void DrawCursor(bool on);
  // The largest useful cursor column.
  virtual int16_t CursorLimit();
  // The cursor column nearest to window x: the cells begin 4 pixels right of Bounds.X1, so
  // counting from there rounds to the nearest cell boundary. Right of the text, the column after
  // its last character in view.
  virtual int16_t ColumnAt(int16_t x);

  // The editing operations. "Shift" is LeftShiftDown: the arrows, Home and End extend the
  // selection while it is set and drop it while it is not. Each hides the cursor, repaints what
  // changed and shows it again with a fresh blink.
  virtual void CursorRight();
  virtual void CursorLeft();
  // The selection step before the cursor moves; the end not touching the cursor is the anchor.
  virtual void ExtendRight();
  virtual void ExtendLeft();
  virtual void CursorHome();
  virtual void CursorEnd();
  virtual void DeleteForward();
  virtual void DeleteBackward();
  // False when `ch` is not allowed; true otherwise, even when a full field swallows it. Ends a
  // Shift gesture, and replaces a selection.
  virtual bool InsertChar(char ch);
  virtual void CopyToClipboard();
  virtual void PasteFromClipboard();
  virtual void CutToClipboard();

  uint16_t MaxLen = 0;  // may exceed what Text can hold
  ShortString<> Text;
  int16_t VisibleChars = 0;  // cells in the field, fixed at construction
  CharRange Visible;         // the characters shown
  CharRange Selection;       // (0, 0) for none
  CharRange SavedSelection;  // Selection at the last Deselect
  // The cursor stands before character Visible.Start + CursorCol - 1.
  int16_t CursorCol = 1;
  int16_t TextY = 0;       // top of the text
  int16_t TextX = 0;       // left of cell 1
  uint8_t BlinkCount = 0;  // new ticks since the cursor last changed, 0..6
  bool CursorShown = false;
  uint32_t LastTick = 0;  // the TickCount that Idle last saw
  ShortString<> Allowed;
  uint8_t SelColor = kBlue;       // selection background
  uint8_t SelTextColor = kWhite;  // selected text

 private:
  // The index of the character after the cursor.
  int16_t Cur() const;
  bool HasSelection() const;
  // The blink starts over with the cursor off / the cursor on.
  void Hide();
  void Show();
  void RepaintAll();
  // Characters start .. stop - 1 at their place in the field.
  void Repaint(int16_t start, int16_t stop);
  // Scrolls so that the view starts at `start`.
  void ShowFrom(int16_t start);
  void DrawField();
  void HandleMouse();
  void HandleKey(Event& e);
  void RunEditKey(uint8_t key, bool extended);
};

}  // namespace bevel
