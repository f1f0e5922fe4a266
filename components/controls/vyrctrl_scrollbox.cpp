/*
 * A scroll box whose frame is a bevel drawn in the non-client area. When transparent, it paints
 * its client from the background bitmap of the control chain above it. A bevel change recreates
 * the window so that WMNCCalcSize reserves the new frame, and WMNCPaint draws the bevel through a
 * window DC, also filling the corner square between two visible bars. Scroll messages repaint a
 * transparent client at a rate set by delta_ and instantUpdate_. Moves and background changes
 * invalidate the box and broadcast CM_VYRBACKCHANGED to its children.
 */
#include <algorithm>

#include "canvas_binding.h"
#include "colors.h"
#include "controlcanvas.h"
#include "dc.h"
#include "forms.h"
#include "metrics.h"
#include "message_queue.h"
#include "osversion.h"
#include "paint.h"
#include "vyrctrl.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrctrl {

TVyrCustomScrollBox::TVyrCustomScrollBox(TComponent* AOwner)
    : TScrollBox(AOwner),
      bevel_(std::make_unique<Vyrgraph::TVyrBevel>()),
      canvas_(std::make_unique<TControlCanvas>()) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable};
  // The bevel is the frame; the class library's border stays off.
  TScrollBox::SetBorderStyle(bsNone);
  canvas_->SetControl(this);
  bevel_->SetWindowEdgeSupport(true);
  bevel_->SetMode(Vyrgraph::TVyrBevelMode::bmWindows);
  bevel_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  SetBounds(left_, top_, 185, 41);
  // A window that already exists is recreated so the styles set in CreateParams take effect.
  if (HandleAllocated()) RecreateWnd();
}

// The callback captures this; it is cleared so a change raised while bevel_ is torn down cannot
// reach GetChange.
TVyrCustomScrollBox::~TVyrCustomScrollBox() { bevel_->SetOnChange(nullptr); }

TCanvas* TVyrCustomScrollBox::GetCanvas() const { return canvas_.get(); }

void TVyrCustomScrollBox::SetBevel(Vyrgraph::TVyrBevel* Value) {
  bevel_->Assign(Value);
  Perform(Vyrcctrl::CM_VYRBEVELCHANGED, 0, 0);
}

void TVyrCustomScrollBox::SetTransparent(bool Value) {
  if (transparent_ == Value) return;
  transparent_ = Value;
  if (Value)
    controlStyle_.Exclude(csOpaque);
  else
    controlStyle_.Include(csOpaque);
  if (HandleAllocated()) RecreateWnd();
  Invalidate();
}

void TVyrCustomScrollBox::SetDelta(int Value) {
  // Valid values run from 1 to 255 to fit the byte field; 0, negatives and 300 are ignored.
  // Resetting the count restarts the throttling in AfterScroll.
  if (Value <= 0 || Value > 255 || Value == delta_) return;
  delta_ = static_cast<std::uint8_t>(Value);
  scrollCount_ = 0;
}

bool TVyrCustomScrollBox::ScrollBarsVisible() const {
  // The corner square exists only when both bars show.
  return HandleAllocated() && GetVertScrollBar()->IsScrollBarVisible() && GetHorzScrollBar()->IsScrollBarVisible();
}

void TVyrCustomScrollBox::GetChange(TObject* Sender) {
  if (Loading()) return;
  if (Sender == bevel_.get()) {
    // The frame's extent lives in the window's non-client area: a new
    // window takes the new one.
    bevel_->GetRecreateWnd();
    if (HandleAllocated()) RecreateWnd();
    return;
  }
  if (!HandleAllocated()) return;
  // WM_NCPAINT is sent, not posted, so the frame repaints before the client invalidation is
  // handled.
  SendMessage(GetHandle(), WM_NCPAINT, 0, 0);
  Invalidate();
}

void TVyrCustomScrollBox::Loaded() {
  TScrollBox::Loaded();
  // A range the form stored stays as read.
  if (GetAutoScroll() && GetHorzScrollBar()->GetRange() == 0 && GetVertScrollBar()->GetRange() == 0) Realign();
}

