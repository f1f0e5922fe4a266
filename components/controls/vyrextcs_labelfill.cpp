// The label whose letters are filled with a pattern: the text is drawn
// into a two-colour mask, a texture is painted by the fill, and the texture
// shows through the mask's letters.
#include "colors.h"
#include "controlmessages.h"
#include "font_class.h"
#include "scope_guard.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextcs {

using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrFillStyle;

// Picks the colour the letters take in the mask: the font colour, unless it equals the ground as
// RGB, in which case every RGB bit of the ground is flipped, so ink and ground never match.
// Example: a white font on a white ground gives 0xFFFFFF ^ 0xFFFFFF = 0, black letters in the
// mask.
TColor VyrMaskInk(TColor FontColor, TColor Ground) {
  const LongInt ground = ColorToRGB(Ground);
  if (ColorToRGB(FontColor) != ground) return FontColor;
  return static_cast<TColor>(ground ^ 0xFFFFFF);
}

TVyrCustomLabelFill::TVyrCustomLabelFill(TComponent* AOwner)
    : Vyrstdcs::TVyrCustomLabel(AOwner), fillObject_(std::make_unique<Vyrgraph::TVyrFillObject>()) {
  // Fill changes go through GetChange, which drops them while the form is loading.
  fillObject_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  // The large face shows the pattern; no paint while it is set.
  FPainting = true;
  GetFont()->SetName("Arial");
  GetFont()->SetSize(28);
  FPainting = false;
}

// The callback captures this label, so it is cleared before the label goes.
TVyrCustomLabelFill::~TVyrCustomLabelFill() { fillObject_->SetOnChange(nullptr); }

void TVyrCustomLabelFill::SetBrushBack(TColor Value) {
  // An equal colour is no change and causes no repaint.
  if (brushBackColor_ == Value) return;
  brushBackColor_ = Value;
  GetChange(nullptr);
}

void TVyrCustomLabelFill::GetChange(TObject* Sender) {
  if (!Loading()) Vyrstdcs::TVyrCustomLabel::GetChange(Sender);
}

void TVyrCustomLabelFill::GetIMLChange(TObject* Sender) {
  // The fill takes the image list's bitmap even while loading or painting; only the notice to the
  // base label waits until neither holds.
  VyrTakeListBitmap(fillObject_.get(), GetImageLink());
  if (!Loading() && !FPainting) Vyrstdcs::TVyrCustomLabel::GetIMLChange(Sender);
}

void TVyrCustomLabelFill::CMEnabledChanged(TMessage& Message) {
  Vyrstdcs::TVyrCustomLabel::CMEnabledChanged(Message);
  InvalidateControl();
}

void TVyrCustomLabelFill::Paint() {
  // FPainting is also set while the constructor sets the font, so those font changes paint
  // nothing.
  if (FPainting || Loading()) return;
  // With no fill, a disabled label or no text, the plain label paints, so disabled text never
  // shows the pattern.
  if (fillObject_->GetEmpty() || !GetEnabled() || GetEmpty()) {
    Vyrstdcs::TVyrCustomLabel::Paint();
    return;
  }
  const AnsiString text = GetLabelText();
  FPainting = true;
  // Clears FPainting on every way out of Paint, including an exception.
  TScopeGuard done([this] { FPainting = false; });
  TCanvas* canvas = GetCanvas();
  if (!GetTransparent())
    FillControl();
  else
    PaintBackground();
  Vyrgraph::TVyrBevel* bevel = GetBevel();
  TRect inner;
  bevel->PaintBevel(canvas, GetClientRect(), inner, bevel->GetBorderColor() == GetColor() || GetTransparent());
  PaintFilledText(text, inner);
}

void TVyrCustomLabelFill::PaintFilledText(const AnsiString& Text, const TRect& Inner) {
  const int w = Inner.Width(), h = Inner.Height();
  // A bevel that leaves no room paints no text, and no bitmap of zero size is made.
  if (w <= 0 || h <= 0) return;
  // The mask and the texture use local coordinates from 0,0 at Inner's size, so their pixels line
  // up one to one; only the final draw places them at Inner.
  const TRect local(0, 0, w, h);
  const TColor fontColor = GetFont()->GetColor();
  const TColor ink = VyrMaskInk(fontColor, brushBackColor_);

  TBitmap mask;
  // The mask starts wholly in the ground colour; only the letters get the ink.
  Vyrutils::VyrBmpCreateFromRect(&mask, local, brushBackColor_);
  TCanvas* maskCanvas = mask.GetCanvas();
  maskCanvas->GetFont()->Assign(GetFont());
  maskCanvas->GetFont()->SetColor(ink);
  // A mask has two colours: smoothed letter edges would be neither.
  maskCanvas->GetFont()->SetQuality(fqNonAntialiased);
  maskCanvas->GetBrush()->SetColor(brushBackColor_);
  Vyrgraph::TVyrFxCaption* fontFx = GetFontFx();
  const int lineFlags = static_cast<int>(DrawTextBiDiModeFlags(0)) |
                        Vyrstdcs::VyrLabelLineFlags(GetAutoSize(), GetMultiLine(), fontFx->GetAngle());
  TRect textRect = local;
  // Only when VyrLabelAlignsRect agrees is the rectangle moved by the alignment; otherwise the
  // text starts at the mask's top left and the flags place it.
  if (Vyrstdcs::VyrLabelAlignsRect(GetAutoSize(), GetMultiLine(), fontFx->GetAngle(), GetAlignment()))
    textRect = Vyrutils::VyrAlignTextRect(GetAlignment(), Text, fontFx, textRect, GetFont(), GetMultiLine(),
                                          GetShowAccelChar(), lineFlags);
  Vyrutils::VyrDrawTextExt(maskCanvas, Text, fontFx, textRect, TextFlags(lineFlags), {TVyrDrawTextStyle::dtEnabled},
                           nullptr);

  VyrFillThroughMask(GetCanvas(), Inner, &mask, fillObject_.get(), ink, brushBackColor_, fontColor);
}

void VyrFillThroughMask(TCanvas* Canvas, const TRect& Inner, TBitmap* Mask, Vyrgraph::TVyrFillObject* Fill, TColor Ink,
                        TColor Ground, TColor FontColor) {
  const TRect local(0, 0, Inner.Width(), Inner.Height());
  // A hatch's ground is the mask's ground, so only its lines fill the
  // letters; the other fills lie on the font colour.
  TBitmap texture;
  // The texture has the mask's size, so each texture pixel sits under the matching mask pixel.
  texture.SetSize(local.right, local.bottom);
  Fill->FillCanvas(texture.GetCanvas(), local, Fill->GetStyle() == TVyrFillStyle::sfBrush ? Ground : FontColor);
  Vyrutils::VyrMaskBmpDraw(Canvas, Inner, Mask, &texture, Ink, Ground);
}

TVyrLabelFill::TVyrLabelFill(TComponent* AOwner) : TVyrCustomLabelFill(AOwner) {}

}  // namespace Vyrextcs
