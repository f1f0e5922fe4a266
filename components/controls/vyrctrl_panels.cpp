/*
 * Panels that pass background requests up a chain of parents, and bevel panels built on them. A
 * transparent TVyrCustomPanel checks that its parent can serve a background, maps each point by
 * its own position plus half its border, and copies from the bitmap found up the chain.
 * TVyrCustomBevelPanel owns a bevel that shrinks the area children align in and paints the border.
 * In bmWindows mode the window's own border style is used instead, and a flat panel at run time
 * shows its border only while focused or under the mouse.
 */
#include "colors.h"
#include "forms.h"
#include "osversion.h"
#include "vyrctrl.h"
#include "window.h"

namespace Vyrctrl {

// ---- TVyrCustomPanel: passes the chain upward ----

TVyrCustomPanel::TVyrCustomPanel(TComponent* AOwner) : TVyrCustomControl(AOwner) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable};
  SetColor(clBtnFace);
}

TPoint TVyrCustomPanel::HalfBorder() const {
  const TRect client = GetClientRect();
  // Half the difference between outer and client size: a width of 100 with a 96-wide client gives
  // 2, and an odd difference rounds down.
  return TPoint((width_ - client.Width()) / 2, (height_ - client.Height()) / 2);
}

bool TVyrCustomPanel::PassBackCheck() {
  // Only a transparent panel whose parent has a handle passes requests on.
  if (!GetTransparent()) return false;
  TWinControl* parent = GetParent();
  if (!parent || !parent->HandleAllocated()) return false;
  if (TVyrChainParent control(parent); control) return control.BackBitmapCheck();
  return VyrFormShapeBackCheck(parent);
}

TBitmap* TVyrCustomPanel::PassBackBitmap() {
  if (!PassBackCheck()) return nullptr;
  if (TVyrChainParent control(GetParent()); control) return control.BackBitmap();
  return VyrFormShapeBackBitmap(GetParent());
}

// A bordered panel's client area starts inside its border, so a point
// passing through moves by half the border, as in PassBackDrawArea: a
// child of two bordered panels then copies from where it stands.
TPoint TVyrCustomPanel::PassBackMapPoint(const TPoint& P) {
  if (!PassBackCheck()) return P;
  const TPoint half = HalfBorder();
  TPoint origin(left_, top_);
  if (TVyrChainParent control(GetParent()); control)
    origin = control.BackMapPoint(TPoint(left_, top_));
  // Example: a panel at (10,20) in a form, with a half border of (2,2), maps P (5,5) to (17,27);
  // under a chain parent the origin is first mapped by that parent.
  return TPoint(origin.x + P.x + half.x, origin.y + P.y + half.y);
}

bool TVyrCustomPanel::PassBackDrawArea(TCanvas* Canvas, const TRect& Rect, const TPoint& Point) {
  if (Loading()) return false;
  // The bitmap comes from up the chain; with none, nothing is drawn and false is returned.
  TBitmap* bitmap = BackBitmap();
  if (!bitmap) return false;
  const TPoint half = HalfBorder();
  // The source point shifts by half the border and then by the parent's mapping, and an area the
  // size of Rect is copied from there.
  TPoint source(Point.x + half.x, Point.y + half.y);
  if (TVyrChainParent control(GetParent()); control) source = control.BackMapPoint(source);
  Canvas->CopyRect(Rect, bitmap->GetCanvas(), Bounds(source.x, source.y, Rect.Width(), Rect.Height()));
  return true;
}

TBitmap* TVyrCustomPanel::BackBitmap() { return PassBackBitmap(); }
bool TVyrCustomPanel::BackBitmapCheck() { return PassBackCheck(); }
TPoint TVyrCustomPanel::BackMapPoint(const TPoint& P) { return PassBackMapPoint(P); }
// The last argument is unused.
bool TVyrCustomPanel::BackDrawArea(TCanvas* Canvas, const TRect& Rect, const TPoint& Point, int) {
  return PassBackDrawArea(Canvas, Rect, Point);
}

// ---- TVyrCustomBevelPanel ----

TVyrCustomBevelPanel::TVyrCustomBevelPanel(TComponent* AOwner)
    : TVyrCustomPanel(AOwner), bevel_(std::make_unique<Vyrgraph::TVyrBevel>()) {
  // bmWindows is the window's own edge here: a change to or from it makes
  // the window anew.
  bevel_->SetWindowEdgeSupport(true);
  bevel_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
}

TVyrCustomBevelPanel::~TVyrCustomBevelPanel() { bevel_->SetOnChange(nullptr); }

void TVyrCustomBevelPanel::SetBevel(Vyrgraph::TVyrBevel* Value) {
  bevel_->Assign(Value);
  Perform(Vyrcctrl::CM_VYRBEVELCHANGED, 0, 0);
}

