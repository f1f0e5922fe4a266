// TVyrFormStyler: the caption bar painted as a gradient from black to the
// caption colour, with the caption text of its own.
#include "dc.h"
#include "focus.h"
#include "forms.h"
#include "messages.h"
#include "metrics.h"
#include "paint.h"
#include "rgn.h"
#include "text.h"
#include "vyrforma.h"
#include "vyrsysin.h"
#include "vyrutils.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrforma {

using Opt = TVyrFormStyleOption;

// Only the final argument of each entry is a default: Colors starts at 32, PaintMode at pcControl,
// and Options at fsAdjustRect, fsUseDefaultFont, fsUseFormCaption and fsCheckSystemGradient.
void TVyrFormStyler::Publish(TPublisher<TVyrFormStyler>& P) {
  P.Enum("Alignment", &TVyrFormStyler::GetAlignment, &TVyrFormStyler::SetAlignment,
         {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify);
  P.Integer("Colors", &TVyrFormStyler::GetColors, &TVyrFormStyler::SetColors, 32);
  P.Object("Font", &TVyrFormStyler::GetFont);
  P.Object("Font3D", &TVyrFormStyler::GetFont3D);
  P.Enum("PaintMode", &TVyrFormStyler::GetPaintMode, &TVyrFormStyler::SetPaintMode,
         {"pcNone", "pcControl", "pcOwnerDraw"}, static_cast<Int64>(TVyrPaintMode::pcControl));
  P.Set("Options", &TVyrFormStyler::GetOptions, &TVyrFormStyler::SetOptions,
        {"fsAdjustRect", "fsUseDefaultFont", "fsUseFontColor", "fsInactiveGradient", "fsDrawCaptionEvent",
         "fsUseFormCaption", "fsCheckSystemGradient"},
        static_cast<Int64>(TVyrFormStyleOptions{Opt::fsAdjustRect, Opt::fsUseDefaultFont, Opt::fsUseFormCaption,
                                                Opt::fsCheckSystemGradient}
                               .Bits()));
  P.Event("OnPaint", &TVyrFormStyler::GetOnPaint, &TVyrFormStyler::SetOnPaint);
  P.Event("OnCaptionPaint", &TVyrFormStyler::GetOnCaptionPaint, &TVyrFormStyler::SetOnCaptionPaint);
}

// Changes to either font object reach GetChange. icon_ keeps a copy of the frame's icon area so
// the icon can be drawn again over the gradient.
TVyrFormStyler::TVyrFormStyler(TComponent* AOwner)
    : TVyrWndProcComponent(AOwner),
      font_(std::make_unique<TFont>()),
      font3D_(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      icon_(std::make_unique<TBitmap>()) {
  SetUseFormHandle(true);
  font_->OnChange = TNotifyEvent(this, &TVyrFormStyler::GetChange);
  font3D_->SetOnChange(TNotifyEvent(this, &TVyrFormStyler::GetChange));
}

// The change handlers are cleared first, so a change raised while the members are freed no longer
// calls back into this styler.
TVyrFormStyler::~TVyrFormStyler() {
  font_->OnChange = TNotifyEvent();
  font3D_->SetOnChange(TNotifyEvent());
}

void TVyrFormStyler::AfterConstruction() {
  TVyrWndProcComponent::AfterConstruction();
  if (Designing() && Vyrclass::VyrCheckForSameClass(GetOwner(), ClassType(), false))
    throw Vyrclass::VyrEOneInstError(ClassName(), 0);
}

// With pcNone the system is asked to draw its own frame again. Every other mode paints over the
// frame, and Active true takes a fresh copy of the icon.
void TVyrFormStyler::Repaint(bool Active) {
  if (paintMode_ == TVyrPaintMode::pcNone)
    NCPaint();
  else
    PaintTitleBar(Active);
}

// Setters repaint with Active false. The colours still follow active_, and only the icon copy is
// reused rather than taken again.
void TVyrFormStyler::SetAlignment(TAlignment Value) {
  if (alignment_ == Value) return;
  alignment_ = Value;
  if (paintMode_ != TVyrPaintMode::pcNone) PaintTitleBar(false);
}

void TVyrFormStyler::SetColors(int Value) {
  // Value is clamped to the range kColorCountMin to 236, so 300 is stored as 236. Any bounded
  // value fits the uint8_t.
  const int bounded = Value < Vyrgraph::kColorCountMin ? Vyrgraph::kColorCountMin : Value > 236 ? 236 : Value;
  if (colors_ == bounded) return;
  colors_ = static_cast<std::uint8_t>(bounded);
  // Only pcControl paints the gradient that uses this count, so only that mode repaints.
  if (paintMode_ == TVyrPaintMode::pcControl) PaintTitleBar(false);
}

void TVyrFormStyler::SetCaption(const AnsiString& Value) {
  if (caption_ == Value) return;
  caption_ = Value;
  if (paintMode_ != TVyrPaintMode::pcNone) PaintTitleBar(false);
}

void TVyrFormStyler::SetOptions(TVyrFormStyleOptions Value) {
  if (options_ == Value) return;
  options_ = Value;
  Repaint(true);
}

void TVyrFormStyler::SetPaintMode(TVyrPaintMode Value) {
  if (paintMode_ == Value) return;
  paintMode_ = Value;
  Repaint(true);
}

// Skipped under fsUseDefaultFont, so edits to Font or Font3D then wait for the next frame paint.
void TVyrFormStyler::GetChange(TObject*) {
  if (paintMode_ != TVyrPaintMode::pcNone && !options_.Contains(Opt::fsUseDefaultFont)) PaintTitleBar(false);
}

// The system draws its own frame again: the form takes a fresh activation
// message of its active state.
void TVyrFormStyler::NCPaint() {
  if (ValidOwner()) GetOwnerForm()->Perform(WM_NCACTIVATE, 1, 0);
}

void TVyrFormStyler::ForceNCPaint() {
  if (ValidOwner()) PaintTitleBar(false);
}

// active_ starts from the real active window because no WM_NCACTIVATE may come before the first
// paint. Without fsUseFormCaption, the form's caption moves into caption_ and the form keeps a
// single space.
void TVyrFormStyler::Init() {
  if (!GetEnabled() || Designing()) return;
  TVyrWndProcComponent::Init();
  TForm* form = GetOwnerForm();
  if (!form || !form->HandleAllocated()) return;
  active_ = GetActiveWindow() == form->GetHandle();
  if (!options_.Contains(Opt::fsUseFormCaption)) {
    caption_ = form->GetCaption();
    form->SetCaption(" ");
  }
  // Nothing is painted while the component is loading.
  if (!GetComponentState().Contains(csLoading)) PaintTitleBar(true);
}

// A fresh empty icon_ keeps a stale icon from being drawn after a later Init. The caption goes
// back to the form unless the form is being destroyed, and the system then redraws its frame.
void TVyrFormStyler::RestoreState() {
  icon_ = std::make_unique<TBitmap>();
  TForm* form = GetOwnerForm();
  if (form && !options_.Contains(Opt::fsUseFormCaption) && !form->GetComponentState().Contains(csDestroying))
    form->SetCaption(caption_);
  if (!GetComponentState().Contains(csDestroying)) NCPaint();
}

void TVyrFormStyler::PaintFont(bool Small) {
  TFont* font = canvas_.GetFont();
  if (options_.Contains(Opt::fsUseDefaultFont)) {
    TFontStyles bold = font->GetStyle();
    bold.Include(fsBold);
    font->SetStyle(bold);
    NONCLIENTMETRICS metrics;
    metrics.cbSize = 340;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
      const LOGFONT& lf = Small ? metrics.lfSmCaptionFont : metrics.lfCaptionFont;
      font->SetName(lf.lfFaceName);
      font->SetHeight(lf.lfHeight);
    }
    // The form's Font has the last word over the system's caption font.
    font->Assign(font_.get());
  } else {
    font->Assign(font_.get());
  }
}

void TVyrFormStyler::PaintTitleBar(bool Active) {
  // painting_ makes any nested call return at once while this call holds the window DC.
  if (Designing() || !GetEnabled() || paintMode_ == TVyrPaintMode::pcNone || painting_) return;
  TForm* form = GetOwnerForm();
  if (!form || !form->HandleAllocated()) return;
  const HWND h = form->GetHandle();
  if (!IsWindowVisible(h)) return;
  if (options_.Contains(Opt::fsUseFormCaption)) caption_ = form->GetCaption();
  const HDC dc = GetWindowDC(h);
  if (!dc) return;
  const int saved = SaveDC(dc);
  canvas_.SetHandle(dc);
  painting_ = true;

  // flags is read again after VyrNCCalcDrawingArea, for ncfSmallCaption and ncfSystemIcon, so the
  // call both takes bits in it and hands bits back.
  Word flags = paintMode_ == TVyrPaintMode::pcOwnerDraw && options_.Contains(Opt::fsAdjustRect) ? 3 : 1;
  if (form->GetBorderStyle() == bsSingle) flags |= 32;
  TRect captionRect, textRect;
  Vyrsysin::VyrNCCalcDrawingArea(h, captionRect, textRect, flags);
  smallCaption_ = (flags & Vyrsysin::ncfSmallCaption) != 0;
  const bool hasIcon = (flags & Vyrsysin::ncfSystemIcon) != 0;
  const bool gradient = active_ || options_.Contains(Opt::fsInactiveGradient);

  if (paintMode_ == TVyrPaintMode::pcControl) {
    // The icon area runs from the caption's left edge to the start of textRect. It is copied from
    // the window DC before the gradient covers it, and only when Active is true. Otherwise the
    // last copy is reused.
    const TRect iconRect(captionRect.Left, captionRect.Top, textRect.Left, captionRect.Bottom);
    if (hasIcon && Active && iconRect.Right > iconRect.Left) {
      icon_->SetSize(iconRect.Right - iconRect.Left, iconRect.Bottom - iconRect.Top);
      icon_->GetCanvas()->CopyRect(TRect(0, 0, icon_->GetWidth(), icon_->GetHeight()), &canvas_, iconRect);
    }
    if (gradient) {
      // Up to the leftmost caption button: the buttons stay the layer's.
      const TRect band(captionRect.Left, captionRect.Top, textRect.Right, captionRect.Bottom);
      // The band shades from black at the left to the active or inactive caption colour, in
      // colors_ steps.
      Vyrutils::VyrGradientPaint(&canvas_, band, clBlack, active_ ? clActiveCaption : clInactiveCaption, colors_,
                                 Vyrgraph::TVyrGradientStyle::gstHorizontal, 0, 0);
      if (hasIcon && !icon_->GetEmpty()) {
        icon_->SetTransparent(true);
        canvas_.Draw(iconRect.Left, iconRect.Top, icon_.get());
      }
    }
  } else if (paintMode_ == TVyrPaintMode::pcOwnerDraw && onPaint_) {
    // The clip keeps OnPaint inside the caption rectangle, away from the borders. The inner SaveDC
    // and RestoreDC undo only that clip.
    const int inner = SaveDC(dc);
    IntersectClipRect(dc, captionRect.Left, captionRect.Top, captionRect.Right, captionRect.Bottom);
    onPaint_(this, &canvas_, captionRect);
    RestoreDC(dc, inner);
  }

  PaintFont(smallCaption_);
  canvas_.GetBrush()->SetStyle(bsClear);
  // An inactive caption always uses clInactiveCaptionText. An active one uses Font's colour only
  // with fsUseFontColor and without fsUseDefaultFont. A clCaptionText that resolves to black
  // becomes white, because black text would sit on the black end of the gradient.
  TColor textColor = clInactiveCaptionText;
  if (active_) {
    if (options_.Contains(Opt::fsUseDefaultFont) || !options_.Contains(Opt::fsUseFontColor)) {
      textColor = ColorToRGB(clCaptionText) == 0 ? clWhite : clCaptionText;
    } else {
      textColor = font_->GetColor();
    }
  }
  canvas_.GetFont()->SetColor(textColor);

  // The only case without text is an inactive form that shows its real caption and has no inactive
  // gradient. There the system has drawn the caption text itself.
  const bool drawText = active_ || !options_.Contains(Opt::fsUseFormCaption) ||
                        options_.Contains(Opt::fsInactiveGradient);
  if (!options_.Contains(Opt::fsDrawCaptionEvent) && paintMode_ != TVyrPaintMode::pcOwnerDraw && drawText) {
    const int align = alignment_ == taRightJustify ? DT_RIGHT : alignment_ == taCenter ? DT_CENTER : DT_LEFT;
    const int format = align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // Without a 3D caption the text is drawn plainly.
    Vyrgraph::TVyr3DCaption* caption3D = options_.Contains(Opt::fsUseDefaultFont) ? nullptr : font3D_.get();
    Vyrutils::VyrDrawTextExt(&canvas_, caption_, caption3D, textRect, format, {}, nullptr);
  } else if (onCaptionPaint_) {
    const int inner = SaveDC(dc);
    IntersectClipRect(dc, textRect.Left, textRect.Top, textRect.Right, textRect.Bottom);
    onCaptionPaint_(this, &canvas_, textRect);
    RestoreDC(dc, inner);
  }

  // The canvas lets go of the DC before the DC is released, so canvas_ never holds a released
  // handle.
  canvas_.SetHandle(nullptr);
  RestoreDC(dc, saved);
  ReleaseDC(h, dc);
  painting_ = false;
}

void TVyrFormStyler::WndProc(TMessage& Message) {
  // While disabled, in pcNone or being destroyed, every message goes straight to the base handler.
  if (!GetEnabled() || paintMode_ == TVyrPaintMode::pcNone || GetDestroying()) {
    TVyrWndProcComponent::WndProc(Message);
    return;
  }
  const bool ownCaption = !options_.Contains(Opt::fsUseFormCaption);
  switch (Message.Msg) {
    // While the styler owns the caption, the system reads a single space with length 1. It
    // therefore draws no title under the painted one. A one-byte buffer gets only the terminator.
    case WM_GETTEXT:
      if (ownCaption) {
        auto* buffer = reinterpret_cast<char*>(Message.LParam);
        if (buffer && Message.WParam >= 2) {
          buffer[0] = ' ';
          buffer[1] = '\0';
        } else if (buffer && Message.WParam == 1) {
          buffer[0] = '\0';
        }
        Message.Result = 1;
        return;
      }
      break;
    case WM_GETTEXTLENGTH:
      if (ownCaption) {
        Message.Result = 1;
        return;
      }
      break;
    case WM_NCPAINT:
      // The default frame is drawn first. Painting after it with Active true takes the icon the
      // system has just drawn.
      TVyrWndProcComponent::WndProc(Message);
      if (active_ || options_.Contains(Opt::fsInactiveGradient)) PaintTitleBar(true);
      Message.Result = 0;
      return;
    case WM_NCACTIVATE:
      // active_ is set before the default handling so that the repaint uses the new state. A
      // result of 1 lets the activation change proceed.
      active_ = Message.WParam != 0;
      TVyrWndProcComponent::WndProc(Message);
      if (active_ || options_.Contains(Opt::fsInactiveGradient)) PaintTitleBar(false);
      Message.Result = 1;
      return;
    default: break;
  }
  TVyrWndProcComponent::WndProc(Message);
}

}  // namespace Vyrforma
