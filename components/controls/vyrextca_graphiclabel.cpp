// The graphic label: its setters, its automatic size, and its paint, which
// hands the caption to the curved-text engine, straight onto the canvas or
// through a mask whose letters let a fill's pattern show.
#include <algorithm>

#include "bitmap_class.h"
#include "font_class.h"
#include "scope_guard.h"
#include "vyrextca.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextca {

using TA = TVyrTransLabelAttributes;

// The fill and effect caption are created in the initializer list, before the callbacks that use
// them are wired.
TVyrCustomGraphicLabel::TVyrCustomGraphicLabel(TComponent* AOwner)
    : Vyrctrl::TVyrGraphicControl(AOwner),
      FFontFx(std::make_unique<Vyrgraph::TVyrFxCaption>()),
      FFillObject(std::make_unique<Vyrgraph::TVyrFillObject>()) {
  DisableTransMode();
  // Both owned objects report their changes to GetChange, which remeasures with AutoSize and
  // repaints.
  FFontFx->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  FFillObject->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  // No paint while the label takes its size and face.
  FPainting = true;
  // With FPainting set, CMFontChanged returns early, so the size and font set here (350 by 48,
  // Arial 24) neither remeasure nor repaint.
  SetBounds(GetLeft(), GetTop(), 350, 48);
  GetFont()->SetName("Arial");
  GetFont()->SetSize(24);
  FPainting = false;
}

// The callbacks are cleared before the owned objects are destroyed, so nothing they report
// afterwards reaches this label.
TVyrCustomGraphicLabel::~TVyrCustomGraphicLabel() {
  FFontFx->SetOnChange(nullptr);
  FFillObject->SetOnChange(nullptr);
}

void TVyrCustomGraphicLabel::Assign(TPersistent* Source) {
  // A source that is not a graphic label is left to the base class.
  auto* other = dynamic_cast_object<TVyrCustomGraphicLabel>(Source);
  if (!other) {
    Vyrctrl::TVyrGraphicControl::Assign(Source);
    return;
  }
  {
    // While FAssigning is set, each change fired by the sub-object assigns is dropped by
    // GetChange; the guard clears it even if an Assign throws.
    FAssigning = true;
    TScopeGuard done([this] { FAssigning = false; });
    // AutoSize is off during the copy and taken from the source last, so the single GetChange
    // after the block measures once with the final settings.
    FAutoSize = false;
    FFontFx->Assign(other->FFontFx.get());
    GetFont()->Assign(other->GetFont());
    FFillObject->Assign(other->FFillObject.get());
    FAttributes = other->FAttributes;
    FPerspective = other->FPerspective;
    FTransform = other->FTransform;
    FPerspectiveDepth = other->FPerspectiveDepth;
    FToggle = other->FToggle;
    FFactor = other->FFactor;
    FAutoSize = other->FAutoSize;
  }
  GetChange(nullptr);
}

// Index 2 is the factor; any other index means the perspective depth.
int TVyrCustomGraphicLabel::GetInteger(int Index) const { return Index == 2 ? FFactor : FPerspectiveDepth; }

void TVyrCustomGraphicLabel::SetInteger(int Index, int Value) {
  if (GetInteger(Index) == Value) return;
  if (Index == 2) {
    FFactor = Value;
    GetChange(nullptr);
    return;
  }
  FPerspectiveDepth = Value;
  // The depth is always stored but only repaints when taPerspective is set, since only then is it
  // drawn.
  if (FAttributes.Contains(TA::taPerspective)) GetChange(nullptr);
}

// Index 1 is AutoSize; any other index means InvertCaption.
bool TVyrCustomGraphicLabel::GetBoolean(int Index) const { return Index == 1 ? FAutoSize : FInvertCaption; }

void TVyrCustomGraphicLabel::SetBoolean(int Index, bool Value) {
  if (GetBoolean(Index) == Value) return;
  (Index == 1 ? FAutoSize : FInvertCaption) = Value;
  GetChange(nullptr);
}

void TVyrCustomGraphicLabel::SetToggle(int Value) {
  // The angle is clamped to -180..180 before the cast: 270 becomes 180. It repaints only when
  // taToggled is set.
  const auto toggle = static_cast<TVyrToggle>(std::clamp(Value, -180, 180));
  if (FToggle == toggle) return;
  FToggle = toggle;
  if (FAttributes.Contains(TA::taToggled)) GetChange(nullptr);
}

void TVyrCustomGraphicLabel::SetTransform(TVyrTransLabelTypes Value) {
  if (FTransform == Value) return;
  FTransform = Value;
  GetChange(nullptr);
}

void TVyrCustomGraphicLabel::SetTransAttr(TVyrTransLabelAttr Value) {
  if (FAttributes == Value) return;
  FAttributes = Value;
  GetChange(nullptr);
}

void TVyrCustomGraphicLabel::SetPerspective(TVyrPerspective Value) {
  if (FPerspective == Value) return;
  FPerspective = Value;
  GetChange(nullptr);
}

void TVyrCustomGraphicLabel::SetBrushBack(TColor Value) {
  if (FBrushBackColor == Value) return;
  FBrushBackColor = Value;
  GetChange(nullptr);
}