// Children align only inside the bevel.
void TVyrCustomBevelPanel::AlignControls(TControl* AControl, TRect& Rect) {
  Rect = bevel_->ClientRect(Rect);
  TVyrCustomPanel::AlignControls(AControl, Rect);
}

void TVyrCustomBevelPanel::CreateParams(TCreateParams& Params) {
  TVyrCustomPanel::CreateParams(Params);
  if (bevel_->GetMode() != Vyrgraph::TVyrBevelMode::bmWindows) return;
  // bmWindows uses a client edge for 3D new-style controls and a plain border otherwise.
  if (NewStyleControls && GetCtl3D())
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    Params.Style |= WS_BORDER;
}

void TVyrCustomBevelPanel::CMCtl3DChanged(TMessage& Message) {
  TVyrCustomPanel::CMCtl3DChanged(Message);
  // A Ctl3D change switches between the two styles, which needs a new window.
  if (NewStyleControls && bevel_->GetMode() == Vyrgraph::TVyrBevelMode::bmWindows && HandleAllocated()) RecreateWnd();
}

void TVyrCustomBevelPanel::BevelChanged(TObject* Sender) {
  // Only the bevel's own changes recreate the window or realign.
  if (Loading() || Sender != bevel_.get()) return;
  if (bevel_->GetRecreateWnd() && HandleAllocated()) RecreateWnd();
  // Realigns because the bevel may change the client area.
  Realign();
}

void TVyrCustomBevelPanel::GetChange(TObject* Sender) {
  // Nothing happens while loading, not even the inherited handling.
  if (Loading()) return;
  BevelChanged(Sender);
  TVyrCustomPanel::GetChange(Sender);
}

bool TVyrCustomBevelPanel::GetEmpty() {
  // A bmWindows bevel is never empty, even with zero extent.
  return BevelExt() == 0 && bevel_->GetMode() != Vyrgraph::TVyrBevelMode::bmWindows;
}

void TVyrCustomBevelPanel::Paint() {
  FillControl();
  if (Designing() && GetEmpty()) {
    DrawDashedFrame();
    return;
  }
  // A flat panel at run time shows no border unless focused; the border area is restored from the
  // background instead.
  if (!Focused() && GetFlat() && !Designing()) {
    RestoreBorderBack();
    return;
  }
  TRect inner;
  bevel_->PaintBevel(GetCanvas(), GetClientRect(), inner, GetTransparent());
}

void TVyrCustomBevelPanel::RestoreBorderFront() {
  if (bevel_->GetMode() == Vyrgraph::TVyrBevelMode::bmWindows) {
    TVyrCustomPanel::RestoreBorderFront();
    return;
  }
  TRect inner;
  bevel_->PaintBevel(GetCanvas(), GetClientRect(), inner, true);
}

void TVyrCustomBevelPanel::RestoreBorderBack() {
  // The border stays while the panel is focused, not flat, or under the mouse.
  if (Focused() || !GetFlat() || GetMouseAbove()) return;
  if (bevel_->GetMode() == Vyrgraph::TVyrBevelMode::bmWindows) {
    TVyrCustomPanel::RestoreBorderBack();
    return;
  }
  const TRect client = GetClientRect();
  const int e = BevelExt();
  // The lower-right extent differs from the upper-left for a shadow.
  const int e2 = client.right - bevel_->ClientRect(client).right;
  const int w = width_, h = height_;
  // The strips are top, left, bottom and right: with w 100, h 50, e 2 and e2 3 they are
  // (0,0,100,2), (0,2,2,50), (2,46,100,50) and (97,2,100,47); the bottom strip starts one pixel
  // above the lower extent.
  for (const TRect& strip : {TRect(0, 0, w, e), TRect(0, e, e, h), TRect(e, h - e2 - 1, w, h),
                             TRect(w - e2, e, w, h - e2)})
    RepBack(strip);
}

void TVyrCustomBevelPanel::MouseEnter() {
  // Hovering shows the border unless the panel is focused or the focus flag is set; the event
  // fires afterwards.
  if (!Focused() && GetFlat() && !GetFocusFlag()) RestoreBorderFront();
  TVyrCustomPanel::MouseEnter();
}

void TVyrCustomBevelPanel::DoEnter() {
  // Entering shows the border on a flat panel that does not yet have focus, before the inherited
  // handling.
  if (!Focused() && GetFlat()) RestoreBorderFront();
  TVyrCustomPanel::DoEnter();
}

TVyrSimplePanel::TVyrSimplePanel(TComponent* AOwner) : TVyrCustomBevelPanel(AOwner) {}

}  // namespace Vyrctrl