void TVyrCustomScrollBox::CreateParams(TCreateParams& Params) {
  TScrollBox::CreateParams(Params);
  // With these class styles removed, a resize does not invalidate the whole window.
  Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
  Params.Style |= WS_CLIPCHILDREN;
  // Only bmWindows mode adds a system edge: a client edge with Ctl3D, else a one-pixel border.
  if (bevel_->GetMode() != Vyrgraph::TVyrBevelMode::bmWindows) return;
  if (NewStyleControls && GetCtl3D())
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    Params.Style |= WS_BORDER;
}

// ---- the frame ----

void TVyrCustomScrollBox::WMNCCalcSize(TMessage& Message) {
  TScrollBox::WMNCCalcSize(Message);
  auto* r = reinterpret_cast<RECT*>(Message.LParam);
  if (!r) return;
  // The bars hug the client, so they come to lie inside the bevel. A frame
  // wider than the window leaves an empty client, never an inverted one.
  const int lead = bevel_->GetBevelExtend(), trail = bevel_->GetClientExtend();
  // Example: a 100-wide client with lead 60 and trail 60 gives left = min(60,100) = 60 and right =
  // max(60, 40) = 60, so the width is zero.
  r->left = std::min<LONG>(r->left + lead, r->right);
  r->top = std::min<LONG>(r->top + lead, r->bottom);
  r->right = std::max<LONG>(r->left, r->right - trail);
  r->bottom = std::max<LONG>(r->top, r->bottom - trail);
}

void TVyrCustomScrollBox::WMNCPaint(TMessage& Message) {
  if (Loading() && !IsWindowVisible(GetHandle())) return;
  TScrollBox::WMNCPaint(Message);
  PaintBevel();
}

void TVyrCustomScrollBox::PaintBevel() {
  if (!HandleAllocated()) return;
  // A window DC covers the non-client area, so (0,0,width_,height_) spans the whole window.
  HDC dc = GetWindowDC(GetHandle());
  if (!dc) return;
  {
    // The inner block ends this binding before ReleaseDC frees the DC.
    TCanvasBinding bound(*canvas_, dc);
    TRect inner;
    bevel_->PaintBevel(canvas_.get(), TRect(0, 0, width_, height_), inner, transparent_);
    if (ScrollBarsVisible()) {
      if (bevel_->GetMode() == Vyrgraph::TVyrBevelMode::bmWindows) {
        // This matches the edge CreateParams chose: 2 pixels for the client edge, 1 for WS_BORDER.
        const int edge = GetCtl3D() ? 2 : 1;
        inner.right -= edge;
        inner.bottom -= edge;
      }
      // Example: inner.right 200 and SM_CXVSCROLL 17 give a corner that starts at x = 183.
      const TRect corner(inner.right - GetSystemMetrics(SM_CXVSCROLL), inner.bottom - GetSystemMetrics(SM_CYHSCROLL),
                         inner.right, inner.bottom);
      const TPoint frame = FrameOrigin();
      const bool copied =
          transparent_ &&
          BackDrawArea(canvas_.get(), corner, TPoint(left_ + corner.left - frame.x, top_ + corner.top - frame.y), 0);
      if (!copied) {
        canvas_->GetBrush()->SetStyle(bsSolid);
        canvas_->GetBrush()->SetColor(GetColor());
        canvas_->FillRect(corner);
      }
    }
  }
  ReleaseDC(GetHandle(), dc);
}

void TVyrCustomScrollBox::WMNCHitTest(TMessage& Message) {
  TScrollBox::WMNCHitTest(Message);
  // In the designer, the empty non-client spots and the grow box count as client, so a click there
  // reaches the designer.
  if (Designing() && (Message.Result == HTNOWHERE || Message.Result == HTGROWBOX)) Message.Result = HTCLIENT;
}

void TVyrCustomScrollBox::CMCtl3DChanged(TMessage& Message) {
  TScrollBox::CMCtl3DChanged(Message);
  // Ctl3D picks the edge style in CreateParams, so the window must be rebuilt.
  if (NewStyleControls && bevel_->GetMode() == Vyrgraph::TVyrBevelMode::bmWindows && HandleAllocated()) RecreateWnd();
}

