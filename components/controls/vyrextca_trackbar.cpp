// The track bar: properties, painting and keys.
#include <algorithm>

#include "bitmap_class.h"
#include "canvas.h"
#include "exceptions.h"
#include "keyboard.h"
#include "vyrcont.h"
#include "resourcestrings.h"
#include "vyrclass_application.h"
#include "vyrextca.h"
#include "vyrutils.h"

namespace Vyrextca {

using Vyrclass::VyrApplication;
using Vyrctrl::TVyrCustomPanel;

// With no application object FTimer is also 0, so the bar cannot be built without one.
TVyrCustomTrackBar::TVyrCustomTrackBar(TComponent* AOwner) : TVyrCustomPanel(AOwner) {
  // The timer first: a bar the pool cannot serve is not made, and nothing
  // else has been built yet that would need undoing.
  FTimer = VyrApplication ? VyrApplication->AddTimerExt(300, -1, false, TNotifyEvent(this, &TVyrCustomTrackBar::TimerExpired)) : 0;
  if (FTimer == 0) throw EOutOfResources(LoadStr(SNoTimers));
  // The bar takes no child controls.
  controlStyle_.Exclude(csAcceptsControls);
  FThumb = std::make_unique<TBitmap>();
  // Changes to the thumb bitmap go to GetChange, which takes a non-empty bitmap as a custom thumb.
  FThumb->OnChange = TNotifyEvent(this, &TVyrCustomTrackBar::GetChange);
  FSaved = std::make_unique<TBitmap>();
  FTrackFillObject = std::make_unique<Vyrgraph::TVyrFillObject>();
  FTrackFillObject->SetOnChange(TNotifyEvent(this, &TVyrCustomTrackBar::GetChange));
  SetTabStop(true);
  SetBounds(GetLeft(), GetTop(), 220, 35);
  // The standard thumb is drawn from track width, orientation, tick marks and thumb colour;
  // CreateThumb also sets the thumb dimensions.
  CreateThumb();
}

TVyrCustomTrackBar::~TVyrCustomTrackBar() {
  // The callbacks are cleared before the owned objects go, and the pool timer is given back.
  if (FTrackFillObject) FTrackFillObject->SetOnChange(TNotifyEvent());
  if (FThumb) FThumb->OnChange = TNotifyEvent();
  if (VyrApplication && FTimer) VyrApplication->RemoveTimer(FTimer);
}

// ---- properties ----

int TVyrCustomTrackBar::GetInteger(int Index) const {
  // Indexes 0 to 8 map to the fields below; any other index reads 0.
  switch (Index) {
    case 0: return FMaxValue;
    case 1: return FMinValue;
    case 2: return FLineSize;
    case 3: return FPageSize;
    case 4: return FTrackBorder;
    case 5: return FTrackWidth;
    case 6: return FTickLength;
    case 7: return FMargin;
    case 8: return FTickGap;
  }
  return 0;
}

void TVyrCustomTrackBar::SetInteger(int Index, int Value) {
  // An unchanged value neither repaints nor moves the position.
  if (GetInteger(Index) == Value) return;
  // A stream gives the bounds one after the other: each is checked against
  // the other once both are in (Loaded).
  if (Loading() && (Index == 0 || Index == 1)) {
    (Index == 0 ? FMaxValue : FMinValue) = Value;
    return;
  }
  switch (Index) {
    case 0:
      // The maximum must stay above the minimum: with minimum 0, SetMaxValue(0) is ignored.
      // Lowering the maximum from 10 to 5 with position 8 moves the position to 5 and fires
      // OnChange.
      if (Value <= FMinValue) return;
      FMaxValue = Value;
      if (FPosition > Value) SetPosition(Value);
      break;
    case 1:
      // Mirrors the maximum: the minimum must stay below it, and a position under the new minimum
      // is raised to it.
      if (Value >= FMaxValue) return;
      FMinValue = Value;
      if (FPosition < Value) SetPosition(Value);
      break;
    // Step sizes only affect keys, so no repaint.
    case 2: FLineSize = Value; return;
    case 3: FPageSize = Value; return;
    case 4: FTrackBorder = Value; break;
    case 5:
      // Widths below 3 are refused; a standard thumb is redrawn to fit the new track width.
      if (Value < 3) return;
      FTrackWidth = Value;
      if (!IsCustom()) CreateThumb();
      break;
    case 6: FTickLength = Value; break;
    case 7:
      // The margin is at least 1.
      if (Value < 1) return;
      FMargin = Value;
      break;
    case 8:
      // -1 is the lowest gap accepted, and it is the published default.
      if (Value < -1) return;
      FTickGap = Value;
      break;
    default: return;
  }
  Invalidate();
}

TColor TVyrCustomTrackBar::GetColorValue(int Index) const {
  switch (Index) {
    case 0: return FThumbColor;
    case 1: return FTrackColor;
    case 2: return FTickColor;
    // Index 3, and any other index, means the focus colour.
    default: return FFocusColor;
  }
}

void TVyrCustomTrackBar::SetColorValue(int Index, TColor Value) {
  if (GetColorValue(Index) == Value) return;
  switch (Index) {
    case 0:
      FThumbColor = Value;
      if (!IsCustom()) CreateThumb();
      break;
    case 1: FTrackColor = Value; break;
    case 2: FTickColor = Value; break;
    default: FFocusColor = Value; break;
  }
  Invalidate();
}

void TVyrCustomTrackBar::SetOrientation(TVyrOrientation Value) {
  FOrientation = Value;
  if (!IsCustom()) CreateThumb();
  Invalidate();
}

void TVyrCustomTrackBar::SetTickMarks(TVyrTickMarks Value) {
  FTickMarks = Value;
  if (!IsCustom()) CreateThumb();
  Invalidate();
}

void TVyrCustomTrackBar::SetTickStyle(TVyrTickStyle Value) {
  FTickStyle = Value;
  Invalidate();
}

void TVyrCustomTrackBar::SetTrackBorderStyle(Vyrgraph::TVyrBorderStyle Value) {
  FTrackBorderStyle = Value;
  Invalidate();
}

void TVyrCustomTrackBar::SetUseFocusColor(bool Value) {
  FUseFocusColor = Value;
  Invalidate();
}

void TVyrCustomTrackBar::SetTrackTransparent(bool Value) {
  FTrackTransparent = Value;
  GetChange(nullptr);
}

void TVyrCustomTrackBar::SetFillObject(Vyrgraph::TVyrFillObject* Value) { FTrackFillObject->Assign(Value); }
void TVyrCustomTrackBar::SetThumb(TBitmap* Value) { FThumb->Assign(Value); }

TBitmap* TVyrCustomTrackBar::GetThumb() const {
  // While loading, the bitmap is handed out so the stream can fill it; otherwise only a custom
  // thumb without an image list is exposed, so image-list thumbs are not streamed.
  if (Loading()) return FThumb.get();
  return IsCustom() && !GetImageList() ? FThumb.get() : nullptr;
}

void TVyrCustomTrackBar::SetThumbStyle(TVyrThumbStyle Value) {
  if (FThumbStyle == Value) return;
  FThumbStyle = Value;
  if (Value == TVyrThumbStyle::tsStandard) {
    CreateThumb();
  } else if (!Loading()) {
    // The bitmap is emptied with its handler detached, because GetChange would see the empty
    // custom thumb and switch the style straight back to standard.
    const TNotifyEvent handler = FThumb->OnChange;
    FThumb->OnChange = TNotifyEvent();
    FThumb->SetSize(0, 0);
    FThumb->OnChange = handler;
  }
  Invalidate();
}

void TVyrCustomTrackBar::TakeThumbDimensions() {
  FThumbHeight = FThumb->GetHeight();
  // The bitmap's width is halved: a 22-pixel-wide thumb gives FThumbWidth 11 and FThumbHalf 5.
  FThumbWidth = FThumb->GetWidth() / 2;
  FThumbHalf = FThumbWidth / 2;
}

void TVyrCustomTrackBar::CreateThumb() {
  const TNotifyEvent handler = FThumb->OnChange;
  // Detached while drawing, so the generated standard thumb is not taken by GetChange as a custom
  // one.
  FThumb->OnChange = TNotifyEvent();
  VyrCreateThumb(FThumb.get(), FTrackWidth, FOrientation, FTickMarks, FThumbColor);
  FThumb->OnChange = handler;
  TakeThumbDimensions();
}

void TVyrCustomTrackBar::GetChange(TObject* Sender) {
  if (Sender == FThumb.get()) {
    // A custom thumb that is emptied falls back to the standard thumb.
    if (FThumb->GetEmpty()) {
      if (IsCustom()) SetThumbStyle(TVyrThumbStyle::tsStandard);
    } else {
      const TNotifyEvent handler = FThumb->OnChange;
      FThumb->OnChange = TNotifyEvent();
      // A non-empty thumb makes the style custom; when the image list has an item, that item
      // replaces the bitmap's contents.
      if (GetImageList() && !IMLEmpty()) GetImageList()->GetBitmapItem(GetListIndex(), GetImageIndex(), FThumb.get());
      FThumbStyle = TVyrThumbStyle::tsCustom;
      TakeThumbDimensions();
      FThumb->OnChange = handler;
    }
  }
  TVyrCustomPanel::GetChange(Sender);
}

void TVyrCustomTrackBar::GetIMLChange(TObject*) {
  if (!IMLEmpty()) {
    const TNotifyEvent handler = FThumb->OnChange;
    FThumb->OnChange = TNotifyEvent();
    GetImageList()->GetBitmapItem(GetListIndex(), GetImageIndex(), FThumb.get());
    FThumb->OnChange = handler;
    FThumbStyle = TVyrThumbStyle::tsCustom;
    TakeThumbDimensions();
  } else {
    // An empty link returns to the standard thumb.
    SetThumbStyle(TVyrThumbStyle::tsStandard);
  }
  Invalidate();
}

void TVyrCustomTrackBar::SetPosition(int Value) {
  // The value is clamped to the bounds first, so 15 with maximum 10 stores 10.
  Value = std::clamp(Value, FMinValue, FMaxValue);
  if (Value == FPosition) return;
  FPosition = Value;
  // At design time or while loading, the value is stored without drawing or OnChange.
  if (Designing()) {
    Invalidate();
    return;
  }
  if (Loading()) return;
  if (HandleAllocated()) {
    // While the thumb is dragged, the background saved in FSavedRect is put back and the thumb is
    // drawn at the new place instead of a full paint.
    if ((FDragging || GetControlState().Contains(csLButtonDown)) && FSavedRect.Width() > 0) {
      GetCanvas()->Draw(FSavedRect.left, FSavedRect.top, FSaved.get());
      DrawThumb(FPosition);
    } else {
      Paint();
    }
  }
  // OnChange fires even when no window handle exists yet.
  Change();
}

void TVyrCustomTrackBar::Change() {
  if (OnChange) OnChange(this);
}

void TVyrCustomTrackBar::DoDrawTick(TCanvas* Canvas, std::int64_t Value, TPoint Point) {
  if (OnDrawTick) OnDrawTick(this, Canvas, Value, Point);
}

bool TVyrCustomTrackBar::BackBitmapCheck() {
  if (!GetTransparent() && !FTrackTransparent) return false;
  TWinControl* parent = GetParent();
  if (!parent || !parent->HandleAllocated()) return false;
  if (Vyrctrl::TVyrChainParent control(parent); control) return control.BackBitmapCheck();
  return Vyrctrl::VyrFormShapeBackCheck(parent);
}

TBitmap* TVyrCustomTrackBar::BackBitmap() {
  if (!BackBitmapCheck()) return nullptr;
  if (Vyrctrl::TVyrChainParent control(GetParent()); control) return control.BackBitmap();
  return Vyrctrl::VyrFormShapeBackBitmap(GetParent());
}

void TVyrCustomTrackBar::Loaded() {
  TVyrCustomPanel::Loaded();
  // Streamed bounds are repaired: minimum 5 and maximum 3 give maximum 6. A minimum of INT32_MAX
  // cannot grow the maximum, so the next line lowers the minimum to INT32_MAX - 1.
  if (FMaxValue <= FMinValue) FMaxValue = FMinValue == INT32_MAX ? FMinValue : FMinValue + 1;
  if (FMinValue == FMaxValue) FMinValue = FMaxValue - 1;
  // The streamed position is then clamped into the repaired bounds.
  FPosition = std::clamp(FPosition, FMinValue, FMaxValue);
  if (!IsCustom()) CreateThumb();
  // tbNoFocus takes the bar out of the tab order.
  if (FFocusStyle == TVyrTrackBarFocusStyle::tbNoFocus) SetTabStop(false);
}

// ---- keys and wheel ----

void TVyrCustomTrackBar::KeyDown(Word& Key, TShiftState Shift) {
  TVyrCustomPanel::KeyDown(Key, Shift);
  switch (Key) {
    // PageUp raises the position and PageDown lowers it; Left and Down lower it, Up and Right
    // raise it.
    case VK_PRIOR: SetPosition(FPosition + FPageSize); break;
    case VK_NEXT: SetPosition(FPosition - FPageSize); break;
    case VK_LEFT:
    case VK_DOWN: SetPosition(FPosition - FLineSize); break;
    case VK_UP:
    case VK_RIGHT: SetPosition(FPosition + FLineSize); break;
    default: break;
  }
}

bool TVyrCustomTrackBar::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  TVyrCustomPanel::DoMouseWheelDown(Shift, MousePos);
  // The wheel moves by 1, not by LineSize, and reports the event as handled.
  SetPosition(FPosition + 1);
  return true;
}

bool TVyrCustomTrackBar::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  TVyrCustomPanel::DoMouseWheelUp(Shift, MousePos);
  SetPosition(FPosition - 1);
  return true;
}

void TVyrCustomTrackBar::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    TVyrCustomPanel::Dispatch(Message);
    // The base class's code is replaced, not combined, so the arrow keys reach KeyDown instead of
    // moving the dialog's focus.
    Message.Result = DLGC_WANTARROWS;
    return;
  }
  TVyrCustomPanel::Dispatch(Message);
}

void TVyrCustomTrackBar::CMEnabledChanged(TMessage& Message) {
  TVyrCustomPanel::CMEnabledChanged(Message);
  // Enabled state changes how the bar is drawn, so it repaints.
  Invalidate();
}

TVyrTrackBar::TVyrTrackBar(TComponent* AOwner) : TVyrCustomTrackBar(AOwner) {}

}  // namespace Vyrextca
