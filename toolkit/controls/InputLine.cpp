#include "toolkit/controls/InputLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "toolkit/base/Colours.h"
#include "toolkit/controls/Clipboard.h"
#include "toolkit/core/Look.h"
#include "toolkit/core/Window.h"
#include "toolkit/devices/Keys.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/text/Text.h"

namespace bevel {

namespace {

constexpr int16_t kCell = 8;
constexpr int16_t kBlinkTicks = 6;
// The field's layout: cell 1 starts this far right of its left edge, the text's top lies this far
// above its bottom edge, and the cells (and the cursor) stop this far inside its top and bottom.
constexpr int16_t kTextLeft = 4;
constexpr int16_t kTextAboveBottom = 13;
constexpr int16_t kCellInset = 2;

using namespace keys;

int16_t Length(CharRange r) { return Wrap16(r.Stop - r.Start); }

bool Shift() { return LeftShiftDown.load(); }

}  // namespace

InputLine::InputLine(const Rect& bounds, uint16_t command, std::string_view text,
                     std::string_view allowed, uint16_t maxLen)
    : View(bounds, command), MaxLen(maxLen), Text(text), Allowed(allowed) {
  Text.Truncate(MaxLen);
  // The whole cells between cell 1's left edge and the field's right edge, that edge included.
  VisibleChars = Wrap16((Bounds.X2 - Bounds.X1 + 1 - kTextLeft) / kCell);
  Visible = {1, Wrap16(VisibleChars + 1)};
  CursorCol = CursorLimit();
  Selectable = true;
  Enabled = true;
  InputLine::Layout();
}

void InputLine::Idle() {
  if (!Active) return;
  // One load: the tick handler may advance the 32-bit count at any poll.
  const uint32_t now = TickCount.load();
  if (now == LastTick) return;
  LastTick = now;
  if (BlinkCount < kBlinkTicks) {
    ++BlinkCount;
  } else {
    BlinkCount = 0;
    DrawCursor(!CursorShown);
  }
}

void InputLine::HandleEvent(Event& e) {
  // Only the focused line is Active, so the event class does not matter.
  if (!Active) return;
  if (e.MouseButton != mbNone) {
    HandleMouse();
    return;
  }
  if (e.HasKey) HandleKey(e);
}

void InputLine::Draw() {
  HiddenPointer hidden;
  BeginDraw();
  DrawField();
  EndDraw();
  CursorShown = false;  // the field has covered the bar
  if (!Text.Empty()) RepaintAll();
  if (Active) DrawCursor(true);
}

void InputLine::Select() {
  if (FocusByKey) {
    const int16_t length = Wrap16(Text.Length());
    ShowFrom(Wrap16(length <= VisibleChars ? 1 : length + 1 - VisibleChars));
    Hide();
    CursorCol = CursorLimit();
    Selection = {1, Wrap16(length + 1)};
    RepaintAll();
  } else {
    // Without a redraw: a window being selected redraws its focused control next.
    Selection = SavedSelection;
  }
  DrawCursor(true);
  Active = true;
}

void InputLine::Deselect() {
  DrawCursor(false);
  SavedSelection = Selection;
  if (HasSelection()) {
    Selection = {};
    RepaintAll();
  }
  Active = false;
}

void InputLine::Layout() {
  TextY = Wrap16(Bounds.Y2 - kTextAboveBottom);
  TextX = Wrap16(Bounds.X1 + kTextLeft);
}

void InputLine::Moved() {
  if (Active) BlinkCount = 0;
  Layout();
}

void InputLine::DrawRange(CharRange range, int16_t xOffset) {
  HiddenPointer hidden;
  BeginDraw();
  const SystemFontScope systemFont(true);
  const int16_t x = Wrap16(TextX + xOffset);
  const int16_t top = Wrap16(Bounds.Y1 + kCellInset);
  const int16_t bottom = Wrap16(Bounds.Y2 - kCellInset);
  // Exactly the range's cells: a bar one pixel wider would whiten the first column of the cell
  // after, which may be selected or hold ink.
  if (Length(range) > 0) {
    SetFillStyle(kSolidFill, kWhite);
    Bar(x, top, Wrap16(x + kCell * Length(range) - 1), bottom);
  }

  if (Selection.Start == Selection.Stop) Selection = {};
  const bool selected = HasSelection();
  // The selection cut to the range (its background) and to the view (its text).
  const CharRange inRange{std::max(Selection.Start, range.Start),
                          std::min(Selection.Stop, range.Stop)};
  const CharRange inView{std::max(Selection.Start, Visible.Start),
                         std::min(Selection.Stop, Visible.Stop)};
  if (selected && Length(inRange) > 0) {
    const int16_t from = Wrap16(x + kCell * (inRange.Start - range.Start));
    SetFillStyle(kSolidFill, SelColor);
    Bar(from, top, Wrap16(from + kCell * Length(inRange) - 1), bottom);
  }

  // The cells past the end of the text show spaces.
  std::array<char, 256> cells{};
  const auto drawCells = [&](CharRange r, uint8_t colour) {
    if (Length(r) <= 0) return;
    std::size_t n = 0;
    for (int16_t i = r.Start; i < r.Stop && n < cells.size(); ++i, ++n) {
      cells[n] = i >= 1 && i <= Text.Length() ? Text.At(i) : ' ';
    }
    SetColor(colour);
    MoveTo(Wrap16(x + kCell * (r.Start - range.Start)), TextY);
    DrawText(std::string_view(cells.data(), n));
  };
  drawCells(range, kBlack);
  // The whole visible part of the selection at its true place, also outside the range.
  if (selected) drawCells(inView, SelTextColor);

  EndDraw();
}

void InputLine::DrawCursor(bool on) {
  if (CursorShown == on) return;
  CursorShown = on;
  HiddenPointer hidden;
  BeginDraw();
  SetColor(kWhite);
  const int16_t x = Wrap16(TextX + kCell * (CursorCol - 1));
  const int16_t top = Wrap16(Bounds.Y1 + kCellInset);
  const int16_t bottom = Wrap16(Bounds.Y2 - kCellInset);
  {
    // XOR, so that drawing the bar again removes it; white on the white field shows black.
    const WriteModeScope xorMode(kXorMode);
    Line(x, top, x, bottom);
    Line(Wrap16(x + 1), top, Wrap16(x + 1), bottom);
  }
  EndDraw();
}

int16_t InputLine::CursorLimit() { return Wrap16(std::min(Text.Length() + 1, VisibleChars + 1)); }

int16_t InputLine::ColumnAt(int16_t x) {
  const int16_t column = Wrap16((x - Bounds.X1) / kCell + 1);
  // Right of the text: the cell after its last character in view, counted from the view's start.
  const int afterText = Text.Length() + 1 - (Visible.Start - 1);
  return Wrap16(std::max(1, std::min({static_cast<int>(column), VisibleChars + 1, afterText})));
}

void InputLine::ExtendRight() {
  if (!Shift()) {
    if (HasSelection()) {
      Selection = {};
      RepaintAll();
    }
    return;
  }
  // In the last column CursorRight is about to scroll and repaint everything.
  const bool repaint = CursorCol < VisibleChars + 1;
  const int16_t cur = Cur();
  if (!HasSelection()) {
    Selection = {cur, Wrap16(cur + 1)};
    if (repaint) Repaint(cur, Wrap16(cur + 1));
  } else if (cur == Selection.Start) {
    const int16_t old = Selection.Start++;
    if (repaint) {
      if (Selection.Start == Selection.Stop) Selection = {};
      Repaint(old, Wrap16(old + 1));
    }
  } else {
    ++Selection.Stop;
    if (repaint) Repaint(Wrap16(Selection.Stop - 1), Selection.Stop);
  }
}

void InputLine::ExtendLeft() {
  if (!Shift()) {
    if (HasSelection()) {
      Selection = {};
      RepaintAll();
    }
    return;
  }
  if (CursorCol <= 1 && Visible.Start <= 1) return;
  // In the first column CursorLeft is about to scroll and repaint everything.
  const bool repaint = CursorCol > 1;
  const int16_t cur = Cur();
  if (!HasSelection()) {
    Selection = {Wrap16(cur - 1), cur};
    if (repaint) Repaint(Wrap16(cur - 1), cur);
  } else if (cur > Selection.Start) {
    // An emptied selection is reset by this repaint.
    --Selection.Stop;
    if (repaint) Repaint(Selection.Stop, Visible.Stop);
  } else {
    --Selection.Start;
    if (repaint) Repaint(Selection.Start, Wrap16(Selection.Start + 1));
  }
}

void InputLine::CursorRight() {
  if (CursorCol < VisibleChars + 1) {
    // At the end of the text nothing happens and a selection stays.
    if (Cur() < Text.Length() + 1) {
      Hide();
      ExtendRight();
      ++CursorCol;
      Show();
    }
  } else if (Visible.Stop - 1 < Text.Length()) {
    // The last column: the text scrolls under the cursor.
    Hide();
    ExtendRight();
    ShowFrom(Wrap16(Visible.Start + 1));
    RepaintAll();
    Show();
  } else if (HasSelection() && !Shift()) {
    Selection = {};
    Hide();
    RepaintAll();
    Show();
  }
}

void InputLine::CursorLeft() {
  if (CursorCol > 1) {
    Hide();
    ExtendLeft();
    --CursorCol;
    Show();
  } else if (Visible.Start > 1) {
    Hide();
    ExtendLeft();
    ShowFrom(Wrap16(Visible.Start - 1));
    RepaintAll();
    Show();
  } else if (HasSelection() && !Shift()) {
    Selection = {};
    Hide();
    RepaintAll();
    Show();
  }
}

void InputLine::CursorHome() {
  if (CursorCol == 1 && Visible.Start == 1) return;
  Hide();
  const int16_t oldCur = Cur();
  ShowFrom(1);
  if (!Shift()) {
    Selection = {};
  } else if (oldCur < Selection.Stop) {
    Selection.Start = 1;
  } else {
    // The far end is the anchor: the old start of a selection, else where the cursor stood.
    Selection = {1, HasSelection() ? Selection.Start : oldCur};
  }
  CursorCol = 1;
  RepaintAll();
  Show();
}

void InputLine::CursorEnd() {
  const int16_t end = Wrap16(Text.Length() + 1);
  if (Cur() == end) return;
  Hide();
  const int16_t oldCur = Cur();
  ShowFrom(Wrap16(end - 1 <= VisibleChars ? 1 : end - VisibleChars));
  if (!Shift()) {
    Selection = {};
  } else if (oldCur >= Selection.Stop) {
    // Also the empty selection, whose Stop is 0.
    if (!HasSelection()) Selection.Start = oldCur;
    Selection.Stop = end;
  } else {
    Selection = {Selection.Stop, end};
  }
  CursorCol = CursorLimit();
  RepaintAll();
  Show();
}

void InputLine::DeleteForward() {
  Hide();
  int16_t column = CursorCol;
  if (HasSelection()) {
    const int16_t at = Selection.Start;
    Text.Delete(at, Length(Selection));
    // The deletion point shows, in the last column when the view has to scroll for it.
    ShowFrom(Wrap16(at > VisibleChars ? at - VisibleChars : 1));
    column = Wrap16(at - Visible.Start + 1);
    Selection = {};
    RepaintAll();
  } else {
    // The rest of the shown text moves one cell left and the freed cell is blanked. The view is
    // not scrolled back, so blank cells may show at the right until the next scroll.
    const int16_t cur = Cur();
    Text.Delete(cur, 1);
    Repaint(cur, Visible.Stop);
  }
  CursorCol = column;
  Show();
}

void InputLine::DeleteBackward() {
  if (HasSelection()) {
    DeleteForward();
    return;
  }
  Hide();
  if (Visible.Start <= 1 && CursorCol <= 1) {
    Show();
    return;
  }
  if (CursorCol == 1) {
    // The view jumps back by up to a field, so the text before the cursor comes into view; the
    // cursor stays before the same character. A field narrower than one cell still goes back by
    // one, or the cursor would leave its only column.
    const int16_t oldCur = Cur();
    const int16_t back =
        std::min<int16_t>(Wrap16(Visible.Start - 1), std::max<int16_t>(VisibleChars, 1));
    Text.Delete(oldCur - 1, 1);
    ShowFrom(Wrap16(Visible.Start - back));
    CursorCol = Wrap16(oldCur - Visible.Start);
    RepaintAll();
    Show();
    return;
  }
  --CursorCol;
  DeleteForward();
}

bool InputLine::InsertChar(char ch) {
  if (!Allowed.Contains(ch)) return false;
  // Typing ends a Shift gesture, so the CursorRight below never extends a selection.
  LeftShiftDown = false;
  const bool replacing = HasSelection();
  if (replacing) DeleteForward();
  // A full field swallows the character.
  if (Text.Length() >= MaxLen) return true;
  const int16_t cur = Cur();
  Text.Insert(ch, cur);
  if (CursorCol == VisibleChars + 1) {
    CursorRight();  // scrolls and repaints everything
    return true;
  }
  const CharRange changed{cur, Visible.Stop};
  CursorRight();
  Hide();
  if (!replacing && CursorCol < VisibleChars + 1) {
    DrawRange(changed, Wrap16(kCell * (changed.Start - Visible.Start)));
  } else {
    RepaintAll();
  }
  Show();
  return true;
}

void InputLine::CopyToClipboard() {
  if (HasSelection()) bevel::CopyToClipboard(Text.Copy(Selection.Start, Length(Selection)));
}

void InputLine::PasteFromClipboard() {
  // Each character is filtered, limited and drawn on its own; the first replaces a selection.
  const ShortString<> pasted = ClipboardToPaste();
  for (const char c : pasted.View()) InsertChar(c);
}

void InputLine::CutToClipboard() {
  if (!HasSelection()) return;
  CopyToClipboard();
  DeleteForward();
}

int16_t InputLine::Cur() const { return Wrap16(Visible.Start + CursorCol - 1); }

bool InputLine::HasSelection() const { return Selection.Start != Selection.Stop; }

void InputLine::Hide() {
  BlinkCount = 0;
  DrawCursor(false);
}

void InputLine::Show() { DrawCursor(true); }

void InputLine::RepaintAll() { DrawRange(Visible, 0); }

void InputLine::Repaint(int16_t start, int16_t stop) {
  DrawRange({start, stop}, Wrap16(kCell * (start - Visible.Start)));
}

void InputLine::ShowFrom(int16_t start) { Visible = {start, Wrap16(start + VisibleChars)}; }

void InputLine::DrawField() { look::DrawInputField(Bounds); }

void InputLine::HandleMouse() {
  // Either button; the window passes the event on every poll while it is held, so a drag moves
  // the cursor along. The view does not scroll and the mouse makes no selection.
  Rect field = Bounds;
  OffsetRect(Owner->Bounds.X1, Owner->Bounds.Y1, field);
  if (!ContainsPress(field)) return;
  const int16_t column = ColumnAt(Wrap16(MouseX() - Owner->Bounds.X1));
  if (HasSelection()) {
    Selection = {};
    Hide();
    RepaintAll();
  }
  if (CursorCol != column) {
    Hide();
    CursorCol = column;
    Show();
  }
}

void InputLine::HandleKey(Event& e) {
  RunEditKey(e.Key, e.Extended);
  // Extended keys are never consumed: the buttons' Alt hot keys work while the line has focus.
  if (e.Extended) return;
  if (e.Key == kBackspace || e.Key == kTab) {
    // A Tab arrives after the window has moved the focus with it; both go on to the others.
    e.What = evInput;
  } else if (InsertChar(static_cast<char>(e.Key))) {
    e.What = evNothing;
    e.Key = ' ';
  }
}

void InputLine::RunEditKey(uint8_t key, bool extended) {
  // A code with the other Extended value is another key: an extended 24 is Alt+O.
  if (extended) {
    switch (key) {
      case kRight:
        CursorRight();
        break;
      case kLeft:
        CursorLeft();
        break;
      case kHome:
        CursorHome();
        break;
      case kEnd:
        CursorEnd();
        break;
      case kDelete:
        DeleteForward();
        break;
      default:
        break;
    }
    return;
  }
  switch (key) {
    case kBackspace:
      DeleteBackward();
      break;
    case Ctrl('c'):
      CopyToClipboard();
      break;
    case Ctrl('v'):
      PasteFromClipboard();
      break;
    case Ctrl('x'):
      CutToClipboard();
      break;
    default:
      break;
  }
}

}  // namespace bevel
