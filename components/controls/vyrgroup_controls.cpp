// The check box and the radio button: state, clicks, keys and painting.
#include <algorithm>

#include "bitmap_class.h"
#include "brush_class.h"
#include "actnlist.h"
#include "canvas.h"
#include "controlmessages.h"
#include "keyboard.h"
#include "vyrcont.h"
#include "pen_class.h"
#include "stdctrls_accel.h"
#include "vyrgroup.h"
#include "vyrutils.h"
#include "window.h"
#include "windowclass.h"

namespace Vyrgroup {

using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrDrawTextStyles;
using Vyrgraph::TVyrGlyphTextFocusStyle;

// ---- TVyrButtonControl ----

TVyrButtonControl::TVyrButtonControl(TComponent* AOwner)
    : Vyrctrl::TVyrCustomPanel(AOwner),
      FStrip(std::make_unique<TBitmap>()),
      FAlignment(std::make_unique<Vyrgraph::TVyrGlyphTextLayout>()),
      FFont3D(std::make_unique<Vyrgraph::TVyr3DCaption>()) {
  // Excluding csDoubleClicks makes a fast second click arrive as a plain click. The radio button
  // puts the flag back in its own constructor.
  controlStyle_.Include(csSetCaption).Include(csOpaque).Exclude(csAcceptsControls).Exclude(csDoubleClicks);
  SetBounds(left_, top_, 105, 17);
  FAlignment->SetSpacing(4);
  // The layout and the 3D caption both report changes through GetChange, so any edit to spacing,
  // alignment or caption effects resizes the control (under AutoSize) and repaints it.
  FAlignment->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
  FFont3D->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
}

TVyrButtonControl::~TVyrButtonControl() {
  // Both handlers capture this, so they are detached before the members are destroyed.
  FAlignment->SetOnChange(nullptr);
  FFont3D->SetOnChange(nullptr);
}

// Index 0 is AutoSize and 1 is GlyphTransparent; every other index, such as 2 or 7, reads
// GlyphFlat.
bool TVyrButtonControl::GetBool(int Index) const {
  switch (Index) {
    case 0: return FAutoSize;
    case 1: return FGlyphTransparent;
    default: return FGlyphFlat;
  }
}

void TVyrButtonControl::SetBool(int Index, bool Value) {
  // Comparing first makes a set to the current value cost no resize or repaint.
  if (GetBool(Index) == Value) return;
  switch (Index) {
    case 0:
      FAutoSize = Value;
      CorrectBounds();
      break;
    case 1:
      FGlyphTransparent = Value;
      Invalidate();
      break;
    default:
      FGlyphFlat = Value;
      // The flat or raised look applies only to the built-in strip; pictures from the image list
      // are left as they are.
      if (IMLEmpty()) {
        CreateStandardGlyph();
        GetChange(nullptr);
      }
      break;
  }
}

void TVyrButtonControl::SetGlyphSize(int Value) {
  // The value is clamped before it is compared: 300 becomes 255 and -5 becomes 0. A set that
  // clamps to the current size therefore does nothing.
  Value = std::clamp(Value, 0, 255);
  if (FGlyphSize == Value) return;
  FGlyphSize = Value;
  if (IMLEmpty()) {
    CreateStandardGlyph();
    GetChange(nullptr);
  }
}

void TVyrButtonControl::SetFocusStyle(TVyrGlyphTextFocusStyle Value) {
  if (FFocusStyle == Value) return;
  FFocusStyle = Value;
  // The focus look is drawn only while the control has the focus, so an unfocused control needs no
  // repaint.
  if (Focused()) GetChange(nullptr);
}

void TVyrButtonControl::SetFocusColor(TColor Value) {
  if (FFocusColor == Value) return;
  FFocusColor = Value;
  if (Focused()) GetChange(nullptr);
}

void TVyrButtonControl::SetUseFocusColor(bool Value) {
  if (FUseFocusColor == Value) return;
  FUseFocusColor = Value;
  if (Focused()) GetChange(nullptr);
}

void TVyrButtonControl::SetTransparentColor(TColor Value) {
  if (FGlyphTransparentColor == Value) return;
  FGlyphTransparentColor = Value;
  GetChange(nullptr);
}

void TVyrButtonControl::GetChange(TObject*) {
  // While loading, Loaded calls CorrectBounds itself. Otherwise the bounds are fixed before
  // painting, so the paint sees the new size.
  if (Loading()) return;
  CorrectBounds();
  PaintNow();
}

// ---- the action link ----

TVyrButtonActionLink::TVyrButtonActionLink(TControl* AClient)
    : TControlActionLink(AClient), FClient(static_cast<TVyrButtonControl*>(AClient)) {}

bool TVyrButtonActionLink::IsCheckedLinked() {
  // The control counts as linked only while its own Checked already equals the action's. A control
  // whose state has drifted stops following the action.
  return TControlActionLink::IsCheckedLinked() && FClient->GetChecked() == CustomAction()->GetChecked();
}

void TVyrButtonActionLink::SetChecked(bool Value) {
  if (!IsCheckedLinked()) return;
  // Clicks are suppressed while the action sets the state, so the change is not turned back into a
  // click. The old flag is restored on both the normal path and the exception path.
  const bool disabled = FClient->FClicksDisabled;
  FClient->FClicksDisabled = true;
  try {
    FClient->SetChecked(Value);
  } catch (...) {
    FClient->FClicksDisabled = disabled;
    throw;
  }
  FClient->FClicksDisabled = disabled;
}

TControlActionLinkClass TVyrButtonControl::GetActionLinkClass() const {
  return ActionLinkClassOf<TVyrButtonActionLink>();
}

void TVyrButtonControl::ActionChange(TObject* Sender, bool CheckDefaults) {
  Vyrctrl::TVyrCustomPanel::ActionChange(Sender, CheckDefaults);
  auto* action = dynamic_cast_object<TCustomAction>(Sender);
  // With CheckDefaults, a control that is already checked keeps its state; otherwise the action's
  // Checked is copied.
  if (!action || (CheckDefaults && GetChecked())) return;
  const bool disabled = FClicksDisabled;
  FClicksDisabled = true;
  SetChecked(action->GetChecked());
  FClicksDisabled = disabled;
}

// Checked stays out of the form text while it follows the action.
bool TVyrButtonControl::IsCheckedStored() const {
  TControlActionLink* link = GetActionLink();
  // Checked is stored when there is no link, or when the link does not follow Checked.
  return !link || !link->IsCheckedLinked();
}

void TVyrButtonControl::Changed() {
  if (OnChange) OnChange(this);
}

void TVyrButtonControl::CorrectBounds() {
  if (!FAutoSize || Loading()) return;
  // Measured from the top left, whatever the layout's own alignment.
  const TNotifyEvent handler = FAlignment->GetOnChange();
  // The handler is detached so the temporary alignment swap does not re-enter GetChange and,
  // through it, CorrectBounds.
  FAlignment->SetOnChange(nullptr);
  const Vyrgraph::TVyrAlignment saved = FAlignment->GetAlignment();
  FAlignment->SetAlignment(Vyrgraph::TVyrAlignment::agTopLeft);
  TRect measured;
  // DoDraw false only measures. Because the layout starts at the top left, the right and bottom of
  // the result become the new width and height.
  DrawItem(GetCanvas(), false, 0, &measured);
  FAlignment->SetAlignment(saved);
  FAlignment->SetOnChange(handler);
  SetBounds(left_, top_, measured.right, measured.bottom);
}

void TVyrButtonControl::Paint() {
  // Without a window handle there is nothing to draw on yet.
  if (HandleAllocated()) PaintToControl(0);
}

// A window not on the screen (hidden, or its form not shown yet) paints
// when it shows; drawing it now would only cost, and keep a device context
// open for every such control.
void TVyrButtonControl::PaintNow() {
  if (HandleAllocated() && IsWindowVisible(GetHandle()) && !HoldPaint()) PaintToControl(0);
}

void TVyrButtonControl::PaintToControl(int StateOverride) {
  // Without the buffer the control fills and draws straight on screen. With it, the picture is
  // composed off screen and copied in a single Draw.
  if (!FUseBitmap) {
    FillControl();
    DrawItem(GetCanvas(), true, StateOverride);
    return;
  }
  TBitmap buffer;
  buffer.SetSize(width_, height_);
  TCanvas* bc = buffer.GetCanvas();
  const TRect all(0, 0, width_, height_);
  // The background is tried in order: optimized back-drawing at the control's position, then the
  // parent's background. Only when both fail is it filled solid in the control's colour.
  if (!(CheckOptimized() && BackDrawArea(bc, all, TPoint(left_, top_), 0)) && !PaintParentBack(bc, all)) {
    bc->GetBrush()->SetStyle(bsSolid);
    bc->GetBrush()->SetColor(GetColor());
    bc->FillRect(all);
  }
  DrawItem(bc, true, StateOverride);
  GetCanvas()->Draw(0, 0, &buffer);
}

void TVyrButtonControl::DrawItem(TCanvas* Canvas, bool DoDraw, int StateOverride, TRect* Measured) {
  Canvas->GetBrush()->SetColor(GetColor());
  Canvas->GetFont()->Assign(GetFont());
  // CurrentCell picks the state index, and VyrCellRect turns it into a rectangle FCellWidth wide
  // and as tall as the strip.
  TRect cell = VyrCellRect(CurrentCell(StateOverride), FCellWidth, FStrip->GetHeight());
  // The text area starts one pixel down. With FTrimBottom, set by the radio button, it also ends
  // one pixel short of the bottom.
  TRect R(0, 1, width_, height_ - (FTrimBottom ? 1 : 0));
  TVyrDrawTextStyles style{GetEnabled() ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled,
                           TVyrDrawTextStyle::dt3DDisabled};
  // Only a real draw carries the focus style bits. A measurement adds dtCalculate instead.
  if (DoDraw)
    style = style + TVyrDrawTextStyles::FromBits(static_cast<std::uint64_t>(Vyrgraph::VyrConvertFocusStyle(FFocusStyle)));
  else
    style.Include(TVyrDrawTextStyle::dtCalculate);
  // An empty strip passes no glyph canvas, so only the text is laid out.
  TCanvas* glyphCanvas = FStrip->GetEmpty() ? nullptr : FStrip->GetCanvas();
  Vyrutils::VyrDrawTextAndGlyphExt(Canvas, GetCaption(), FFont3D.get(), R, glyphCanvas, cell, nullptr,
                                   FGlyphTransparentColor, FAlignment.get(), true, true, FGlyphTransparent, style,
                                   static_cast<int>(DrawTextBiDiModeFlags(0)));
  if (Measured) *Measured = cell;
  // fcControl outlines the whole client area. Any other style except fcNone outlines the measured
  // cell.
  if (DoDraw && Focused() && FFocusStyle != TVyrGlyphTextFocusStyle::fcNone) {
    Canvas->GetBrush()->SetStyle(bsSolid);
    if (FFocusStyle == TVyrGlyphTextFocusStyle::fcControl) cell = GetClientRect();
    DrawFocus(Canvas, cell);
  }
}

void TVyrButtonControl::DrawFocus(TCanvas* Canvas, const TRect& Rect) {
  // The default is the system focus rectangle. With a focus colour, a dotted rectangle is drawn
  // over a clear brush, and the pen is set back to solid afterwards.
  if (!FUseFocusColor) {
    Canvas->DrawFocusRect(Rect);
    return;
  }
  Canvas->GetBrush()->SetStyle(bsClear);
  Canvas->GetPen()->SetStyle(psDot);
  Canvas->GetPen()->SetWidth(1);
  Canvas->GetPen()->SetColor(FFocusColor);
  Canvas->Rectangle(Rect);
  Canvas->GetPen()->SetStyle(psSolid);
}

bool TVyrButtonControl::StripFromImageList() {
  // The strip is replaced first, so the old picture is dropped even when the list is empty. The
  // false result tells the caller to build the standard glyph.
  FStrip = std::make_unique<TBitmap>();
  if (IMLEmpty()) return false;
  GetImageList()->GetBitmapItem(GetListIndex(), GetImageIndex(), FStrip.get());
  return true;
}

void TVyrButtonControl::WndProc(TMessage& Message) {
  // A double click counts as a press too, because the radio button turns double clicks on.
  const bool press = Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK;
  if (press && !Designing() && !Focused()) {
    // The click that takes the focus must not also count as one.
    FClicksDisabled = true;
    if (CanFocus()) SetFocus();
    FClicksDisabled = false;
    // If the focus could not be taken, the press is swallowed entirely.
    if (!Focused()) return;
  }
  // A command that arrives while clicks are suppressed is dropped, so taking the focus or an
  // action update does not fire Click.
  if (Message.Msg == CN_COMMAND && FClicksDisabled) return;
  Vyrctrl::TVyrCustomPanel::WndProc(Message);
}

void TVyrButtonControl::Dispatch(TMessage& Message) { Vyrctrl::TVyrCustomPanel::Dispatch(Message); }

void TVyrButtonControl::CreateParams(TCreateParams& Params) {
  Vyrctrl::TVyrCustomPanel::CreateParams(Params);
  // Removing the redraw-on-resize class styles avoids a full repaint on every resize; WMSize
  // repaints through PaintNow instead.
  Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TVyrButtonControl::Loaded() {
  Vyrctrl::TVyrCustomPanel::Loaded();
  // The canvas gets the loaded font before CorrectBounds, so the measurement uses that font.
  GetCanvas()->GetFont()->Assign(GetFont());
  CorrectBounds();
}

void TVyrButtonControl::DoExit() {
  Vyrctrl::TVyrCustomPanel::DoExit();
  PaintNow();
}

void TVyrButtonControl::CMEnabledChanged(TMessage& Message) {
  Vyrctrl::TVyrCustomPanel::CMEnabledChanged(Message);
  GetChange(nullptr);
}

void TVyrButtonControl::CMFontChanged(TMessage& Message) {
  Vyrctrl::TVyrCustomPanel::CMFontChanged(Message);
  GetChange(nullptr);
}

void TVyrButtonControl::CMTextChanged(TMessage& Message) {
  Vyrctrl::TVyrCustomPanel::CMTextChanged(Message);
  Invalidate();
}

void TVyrButtonControl::WMSize(TMessage& Message) {
  Vyrctrl::TVyrCustomPanel::WMSize(Message);
  PaintNow();
}

// ---- TVyrCustomCheckBox ----

TVyrCustomCheckBox::TVyrCustomCheckBox(TComponent* AOwner) : TVyrButtonControl(AOwner) {
  SetTabStop(true);
  // The size is set before CreateStandardGlyph because the strip is built at this size.
  FGlyphSize = 13;
  CreateStandardGlyph();
  FGlyphTransparent = false;
}

void TVyrCustomCheckBox::SetState(TCheckBoxState Value) {
  if (FState == Value) return;
  FState = Value;
  PaintNow();
}

void TVyrCustomCheckBox::SetChecked(bool Value) {
  // This moves only between cbChecked and cbUnchecked and, unlike Toggle, fires no Changed.
  if (Value != GetChecked()) SetState(Value ? cbChecked : cbUnchecked);
}

void TVyrCustomCheckBox::SetNumGlyphs(int Value) {
  Value = std::clamp(Value, 0, 255);
  // A count of 0 after clamping becomes 1, so -3 turns into 0 and then into 1.
  if (Value == 0) Value = 1;
  if (FGlyphNumber == Value) return;
  FGlyphNumber = Value;
  // The glyph count sets the cell width, so the strip and its cell width are rebuilt.
  GetIMLChange(nullptr);
}

int TVyrCustomCheckBox::CurrentCell(int) const {
  // When painted as a copy (csPaintCopy), the state comes from GetFieldState instead of FState.
  const TCheckBoxState state = GetControlState().Contains(csPaintCopy) ? GetFieldState() : FState;
  return VyrCheckBoxCell(GetEnabled(), state, FGlyphNumber);
}

void TVyrCustomCheckBox::Toggle() {
  // VyrNextCheckState chooses the next state, with FAllowGrayed passed in. If it returns the
  // current state, nothing changes and Changed is not fired.
  const TCheckBoxState next = VyrNextCheckState(FState, FAllowGrayed);
  if (next == FState) return;
  SetState(next);
  Changed();
}

void TVyrCustomCheckBox::Click() {
  if (CanModify()) Toggle();
  // CM_CHANGED is sent even when CanModify refused the toggle.
  Perform(CM_CHANGED, reinterpret_cast<WPARAM>(this), 0);
  TVyrButtonControl::Click();
  // After the click, the focus moves to the box if it is showing and can take it.
  if (GetShowing() && CanFocus()) SetFocus();
}

void TVyrCustomCheckBox::KeyDown(Word& Key, TShiftState Shift) {
  TVyrButtonControl::KeyDown(Key, Shift);
  // The base runs first, and it may change Key. Space toggles only while the box has the focus.
  if (Key == VK_SPACE && CanModify() && Focused()) Toggle();
}

void TVyrCustomCheckBox::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR && IsAccel(static_cast<WORD>(Message.WParam), GetCaption()) && CanFocus()) {
    SetFocus();
    // The box toggles only if SetFocus actually gave it the focus.
    if (Focused()) Toggle();
    // A result of 1 marks the accelerator as handled.
    Message.Result = 1;
    return;
  }
  TVyrButtonControl::Dispatch(Message);
}

