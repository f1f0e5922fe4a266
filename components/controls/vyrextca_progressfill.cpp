/*
 * Two filled controls and their published properties. The progress fill paints the done part of a
 * meter with a fill object, frames it and captions it; changes to the fill come back through
 * GetChange, and an image-list item becomes the fill's list picture. The shadow fill tiles a
 * pattern bitmap, taken from the application for the chosen colour, over its bevelled inside or
 * its whole area. Both repaint through InvalidateControl after each setter.
 */
#include "bitmap_class.h"
#include "canvas.h"
#include "classregistry.h"
#include "vyrclass_application.h"
#include "vyrcont.h"
#include "vyrextca.h"
#include "vyrutils.h"

namespace Vyrextca {

// ---- TVyrCustomProgressFill ----

TVyrCustomProgressFill::TVyrCustomProgressFill(TComponent* AOwner)
    : Vyrctrl::TVyrBaseMeter(AOwner), FFillObject(std::make_unique<Vyrgraph::TVyrFillObject>()) {
  // Any change the fill object reports is routed into GetChange, so editing the fill repaints the
  // meter.
  FFillObject->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
}

// The fill's callback is cleared before the owned fill object is destroyed, so nothing it reports
// afterwards can reach this meter.
TVyrCustomProgressFill::~TVyrCustomProgressFill() { FFillObject->SetOnChange(nullptr); }

// No equality check: every call repaints, even with the same style.
void TVyrCustomProgressFill::SetBar3D(Vyrgraph::TVyrBorderStyle Value) {
  FBar3D = Value;
  InvalidateControl();
}

// Like SetBar3D, this always repaints; the colour is the ground ClipFill paints behind the bar.
void TVyrCustomProgressFill::SetBack(TColor Value) {
  FBrushBackColor = Value;
  InvalidateControl();
}

// The item of the image list is the fill's list picture.
void TVyrCustomProgressFill::GetIMLChange(TObject* Sender) {
  // The item is fetched into a temporary bitmap and handed to the fill; with no item the fill's
  // list bitmap is cleared, so a stale picture does not stay.
  if (!IMLEmpty()) {
    TBitmap item;
    GetImageList()->GetBitmapItem(GetListIndex(), GetImageIndex(), &item);
    FFillObject->SetListBitmap(&item);
  } else {
    FFillObject->SetListBitmap(nullptr);
  }
  Vyrctrl::TVyrBaseMeter::GetIMLChange(Sender);
}

void TVyrCustomProgressFill::DrawBar(TCanvas* Canvas, const TRect& BarRect, const TRect& RestRect,
                                     const TRect& FullRect) {
  // The bar part is painted by the fill over the back colour before the frame and caption go on
  // top of it.
  FFillObject->ClipFill(Canvas, BarRect, 0, FBrushBackColor);
  // A drawn value of 0 leaves the empty bar without a frame.
  if (GetDrawnValue() != 0) {
    // BarRect is const, so the frame call gets a local copy.
    TRect frame = BarRect;
    Vyrutils::VyrDrawStdFrame(Canvas, frame, FBar3D, 0);
  }
  // The caption takes the fill brush's colour as its contrast colour for the bar part.
  DrawCaption(Canvas, BarRect, RestRect, FullRect, true, FFillObject->GetBrush()->GetColor());
}

// ---- TVyrShadowFill ----

TVyrShadowFill::TVyrShadowFill(TComponent* AOwner)
    : Vyrctrl::TVyrGraphicControl(AOwner), FPattern(std::make_unique<TBitmap>()) {
  // Without an application object the pattern stays an empty bitmap.
  if (Vyrclass::VyrApplication) FPattern->Assign(Vyrclass::VyrApplication->GetBitmap());
}

TVyrShadowFill::~TVyrShadowFill() = default;

void TVyrShadowFill::SetColor(TColor Value) {
  // White is mapped to black before the comparison, so both name the same shadow:
  // SetColor(0xFFFFFF) with FShadowColor already 0 returns without a repaint.
  if (Value == static_cast<TColor>(0xFFFFFF)) Value = static_cast<TColor>(0);
  if (Value == FShadowColor) return;
  FShadowColor = Value;
  // The pattern is replaced by the application's brush bitmap for the new colour; the repaint
  // follows even without an application.
  if (Vyrclass::VyrApplication) FPattern->Assign(Vyrclass::VyrApplication->GetBrushBitmap(Value));
  InvalidateControl();
}

void TVyrShadowFill::SetShadowMode(TVyrShadowFillStyle Value) {
  FStyle = Value;
  InvalidateControl();
}

// Empty means no bevel and no shadow style; Paint then leaves everything to the base control.
bool TVyrShadowFill::GetEmpty() { return BevelExt() == 0 && FStyle == TVyrShadowFillStyle::sfNone; }

void TVyrShadowFill::Paint() {
  if (Loading()) return;
  if (GetEmpty()) {
    Vyrctrl::TVyrGraphicControl::Paint();
    return;
  }
  TCanvas* canvas = GetCanvas();
  TRect inner;
  GetBevel()->PaintBevel(canvas, GetClientRect(), inner, GetTransparent());
  switch (FStyle) {
    case TVyrShadowFillStyle::sfShadow: Vyrutils::VyrFillPattern(canvas->GetHandle(), inner, FPattern.get()); break;
    case TVyrShadowFillStyle::sfFullShadow:
      // sfFullShadow covers the whole control, one pixel past width and height, ignoring the
      // bevel's inner rectangle.
      Vyrutils::VyrFillPattern(canvas->GetHandle(), TRect(0, 0, width_ + 1, height_ + 1), FPattern.get());
      break;
    case TVyrShadowFillStyle::sfNone: break;
  }
}

// ---- publishing ----

void TVyrCustomProgressFill::Publish(TPublisher<TVyrCustomProgressFill>&) {}

void TVyrProgressFill::Publish(TPublisher<TVyrProgressFill>& P) {
  using F = TVyrProgressFill;
  P.Enum("Bar3D", &F::GetBar3D, &F::SetBar3D, Vyrctrl::kVyrBorderStyleNames, 0);
  P.Color("BrushBackColor", &F::GetBrushBackColor, &F::SetBack, clBtnFace);
  P.Object("FillObject", &F::GetFillObject);
  // A list of the global container goes as "Internal" instead.
  P.Component("ImageList", &F::GetImageList, &F::SetImageList).Stored([](F* f) {
    return f->GetImageLink().ImageListStored();
  });
  P.Integer("ImageIndex", &F::GetImageIndex, &F::SetImageIndexValue, 0);
  P.Integer("ListIndex", &F::GetListIndex, &F::SetListIndexValue, 0);
}

void TVyrShadowFill::Publish(TPublisher<TVyrShadowFill>& P) {
  using S = TVyrShadowFill;
  P.Object("Bevel", &S::GetBevel);
  P.Color("ShadowColor", &S::GetShadowColor, &S::SetColor, 0);
  // The default, index 1, is sfShadow.
  P.Enum("Style", &S::GetStyle, &S::SetShadowMode, {"sfNone", "sfShadow", "sfFullShadow"}, 1);
}

TVyrProgressFill::TVyrProgressFill(TComponent* AOwner) : TVyrCustomProgressFill(AOwner) {}

}  // namespace Vyrextca
