/*
 * Win32-style rectangle helpers. Rectangles are half-open, so right and bottom lie outside them,
 * and null pointers make each call return FALSE. Edges are moved through Moved in 64 bits and
 * clamped, so shifting a rectangle cannot wrap it round.
 */
#include "rect.h"

#include <algorithm>
#include <cstdint>

namespace {

// Edges moved in 64 bits and kept within 32: a rectangle at the far end of
// the range (a control placed there by a form) must not wrap round.
LONG Moved(LONG edge, std::int64_t by) {
  // The edge INT32_MAX - 5 moved by 10 stops at INT32_MAX instead of becoming negative.
  return static_cast<LONG>(std::clamp<std::int64_t>(edge + by, INT32_MIN, INT32_MAX));
}

}  // namespace

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  r->left = left, r->top = top, r->right = right, r->bottom = bottom;
  return TRUE;
}

BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

// A null pointer counts as empty, and so does a zero-width, zero-height or inverted rectangle.
BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* r, POINT p) {
  // For {0,0,10,10}, the point (9,9) is inside but (10,0) is not.
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  // Negative dx or dy shrinks the rectangle. Edges that cross are not swapped, so the result can
  // be inverted and therefore empty.
  r->left = Moved(r->left, -std::int64_t{dx}), r->right = Moved(r->right, dx);
  r->top = Moved(r->top, -std::int64_t{dy}), r->bottom = Moved(r->bottom, dy);
  return TRUE;
}

BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left = Moved(r->left, dx), r->right = Moved(r->right, dx);
  r->top = Moved(r->top, dy), r->bottom = Moved(r->bottom, dy);
  return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r;
  r.left = std::max(a->left, b->left);
  r.top = std::max(a->top, b->top);
  r.right = std::min(a->right, b->right);
  r.bottom = std::min(a->bottom, b->bottom);
  // For {0,0,10,10} and {5,5,20,20} the result is {5,5,10,10}. Rectangles that do not overlap zero
  // dst and return FALSE.
  if (IsRectEmpty(&r)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  const bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
  if (ea && eb) {
    SetRectEmpty(dst);
    return FALSE;
  }
  // An empty rectangle adds nothing, so the union of {0,0,0,0} and {2,2,4,4} is {2,2,4,4} and not
  // {0,0,4,4}.
  if (ea) {
    *dst = *b;
  } else if (eb) {
    *dst = *a;
  } else {
    RECT r;
    r.left = std::min(a->left, b->left);
    r.top = std::min(a->top, b->top);
    r.right = std::max(a->right, b->right);
    r.bottom = std::max(a->bottom, b->bottom);
    *dst = r;
  }
  return TRUE;
}

BOOL SubtractRect(RECT* dst, const RECT* full, const RECT* bar) {
  if (!dst || !full || !bar) return FALSE;
  RECT r = *full;
  // Only a bar that spans full along one axis and covers one of its edges cuts anything off. A bar
  // that sits in the middle leaves full unchanged and returns TRUE.
  const bool spansX = bar->left <= full->left && bar->right >= full->right;
  const bool spansY = bar->top <= full->top && bar->bottom >= full->bottom;
  // Checked in the order top, bottom, left, right. For full {0,0,10,10} and bar {-5,-5,15,4}, the
  // top is cut and the result is {0,4,10,10}. A bar that covers all of full moves the top to 10,
  // so FALSE is returned.
  if (spansX && bar->top <= full->top && bar->bottom > full->top) {
    r.top = std::min(bar->bottom, full->bottom);
  } else if (spansX && bar->bottom >= full->bottom && bar->top < full->bottom) {
    r.bottom = std::max(bar->top, full->top);
  } else if (spansY && bar->left <= full->left && bar->right > full->left) {
    r.left = std::min(bar->right, full->right);
  } else if (spansY && bar->right >= full->right && bar->left < full->right) {
    r.right = std::max(bar->left, full->left);
  }
  *dst = r;
  return !IsRectEmpty(&r);
}