void TVyrCustomCheckBox::DoEnter() {
  TVyrButtonControl::DoEnter();
  PaintNow();
}

void TVyrCustomCheckBox::CreateStandardGlyph() {
  VyrCreateCheckBoxStrip(FStrip.get(), FGlyphSize, FGlyphFlat);
  // true marks the built-in strip; GetIMLChange passes false for a strip from the image list.
  FCellWidth = VyrCheckBoxCellWidth(true, FStrip->GetWidth(), FGlyphSize, FGlyphNumber);
}

void TVyrCustomCheckBox::GetIMLChange(TObject*) {
  if (StripFromImageList())
    FCellWidth = VyrCheckBoxCellWidth(false, FStrip->GetWidth(), FGlyphSize, FGlyphNumber);
  else
    CreateStandardGlyph();
  GetChange(nullptr);
}

// ---- TVyrRadioButton ----

TVyrRadioButton::TVyrRadioButton(TComponent* AOwner) : TVyrButtonControl(AOwner) {
  controlStyle_.Include(csDoubleClicks);
  FGlyphSize = 13;
  FTrimBottom = true;
  CreateStandardGlyph();
  FGlyphTransparent = true;
}

void TVyrRadioButton::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  // Only the checked button is a tab stop, so Tab lands on the selected one.
  SetTabStop(Value);
  if (Value && GetParent()) {
    TWinControl* parent = GetParent();
    // Every other TVyrRadioButton with the same parent is unchecked. Their SetChecked(false) does
    // not reach back here, because it loops only for true.
    for (int i = 0; i < parent->GetControlCount(); ++i) {
      auto* other = dynamic_cast_object<TVyrRadioButton>(parent->GetControls(i));
      if (other && other != this) other->SetChecked(false);
    }
  }
  PaintNow();
}

