/*
 * Draws one item of an image list, picked by list index and image index, inside a bevelled area.
 * Paint first lets CorrectBounds fit the control to the item's two dimensions and stops if that
 * returns true. It then fills the back or hands an empty transparent control to the base paint,
 * draws the bevel and passes the item to the list's ClipDraw. With SilentMove on and the
 * background check passing, the item is drawn over a painted background in a work bitmap and
 * copied to the screen.
 */
#include <memory>

#include "bitmap_class.h"
#include "canvas.h"
#include "vyrcont.h"
#include "vyrctrla.h"

namespace Vyrctrla {

TVyrCustomLImage::TVyrCustomLImage(TComponent* AOwner) : TVyrBaseImage(AOwner) {}

void TVyrCustomLImage::SetBool(int Index, bool Value) {
  // Index 0 sets forceTransparent_ and any other index sets silentMove_; the control repaints only
  // when the value really changes.
  bool& field = Index == 0 ? forceTransparent_ : silentMove_;
  if (field == Value) return;
  field = Value;
  InvalidateControl();
}

bool TVyrCustomLImage::GetEmpty() {
  Vyrcont::TVyrCustomImageList* list = GetImageList();
  // The control counts as empty when it has no list or the list rejects the pair (list index,
  // image index).
  return !list || !list->IsValidItem(GetListIndex(), GetImageIndex());
}

bool TVyrCustomLImage::CorrectBounds() {
  Vyrcont::TVyrCustomImageList* list = GetImageList();
  const bool empty = GetEmpty();
  // An empty control passes 0 by 0 to FitTo; otherwise it passes the list's dimensions 0 and 1 for
  // the current list index.
  return FitTo(empty, empty ? 0 : list->Dimensions(GetListIndex(), 0), empty ? 0 : list->Dimensions(GetListIndex(), 1));
}

std::uint16_t TVyrCustomLImage::ImageFlags() const {
  int flags = forceTransparent_ ? 0x40 : 0;
  AddStyleFlags(flags);
  return static_cast<std::uint16_t>(flags);
}

void TVyrCustomLImage::DrawItem(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags) {
  Vyrcont::TVyrCustomImageList* list = GetImageList();
  if (!list) return;
  const int L = GetListIndex(), I = GetImageIndex();
  // The list's palette is selected and realised only when QuickDraw is off and the list has a
  // palette for L.
  if (!GetQuickDraw()) {
    if (HPALETTE palette = list->Palette(L)) {
      SelectPalette(Canvas->GetHandle(), palette, FALSE);
      RealizePalette(Canvas->GetHandle());
    }
  }
  list->ClipDraw(Canvas, Rect, Flags, VyrClipOffset(Canvas), list->TransparentColor(L, I), L, I);
}

bool TVyrCustomLImage::ParentBackCheck() const {
  TWinControl* parent = GetParent();
  return parent && parent->HandleAllocated() && Vyrctrl::TVyrChainParent(parent).BackBitmapCheck();
}

// ---- TVyrLImage ----

bool TVyrLImage::CheckOptimized() {
  if (TVyrCustomLImage::CheckOptimized()) return true;
  // With SilentMove on, the control is also optimised when its parent has a handle and the parent
  // chain's background bitmap check passes.
  return GetSilentMove() && ParentBackCheck();
}

void TVyrLImage::Paint() {
  if (Loading() || CorrectBounds()) return;
  const bool empty = GetEmpty();
  const bool composed = GetSilentMove() && CheckOptimized();
  if (!GetTransparent()) {
    // A composed, non-empty image skips the fill because PaintBackground fills the work bitmap
    // instead.
    if (!(composed && !empty)) FillControl();
  } else if (empty && BevelExt() == 0) {
    Vyrctrl::TVyrBaseGraphicControl::Paint();
    return;
  }
  TRect inner;
  GetBevel()->PaintBevel(GetCanvas(), GetClientRect(), inner, GetTransparent());
  if (empty) return;
  const TRect R = BeveledRect();
  if (!composed) {
    DrawItem(GetCanvas(), R, ImageFlags());
    return;
  }
  // Composed off-screen on the background, so that a moving picture does
  // not show the parent's repaint through it.
  auto work = std::make_unique<TBitmap>();
  // The work bitmap covers the whole control, so R has the same coordinates in both canvases and
  // only R is copied back.
  work->SetSize(GetWidth(), GetHeight());
  PaintBackground(work->GetCanvas());
  DrawItem(work->GetCanvas(), R, ImageFlags());
  GetCanvas()->CopyRect(R, work->GetCanvas(), R);
}

TVyrLImage::TVyrLImage(TComponent* AOwner) : TVyrCustomLImage(AOwner) {}

}  // namespace Vyrctrla
