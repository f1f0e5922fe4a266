/*
 * Keeps the panel's background as a bitmap drawn from its image list and hands that bitmap to
 * transparent child controls through the BackBitmap/BackMapPoint/BackDrawArea calls. When the
 * panel holds no bitmap, those calls go on to the PassBack... versions. CreateBack builds or drops
 * the bitmap after size messages, image-list changes and a design-time load. Paint fills the
 * client from the bitmap, or else with the panel colour, then draws the bevel or a dashed design
 * frame. Whether back_ is set decides throughout whether the panel answers for itself or forwards.
 */
#include "bitmap_class.h"
#include "palette.h"
#include "rgn.h"
#include "vyrclass.h"
#include "vyrctrl.h"
#include "vyrprocs.h"
#include "vyrsysin.h"

namespace Vyrctrl {

namespace {

constexpr int kDrawTile = 0x20;
constexpr int kDrawUsePalette = 0x1000;

// Tiled, with the list's palette unless the screen has too few colours and
// the application object asks to leave palettes alone there.
int BackDrawFlags() {
  // Palettes are left off only when all three hold: an application object exists, it has
  // aoAutoRealizePalette, and the screen has fewer than 9 bits per pixel, for example an 8-bit
  // display.
  const bool paletteOff = Vyrclass::VyrApplication &&
                          Vyrclass::VyrApplication->GetOptions().Contains(
                              Vyrclass::TVyrApplicationOption::aoAutoRealizePalette) &&
                          Vyrsysin::VyrSIColorDepth() < 9;
  return paletteOff ? kDrawTile : kDrawTile | kDrawUsePalette;
}

}  // namespace

TVyrCustomParentPanel::TVyrCustomParentPanel(TComponent* AOwner) : TVyrCustomBevelPanel(AOwner) {}

TVyrCustomParentPanel::~TVyrCustomParentPanel() = default;

void TVyrCustomParentPanel::CreateBack(bool Force) {
  // With no image or a transparent panel, the bitmap is dropped, so every Back... call forwards to
  // the parent from here on.
  if (IMLEmpty() || GetTransparent()) {
    back_.reset();
    SetRepaintOnChange(true);
    return;
  }
  if (!back_) back_ = std::make_unique<TBitmap>();
  // Unless Force is set, the bitmap is kept when VyrRectinRect reports the client rectangle as
  // lying within the bitmap's current bounds.
  if (!Force && Vyrprocs::VyrRectinRect(GetClientRect(), TRect(0, 0, back_->GetWidth(), back_->GetHeight()))) return;
  // The size comes from width_ and height_, not from the client rectangle.
  back_->SetSize(width_, height_);
  GetImageLink().ClipDraw(back_->GetCanvas(), TRect(0, 0, back_->GetWidth(), back_->GetHeight()), BackDrawFlags());
}

HPALETTE TVyrCustomParentPanel::GetPalette() { return IMLEmpty() ? nullptr : GetImageLink().Palette(); }

HPALETTE TVyrCustomParentPanel::BackBitmapPalette() { return back_ ? GetPalette() : nullptr; }

void TVyrCustomParentPanel::WMSize(TMessage& Message) {
  // Skipped while loading: Loaded builds the bitmap in the designer, and a later size message
  // builds it at run time.
  if (!Loading()) CreateBack(false);
  TVyrCustomBevelPanel::WMSize(Message);
}

void TVyrCustomParentPanel::Loaded() {
  TVyrCustomBevelPanel::Loaded();
  // At run time the first size message makes the bitmap.
  if (Designing()) CreateBack(true);
}

void TVyrCustomParentPanel::GetIMLChange(TObject* Sender) {
  // Force is needed because the picture changed while the size may not have. Children hear
  // CM_VYRBACKCHANGED only after the bitmap is rebuilt, so their copies read the new pixels.
  CreateBack(true);
  GetChange(Sender);
  NotifyControls(Vyrcctrl::CM_VYRBACKCHANGED);
}

void TVyrCustomParentPanel::GetChange(TObject* Sender) { TVyrCustomBevelPanel::GetChange(Sender); }

bool TVyrCustomParentPanel::GetEmpty() { return TVyrCustomBevelPanel::GetEmpty() && IMLEmpty(); }

void TVyrCustomParentPanel::Notification(TComponent* AComponent, TOperation Operation) {
  // The comparison is made before the base class handles the removal, so it sees the list as it
  // was.
  const bool wasList = Operation == opRemove && AComponent &&
                       static_cast<void*>(AComponent) == static_cast<void*>(GetImageList());
  TVyrCustomBevelPanel::Notification(AComponent, Operation);
  if (wasList) SetRepaintOnChange(true);
}

// True when this panel or some parent in the chain can serve a background.
bool TVyrCustomParentPanel::CheckOptimized() { return back_ != nullptr || BackBitmapCheck(); }

void TVyrCustomParentPanel::FillControl() {
  TCanvas* canvas = GetCanvas();
  // The solid colour fill runs only when no background could be copied.
  if (CheckOptimized() && BackDrawArea(canvas, GetClientRect(), TPoint(left_, top_), 0)) return;
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(GetClientRect());
}

void TVyrCustomParentPanel::Paint() {
  if (Loading()) return;
  FillControl();
  // An empty panel gets no bevel; in the designer it gets a dashed frame so it stays visible.
  if (!GetEmpty()) {
    TRect inner;
    GetBevel()->PaintBevel(GetCanvas(), GetClientRect(), inner, true);
  } else if (Designing()) {
    DrawDashedFrame();
  }
}

bool TVyrCustomParentPanel::BackBitmapCheck() { return back_ != nullptr || PassBackCheck(); }

TBitmap* TVyrCustomParentPanel::BackBitmap() { return back_ ? back_.get() : PassBackBitmap(); }

TPoint TVyrCustomParentPanel::BackMapPoint(const TPoint& P) { return back_ ? P : PassBackMapPoint(P); }

bool TVyrCustomParentPanel::BackDrawArea(TCanvas* Canvas, const TRect& Rect, const TPoint& Point, int) {
  if (Loading()) return false;
  if (!back_) return PassBackDrawArea(Canvas, Rect, Point);
  TRect target = Rect;
  // Point less the panel's own position gives the offset into the bitmap. FillControl passes
  // (left_, top_), which gives source (0,0).
  TPoint source(Point.x - left_, Point.y - top_);
  // When the panel paints itself, only the clip box is copied. The bitmap and the client share
  // their origin, so the source is the clip's corner.
  if (Rect == GetClientRect()) {
    // The panel paints itself: only what the clip leaves open.
    RECT clip{};
    GetClipBox(Canvas->GetHandle(), &clip);
    target = TRect(clip.left, clip.top, clip.right, clip.bottom);
    source = TPoint(clip.left, clip.top);
  }
  // QuickDraw skips selecting and realizing the palette.
  HPALETTE palette = quickDraw_ ? nullptr : BackBitmapPalette();
  if (palette) {
    SelectPalette(Canvas->GetHandle(), palette, FALSE);
    RealizePalette(Canvas->GetHandle());
  }
  Canvas->CopyRect(target, back_->GetCanvas(), Bounds(source.x, source.y, target.Width(), target.Height()));
  return true;
}

TVyrBackPanel::TVyrBackPanel(TComponent* AOwner) : TVyrCustomParentPanel(AOwner) {}

}  // namespace Vyrctrl
