/*
 * Implements the list box on top of a TListPane, which owns the selection, the top index, the
 * scroll bar and the painting; the control supplies the count, the heights and the row drawing
 * through its TListPaneClient methods. TListItems reports item changes through ItemInserted,
 * ItemDeleted and ItemsCleared, which keep heights_ and the pane in step. Mouse messages reach the
 * pane in Dispatch, before the class library's handling, and keys and the rest reach it in
 * DefaultHandler, after that handling. A selection made by the user comes back as PaneSelected,
 * which performs CN_COMMAND so that CNCommand runs Click. Every row is painted through CN_DRAWITEM
 * into CNDrawItem.
 */
#include "stdctrls_listbox.h"

#include <algorithm>

#include "canvas_binding.h"
#include "focus.h"
#include "stdctrls_drawitem.h"
#include "text.h"

void TCustomListBox::Publish(TPublisher<TCustomListBox>& P) {
  PublishOwnColor(P);
  P.Strings("Items", &TCustomListBox::GetItems);
  P.Integer("ItemHeight", &TCustomListBox::GetItemHeight, &TCustomListBox::SetItemHeight, 13);
  P.Bool("Sorted", &TCustomListBox::GetSorted, &TCustomListBox::SetSorted, false);
  P.Enum("Style", &TCustomListBox::GetStyle, &TCustomListBox::SetStyle,
         {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}, lbStandard);
  P.Enum("BorderStyle", &TCustomListBox::GetBorderStyle, &TCustomListBox::SetBorderStyle, {"bsNone", "bsSingle"},
         bsSingle);
  P.Bool("TabStop", &TCustomListBox::GetTabStop, &TCustomListBox::SetTabStop, true);
  P.Bool("MultiSelect", &TCustomListBox::GetMultiSelect, &TCustomListBox::SetMultiSelect, false);
  P.Bool("ExtendedSelect", &TCustomListBox::GetExtendedSelect, &TCustomListBox::SetExtendedSelect, true);
  P.Integer("TabWidth", &TCustomListBox::GetTabWidth, &TCustomListBox::SetTabWidth, 0);
  P.Event("OnDrawItem", &TCustomListBox::OnDrawItem);
  P.Event("OnMeasureItem", &TCustomListBox::OnMeasureItem);
}

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), items_(new TListItems(this)), canvas_(new TControlCanvas), pane_(*this) {
  canvas_->SetControl(this);
  // Double clicks come as LBN_DBLCLK, on an item only.
  controlStyle_ = {csSetCaption, csOpaque};
  SetBounds(left_, top_, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomListBox::~TCustomListBox() {
  // The window goes first, so DestroyWnd can still detach the pane and free the canvas handle
  // while both exist.
  DestroyHandle();
  canvas_.reset();
  delete items_;
  items_ = nullptr;
}

// ---- properties ----

void TCustomListBox::SetItemHeight(int Value) {
  if (Value <= 0) return;
  // Clamped to 1..255 first: 0 is rejected above, and 1000 becomes 255, which does nothing when
  // 255 is already set.
  Value = ListItemHeight(Value);
  if (Value == itemHeight_) return;
  itemHeight_ = Value;
  // Variable heights are measured again because each one starts from itemHeight_.
  MeasureAll();
  pane_.Relayout();
}

void TCustomListBox::SetSorted(bool Value) {
  std::vector<int> moved;
  // Read before sorting, while the pane's index still names the old position.
  const int selected = GetItemIndex();
  items_->SetSorted(Value, &moved);
  // The selection stays on its item wherever sorting put it.
  if (selected >= 0 && selected < static_cast<int>(moved.size()))
    pane_.SetItemIndex(moved[static_cast<std::size_t>(selected)]);
}

void TCustomListBox::SetStyle(TListBoxStyle Value) {
  if (style_ == Value) return;
  style_ = Value;
  // heights_ follows the new style at once: filled for the variable style, emptied for the others.
  MeasureAll();
  RecreateWnd();
  pane_.Relayout();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
  // Any style other than bsNone is stored as bsSingle.
  if (Value != bsNone) Value = bsSingle;
  if (borderStyle_ == Value) return;
  borderStyle_ = Value;
  RecreateWnd();
}

// ---- the window ----

void TCustomListBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // bsSingle becomes the sunken client edge. The class's redraw-on-resize bits are cleared.
  if (borderStyle_ == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
  Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TCustomListBox::CreateWnd() {
  TWinControl::CreateWnd();
  MeasureAll();  // a new window asks for the heights again
  // Attached before the relayout and the scroll, which work on the window. The pane's focus flag
  // follows the real focus of the new window.
  pane_.Attach(handle_);
  pane_.SetFocused(GetFocus() == handle_);
  pane_.Relayout();
  pane_.ScrollIntoView(GetItemIndex());
}

void TCustomListBox::DestroyWnd() {
  // Detached first, so the pane does not touch the window being destroyed; the canvas also drops
  // any handle it held.
  pane_.Attach(nullptr);
  canvas_->FreeHandle();
  TWinControl::DestroyWnd();
}

void TCustomListBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The item is chosen first, then the mouse events run, as on the
      // original control.
      if (CanFocus() && !Focused()) SetFocus();
      if (handle_) {
        LRESULT r = 0;
        // The pane's result is discarded here; the message continues to the normal dispatch in any
        // case.
        pane_.HandleMessage(Message.Msg, Message.WParam, Message.LParam, r, [] { return LRESULT(0); });
      }
      TWinControl::Dispatch(Message);
      return;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (handle_) {
        LRESULT r = 0;
        pane_.HandleMessage(Message.Msg, Message.WParam, Message.LParam, r, [] { return LRESULT(0); });
      }
      TWinControl::Dispatch(Message);
      return;
    case WM_SETFOCUS:
      pane_.SetFocused(true);
      break;
    case WM_KILLFOCUS:
      pane_.SetFocused(false);
      break;
    case WM_GETDLGCODE:
      // Arrow keys and characters stay with the list instead of moving the dialog focus.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case CN_COMMAND:
      CNCommand(Message);
      return;
    case CN_DRAWITEM:
      CNDrawItem(Message);
      return;
    default: break;
  }
  TWinControl::Dispatch(Message);
}

// What the control does after the class library's handling: the keys move
// the selection, the pane scrolls and draws its bar.
void TCustomListBox::DefaultHandler(TMessage& Message) {
  if (handle_) {
    // A navigation key that the pane handles ends here with result 0; other keys fall through.
    if (Message.Msg == WM_KEYDOWN && pane_.MoveByKey(static_cast<WORD>(Message.WParam))) {
      Message.Result = 0;
      return;
    }
    LRESULT result = 0;
    // When the pane adds to the default handling, it calls this lambda, which runs the inherited
    // handler and returns its result.
    if (pane_.HandleMessage(Message.Msg, Message.WParam, Message.LParam, result, [&] {
          TWinControl::DefaultHandler(Message);
          return Message.Result;
        })) {
      Message.Result = result;
      return;
    }
  }
  // Without a window, or for a message the pane does not take, the inherited handling runs alone.
  TWinControl::DefaultHandler(Message);
}

void TCustomListBox::WMEraseBkgnd(TMessage& Message) {
  // The pane paints every pixel of the client area.
  Message.Result = 1;
}

void TCustomListBox::CMFontChanged(TMessage& Message) {
  TWinControl::CMFontChanged(Message);
  // Rows read the font and colour each time they are drawn, so a change only needs a repaint.
  Invalidate();
}

void TCustomListBox::CMColorChanged(TMessage& Message) {
  TWinControl::CMColorChanged(Message);
  Invalidate();
}

void TCustomListBox::PaintWindow(HDC DC) { pane_.Paint(DC); }

// ---- items ----

void TCustomListBox::MeasureAll() {
  // As in the combo box: heights_ is filled only for the variable style, each row starts from
  // itemHeight_, and the result is clamped to 1..255.
  heights_.clear();
  if (style_ != lbOwnerDrawVariable) return;
  for (int i = 0; i < items_->GetCount(); ++i) {
    int h = itemHeight_;
    MeasureItem(i, h);
    heights_.push_back(ListItemHeight(h));
  }
}

void TCustomListBox::ItemInserted(int Index) {
  if (style_ == lbOwnerDrawVariable) {
    int h = itemHeight_;
    MeasureItem(Index, h);
    // Inserted at the item's own position, which keeps heights_ parallel to the items.
    heights_.insert(heights_.begin() + Index, ListItemHeight(h));
  }
  pane_.ItemInserted(Index);
}

void TCustomListBox::ItemDeleted(int Index) {
  if (style_ == lbOwnerDrawVariable && Index < static_cast<int>(heights_.size())) heights_.erase(heights_.begin() + Index);
  pane_.ItemDeleted(Index);
}

void TCustomListBox::ItemsCleared() {
  heights_.clear();
  // Both the heights and the pane's selection and scrolling start over.
  pane_.ItemsReset();
}

void TCustomListBox::ItemsRedrawn() { pane_.Relayout(); }

int TCustomListBox::PaneItemHeight(int Index) const {
  if (style_ == lbOwnerDrawVariable && Index >= 0 && Index < static_cast<int>(heights_.size()))
    return heights_[static_cast<std::size_t>(Index)];
  return itemHeight_;
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

// ---- drawing ----

void TCustomListBox::PaneDrawItem(HDC DC, int Index, const TRect& Rect, TOwnerDrawState State) {
  if (!GetEnabled()) State.Include(odDisabled);
  DRAWITEMSTRUCT item = MakeDrawItem(ODT_LISTBOX, handle_, DC, Index, Rect, State);
  Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void TCustomListBox::CNDrawItem(TMessage& Message) {
  const auto [index, rect, state, dc] = ReadDrawItem(Message);
  TCanvasBinding bound(*canvas_, dc, TCanvasBinding::Locked);
  // Font and brush are reset for every row, so that a selected row's highlight colours do not
  // carry over into the next row.
  canvas_->SetFont(GetFont());
  canvas_->GetBrush()->SetStyle(bsSolid);
  canvas_->GetBrush()->SetColor(GetColor());
  if (state.Contains(odSelected)) {
    canvas_->GetBrush()->SetColor(clHighlight);
    canvas_->GetFont()->SetColor(clHighlightText);
  }
  if (style_ == lbStandard)
    DrawItemText(canvas_.get(), index >= 0 && index < GetCount() ? items_->GetStrings(index) : AnsiString(), rect,
                 GetEnabled());
  else
    DrawItem(index, rect, state);
  // The focus rectangle comes last, over whatever the drawing left.
  if (state.Contains(odFocused)) canvas_->DrawFocusRect(rect);
  Message.Result = 1;
}

void DrawItemText(TCanvas* Canvas, const AnsiString& Text, const TRect& Rect, bool Enabled) {
  // The fill uses the brush as the caller prepared it, so a selected row gets its highlight even
  // when its text is empty.
  Canvas->FillRect(Rect);
  if (Text.IsEmpty()) return;
  if (!Enabled) Canvas->GetFont()->SetColor(clGrayText);
  // The text is written transparently over the fill, on one line, centred vertically, with & shown
  // as it is; afterwards the brush is set back to solid for the next fill.
  Canvas->GetBrush()->SetStyle(bsClear);
  TRect r(Rect.left + 2, Rect.top, Rect.right, Rect.bottom);
  DrawText(Canvas->GetHandle(), Text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
  Canvas->GetBrush()->SetStyle(bsSolid);
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  DrawItemText(canvas_.get(), Index >= 0 && Index < GetCount() ? items_->GetStrings(Index) : AnsiString(), Rect, GetEnabled());
}

// ---- notifications ----

void TCustomListBox::Notify(WORD Code) {
  // Nothing is sent without a window. The code goes in the high word, where CNCommand reads it.
  if (handle_) Perform(CN_COMMAND, MAKEWPARAM(0, Code), reinterpret_cast<LPARAM>(handle_));
}

// The pane's reports become notifications, so a selection by mouse or keys reaches Click through
// CNCommand.
void TCustomListBox::PaneSelected() { Notify(LBN_SELCHANGE); }
void TCustomListBox::PaneDoubleClicked() { Notify(LBN_DBLCLK); }

void TCustomListBox::CNCommand(TMessage& Message) {
  switch (Message.WParamHi()) {
    case LBN_SELCHANGE: Click(); break;
    case LBN_DBLCLK: DblClick(); break;
    default: break;
  }
}
