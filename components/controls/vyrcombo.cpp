// The library's combo box: border, search, selection and focus hand-over.
#include "vyrcombo.h"

#include <algorithm>

#include "brush.h"
#include "drawedge.h"
#include "exceptions.h"
#include "fill.h"
#include "gdiobj.h"
#include "keyboard.h"
#include "paint.h"
#include "resourcestrings.h"
#include "syscolors.h"
#include "vyrclass_application.h"

namespace Vyrcombo {

using Vyrclass::TVyrTimerItem;
using Vyrclass::VyrApplication;

TVyrCustomComboBox::TVyrCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  // The timer first: a box the pool cannot serve is not made, before it
  // joins its owner.
  FTimer = VyrApplication ? VyrApplication->AddTimerExt(Vyrclass::VyrPoolInterval(1), -1,
                                                        false, TNotifyEvent(this, &TVyrCustomComboBox::DoTimerEvent))
                          : 0;
  // An ident of 0 means no timer. This covers both a missing VyrApplication and a pool without a
  // free slot.
  if (FTimer == 0) throw EOutOfResources(LoadStr(SNoTimers));
  controlStyle_.Include(csReplicatable);
}

TVyrCustomComboBox::~TVyrCustomComboBox() {
  // The pool timer is returned only if one was obtained and the application still exists.
  if (VyrApplication && FTimer) VyrApplication->RemoveTimer(FTimer);
}

// ---- properties ----

void TVyrCustomComboBox::SetBoolean(int Index, bool Value) {
  // Only index 0 (Flat) is handled. Any other index is ignored.
  if (Index != 0 || FFlat == Value) return;
  FFlat = Value;
  RepaintBorder();
}

void TVyrCustomComboBox::SetSearch(bool Value) {
  if (FSearch == Value) return;
  FSearch = Value;
  if (!GetSorted()) SetSorted(true);
  // At run time, switching the search on stops any pending timer, so the next key starts a fresh
  // pause.
  if (Value && !GetComponentState().Contains(csDesigning)) DisableSearchTimer();
}

void TVyrCustomComboBox::SetInteger(int Index, int Value) {
  // Only index 0 is handled. Setting the current width again does nothing.
  if (Index != 0 || FDropDownWidth == Value) return;
  FDropDownWidth = Value;
  // The list is ours: it takes the width when it opens.
  SetDropWidth(Value);
}

// The free notification moves from the old control to the new one, so Notification can clear
// FFocusControl when that control is destroyed.
void TVyrCustomComboBox::SetFocusControl(TWinControl* Value) {
  if (FFocusControl == Value) return;
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = Value;
  if (Value) Value->FreeNotification(this);
}

void TVyrCustomComboBox::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomComboBox::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

// ---- the border ----

bool TVyrCustomComboBox::FlatLook() const {
  // The border is flat only when Flat is on and either nothing is using the box, or ExitCtrl
  // forces the flat look through FExiting while the focus is still leaving. Using the box means
  // design time, the pointer over it, or the focus on the box or its edit.
  const bool idle = !GetComponentState().Contains(csDesigning) && !FMouseInside && !Focused() && !FEditFocused;
  return FFlat && (idle || FExiting);
}

void TVyrCustomComboBox::RepaintBorder() {
  // Draws on the window DC, which covers the whole window and not only its client area. The
  // brushes are created and deleted on each call.
  if (!handle_) return;
  HDC dc = GetWindowDC(handle_);
  TRect r{0, 0, GetWidth(), GetHeight()};
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  // Flat: two button-face rings, then a window-colour ring, each one pixel further in. Sunken: a
  // frame offset one pixel down and right, a button-face frame one pixel short on the right and
  // bottom, then a sunken edge.
  if (FlatLook()) {
    FrameRect(dc, &r, face);
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, face);
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, window);
  } else {
    RECT moved = r;
    OffsetRect(&moved, 1, 1);
    FrameRect(dc, &moved, frame);
    TRect inner{r.left, r.top, r.right - 1, r.bottom - 1};
    FrameRect(dc, &inner, face);
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  }
  DeleteObject(face);
  DeleteObject(window);
  DeleteObject(frame);
  ReleaseDC(handle_, dc);
}

void TVyrCustomComboBox::WMPaint(TMessage& Message) {
  // The border is drawn again after every inherited paint.
  TCustomComboBox::WMPaint(Message);
  RepaintBorder();
}

void TVyrCustomComboBox::CMEnter(TMessage& Message) {
  TCustomComboBox::CMEnter(Message);
  RepaintBorder();
}

void TVyrCustomComboBox::CMExit(TMessage& Message) {
  TCustomComboBox::CMExit(Message);
  ExitCtrl();
}

void TVyrCustomComboBox::CMMouseEnter(TMessage& Message) {
  TCustomComboBox::CMMouseEnter(Message);
  FMouseInside = true;
  // Hovering brings the sunken look only to an unfocused box. A focused one already has it.
  if (FFlat && !Focused()) RepaintBorder();
}

void TVyrCustomComboBox::CMMouseLeave(TMessage& Message) {
  TCustomComboBox::CMMouseLeave(Message);
  FMouseInside = false;
  // The sunken border stays while the box or its edit has the focus or the list is open.
  if (FFlat && !Focused() && !GetDroppedDown() && !FEditFocused) RepaintBorder();
}

