// The windowed button: an owner-drawn push button with the library's face,
// glyph and caption, auto-repeat clicks and a drop-down menu.
#include "application.h"
#include "classregistry.h"
#include "canvas_binding.h"
#include "controlmessages.h"
#include "exceptions.h"
#include "message_queue.h"
#include "messages.h"
#include "mouse.h"
#include "ownerdraw.h"
#include "resourcestrings.h"
#include "vyrbtn.h"
#include "vyrclass_application.h"
#include "vyrcont.h"
#include "vyrctrla.h"
#include "vyrutils.h"
#include "window.h"

namespace Vyrbtn {

using S = TVyrButtonState;
using Vyrclass::VyrApplication;

// Each change of the layout, glyph holder or caption effects lands in GetChange, and each change
// of the image link lands in GetIMLChange, so any of them repaints the button.
TVyrCustomButton::TVyrCustomButton(TComponent* AOwner)
    : TButton(AOwner),
      buttonLayout_(std::make_unique<Vyrgraph::TVyrButtonLayout>()),
      glyph_(std::make_unique<Vyrglyph::TVyrGlyph>()),
      fontFx_(std::make_unique<Vyrgraph::TVyrFxCaption>()),
      imageLink_(this, [this](TObject* Sender) { GetIMLChange(Sender); }) {
  // The canvas belongs to this control; DrawItem points it at the device context of each paint.
  canvas_.SetControl(this);
  controlStyle_.Include(csReplicatable);
  buttonLayout_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  glyph_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  fontFx_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  // This gives a default size of 75 x 25 at the current position. Called from the constructor,
  // SetBounds runs this class's override, whose BoundsChange is the empty one, so a derived
  // class's BoundsChange does not run here.
  SetBounds(left_, top_, 75, 25);
}

// The repeat timer calls back into the button: it goes while the button
// is still whole.
void TVyrCustomButton::BeforeDestruction() {
  StopRepeat();
  TButton::BeforeDestruction();
}

// The OnChange handlers are cleared so that the layout, glyph and effects objects, destroyed after
// this body, cannot call back into a half-destroyed button.
TVyrCustomButton::~TVyrCustomButton() {
  StopRepeat();
  buttonLayout_->SetOnChange(nullptr);
  glyph_->SetOnChange(nullptr);
  fontFx_->SetOnChange(nullptr);
}

// ---- properties ----

void TVyrCustomButton::SetGlyph(TBitmap* Value) {
  // While the form is being read, the image link is kept, so a list read from the form can still
  // give the glyph in Loaded.
  VyrSetOwnGlyph(glyph_.get(), imageLink_, Value, Loading());
  Invalidate();
}

void TVyrCustomButton::SetNumGlyphs(int Value) {
  // An unchanged count returns early and causes no repaint.
  if (Value == glyph_->GetNumGlyphs()) return;
  glyph_->SetNumGlyphs(Value);
  Invalidate();
}

void TVyrCustomButton::SetGlyphKind(TVyrGlyphKind Value) {
  if (glyphKind_ == Value) return;
  glyphKind_ = Value;
  VyrGlyphOfKind(glyph_.get(), Value, imageLink_);
  Invalidate();
}

void TVyrCustomButton::SetDropDownMenu(TPopupMenu* Value) {
  if (dropDownMenu_ == Value) return;
  // Free notification lets Notification clear the pointer when the menu is freed; the old menu's
  // notification is dropped first.
  if (dropDownMenu_) dropDownMenu_->RemoveFreeNotification(this);
  dropDownMenu_ = Value;
  if (Value) Value->FreeNotification(this);
}

void TVyrCustomButton::SetDropDownIndent(int Value) {
  if (dropDownIndent_ == Value) return;
  dropDownIndent_ = Value;
  Invalidate();
}

void TVyrCustomButton::SetDropDownRight(bool Value) {
  if (dropDownRight_ == Value) return;
  dropDownRight_ = Value;
  Invalidate();
}

void TVyrCustomButton::SetMultiLine(bool Value) {
  if (multiLine_ == Value) return;
  multiLine_ = Value;
  Invalidate();
}

void TVyrCustomButton::SetStyle(TVyrNormalButtonStyle Value) {
  if (style_ == Value) return;
  style_ = Value;
  Invalidate();
}

HPALETTE TVyrCustomButton::GetPalette() const {
  TBitmap* glyph = glyph_->GetGlyph();
  // Without a glyph bitmap there is no palette.
  return glyph ? glyph->GetPalette() : nullptr;
}

// ---- changes ----

void TVyrCustomButton::GetChange(TObject* Sender) {
  // Changes arriving while the form is read cause neither font resolution nor repaint; Loaded
  // pulls the list's glyph once reading is done.
  if (Loading()) return;
  // Only a change of the font or of the caption effects can put a rotation against a non-TrueType
  // face. The sender is passed on so that it wins.
  if (Sender == GetFont() || Sender == fontFx_.get()) VyrResolveFontAngle(GetFont(), fontFx_.get(), Sender);
  Invalidate();
}

void TVyrCustomButton::GetIMLChange(TObject*) {
  // A built-in glyph kind ignores changes of the image list.
  if (glyphKind_ != TVyrGlyphKind::gkCustom) return;
  VyrGlyphFromList(glyph_.get(), imageLink_);
  Invalidate();
}

void TVyrCustomButton::ActionChange(TObject* Sender, bool CheckDefaults) {
  TButton::ActionChange(Sender, CheckDefaults);
  // The base class applies the action first; only a gkCustom button then takes the action's image
  // as its glyph.
  if (glyphKind_ == TVyrGlyphKind::gkCustom) VyrGlyphFromAction(glyph_.get(), Sender);
}

void TVyrCustomButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // The old bounds tell which parts changed. For example, moving from (0, 0) to (10, 0) at the
  // same size reports bcPos alone.
  const int oldLeft = left_, oldTop = top_, oldWidth = width_, oldHeight = height_;
  TButton::SetBounds(ALeft, ATop, AWidth, AHeight);
  Vyrctrl::TVyrBoundsChangeStates state;
  if (left_ != oldLeft || top_ != oldTop) state.Include(Vyrctrl::TVyrBoundsChangeState::bcPos);
  if (width_ != oldWidth || height_ != oldHeight) state.Include(Vyrctrl::TVyrBoundsChangeState::bcSize);
  if (!state.Empty() && !Loading()) BoundsChange(state);
}

