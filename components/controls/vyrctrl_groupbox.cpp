// The group box: the caption on its frame, at one of twelve places.
#include <algorithm>

#include "colors.h"
#include "controlmessages.h"
#include "font_class.h"
#include "stdctrls_accel.h"
#include "sysutils.h"
#include "text.h"
#include "vyrctrl.h"
#include "vyrutils.h"

namespace Vyrctrl {

using Vyrgraph::TVyrAlignment;
using Vyrgraph::TVyrDrawTextStyle;

namespace {

// The caption's alignment inside its strip, by place. On the left side the
// text reads upward, so its start is the strip's bottom; on the right side
// it reads downward.
constexpr TVyrAlignment kStripAlignment[] = {
    TVyrAlignment::agTopLeft,    TVyrAlignment::agTopCenter,    TVyrAlignment::agTopRight,
    TVyrAlignment::agBottomLeft, TVyrAlignment::agCenterLeft,   TVyrAlignment::agTopLeft,
    TVyrAlignment::agBottomLeft, TVyrAlignment::agBottomCenter, TVyrAlignment::agBottomRight,
    TVyrAlignment::agTopRight,   TVyrAlignment::agCenterRight,  TVyrAlignment::agBottomRight};

// Caption angle by side, in Side order: top and bottom are level, the left side is turned 90
// degrees and the right side 270.
constexpr int kCaptionAngle[] = {0, 90, 0, 270};

// The places in kStripAlignment and in the published Alignment come three per side, in this order
// of sides.
enum Side { sideTop, sideLeft, sideBottom, sideRight };

// Far beyond any surface, and near enough to zero that the text layout's
// widths and its few pixels of margin stay within 32 bits.
TRect ClampedRect(Int64 Left, Int64 Top, Int64 Right, Int64 Bottom) {
  static constexpr Int64 kLimit = Int64{1} << 29;
  // Each coordinate is clamped to plus or minus 2^29 before it is narrowed to int.
  const auto clamp = [](Int64 v) { return static_cast<int>(std::clamp<Int64>(v, -kLimit, kLimit)); };
  return TRect(clamp(Left), clamp(Top), clamp(Right), clamp(Bottom));
}

}  // namespace

TVyrCustomGroupBox::TVyrCustomGroupBox(TComponent* AOwner)
    : TVyrCustomParentPanel(AOwner),
      captionFont_(std::make_unique<TFont>()),
      captionFont3D_(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      fxCaption_(std::make_unique<Vyrgraph::TVyrFxCaption>()) {
  // The style set is replaced whole, with csOpaque left out.
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
  // A standard inset frame, matching the defaults that Publish stores.
  GetBevel()->SetMode(Vyrgraph::TVyrBevelMode::bmStandard);
  GetBevel()->SetStandardStyle(Vyrgraph::TVyrBorderStyle::lsFrameInset);
  // The caption font starts as a copy of the control's font.
  captionFont_->Assign(GetFont());
  captionFont_->OnChange = TNotifyEvent([this](TObject* Sender) { GetChange(Sender); });
  captionFont3D_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  // The caption height is set before any aligning or painting uses it.
  SetCaptionHeight();
  // Default size 185 by 105.
  SetBounds(left_, top_, 185, 105);
}

TVyrCustomGroupBox::~TVyrCustomGroupBox() {
  // The handlers are cleared before the owned objects are destroyed.
  captionFont_->OnChange = nullptr;
  captionFont3D_->SetOnChange(nullptr);
}

void TVyrCustomGroupBox::SetCaptionHeight() {
  // The angle follows the side of the current place.
  fxCaption_->SetAngle(kCaptionAngle[CaptionSide()]);
  // A turned text needs an outline face.
  if (fxCaption_->GetAngle() != 0 && !Vyrutils::VyrIsTrueTypeFont(captionFont_.get()) &&
      captionFont_->GetName() != "Arial") {
    // The flag makes GetChange ignore this font change, so captionParentFont_ is kept and
    // SetCaptionHeight is not entered again.
    settingCaptionFont_ = true;
    captionFont_->SetName("Arial");
    settingCaptionFont_ = false;
  }
  // The caption's height with its 3D effect, used for the caption strip and taken off the align
  // area.
  captionHeight_ = Vyrutils::VyrGet3DTextHeight(captionFont3D_.get(), captionFont_.get());
}

void TVyrCustomGroupBox::SetAlignCaption(TVyrGroupCaptionAlign Value) {
  if (alignment_ == Value) return;
  alignment_ = Value;
  // Passing the 3D caption takes GetChange's first branch, which resets the angle and height for
  // the new side; Realign follows because the strip taken from the align area may move.
  GetChange(captionFont3D_.get());
  Realign();
}

void TVyrCustomGroupBox::SetCaptionOffset(int Value) {
  // Clamped to plus or minus kVyrMaxCoordinate.
  captionOffset_ = std::clamp(Value, -kVyrMaxCoordinate, kVyrMaxCoordinate);
  GetChange(nullptr);
}

void TVyrCustomGroupBox::SetAccelChar(bool Value) {
  showAccelChar_ = Value;
  GetChange(nullptr);
}

void TVyrCustomGroupBox::GetChange(TObject* Sender) {
  if (Sender == captionFont3D_.get()) {
    const int angle = fxCaption_->GetAngle();
    // Assign would overwrite the angle, so it is saved and put back; SetCaptionHeight then sets it
    // from the side.
    fxCaption_->Assign(captionFont3D_.get());
    fxCaption_->SetAngle(angle);
    SetCaptionHeight();
    if (!Loading()) Invalidate();
    return;
  }
  if (Sender == captionFont_.get()) {
    if (settingCaptionFont_) return;
    // A change to the caption font means it no longer follows the parent; CMParentFontChanged sets
    // the flag back after its own Assign.
    captionParentFont_ = false;
    // A new size moves the frame and what is aligned inside it.
    const int before = captionHeight_;
    SetCaptionHeight();
    // Only a new height triggers a realign.
    if (before != captionHeight_ && !Loading()) Realign();
  }
  // Other senders, and caption font changes, go on to the inherited handling.
  TVyrCustomParentPanel::GetChange(Sender);
}

void TVyrCustomGroupBox::SetCaptionParentFont(bool Value) {
  if (captionParentFont_ == Value) return;
  captionParentFont_ = Value;
  // A zero WParam makes the handler copy the control's own font.
  if (Value && GetParent()) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TVyrCustomGroupBox::CMParentFontChanged(TMessage& Message) {
  TVyrCustomParentPanel::CMParentFontChanged(Message);
  if (!captionParentFont_) return;
  // A nonzero WParam carries the font in LParam.
  TFont* source = Message.WParam ? reinterpret_cast<TFont*>(Message.LParam) : GetFont();
  if (!source) return;
  captionFont_->Assign(source);
  // Assign fired GetChange, which cleared the flag, so it is restored here.
  captionParentFont_ = true;
}

void TVyrCustomGroupBox::CMEnabledChanged(TMessage& Message) {
  TVyrCustomParentPanel::CMEnabledChanged(Message);
  // Repainted at once, so the caption is drawn as enabled or not.
  Repaint();
}

void TVyrCustomGroupBox::CMTextChanged(TMessage& Message) {
  TVyrCustomParentPanel::CMTextChanged(Message);
  Invalidate();
  Realign();
}

void TVyrCustomGroupBox::Dispatch(TMessage& Message) {
  // An accelerator in the caption focuses the first tab-stop child; Result 1 marks the character
  // as handled.
  if (Message.Msg == CM_DIALOGCHAR && IsAccel(static_cast<WORD>(Message.WParam), GetCaption()) && CanFocus()) {
    if (TWinControl* first = FindNextControl(nullptr, true, true, false)) first->SetFocus();
    Message.Result = 1;
    return;
  }
  TVyrCustomParentPanel::Dispatch(Message);
}

void TVyrCustomGroupBox::AlignControls(TControl* AControl, TRect& Rect) {
  // The caption's height comes off the side that holds it, before the inherited aligning.
  switch (CaptionSide()) {
    case sideTop: Rect.top += captionHeight_; break;
    case sideLeft: Rect.left += captionHeight_; break;
    case sideBottom: Rect.bottom -= captionHeight_; break;
    default: Rect.right -= captionHeight_; break;
  }
  TVyrCustomParentPanel::AlignControls(AControl, Rect);
}

void TVyrCustomGroupBox::Paint() {
  if (Loading()) return;
  FillControl();
  TCanvas* canvas = GetCanvas();
  TRect inner;
  const AnsiString text = Trim(GetCaption());
  if (text.IsEmpty()) {
    // With no text after trimming, the frame fills the whole client area.
    GetBevel()->PaintBevel(canvas, GetClientRect(), inner, true);
    return;
  }
  const int place = static_cast<int>(alignment_);
  const TVyrAlignment alignment = kStripAlignment[place];
  // In 64 bits: the offset and the size of a huge box would overflow.
  const Int64 offL = place % 3 == 0 ? captionOffset_ : 0;
  const Int64 offR = place % 3 == 2 ? captionOffset_ : 0;
  // h puts the frame line through the caption's middle: with c at 16, h is 7, so on the top side
  // the strip is (offL,0,W-offR,16) and the frame starts at y 7.
  const Int64 c = captionHeight_, h = c / 2 - 1, W = width_, H = height_;
  TRect strip, frame;
  switch (CaptionSide()) {
    case sideTop:
      strip = ClampedRect(offL, 0, W - offR, c);
      frame = ClampedRect(0, h, W, H);
      break;
    case sideLeft:
      // On the left side offL counts from the bottom, where the upward text starts.
      strip = ClampedRect(0, offR, c, H - offL);
      frame = ClampedRect(h, 0, W, H);
      break;
    case sideBottom:
      strip = ClampedRect(offL, H - c, W - offR, H);
      frame = ClampedRect(0, 0, W, H - h);
      break;
    default:
      // On the right side offL counts from the top, two pixels further in.
      strip = ClampedRect(W - c, offL + 2, W, H - offR);
      frame = ClampedRect(0, 0, W - h, H);
      break;
  }
  // The frame is painted first and then broken behind the text below.
  GetBevel()->PaintBevel(canvas, frame, inner, true);

  int flags = Vyrutils::VyrAlignmentDrawTextFlags(alignment) | DT_SINGLELINE | DT_EXPANDTABS;
  // Without accelerators an ampersand is drawn as it is.
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  // The flags are adjusted for the right-to-left reading mode.
  flags = static_cast<int>(DrawTextBiDiModeFlags(static_cast<UINT>(flags)));
  const TRect textRect =
      Vyrutils::VyrAlignTextRect(alignment, text, fxCaption_.get(), strip, captionFont_.get(), false, showAccelChar_, flags);

  // The frame line is broken behind the text.
  TRect back = textRect;
  // Two pixels widen the gap at the start of the text: the bottom on the left side, the top on the
  // right side, and the left elsewhere.
  switch (CaptionSide()) {
    case sideLeft: back.bottom += 2; break;
    case sideRight: back.top -= 2; break;
    default: back.left -= 2; break;
  }
  // A transparent box copies the parent's background, in parent coordinates taken from the
  // control's position; otherwise, or if the copy fails, the gap is filled with the control's
  // color.
  if (!CheckOptimized() || !BackDrawArea(canvas, back, TPoint(left_ + back.left, top_ + back.top), 0)) {
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(back);
  }

  canvas->GetBrush()->SetColor(GetColor());
  canvas->SetFont(captionFont_.get());
  Vyrgraph::TVyrDrawTextStyles styles;
  if (GetEnabled()) styles.Include(TVyrDrawTextStyle::dtEnabled);
  Vyrutils::VyrDrawTextExt(canvas, text, fxCaption_.get(), textRect, flags, styles, nullptr);
  // The control's own font is put back on the canvas.
  canvas->SetFont(GetFont());
}

void TVyrCustomGroupBox::Publish(TPublisher<TVyrCustomGroupBox>& P) {
  using G = TVyrCustomGroupBox;
  // The names are in place order, matching kStripAlignment; the default 0 is top left.
  P.Enum("Alignment", &G::GetAlignment, &G::SetAlignCaption,
         {"gcaTopLeft", "gcaTopCenter", "gcaTopRight", "gcaLeftBottom", "gcaLeftCenter", "gcaLeftTop", "gcaBottomLeft",
          "gcaBottomCenter", "gcaBottomRight", "gcaRightTop", "gcaRightCenter", "gcaRightBottom"},
         0);
  // Only a font of its own goes into the form text.
  P.Object("CaptionFont", &G::GetCaptionFont).Stored([](G* g) { return !g->GetCaptionParentFont(); });
  P.Object("CaptionFont3D", &G::GetCaptionFont3D);
  // The default offset is 8.
  P.Integer("CaptionOffset", &G::GetCaptionOffset, &G::SetCaptionOffset, 8);
  // The constructor's standard inset frame, so that a box set back to the
  // bevel's own defaults keeps them through a form.
  P.Object("Bevel", &G::GetBevel)
      .NestedDefault("Mode", static_cast<Int64>(Vyrgraph::TVyrBevelMode::bmStandard))
      .NestedDefault("StandardStyle", static_cast<Int64>(Vyrgraph::TVyrBorderStyle::lsFrameInset));
  P.Bool("ShowAccelChar", &G::GetShowAccelChar, &G::SetAccelChar, true);
}

void TVyrGroupBox::Publish(TPublisher<TVyrGroupBox>& P) {
  // The plain group box publishes TabStop, with default false.
  P.Bool("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop, false);
}

TVyrGroupBox::TVyrGroupBox(TComponent* AOwner) : TVyrCustomGroupBox(AOwner) {}

}  // namespace Vyrctrl
