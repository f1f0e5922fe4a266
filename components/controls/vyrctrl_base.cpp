/*
 * Base painting controls that report moves and resizes, forward background repaints and repaint
 * when linked objects change. TVyrBaseControl sends bounds changes to OnBoundsChange and
 * background-changed messages to GetChange. TVyrBaseGraphicControl keeps csOpaque the opposite of
 * its transparent flag and paints an opaque control directly instead of invalidating it.
 * TVyrGraphicControl owns a bevel whose changes come in through the same GetChange path. A
 * transparent control gets its background from its parent: a chain parent's BackDrawArea, or else
 * the form-shape fallback.
 */
#include "colors.h"
#include "forms.h"
#include "pen.h"
#include "vyrctrl.h"

namespace Vyrctrl {

// ---- TVyrBaseControl ----

TVyrBaseControl::TVyrBaseControl(TComponent* AOwner)
    : TGraphicControl(AOwner), imageLink_(this, [this](TObject* Sender) { GetIMLChange(Sender); }) {}

TVyrBaseControl::~TVyrBaseControl() = default;

// Old bounds are taken before the base call so the change can be sorted: moving from (10,10) to
// (20,10) at the same size gives only bcPos, and a pure resize gives only bcSize.
void TVyrBaseControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const int oldLeft = left_, oldTop = top_, oldWidth = width_, oldHeight = height_;
  TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  TVyrBoundsChangeStates state;
  if (left_ != oldLeft || top_ != oldTop) state.Include(TVyrBoundsChangeState::bcPos);
  if (width_ != oldWidth || height_ != oldHeight) state.Include(TVyrBoundsChangeState::bcSize);
  // No event fires for an unchanged call or while loading.
  if (!state.Empty() && !Loading()) BoundsChange(state);
}

void TVyrBaseControl::BoundsChange(TVyrBoundsChangeStates State) {
  if (OnBoundsChange) OnBoundsChange(this, State);
}

// Overridden below, where the graphic control goes through InvalidateControl instead.
void TVyrBaseControl::GetChange(TObject*) {
  if (!Loading()) Invalidate();
}

void TVyrBaseControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TVyrBaseControl::MouseExit() {
  if (OnMouseExit) OnMouseExit(this);
}

// The parent's BackDrawArea takes its own Left and Top back off where it
// owns the bitmap, and maps the point further up where it passes it on.
TPoint TVyrBaseControl::BackMapPoint(int X, int Y) const {
  // Example: a control at (5,7) inside a panel at (100,50) gets (105,57); inside a form, or with
  // no parent, the point stays (5,7).
  TWinControl* parent = GetParent();
  if (!parent || dynamic_cast_object<TCustomForm>(parent)) return TPoint(X, Y);
  return TPoint(parent->GetLeft() + X, parent->GetTop() + Y);
}

bool TVyrBaseControl::PaintBackground(TCanvas* Target) {
  TWinControl* parent = GetParent();
  if (!parent) return false;
  // The client rectangle is filled from the parent's background at the control's own position,
  // mapped into the parent's coordinates.
  if (TVyrChainParent control(parent); control)
    return control.BackDrawArea(Target, GetClientRect(), BackMapPoint(left_, top_), 0);
  // A parent that is not a chain parent falls back to the form-shape background.
  return VyrFormShapeBackDrawArea(parent, Target, GetClientRect(), BackMapPoint(left_, top_));
}

void TVyrBaseControl::GetScreenRect(TRect& Rect) const {
  // Both corners are mapped separately, and the rectangle is replaced in place by its screen
  // coordinates.
  const TPoint topLeft = ClientToScreen(TPoint(Rect.left, Rect.top));
  const TPoint bottomRight = ClientToScreen(TPoint(Rect.right, Rect.bottom));
  Rect = TRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void TVyrBaseControl::DrawDashedFrame() {
  TCanvas* canvas = GetCanvas();
  canvas->GetPen()->SetColor(clBlack);
  canvas->GetPen()->SetWidth(1);
  canvas->GetPen()->SetStyle(psDash);
  canvas->GetPen()->SetMode(pmCopy);
  // The clear brush leaves the inside unpainted, so only the outline of the full bounds is drawn.
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->Rectangle(0, 0, width_, height_);
}

void TVyrBaseControl::FillControl() {
  TCanvas* canvas = GetCanvas();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  canvas->GetPen()->SetStyle(psClear);
  canvas->FillRect(GetClientRect());
}

void TVyrBaseControl::DefineProperties(TFiler* Filer) {
  TGraphicControl::DefineProperties(Filer);
  // The image link writes its own hidden properties alongside the inherited ones.
  imageLink_.DefineInternal(Filer);
}

void TVyrBaseControl::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  // Drops the link to a component being removed, so no reference to it stays behind.
  if (Operation == opRemove) imageLink_.Removed(AComponent);
}

