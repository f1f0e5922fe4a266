// The label with a glyph from an image list.
#include "bitmap_class.h"
#include "brush_class.h"
#include "canvas.h"
#include "vyrcont.h"
#include "vyrstdcs.h"
#include "vyrutils.h"

namespace Vyrstdcs {

using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrDrawTextStyles;
using Vyrgraph::TVyrTextArrange;

TVyrCustomGlyphLabel::TVyrCustomGlyphLabel(TComponent* AOwner)
    : TVyrBaseLabel(AOwner),
      FLayout(std::make_unique<Vyrgraph::TVyrGlyphTextLayout>()),
      FFont3D(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      FBevel(std::make_unique<Vyrgraph::TVyrBevel>()) {
  // One handler serves layout, 3D font and bevel, so a change to any of them remeasures and
  // repaints the label through GetChange.
  const TNotifyEvent change([this](TObject* Sender) { GetChange(Sender); });
  FLayout->SetOnChange(change);
  FFont3D->SetOnChange(change);
  FBevel->SetOnChange(change);
}

TVyrCustomGlyphLabel::~TVyrCustomGlyphLabel() {
  // The handlers are detached here because the owned objects are destroyed only after this body,
  // and they must not call back into a label that is being torn down.
  FLayout->SetOnChange(nullptr);
  FFont3D->SetOnChange(nullptr);
  FBevel->SetOnChange(nullptr);
}

// The palette comes from the image list entry at ListIndex; it is null when there are no images.
HPALETTE TVyrCustomGlyphLabel::GetPalette() { return IMLEmpty() ? nullptr : GetImageList()->Palette(GetListIndex()); }

void TVyrCustomGlyphLabel::CorrectBounds() {
  if (!GetAutoSize() || Loading()) return;
  // The text is measured inside the bevel, and a status bar parent adds its control gap to the
  // width.
  TRect T = MeasureText(FFont3D.get(), FBevel->GetBevelExtend());
  if (auto* bar = dynamic_cast_object<Vyrctrl::TVyrCustomStatusBar>(GetParent())) T.right += bar->GetControlGap();
  const TRect G = IMLEmpty() ? TRect() : GetImageList()->ItemRect(GetListIndex(), GetImageIndex());
  // For arrangements with the glyph beside the text, the glyph width and the spacing add to the
  // width, and the taller of the text and glyph rects wins. For all other arrangements they stack:
  // the spacing and the glyph bottom add to the height, and the wider rect wins.
  switch (FLayout->GetAlignText2Glyph()) {
    case TVyrTextArrange::taLeft:
    case TVyrTextArrange::taLeftTop:
    case TVyrTextArrange::taRight:
    case TVyrTextArrange::taRightTop:
      T.right += G.Width() + Vyrutils::VyrWithinLayoutReach(FLayout->GetSpacing());
      if (G.top > T.top) T.top = G.top;
      if (G.bottom > T.bottom) T.bottom = G.bottom;
      break;
    default:
      T.bottom += Vyrutils::VyrWithinLayoutReach(FLayout->GetSpacing()) + G.bottom;
      if (G.right > T.right) T.right = G.right;
      break;
  }
  // The layout offsets extend the size last, after the glyph and the text have been combined.
  T.right += Vyrutils::VyrWithinLayoutReach(FLayout->GetOffsetX());
  T.bottom += Vyrutils::VyrWithinLayoutReach(FLayout->GetOffsetY());
  SetBounds(GetLeft(), GetTop(), T.right, T.bottom);
}

void TVyrCustomGlyphLabel::Paint() {
  // FPainting blocks re-entry while a paint is running; nothing is drawn while loading.
  if (FPainting || Loading()) return;
  FPainting = true;
  TBitmap glyph;
  const AnsiString text = GetLabelText();
  TCanvas* C = GetCanvas();
  if (!GetTransparent())
    FillControl();
  else
    PaintBackground();
  TRect R = GetClientRect();
  if (auto* bar = dynamic_cast_object<Vyrctrl::TVyrCustomStatusBar>(GetParent())) R.left += bar->GetControlGap();
  if (FBevel->GetBevelExtend() != 0) {
    TRect inner;
    // The last flag is true when the border color equals the label color or the label is
    // transparent. The text is then drawn inside the rect left over by the bevel.
    FBevel->PaintBevel(C, R, inner, FBevel->GetBorderColor() == GetColor() || GetTransparent());
    R = inner;
  }
  if (!IMLEmpty()) GetImageList()->GetBitmapItem(GetListIndex(), GetImageIndex(), &glyph);
  C->GetBrush()->SetColor(GetColor());
  C->GetFont()->Assign(GetFont());
  TVyrDrawTextStyles style{GetEnabled() ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled};
  // A glyph bitmap that stayed empty is passed as nullptr, so only the text is drawn.
  Vyrutils::VyrDrawTextAndGlyph(C, text, FFont3D.get(), R, glyph.GetEmpty() ? nullptr : &glyph, nullptr, FLayout.get(),
                                GetMultiLine(), GetShowAccelChar(), GetTransparent(), style,
                                static_cast<int>(DrawTextBiDiModeFlags(0)));
  FPainting = false;
}

TVyrGlyphLabel::TVyrGlyphLabel(TComponent* AOwner) : TVyrCustomGlyphLabel(AOwner) {}

}  // namespace Vyrstdcs