void TVyrCustomGraphicLabel::AdjustBounds() {
  // A control's canvas needs the parent's surface.
  if (!FAutoSize || !GetParent()) return;
  TRect R;
  // The measure takes the same parameters as SpecialTextOut in Paint, so the size fits what is
  // drawn.
  Vyrgrlf::CalcSize(GetCanvas(), R, GetFont(), FFontFx.get(), GetLabelText(), FTransform, FToggle, FFactor,
                    FInvertCaption, FPerspective, FPerspectiveDepth, FAttributes);
  // DblBevelExt is added on both axes: text measured 200 by 40 with DblBevelExt 4 gives 204 by 44.
  SetBounds(GetLeft(), GetTop(), R.right + DblBevelExt(), R.bottom + DblBevelExt());
}

void TVyrCustomGraphicLabel::GetChange(TObject*) {
  // While loading, Loaded measures once at the end; while assigning, Assign calls this once after
  // the copy.
  if (Loading() || FAssigning) return;
  AdjustBounds();
  InvalidateControl();
}

void TVyrCustomGraphicLabel::GetIMLChange(TObject* Sender) {
  // The fill's list bitmap is taken even during loading; only the base class's handling waits.
  Vyrextcs::VyrTakeListBitmap(FFillObject.get(), GetImageLink());
  if (!Loading()) Vyrctrl::TVyrGraphicControl::GetIMLChange(Sender);
}

void TVyrCustomGraphicLabel::Loaded() {
  Vyrctrl::TVyrGraphicControl::Loaded();
  // The first measurement after streaming, since GetChange skipped every change while loading.
  AdjustBounds();
}

void TVyrCustomGraphicLabel::CMTextChanged(TMessage& Message) {
  Vyrctrl::TVyrGraphicControl::CMTextChanged(Message);
  GetChange(nullptr);
}

void TVyrCustomGraphicLabel::CMFontChanged(TMessage& Message) {
  Vyrctrl::TVyrGraphicControl::CMFontChanged(Message);
  // FPainting is set by the constructor and during a paint; font changes in those phases do not
  // remeasure.
  if (FPainting) return;
  GetChange(GetFont());
}

void TVyrCustomGraphicLabel::Paint() {
  // FPainting also blocks a paint started from inside this one; the guard clears it on every exit.
  if (Loading() || FPainting) return;
  FPainting = true;
  TScopeGuard done([this] { FPainting = false; });
  const AnsiString text = GetLabelText();
  // An empty caption lets the base class paint, then still fills the ground and bevel, and returns
  // after the bevel.
  if (text.IsEmpty()) Vyrctrl::TVyrGraphicControl::Paint();
  TCanvas* canvas = GetCanvas();
  if (!GetTransparent())
    FillControl();
  else
    PaintBackground();
  Vyrgraph::TVyrBevel* bevel = GetBevel();
  TRect inner;
  bevel->PaintBevel(canvas, GetClientRect(), inner, bevel->GetBorderColor() == GetColor() || GetTransparent());
  if (text.IsEmpty()) return;
  // An empty fill draws the letters straight onto the canvas with the control's font; the second
  // Assign puts that font back on the canvas after the engine has drawn.
  if (FFillObject->GetEmpty()) {
    canvas->GetFont()->Assign(GetFont());
    Vyrgrlf::SpecialTextOut(canvas, inner, GetFont(), FFontFx.get(), text, FTransform, FToggle, FFactor,
                            FInvertCaption, FPerspective, FPerspectiveDepth, FAttributes);
    canvas->GetFont()->Assign(GetFont());
    return;
  }
  // A non-empty fill draws the letters into a mask first, so the fill shows only where the letters
  // are.
  PaintFilledText(text, inner);
}

void TVyrCustomGraphicLabel::PaintFilledText(const AnsiString& Text, const TRect& Inner) {
  const int w = Inner.Width(), h = Inner.Height();
  // A bevel that leaves no inner area paints no text.
  if (w <= 0 || h <= 0) return;
  const TRect local(0, 0, w, h);
  const TColor fontColor = GetFont()->GetColor();
  // The ink must differ from the mask's ground, or the letters would not be found in the mask.
  const TColor ink = Vyrextcs::VyrMaskInk(fontColor, FBrushBackColor);
  // The engine gives every letter the font it is handed: a copy drawn in
  // whole pixels only, so the mask holds no colours between ink and ground.
  TFont maskFont;
  maskFont.Assign(GetFont());
  maskFont.SetQuality(fqNonAntialiased);
  maskFont.SetColor(ink);

  TBitmap mask;
  // The mask is Inner's size in local coordinates, filled with the brush back colour as its
  // ground.
  Vyrutils::VyrBmpCreateFromRect(&mask, local, FBrushBackColor);
  Vyrgrlf::SpecialTextOut(mask.GetCanvas(), local, &maskFont, FFontFx.get(), Text, FTransform, FToggle, FFactor,
                          FInvertCaption, FPerspective, FPerspectiveDepth, FAttributes);
  // The fill's texture shows on the canvas at Inner wherever the mask holds the ink colour.
  Vyrextcs::VyrFillThroughMask(GetCanvas(), Inner, &mask, FFillObject.get(), ink, FBrushBackColor, fontColor);
}

TVyrGraphicLabel::TVyrGraphicLabel(TComponent* AOwner) : TVyrCustomGraphicLabel(AOwner) {}

}  // namespace Vyrextca
