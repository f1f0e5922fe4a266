// The image list box's rows as a whole, and its transparency: over a parent
// that serves a background bitmap, the rows show that bitmap behind them,
// also below the last row and while the list scrolls.
#include <algorithm>

#include "canvas_binding.h"
#include "paint.h"
#include "stdctrls_drawitem.h"
#include "vyrctrl.h"
#include "vyrextcs.h"

namespace Vyrextcs {

void TVyrCustomImageListBox::SetTransparent(bool Value) {
  FTransparent = Value;
  if (Value)
    controlStyle_.Exclude(csOpaque);
  else
    controlStyle_.Include(csOpaque);
  RecreateWnd();
}

bool TVyrCustomImageListBox::CheckOptimized() { return FTransparent && Vyrctrl::VyrParentServesBack(GetParent()); }

void TVyrCustomImageListBox::CreateParams(TCreateParams& Params) {
  TCustomListBox::CreateParams(Params);
  // A resized list repaints only what it uncovers: the rows copy their
  // background themselves.
  Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TVyrCustomImageListBox::CreateWnd() {
  TCustomListBox::CreateWnd();
  // No scroll position was painted in the new window yet.
  FLastScrollPos = -20;
}

bool TVyrCustomImageListBox::CopyBack(TCanvas* Canvas, const TRect& Rect) {
  TWinControl* parent = GetParent();
  if (!parent) return false;
  // Where the rectangle lies in the parent, then in the coordinates the
  // chain expects of a child (its parent's own position added, as a
  // window-less control's BackMapPoint does).
  const TPoint inParent = parent->ScreenToClient(ClientToScreen(TPoint(Rect.left, Rect.top)));
  if (auto* provider = dynamic_cast_object<Vyrcctrl::TVyrCustomControl>(parent)) {
    const TPoint point(parent->GetLeft() + inParent.x, parent->GetTop() + inParent.y);
    return provider->BackDrawArea(Canvas, Rect, point, 0);
  }
  return Vyrctrl::VyrFormShapeBackDrawArea(parent, Canvas, Rect, inParent);
}

void TVyrCustomImageListBox::CNDrawItem(TMessage& Message) {
  auto [index, rect, state, dc] = ReadDrawItem(Message);
  if (GetCount() == 0) index = -1;
  auto* canvas = static_cast<TControlCanvas*>(GetCanvas());
  TCanvasBinding bound(*canvas, dc, TCanvasBinding::Locked);
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  const bool selected = index >= 0 && state.Contains(odSelected);
  if (CheckOptimized()) {
    if (index == GetCount() - 1) {
      // The last row clears what lies below it too: the pane leaves that
      // to the box.
      CopyBack(canvas, TRect(rect.left, rect.top, rect.right, std::max<int>(rect.bottom, GetClientHeight())));
    } else if (!selected) {
      CopyBack(canvas, rect);
    }
    if (selected) {
      canvas->GetBrush()->SetColor(clHighlight);
      canvas->GetFont()->SetColor(clHighlightText);
      canvas->FillRect(rect);
    }
  } else {
    if (selected) {
      canvas->GetBrush()->SetColor(clHighlight);
      canvas->GetFont()->SetColor(clHighlightText);
    }
    canvas->FillRect(rect);
  }
  if (index >= 0) DrawItem(index, rect, state);
  if (state.Contains(odFocused) && !FScrolling) {
    TRect focus = rect;
    if (focus.Height() == 0) focus.bottom = focus.top + GetItemHeight();
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->DrawFocusRect(focus);
  }
  Message.Result = 1;
}

void TVyrCustomImageListBox::RepaintInto() {
  if (!HandleAllocated()) return;
  HDC dc = GetDC(GetHandle());
  PaintWindow(dc);
  ReleaseDC(GetHandle(), dc);
  if (GetCount() == 0) DrawEmpty();
}

void TVyrCustomImageListBox::DrawEmpty() {
  if (!HandleAllocated()) return;
  HDC dc = GetDC(GetHandle());
  DRAWITEMSTRUCT item = MakeDrawItem(ODT_LISTBOX, GetHandle(), dc, -1, TRect(0, 0, GetClientWidth(), GetItemHeight()), {});
  Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
  ReleaseDC(GetHandle(), dc);
}

void TVyrCustomImageListBox::WndProc(TMessage& Message) {
  if (Message.Msg == Vyrcctrl::CM_VYRBACKCHANGED && FTransparent) {
    Invalidate();
    return;
  }
  if (!HandleAllocated() || !CheckOptimized()) {
    TCustomListBox::WndProc(Message);
    return;
  }
  switch (Message.Msg) {
    case WM_ERASEBKGND:
      Message.Result = 1;
      if (FScrolling && GetCount() > 0 && GetTopIndex() != FLastScrollPos) {
        FLastScrollPos = GetTopIndex();
        RepaintInto();
      }
      return;
    case WM_VSCROLL: {
      // The list moves without showing its old rows over the background.
      LockWindowUpdate(GetHandle());
      TCustomListBox::WndProc(Message);
      LockWindowUpdate(nullptr);
      if (LOWORD(Message.WParam) == SB_ENDSCROLL) {
        FScrolling = false;
        if (GetTopIndex() != FLastScrollPos) {
          FLastScrollPos = GetTopIndex();
          RepaintInto();
        }
      } else {
        FScrolling = true;
      }
      return;
    }
    case WM_PAINT:
      TCustomListBox::WndProc(Message);
      if (GetCount() == 0) DrawEmpty();
      return;
    case WM_MOVE:
      TCustomListBox::WndProc(Message);
      Invalidate();
      return;
    default: break;
  }
  TCustomListBox::WndProc(Message);
}

}  // namespace Vyrextcs
