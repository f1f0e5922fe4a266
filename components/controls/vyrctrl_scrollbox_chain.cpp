// The scroll box in the background chain: it asks its parent (a control of
// the chain or a shaped form) and answers its own transparent children.
#include "forms.h"
#include "vyrctrl.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrctrl {

// ---- the one lookup of a child's parent ----

TVyrChainParent::TVyrChainParent(TWinControl* Parent) {
  if (!Parent) return;
  control_ = dynamic_cast_object<TVyrCustomControl>(Parent);
  if (!control_) box_ = dynamic_cast_object<TVyrCustomScrollBox>(Parent);
}

bool TVyrChainParent::BackBitmapCheck() const {
  return control_ ? control_->BackBitmapCheck() : box_ && box_->BackBitmapCheck();
}

TBitmap* TVyrChainParent::BackBitmap() const {
  return control_ ? control_->BackBitmap() : box_ ? box_->BackBitmap() : nullptr;
}

TPoint TVyrChainParent::BackMapPoint(const TPoint& P) const {
  return control_ ? control_->BackMapPoint(P) : box_ ? box_->BackMapPoint(P) : P;
}

bool TVyrChainParent::BackDrawArea(TCanvas* Canvas, const TRect& Rect, const TPoint& Point, int Flags) const {
  if (control_) return control_->BackDrawArea(Canvas, Rect, Point, Flags);
  return box_ && box_->BackDrawArea(Canvas, Rect, Point, Flags);
}

// ---- the box's side ----

// The client area starts inside the window's edge and the bevel; the bars
// lie right and below it, so half the size difference would be wrong.
TPoint TVyrCustomScrollBox::FrameOrigin() const {
  if (!HandleAllocated()) {
    const int e = bevel_->GetBevelExtend();
    return TPoint(e, e);
  }
  RECT window{};
  GetWindowRect(handle_, &window);
  POINT corner{};
  ::ClientToScreen(handle_, &corner);
  return TPoint(corner.x - window.left, corner.y - window.top);
}

TPoint TVyrCustomScrollBox::ParentMapPoint(const TPoint& P) {
  if (TVyrChainParent parent(GetParent()); parent) return parent.BackMapPoint(P);
  return P;
}

bool TVyrCustomScrollBox::BackBitmapCheck() {
  if (!transparent_) return false;
  TWinControl* parent = GetParent();
  if (!parent || !parent->HandleAllocated()) return false;
  if (TVyrChainParent chain(parent); chain) return chain.BackBitmapCheck();
  return VyrFormShapeBackCheck(parent);
}

bool TVyrCustomScrollBox::CheckOptimized() { return transparent_ && BackBitmapCheck(); }

TBitmap* TVyrCustomScrollBox::BackBitmap() {
  if (!BackBitmapCheck()) return nullptr;
  if (TVyrChainParent chain(GetParent()); chain) return chain.BackBitmap();
  return VyrFormShapeBackBitmap(GetParent());
}

TPoint TVyrCustomScrollBox::BackMapPoint(const TPoint& P) {
  if (!BackBitmapCheck()) return P;
  const TPoint frame = FrameOrigin();
  const TPoint origin = ParentMapPoint(TPoint(left_ + frame.x, top_ + frame.y));
  return TPoint(origin.x + P.x, origin.y + P.y);
}

// Point is the child's corner in the parent's coordinates, less the frame:
// the frame goes on before the parent maps it further up.
bool TVyrCustomScrollBox::BackDrawArea(TCanvas* Canvas, const TRect& Rect, const TPoint& Point, int) {
  if (Loading()) return false;
  TBitmap* bitmap = BackBitmap();
  if (!bitmap) return false;
  const TPoint frame = FrameOrigin();
  const TPoint source = ParentMapPoint(TPoint(Point.x + frame.x, Point.y + frame.y));
  Canvas->CopyRect(Rect, bitmap->GetCanvas(), Bounds(source.x, source.y, Rect.Width(), Rect.Height()));
  return true;
}

}  // namespace Vyrctrl