void TVyrCustomComboBox::ExitCtrl() {
  if (!FMouseInside && !FEditFocused) {
    // FExiting is set only for the one RepaintBorder call, so FlatLook answers flat even while
    // Focused() may still be true.
    FExiting = true;
    RepaintBorder();
    FExiting = false;
  }
  if (FSearch) DisableSearchTimer();
}

// ---- the edit and list windows ----

void TVyrCustomComboBox::ComboWndProc(TMessage& Message, HWND ComboWnd, WNDPROC ComboProc) {
  TCustomComboBox::ComboWndProc(Message, ComboWnd, ComboProc);
  // A click ends navigation mode, so the next selection change hands the focus over.
  if (Message.Msg == WM_LBUTTONDOWN) FNavigationKey = false;
  // The remaining handling applies only to messages of the edit part.
  if (ComboWnd != GetEditHandle()) return;
  switch (Message.Msg) {
    case WM_SETFOCUS:
      FEditFocused = true;
      RepaintBorder();
      break;
    case WM_KILLFOCUS:
      FEditFocused = false;
      // The box may have heard CM_EXIT before its edit part lost the focus.
      if (!FMouseInside && !Focused()) RepaintBorder();
      break;
    case WM_LBUTTONDOWN:
      if (OnEditClick) OnEditClick(this);
      break;
    default: break;
  }
}

void TVyrCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FNavigationKey = false;
  TCustomComboBox::MouseDown(Button, Shift, X, Y);
}

// ---- search ----

void TVyrCustomComboBox::EnableSearchTimer(int Interval) {
  // The interval is rounded up to whole steps of the pool, with the step at least 1. For example,
  // 1500 ms at a 55 ms step gives ceil(1500 / 55) = 28 ticks, and an interval of 0 still waits one
  // tick.
  TVyrTimerItem* timer = VyrApplication ? VyrApplication->GetTimer(FTimer) : nullptr;
  if (!timer) return;
  // The pool fires its items in step with its own ticks, not with the key:
  // the timer runs at the pool's step and the pause is counted from the
  // key on (enabling restarts the count).
  const int step = std::max<int>(1, VyrApplication->GetTimerPool()->GetMinInterval());
  FPauseTicks = std::max(1, (Interval + step - 1) / step);
  timer->SetEnabled(true);
}

void TVyrCustomComboBox::DisableSearchTimer() {
  if (TVyrTimerItem* timer = VyrApplication ? VyrApplication->GetTimer(FTimer) : nullptr) timer->SetEnabled(false);
}

void TVyrCustomComboBox::KeyDown(Word& Key, TShiftState Shift) {
  TCustomComboBox::KeyDown(Key, Shift);
  // Every key first stops any pending search. Backspace and Delete then wait one second longer
  // than printable keys, and control keys below 32 start no search.
  DisableSearchTimer();
  if (FSearch) {
    if (Key == VK_BACK || Key == VK_DELETE)
      EnableSearchTimer(FInterval + 1000);
    else if (Key >= 32)
      EnableSearchTimer(FInterval);
  }
  // Page Up, Page Down, End, Home, Left and Up (VK_PRIOR to VK_UP) mark the next selection change
  // as navigation, which keeps the focus in the box.
  FNavigationKey = Key >= VK_PRIOR && Key <= VK_UP;
  // An open list takes Enter for its choice, which then hands over.
  if (Key == VK_RETURN && FFocusControl && !GetDroppedDown()) {
    HandOver();
    ExitCtrl();
  }
}

void TVyrCustomComboBox::DoTimerEvent(TObject*) {
  TVyrTimerItem* timer = VyrApplication ? VyrApplication->GetTimer(FTimer) : nullptr;
  // The search waits until the timer's counter reaches FPauseTicks. Without a timer it runs at
  // once.
  if (timer && timer->GetCounter() < FPauseTicks) return;
  if (GetSorted()) {
    const AnsiString typed = GetText();
    TStrings* items = GetItems();
    for (int i = 0; i < items->GetCount(); ++i) {
      const AnsiString item = items->GetStrings(i);
      // The prefix match is case-sensitive and 1-based, and an empty text matches the first item.
      // For example, typing "ab" with the caret at 2 picks "abc" and selects the final character.
      if (item.SubString(1, typed.Length()) != typed) continue;
      // The typed part stays, the rest of the item is selected.
      const int start = GetSelStart();
      SetItemIndex(i);
      SetSelStart(start);
      SetSelLength(item.Length() - start);
      break;
    }
  }
  // The timer stops after every search, whether or not an item matched.
  DisableSearchTimer();
}

// ---- selection ----

void TVyrCustomComboBox::DoSelect() {
  if (OnSelect) OnSelect(this);
}

void TVyrCustomComboBox::HandOver() {
  if (FFocusControl && FFocusControl->CanFocus()) FFocusControl->SetFocus();
}

void TVyrCustomComboBox::CNCommand(TMessage& Message) {
  // After a mouse choice or typing with the list closed, the focus is handed over. An open list or
  // a navigation key keeps it in the box.
  if (Message.WParamHi() == CBN_SELCHANGE) {
    DoSelect();
    if (!GetDroppedDown() && !FNavigationKey && FFocusControl) {
      HandOver();
      ExitCtrl();
    }
  }
  TCustomComboBox::CNCommand(Message);
}

TVyrComboBox::TVyrComboBox(TComponent* AOwner) : TVyrCustomComboBox(AOwner) {}

}  // namespace Vyrcombo