int TVyrRadioButton::CurrentCell(int StateOverride) const {
  return VyrRadioCell(GetEnabled(), FChecked, StateOverride);
}

void TVyrRadioButton::DoEnter() {
  TVyrButtonControl::DoEnter();
  // Taking the focus checks the button when it can be modified, and SetChecked then repaints.
  // Otherwise the explicit repaint shows the focus.
  if (!FChecked && CanModify())
    SetChecked(true);
  else
    PaintNow();
}

void TVyrRadioButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR && IsAccel(static_cast<WORD>(Message.WParam), GetCaption()) && CanFocus()) {
    SetFocus();
    // Unlike the check box, the accelerator only gives the focus here; DoEnter then checks the
    // button.
    Message.Result = 1;
    return;
  }
  TVyrButtonControl::Dispatch(Message);
}

void TVyrRadioButton::CreateStandardGlyph() {
  VyrCreateRadioStrip(FStrip.get(), FGlyphSize, FGlyphFlat);
  // The radio strip holds four cells, so a 52-pixel strip gives 13-pixel cells.
  FCellWidth = FStrip->GetWidth() / 4;
}

void TVyrRadioButton::GetIMLChange(TObject*) {
  if (StripFromImageList())
    FCellWidth = FStrip->GetWidth() / 4;
  else
    CreateStandardGlyph();
  GetChange(nullptr);
}

TVyrCheckBox::TVyrCheckBox(TComponent* AOwner) : TVyrCustomCheckBox(AOwner) {}

}  // namespace Vyrgroup