void TVyrCustomButton::CreateParams(TCreateParams& Params) {
  TButton::CreateParams(Params);
  // With the owner-draw style, the face arrives as CN_DRAWITEM, which Dispatch sends to DrawItem.
  Params.Style |= BS_OWNERDRAW;
}

void TVyrCustomButton::SetButtonStyle(bool ADefault) {
  // The base calls this when the button becomes or stops being the default one; the look is stored
  // for DrawItem instead of being left to the system.
  if (defaultLook_ == ADefault) return;
  defaultLook_ = ADefault;
  Invalidate();
}

void TVyrCustomButton::DefineProperties(TFiler* Filer) {
  TButton::DefineProperties(Filer);
  imageLink_.DefineInternal(Filer);
}

void TVyrCustomButton::Loaded() {
  TButton::Loaded();
  // The list read from the form supplies the glyph now that reading has finished.
  if (glyphKind_ == TVyrGlyphKind::gkCustom && imageLink_.GetImageList()) GetIMLChange(nullptr);
}

void TVyrCustomButton::Notification(TComponent* AComponent, TOperation Operation) {
  TButton::Notification(AComponent, Operation);
  // Only removals matter here: the image link and the menu pointer forget the freed component.
  if (Operation != opRemove) return;
  imageLink_.Removed(AComponent);
  if (AComponent == dropDownMenu_) dropDownMenu_ = nullptr;
}

// ---- the face ----

void TVyrCustomButton::DrawItem(const DRAWITEMSTRUCT& Item) {
  TCanvasBinding binding(canvas_, Item.hDC);
  TRect rect = GetClientRect();
  // The state follows the item: disabled gives bsDisabledUp, selected (pressed) gives bsDown,
  // anything else bsUp. CMMouseEnter reads the state stored here.
  if (!GetEnabled())
    state_ = S::bsDisabledUp;
  else if (Item.itemState & ODS_SELECTED)
    state_ = S::bsDown;
  else
    state_ = S::bsUp;
  std::uint16_t flags = 1;
  // The default look takes precedence, so a default button never gets the focus flag 0x20.
  if (defaultLook_)
    flags |= 2;
  else if (Item.itemState & ODS_FOCUS)
    flags |= 0x20;
  // The windowed styles share their ordinals with the user button styles, so the cast keeps the
  // meaning.
  Vyrutils::VyrDrawBtnFace(&canvas_, false, rect, static_cast<TVyrUserButtonStyle>(style_), state_, flags, GetColor());
  canvas_.SetFont(GetFont());
  Vyrgraph::TVyrDrawTextStyles styles{
      GetEnabled() ? Vyrgraph::TVyrDrawTextStyle::dtEnabled : Vyrgraph::TVyrDrawTextStyle::dtDisabled,
      Vyrgraph::TVyrDrawTextStyle::dt3DDisabled};
  glyph_->DrawButtonGlyphAndText(&canvas_, GetCaption(), fontFx_.get(), rect, state_, buttonLayout_.get(),
                                 multiLine_, true, true, styles, static_cast<int>(DrawTextBiDiModeFlags(0)));
}

// ---- clicks ----

void TVyrCustomButton::Click() {
  // The click that opens the menu is no answer of the dialog: its modal
  // result waits for a click without the menu.
  if (dropDownMenu_ && !droppedDown_) {
    // OnClick is fired directly, bypassing the base Click, so no modal result is set.
    if (OnClick) OnClick(this);
    DropDown();
    return;
  }
  TButton::Click();
}

