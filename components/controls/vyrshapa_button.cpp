// The shape buttons: the outline and fill picture kept in step with the
// settings, the face colour of each state, and the hit test against the
// shape's own region.
#include "dc.h"
#include "reader.h"
#include "rgn.h"
#include "vyrcont.h"
#include "vyrgraph_setter.h"
#include "vyrshapa.h"
#include "vyrutils.h"

namespace Vyrshapa {

using Vyrutils::VyrBmpDraw;

using S = Vyrgraph::TVyrButtonState;
using Vyrgraph::TVyrShadowStyle;

// ---- the colours ----

void TVyrShapeButtonColor::Assign(TPersistent* Source) {
  // Another colour set is copied through SetColorValue inside CopyAsOneChange, so entries that are
  // already equal call no Change. Any other source goes to the base Assign.
  auto* src = dynamic_cast<TVyrShapeButtonColor*>(Source);
  if (!src) {
    TVyrObject::Assign(Source);
    return;
  }
  Vyrgraph::Detail::CopyAsOneChange(this, [&] {
    for (int i = 0; i < 5; ++i) SetColorValue(i, src->colors_[i]);
  });
}

// Indexes outside 0..4 give clBtnFace rather than reading past the five entries. For example,
// GetColorValue(5) returns clBtnFace.
TColor TVyrShapeButtonColor::GetColorValue(int Index) const {
  return Index >= 0 && Index < 5 ? colors_[Index] : clBtnFace;
}

// Out-of-range indexes and unchanged values are dropped, so Change fires only on a real edit.
// Through Wire, that edit reaches the button's GetChange.
void TVyrShapeButtonColor::SetColorValue(int Index, TColor Value) {
  if (Index < 0 || Index >= 5 || colors_[Index] == Value) return;
  colors_[Index] = Value;
  Change();
}

// Both disabled states share Disabled, and OptionSet and DropDownOpen share OptionSet. Any state
// not listed, up included, falls back to Up.
TColor TVyrShapeButtonColor::ForState(S State) const {
  switch (State) {
    case S::bsDisabledUp:
    case S::bsDisabledDown: return GetDisabled();
    case S::bsMouseOver: return GetMouseOver();
    case S::bsOptionSet:
    case S::bsDropDownOpen: return GetOptionSet();
    case S::bsDown: return GetDown();
    default: return GetUp();
  }
}

// ---- the button ----

TVyrCustomShapeButton::TVyrCustomShapeButton(TComponent* AOwner)
    : Vyrbtn::TVyrBaseGraphicButton(AOwner),
      faceLink_(this, [this](TObject* Sender) { GetIMLFaceChange(Sender); }) {
  // Every part GetChange checks is created before Wire and the final GetChange. Calls made earlier
  // return at its guard.
  workBrush_ = std::make_unique<TBrush>();
  points_ = std::make_unique<Vyrgrapa::TVyrPointList>();
  controlStyle_ = TControlStyle{csCaptureMouse, csDoubleClicks, csReplicatable};
  shape_ = std::make_unique<Vyrgrapa::TVyrShape>();
  shape_->GetBrush()->SetColor(clBtnFace);
  SetAllowMouseOver(true);
  colors_ = std::make_unique<TVyrShapeButtonColor>();
  fillBitmap_ = std::make_unique<TBitmap>();
  shapeFill_ = std::make_unique<Vyrgraph::TVyrShapeFill>();
  // Changes to the shape, the colours and the fill all lead to GetChange, which recomputes the
  // outline and repaints.
  Wire(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  SetTransparent(false);
  // Builds the outline for the default bounds now that all parts exist.
  GetChange(this);
}

// Unhooks the three change events so no notification reaches the button while its members are
// destroyed.
TVyrCustomShapeButton::~TVyrCustomShapeButton() { Wire(nullptr); }

void TVyrCustomShapeButton::Wire(TNotifyEvent Event) {
  shape_->SetOnChange(Event);
  colors_->SetOnChange(Event);
  shapeFill_->SetOnChange(Event);
}

void TVyrCustomShapeButton::SetShapeStyle(TVyrShapeButtonStyle Value) {
  // An equal value is ignored here and in the other setters, so GetChange runs only on a real
  // change.
  if (style_ == Value) return;
  style_ = Value;
  GetChange(this);
}

void TVyrCustomShapeButton::SetMode(TVyrShapeButtonMode Value) {
  if (mode_ == Value) return;
  mode_ = Value;
  // Switching to fast mode swaps in a new empty bitmap, dropping the picture the fill mode drew.
  // The fast branch of Paint never reads it.
  if (mode_ == TVyrShapeButtonMode::sbmShapeFast) fillBitmap_ = std::make_unique<TBitmap>();
  GetChange(this);
}

void TVyrCustomShapeButton::SetBevel3D(bool Value) {
  if (bevel3D_ == Value) return;
  bevel3D_ = Value;
  GetChange(this);
}

// Only the shadow style with a visible shadow reserves room. For example, sbsShadow with depth 4
// gives 4, while sbs3D or hssNone give 0.
int TVyrCustomShapeButton::OutlineShadowDepth() const {
  const Vyrgraph::TVyrShadow* shadow = shape_->GetShadow();
  if (style_ != TVyrShapeButtonStyle::sbsShadow || shadow->GetStyle() == TVyrShadowStyle::hssNone) return 0;
  return shadow->GetDepth();
}

void TVyrCustomShapeButton::GetChange(TObject*) {
  // The base constructor can report before the shape's own parts exist.
  if (!shape_ || !points_ || !workBrush_ || !shapeFill_) return;
  // Rebuilds, in this order, the fill picture (fill mode only), the outline points and the pressed
  // offset, then repaints.
  const TRect client = GetClientRect();
  // Bitmap fills paint Color and then the picture at the tile mode. A gradient paints itself.
  // Other styles leave the bitmap as it is, since Paint uses no picture for them.
  if (mode_ == TVyrShapeButtonMode::sbmShapeFill && !IsRectEmpty(&client)) {
    fillBitmap_->SetSize(client.Width(), client.Height());
    TCanvas* canvas = fillBitmap_->GetCanvas();
    switch (shapeFill_->GetStyle()) {
      case TVyrFillStyle::sfBitmap:
      case TVyrFillStyle::sfBitmapList:
        canvas->GetBrush()->SetColor(GetColor());
        canvas->FillRect(client);
        if (!shapeFill_->GetEmpty() && shapeFill_->GetBitmap())
          VyrBmpDraw(canvas, client, shapeFill_->GetBitmap(), VyrTileMode2DSF(shapeFill_->GetTileMode()), GetColor());
        break;
      case TVyrFillStyle::sfGradient: shapeFill_->GetGradient()->PaintGradient(canvas, client); break;
      default: break;
    }
  }
  // The shadow goes into the outline only in the shadow style, in step with OutlineShadowDepth and
  // the hit test.
  Vyrgraph::TVyrShadow* shadow = style_ == TVyrShapeButtonStyle::sbsShadow ? shape_->GetShadow() : nullptr;
  Vyrgrapa::VyrShapeCalc(VyrPointRangeRect(client), shape_->GetShape(), nullptr, shape_->GetSquare(), workBrush_.get(),
                         shape_->GetRoundPercent(), shape_->GetBevel(), shadow, points_.get());
  // The depth is taken whatever the style. In 3D style Paint sets it back to 0.
  pressedOffset_ = static_cast<std::uint8_t>(shape_->GetShadow()->GetDepth());
  // While loading there is no repaint; Loaded calls GetChange again once loading is done.
  if (Loading()) return;
  if (GetTransparent() && mode_ == TVyrShapeButtonMode::sbmShapeFill)
    RepaintNow();
  else
    Invalidate();
}

// True when hovering changes the face, that is, when Up and MouseOver differ.
bool TVyrCustomShapeButton::ShapeButtonColorChange() const { return colors_->GetUp() != colors_->GetMouseOver(); }

// Takes the linked list image into the fill before rebuilding, so the fill picture uses the new
// item.
void TVyrCustomShapeButton::GetIMLFaceChange(TObject* Sender) {
  VyrTakeShapeListBitmap(shapeFill_.get(), faceLink_);
  GetChange(Sender);
}

void TVyrCustomShapeButton::BoundsChange(Vyrctrl::TVyrBoundsChangeStates State) {
  Vyrbtn::TVyrBaseGraphicButton::BoundsChange(State);
  // Only a size change rebuilds the outline, because its points are relative to the client rect.
  if (State.Contains(Vyrctrl::TVyrBoundsChangeState::bcSize)) GetChange(this);
}

void TVyrCustomShapeButton::Loaded() {
  Vyrbtn::TVyrBaseGraphicButton::Loaded();
  // The rectangle is the one shape no property change recomputes while
  // loading: it must not keep the outline of the default bounds.
  GetChange(this);
}

void TVyrCustomShapeButton::Notification(TComponent* AComponent, TOperation Operation) {
  Vyrbtn::TVyrBaseGraphicButton::Notification(AComponent, Operation);
  // Lets the face link drop a component that is going away.
  if (Operation == opRemove) faceLink_.Removed(AComponent);
}

void TVyrCustomShapeButton::DefineProperties(TFiler* Filer) {
  Vyrbtn::TVyrBaseGraphicButton::DefineProperties(Filer);
  // The face link is streamed under the name "InternalBtn".
  faceLink_.DefineInternal(Filer, "InternalBtn");
  // Older forms stored a caption clip the button never used.
  Filer->DefineProperty("CaptionClip", TReaderProc([](TReader* Reader) { Reader->ReadBoolean(); }), TWriterProc(),
                        false);
}

bool TVyrCustomShapeButton::VerifyTransparency(int X, int Y) {
  // With fewer than two points there is no outline yet, so the whole rect counts as a hit.
  if (points_->GetCount() < 2) return true;
  // The outline leaves room for the shadow at the top and left; the body
  // lies that far up and left of it.
  const int d = OutlineShadowDepth();
  // For ellipse, rectangle and round rect, the first two points are taken as opposite corners of
  // the region.
  const TPoint a = points_->GetPoint(0);
  const TPoint b = points_->GetPoint(1);
  HRGN region = nullptr;
  switch (shape_->GetShape()) {
    case TVyrShapeType::stEllipse: region = CreateEllipticRgn(a.x, a.y, b.x, b.y); break;
    case TVyrShapeType::stRectangle: region = CreateRectRgn(a.x, a.y, b.x, b.y); break;
    case TVyrShapeType::stRoundRect: {
      // For example, 100x60 with depth 4 and 25 percent gives min(96, 56) * 25 / 100 = 14.
      const int radius = std::min(GetWidth() - d, GetHeight() - d) * shape_->GetRoundPercent() / 100;
      region = CreateRoundRectRgn(a.x, a.y, b.x, b.y, radius, radius);
      break;
    }
    default: {
      // Other shapes use the first half of the stored points as the polygon, and only when that
      // half has at least three.
      const std::vector<TPoint> all = points_->GetPoints();
      const int half = static_cast<int>(all.size()) / 2;
      if (half >= 3) region = CreatePolygonRgn(all.data(), half, WINDING);
      break;
    }
  }
  // If no region could be made, the click counts as inside.
  if (!region) return true;
  // Moves the region up and left by the reserved depth to where the body is drawn.
  OffsetRgn(region, -d, -d);
  const bool inside = PtInRegion(region, X, Y);
  // The region is freed before returning, whatever the result.
  DeleteObject(region);
  return inside;
}

bool TVyrCustomShapeButton::PressedLook() const {
  // Unlike the content shift at the end of Paint, the disabled down state counts as pressed here.
  return state_ == S::bsOptionSet || state_ == S::bsDown || state_ == S::bsDropDownOpen || state_ == S::bsDisabledDown;
}

void TVyrCustomShapeButton::PaintBack(TCanvas* Canvas) {
  // A transparent control paints its parent's background only when CheckOptimized allows it, and
  // otherwise nothing. An opaque one fills with Color.
  if (GetTransparent() && CheckOptimized()) {
    PaintBackground();
  } else if (!GetTransparent()) {
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(GetColor());
    Canvas->FillRect(GetClientRect());
  }
}

void TVyrCustomShapeButton::Paint() {
  if (Loading()) return;
  const bool pressed = PressedLook();
  const bool threeD = style_ == TVyrShapeButtonStyle::sbs3D;
  Vyrgraph::TVyrShadow* shapeShadow = shape_->GetShadow();
  Vyrgrapa::TVyrSimpleBevel* shapeBevel = shape_->GetBevel();

  // A pressed button outside 3D style draws a depth-0 copy of its shadow, so the body seems to
  // sink into the shadow's place.
  Vyrgraph::TVyrShadow pressedShadow;
  Vyrgraph::TVyrShadow* shadow = nullptr;
  // The 3D style draws no shadow at all.
  if (!threeD) {
    shadow = shapeShadow;
    if (pressed) {
      pressedShadow.SetColor(shapeShadow->GetColor());
      pressedShadow.SetStyle(shapeShadow->GetStyle());
      pressedShadow.SetDepth(0);
      shadow = &pressedShadow;
    }
  }
  Vyrgrapa::TVyrSimpleBevel bevel3D;
  Vyrgrapa::TVyrSimpleBevel* bevel = shapeBevel;
  // The 3D style uses a copy of the bevel: offset when up, inset when pressed.
  if (threeD) {
    bevel3D.SetLightColor(shapeBevel->GetLightColor());
    bevel3D.SetShadowColor(shapeBevel->GetShadowColor());
    bevel3D.SetWidth(shapeBevel->GetWidth());
    bevel3D.SetStyle(pressed ? Vyrgrapa::TVyrSimpleBevelStyle::sbInset : Vyrgrapa::TVyrSimpleBevelStyle::sbOffset);
    bevel = &bevel3D;
  }
  const TColor face = colors_->ForState(state_);
  const TRect client = GetClientRect();
  const TRect shapeArea = VyrPointRangeRect(client);
  // A shadow style of hssNone counts as depth 0 for shifting the picture.
  const int depth = shapeShadow->GetStyle() == TVyrShadowStyle::hssNone ? 0 : shapeShadow->GetDepth();
  TCanvas* canvas = GetCanvas();
  const TVyrShapeType type = shape_->GetShape();
  const bool square = shape_->GetSquare();
  const int round = shape_->GetRoundPercent();

  // Fast mode draws straight onto the control with a copy of the shape's brush set to the state's
  // face colour.
  if (mode_ == TVyrShapeButtonMode::sbmShapeFast) {
    PaintBack(canvas);
    TBrush brush;
    brush.Assign(shape_->GetBrush());
    brush.SetColor(face);
    Vyrgrapa::VyrShapeDraw(shapeArea, canvas, type, nullptr, points_.get(), square, &brush, round, bevel, shadow, nullptr,
                           clFuchsia, GetColor());
  } else if (!IsRectEmpty(&client)) {
    // An empty fill bitmap means no picture.
    TBitmap* picture = fillBitmap_->GetEmpty() ? nullptr : fillBitmap_.get();
    TBitmap moved;
    // A pressed button shifts its picture by 2 in 3D style, or else by the depth, over Color. For
    // example, depth 3 draws it at (3,3).
    if (pressed && picture) {
      const int d = threeD ? 2 : depth;
      moved.SetSize(client.Width(), client.Height());
      moved.GetCanvas()->GetBrush()->SetColor(GetColor());
      moved.GetCanvas()->FillRect(client);
      moved.GetCanvas()->Draw(d, d, picture);
      picture = &moved;
    }
    if (threeD) pressedOffset_ = 0;
    TBitmap off;
    off.SetSize(client.Width(), client.Height());
    TCanvas* offCanvas = off.GetCanvas();
    // The background of a served parent goes straight onto the control;
    // the bitmap then lets it through where it keeps Color.
    if (GetTransparent() && CheckOptimized()) PaintBackground();
    offCanvas->GetBrush()->SetColor(GetColor());
    offCanvas->FillRect(client);
    const TVyrFillStyle style = shapeFill_->GetStyle();
    TBrush brush;
    // These styles override the picture: sfNone uses a clear brush, sfBrushBitmap a pattern brush
    // and sfBrush the face colour.
    if (style == TVyrFillStyle::sfNone) {
      brush.SetStyle(bsClear);
      picture = nullptr;
    } else if (style == TVyrFillStyle::sfBrushBitmap) {
      brush.SetBitmap(shapeFill_->GetBitmapProp());
      picture = nullptr;
    } else if (style == TVyrFillStyle::sfBrush) {
      brush.SetColor(face);
      picture = nullptr;
    }
    Vyrgrapa::VyrShapeDraw(shapeArea, offCanvas, type, nullptr, points_.get(), square, &brush, round, bevel, shadow,
                           picture, clFuchsia, GetColor());
    // A transparent button draws the offscreen bitmap through VyrBmpDraw with Color as the colour
    // to let through. An opaque one copies it.
    if (GetTransparent())
      VyrBmpDraw(canvas, client, &off, 0x1040, GetColor());
    else
      canvas->Draw(0, 0, &off);
  }

  // Inside the bevel of the outline: the shadow's room only where the
  // outline leaves it, as the hit test takes it.
  const int b = shapeBevel->GetWidth();
  const int d = OutlineShadowDepth();
  // For example, 80x40 with b=2 and d=3 gives (2,2,75,35).
  TRect content(b, b, GetWidth() - b - d, GetHeight() - b - d);
  // Down states shift the glyph and text by 2 in 3D style, or else by d. With d=3 that gives
  // (5,5,78,38).
  if (state_ == S::bsOptionSet || state_ == S::bsDown || state_ == S::bsDropDownOpen) {
    const int shift = threeD ? 2 : d;
    OffsetRect(&content, shift, shift);
  }
  DrawGlyphAndText(canvas, content);
}

TVyrShapeLabelButton::TVyrShapeLabelButton(TComponent* AOwner) : TVyrCustomShapeButton(AOwner) {
  // The label button starts in fill mode.
  SetMode(TVyrShapeButtonMode::sbmShapeFill);
}

TVyr3DShapeButton::TVyr3DShapeButton(TComponent* AOwner) : TVyrCustomShapeButton(AOwner) {
  // The 3D button turns on Bevel3D and the 3D style.
  SetBevel3D(true);
  SetShapeStyle(TVyrShapeButtonStyle::sbs3D);
}

TVyr3DShapeLabelButton::TVyr3DShapeLabelButton(TComponent* AOwner) : TVyrCustomShapeButton(AOwner) {
  // Like the 3D button, but in fill mode.
  SetBevel3D(true);
  SetShapeStyle(TVyrShapeButtonStyle::sbs3D);
  SetMode(TVyrShapeButtonMode::sbmShapeFill);
}

TVyrShapeButton::TVyrShapeButton(TComponent* AOwner) : TVyrCustomShapeButton(AOwner) {}

}  // namespace Vyrshapa
