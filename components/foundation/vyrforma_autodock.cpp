// TVyrAutoDockObject: the distances within which a moved form snaps to the
// screen edges, and where it snaps to.
#include "vyrforma.h"

namespace Vyrforma {

void TVyrAutoDockObject::Publish(TPublisher<TVyrAutoDockObject>& P) {
  P.Bool("Enabled", &TVyrAutoDockObject::GetEnabled, &TVyrAutoDockObject::SetEnabled, false);
  P.Set("Sides", &TVyrAutoDockObject::GetSides, &TVyrAutoDockObject::SetSides,
        {"adLeft", "adTop", "adBottom", "adRight"}, 0xF);
  P.Integer("Left", &TVyrAutoDockObject::GetLeft, &TVyrAutoDockObject::SetLeft, 40);
  P.Integer("Right", &TVyrAutoDockObject::GetRight, &TVyrAutoDockObject::SetRight, 40);
  P.Integer("Top", &TVyrAutoDockObject::GetTop, &TVyrAutoDockObject::SetTop, 40);
  P.Integer("Bottom", &TVyrAutoDockObject::GetBottom, &TVyrAutoDockObject::SetBottom, 40);
}

TVyrAutoDockObject::TVyrAutoDockObject() = default;

TVyrAutoDockObject::~TVyrAutoDockObject() = default;

void TVyrAutoDockObject::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast_object<TVyrAutoDockObject>(Source)) {
    enabled_ = other->enabled_;
    sides_ = other->sides_;
    left_ = other->left_, right_ = other->right_, top_ = other->top_, bottom_ = other->bottom_;
    return;
  }
  TVyrObject::Assign(Source);
}

// The right test after the left and the bottom after the top: a form wider
// or taller than the screen ends at its right or bottom edge.
TPoint TVyrAutoDockObject::Docked(const TRect& Bounds, int ScreenW, int ScreenH) const {
  TPoint p(Bounds.left, Bounds.top);
  const int w = Bounds.Width(), h = Bounds.Height();
  if (sides_.Contains(TVyrAutoDockSide::adLeft) && p.x < left_) p.x = 0;
  if (sides_.Contains(TVyrAutoDockSide::adRight) && p.x + w > ScreenW - right_) p.x = ScreenW - w;
  if (sides_.Contains(TVyrAutoDockSide::adTop) && p.y < top_) p.y = 0;
  if (sides_.Contains(TVyrAutoDockSide::adBottom) && p.y + h > ScreenH - bottom_) p.y = ScreenH - h;
  return p;
}

}  // namespace Vyrforma