void TVyrCustomButton::DropDown() {
  // A button without a menu, or whose menu is already open, does nothing.
  if (!dropDownMenu_ || droppedDown_) return;
  if (!defaultLook_ && CanFocus()) SetFocus();
  // The pushed look is set and painted at once, because Popup runs its own loop until the menu
  // closes.
  Perform(BM_SETSTATE, 1, 0);
  Repaint();
  droppedDown_ = true;
  if (OnDropDown) OnDropDown(this);
  // With width 75, height 25 and indent 4, the menu opens at client (4, 25) below the button, or
  // at (75, 4) to its right.
  const TPoint at = dropDownRight_ ? ClientToScreen(TPoint(width_, dropDownIndent_))
                                   : ClientToScreen(TPoint(dropDownIndent_, height_));
  dropDownMenu_->Popup(at.x, at.y);
  // The clicks that closed the menu over the button are not the button's;
  // those for other windows are theirs.
  if (HandleAllocated()) {
    MSG pending;
    while (PeekMessage(&pending, GetHandle(), WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
  }
  // Whatever window still holds the mouse capture is told to let go.
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  droppedDown_ = false;
  state_ = S::bsUp;
  Perform(BM_SETSTATE, 0, 0);
}

// ---- auto repeat ----

void TVyrCustomButton::StartRepeat() {
  // Auto-repeat needs RepeatedClick, no timer already running, and the application's timer pool.
  if (!repeatedClick_ || repeatTimer_ != 0 || !VyrApplication) return;
  const Word ident = VyrApplication->AddTimer(Vyrclass::VyrPoolInterval(repeatingInterval_),
                                              TNotifyEvent(this, &TVyrCustomButton::ExecuteRepeatedClick));
  // A zero ident means the pool has no free timer.
  if (ident == 0) throw EOutOfResources(LoadStr(SNoTimers));
  repeatTimer_ = ident;
  if (Vyrclass::TVyrTimerItem* item = VyrApplication->GetTimer(ident)) item->SetEnabled(true);
}

void TVyrCustomButton::StopRepeat() {
  if (repeatTimer_ == 0) return;
  const Word ident = repeatTimer_;
  // The ident is cleared before the timer goes, so the button shows no timer even when no
  // application remains to remove it.
  repeatTimer_ = 0;
  if (!VyrApplication) return;
  if (Vyrclass::TVyrTimerItem* item = VyrApplication->GetTimer(ident)) {
    item->SetEnabled(false);
    // The handler is dropped before removal so that a pending tick cannot reach the button.
    item->OnTimer = nullptr;
    VyrApplication->RemoveTimer(ident);
  }
}

// A window holding the capture hears of no leave: while pressed, the
// pushed look (which follows the pointer) tells where it is.
void TVyrCustomButton::ExecuteRepeatedClick(TObject*) {
  // DoRepeatedClick is virtual and by default repeats Click.
  if (mouseInside_ && GetPushed()) DoRepeatedClick();
}

// ---- messages ----

void TVyrCustomButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_DRAWITEM:
      // The DRAWITEMSTRUCT comes in LParam; Result 1 marks the item as drawn.
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam));
      Message.Result = 1;
      return;
    case CN_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam);
      // The item is measured as the button's whole size.
      item->itemWidth = static_cast<UINT>(width_);
      item->itemHeight = static_cast<UINT>(height_);
      Message.Result = 1;
      return;
    }
    case WM_LBUTTONDBLCLK:
      // A quick second press presses again.
      Message.Msg = WM_LBUTTONDOWN;
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      // The base handles the press before the timer starts, so the first click is the ordinary
      // one.
      TButton::Dispatch(Message);
      StartRepeat();
      return;
    case WM_LBUTTONUP:
      TButton::Dispatch(Message);
      // The base handles the release first, then the timer stops; no repeat follows the release.
      StopRepeat();
      return;
  }
  TButton::Dispatch(Message);
}

// The class library's handling would fire OnMouseEnter on every enter;
// the button fires it only at rest.
void TVyrCustomButton::CMMouseEnter(TMessage&) {
  if (state_ == S::bsUp && OnMouseEnter) OnMouseEnter(this);
  // The flag is set after the check, so ExecuteRepeatedClick sees the pointer inside.
  mouseInside_ = true;
}

void TVyrCustomButton::CMMouseLeave(TMessage& Message) {
  TButton::CMMouseLeave(Message);
  // OnMouseExit fires on every leave, and the hint is hidden when HideHint is set.
  if (OnMouseExit) OnMouseExit(this);
  mouseInside_ = false;
  if (hideHint_ && Application) Application->HideHint();
}

void TVyrCustomButton::CMEnabledChanged(TMessage& Message) {
  TButton::CMEnabledChanged(Message);
  // DrawItem takes the disabled state from Enabled, so the face must be drawn again.
  Invalidate();
}

// A font change goes through GetChange so that the rotation check sees the font as the sender.
void TVyrCustomButton::CMFontChanged(TMessage&) { GetChange(GetFont()); }

TVyrButton::TVyrButton(TComponent* AOwner) : TVyrCustomButton(AOwner) {}

}  // namespace Vyrbtn