void TVyrCustomScrollBox::ColorChanged() {
  if (transparent_ || Loading()) return;
  Invalidate();
  // The corner square between the bars is filled with GetColor, so it repaints too.
  if (ScrollBarsVisible()) SendMessage(GetHandle(), WM_NCPAINT, 0, 0);
}

void TVyrCustomScrollBox::CMColorChanged(TMessage& Message) {
  TScrollBox::CMColorChanged(Message);
  ColorChanged();
}

void TVyrCustomScrollBox::CMParentColorChanged(TMessage& Message) {
  TScrollBox::CMParentColorChanged(Message);
  ColorChanged();
}

// ---- scrolling ----

void TVyrCustomScrollBox::WMHScroll(TMessage& Message) {
  TScrollBox::WMHScroll(Message);
  AfterScroll(Message, false);
}

void TVyrCustomScrollBox::WMVScroll(TMessage& Message) {
  TScrollBox::WMVScroll(Message);
  AfterScroll(Message, true);
}

// Copying the background again at every message would be slow: only every
// Delta-th one repaints, and the end of a vertical scroll always does.
void TVyrCustomScrollBox::AfterScroll(TMessage& Message, bool Vertical) {
  if (!transparent_ || !HandleAllocated()) return;
  const bool end = LOWORD(Message.WParam) == SB_ENDSCROLL;
  if (instantUpdate_) {
    ++scrollCount_;
    // Example with delta_ 3: the first two messages return and the third repaints and resets. A
    // vertical SB_ENDSCROLL always repaints; a horizontal one only counts.
    if (scrollCount_ < delta_ && !(Vertical && end)) return;
  } else if (!end) {
    return;
  }
  scrollCount_ = 0;
  // FALSE skips the erase, since Paint covers the client.
  InvalidateRect(GetHandle(), nullptr, FALSE);
}

// ---- messages ----

void TVyrCustomScrollBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // A result of 0 keeps designer mouse input away from the box.
    case CM_DESIGNHITTEST: Message.Result = 0; return;
    case Vyrcctrl::CM_VYRBACKCHANGED:
      Invalidate();
      // An opaque box stops the broadcast; a transparent one passes it on, since its children's
      // background changed with its own.
      if (transparent_) Broadcast(Message);
      return;
    case WM_MOVE:
      TScrollBox::Dispatch(Message);
      // A move changes which part of the parent's bitmap lies under the box.
      if (transparent_ && !Loading()) {
        Invalidate();
        TMessage changed{};
        changed.Msg = Vyrcctrl::CM_VYRBACKCHANGED;
        Broadcast(changed);
      }
      return;
    default: TScrollBox::Dispatch(Message); return;
  }
}

void TVyrCustomScrollBox::WMEraseBkgnd(TMessage& Message) {
  if (!transparent_) {
    TScrollBox::WMEraseBkgnd(Message);
    return;
  }
  // With more children the box would flicker under them; their own paints
  // cover it.
  if (GetControlCount() < 2) PaintWindow(reinterpret_cast<HDC>(Message.WParam));
  // The background is reported as erased whether or not it was painted.
  Message.Result = 1;
}

void TVyrCustomScrollBox::PaintWindow(HDC DC) {
  if (Loading() || !DC) return;
  TCanvasBinding bound(*canvas_, DC);
  Paint();
}

void TVyrCustomScrollBox::Paint() {
  if (CheckOptimized()) {
    const TPoint frame = FrameOrigin();
    // The client's corner in the parent's coordinates, mapped further up the chain, gives the
    // source point in the bitmap.
    const TPoint source = ParentMapPoint(TPoint(left_ + frame.x, top_ + frame.y));
    const TRect client = GetClientRect();
    if (TBitmap* bitmap = BackBitmap())
      canvas_->CopyRect(client, bitmap->GetCanvas(), Bounds(source.x, source.y, client.Width(), client.Height()));
  } else if (transparent_) {
    // Nothing above serves a background: the box's own colour.
    canvas_->GetBrush()->SetStyle(bsSolid);
    canvas_->GetBrush()->SetColor(GetColor());
    canvas_->FillRect(GetClientRect());
  }
  // OnPaint runs after the background, so its drawing lies on top.
  if (OnPaint) OnPaint(this);
}

}  // namespace Vyrctrl