void TVyrBaseControl::Dispatch(TMessage& Message) {
  if (Message.Msg == Vyrcctrl::CM_VYRBACKCHANGED) {
    // Repaints only when transparent drawing from the parent is in use; the message is consumed
    // and never reaches the base.
    if (!Loading() && CheckOptimized()) GetChange(nullptr);
    return;
  }
  TGraphicControl::Dispatch(Message);
}

// The class library's handling would fire OnMouseEnter itself; MouseEnter
// fires it, once.
void TVyrBaseControl::CMMouseEnter(TMessage&) { MouseEnter(); }

void TVyrBaseControl::CMMouseLeave(TMessage& Message) {
  // Unlike mouse enter, the inherited handling runs here, before OnMouseExit fires.
  TGraphicControl::CMMouseLeave(Message);
  MouseExit();
}

// ---- TVyrBaseGraphicControl ----

TVyrBaseGraphicControl::TVyrBaseGraphicControl(TComponent* AOwner) : TVyrBaseControl(AOwner) {
  // Non-opaque from the start, with a default size of 30 by 30 at the current position.
  controlStyle_.Exclude(csOpaque);
  controlStyle_.Include(csReplicatable);
  SetBounds(left_, top_, 30, 30);
}

void TVyrBaseGraphicControl::SetTransparent(bool Value) {
  if (transparent_ == Value) return;
  // csOpaque is always set opposite to the transparent flag.
  if (Value)
    controlStyle_.Exclude(csOpaque);
  else
    controlStyle_.Include(csOpaque);
  transparent_ = Value;
  // The message comes back through Dispatch below, which repaints.
  Perform(Vyrcctrl::CM_TRANSPARENTCHANGED, 0, 0);
}

void TVyrBaseGraphicControl::InvalidateControl() {
  // At run time an opaque control paints straight onto the canvas; a transparent one, and any
  // control at design time, needs the parent behind it, so it goes through Invalidate.
  if (!transparent_ && !Designing()) {
    // Only where the control shows: a direct paint needs the parent's
    // surface.
    if (GetParent() && GetParent()->HandleAllocated() && GetShowing()) Paint();
    return;
  }
  Invalidate();
}

// Sets the fields without sending the change message, so nothing is repainted.
void TVyrBaseGraphicControl::DisableTransMode() {
  transparent_ = false;
  controlStyle_.Include(csOpaque);
}

bool VyrParentServesBack(TWinControl* Parent) {
  // False without a parent window handle; otherwise the chain parent's own answer, or the
  // form-shape check.
  if (!Parent || !Parent->HandleAllocated()) return false;
  if (TVyrChainParent control(Parent); control) return control.BackBitmapCheck();
  return VyrFormShapeBackCheck(Parent);
}

bool TVyrBaseGraphicControl::CheckOptimized() { return transparent_ && VyrParentServesBack(GetParent()); }

void TVyrBaseGraphicControl::GetChange(TObject*) {
  if (!Loading()) InvalidateControl();
}

// At run time this base paints nothing.
void TVyrBaseGraphicControl::Paint() {
  if (Designing()) DrawDashedFrame();
}

void TVyrBaseGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg == Vyrcctrl::CM_TRANSPARENTCHANGED) {
    InvalidateControl();
    return;
  }
  TVyrBaseControl::Dispatch(Message);
}

// ---- TVyrGraphicControl ----

TVyrGraphicControl::TVyrGraphicControl(TComponent* AOwner)
    : TVyrBaseGraphicControl(AOwner), bevel_(std::make_unique<Vyrgraph::TVyrBevel>()) {
  // Bevel changes take the same path as other changes and end in InvalidateControl.
  bevel_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
}

// The handler is cleared before the owned bevel is destroyed, so a late change cannot call back
// into this control.
TVyrGraphicControl::~TVyrGraphicControl() { bevel_->SetOnChange(nullptr); }

void TVyrGraphicControl::SetBevel(Vyrgraph::TVyrBevel* Value) {
  // The owned bevel takes Value's settings through Assign; the pointer itself is not kept.
  bevel_->Assign(Value);
  Perform(Vyrcctrl::CM_VYRBEVELCHANGED, 0, 0);
}

void TVyrGraphicControl::Paint() {
  if (Loading()) return;
  // An empty control with no bevel edge falls back to the dashed design frame.
  if (!GetEmpty() || BevelExt() != 0) {
    TRect inner;
    bevel_->PaintBevel(GetCanvas(), GetClientRect(), inner, GetTransparent());
  } else {
    TVyrBaseGraphicControl::Paint();
  }
}

}  // namespace Vyrctrl
