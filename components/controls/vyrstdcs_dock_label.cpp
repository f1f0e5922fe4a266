// The dock label: it hooks its control's window procedure and follows it.
#include "reader.h"
#include "vyrstdcs.h"
#include "window.h"

namespace Vyrstdcs {

// Auto-size starts off, so CorrectBounds returns early and the label's size comes only from
// SetBounds calls such as the ones in AdjustToControl.
TVyrCustomDockLabel::TVyrCustomDockLabel(TComponent* AOwner) : TVyrCustomSimpleLabel(AOwner) { SetAutoSize(false); }

// The hook on the docked control is undone before the base class tears down, while the label's
// members still exist.
void TVyrCustomDockLabel::BeforeDestruction() {
  FHook.Restore();
  TVyrCustomSimpleLabel::BeforeDestruction();
}

// Index 0 is AdjustDockedSize, 1 is Docked, and any other index is ReflectOwnChanges, so one
// getter and one setter serve all three boolean properties.
bool TVyrCustomDockLabel::GetBoolean(int Index) const {
  switch (Index) {
    case 0: return FAdjustDockedSize;
    case 1: return FDocked;
    default: return FReflectOwnChanges;
  }
}

void TVyrCustomDockLabel::SetBoolean(int Index, bool Value) {
  // An unchanged value returns here, so repeated assignment never re-docks or re-places anything.
  if (GetBoolean(Index) == Value) return;
  switch (Index) {
    case 0:
      FAdjustDockedSize = Value;
      if (HasControl()) AdjustToControl();
      break;
    case 1:
      FDocked = Value;
      // With a control present, DockControl runs for either new value; without one, a focus
      // control that is still set gets its hook restored.
      if (HasControl())
        DockControl();
      else if (GetFocusControl())
        FHook.Restore();
      break;
    default:
      FReflectOwnChanges = Value;
      // Only switching on moves the control at once; switching off just stops BoundsChange from
      // moving it later.
      if (Value && HasControl()) AdjustToLabel();
      break;
  }
}

void TVyrCustomDockLabel::SetPosition(TVyrDockPosition Value) {
  if (FPosition == Value) return;
  FPosition = Value;
  if (HasControl()) AdjustToControl();
}

void TVyrCustomDockLabel::SetMargin(int Value) {
  if (FMargin == Value) return;
  FMargin = Value;
  if (HasControl()) AdjustToControl();
}

void TVyrCustomDockLabel::SetControl(TWinControl* Value) {
  // Assigning the same control is a no-op; otherwise the hook leaves the old control before the
  // base stores the new one, so no control keeps a hook into this label.
  if (GetFocusControl() == Value) return;
  FHook.Restore();
  TVyrCustomSimpleLabel::SetControl(Value);
  if (Value) DockControl();
}

void TVyrCustomDockLabel::Notification(TComponent* AComponent, TOperation Operation) {
  // Removal of the focus control goes through this class's SetControl, so the hook is restored
  // before the pointer is cleared.
  if (Operation == opRemove && AComponent == GetFocusControl()) {
    SetControl(nullptr);
    return;
  }
  TVyrCustomSimpleLabel::Notification(AComponent, Operation);
}

void TVyrCustomDockLabel::DockControl() {
  // Skipped while loading; Loaded calls this again once streaming is done. FAdjusting is cleared
  // so a leftover guard cannot block the first placement.
  if (!HasControl() || Loading()) return;
  FAdjusting = false;
  FHook.Hook(GetFocusControl());
  AdjustToControl();
}

void TVyrCustomDockLabel::DockedControlShown(bool Shown) {
  // The label follows its control's visibility only at run time; before it shows again, it is
  // re-placed so it appears beside the control's current bounds.
  if (Designing()) return;
  if (!Shown) {
    SetVisible(false);
  } else if (!GetVisible()) {
    AdjustToControl();
    SetVisible(true);
  }
}

void TVyrCustomDockLabel::AdjustToControl() {
  TWinControl* control = GetFocusControl();
  // Returns while another adjustment is running, when the control has no window handle yet, or
  // when the label is aligned by its parent. FAdjusting is set around SetBounds because SetBounds
  // reaches BoundsChange, which with ReflectOwnChanges would call AdjustToLabel and move the
  // control back.
  if (FAdjusting || !control || !control->HandleAllocated() || GetAlign() != alNone) return;
  const TRect bounds = VyrDockLabelBounds(control->GetBoundsRect(), GetWidth(), GetHeight(), FPosition, FMargin,
                                          FAdjustDockedSize);
  FAdjusting = true;
  SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  FAdjusting = false;
}

void TVyrCustomDockLabel::AdjustToLabel() {
  TWinControl* control = GetFocusControl();
  // The inverse of AdjustToControl: the control is placed relative to the label, and the same
  // guard stops the two from calling each other in a loop.
  if (FAdjusting || !control || GetAlign() != alNone) return;
  const TRect bounds = VyrDockControlBounds(GetBoundsRect(), control->GetWidth(), control->GetHeight(), FPosition,
                                            FMargin, FAdjustDockedSize);
  FAdjusting = true;
  control->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  FAdjusting = false;
}

void TVyrCustomDockLabel::BoundsChange(Vyrctrl::TVyrBoundsChangeStates State) {
  TVyrCustomSimpleLabel::BoundsChange(State);
  // The base reacts first; then, if ReflectOwnChanges is on, the control follows the label.
  if (FReflectOwnChanges && HasControl()) AdjustToLabel();
}

void TVyrCustomDockLabel::CorrectBounds() {
  if (!HasControl()) {
    TVyrCustomSimpleLabel::CorrectBounds();
    return;
  }
  // With a control, the text is measured with the 3D font. If AdjustDockedSize is on, the side
  // that runs along the control keeps its current length: for a label placed left or right the
  // height is kept, otherwise the width. For example, text measuring 80x16 on a left-placed label
  // that is 80x30 gives 80x30.
  if (!GetAutoSize() || Loading()) return;
  TRect R = MeasureText(GetFont3D(), 0);
  const bool beside = FPosition == TVyrDockPosition::dpLeft || FPosition == TVyrDockPosition::dpRight;
  int width = R.right, height = R.bottom;
  if (FAdjustDockedSize) (beside ? height : width) = beside ? GetHeight() : GetWidth();
  SetBounds(GetLeft(), GetTop(), width, height);
}

void TVyrCustomDockLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TVyrCustomSimpleLabel::MouseDown(Button, Shift, X, Y);
  TWinControl* control = GetFocusControl();
  // HasControl is tested before the control is used; focus passes only to a visible control that
  // can take it.
  if (HasControl() && control->GetVisible() && control->CanFocus()) control->SetFocus();
}

void TVyrCustomDockLabel::ReadAdjustSize(TReader* Reader) { FAdjustDockedSize = Reader->ReadBoolean(); }

void TVyrCustomDockLabel::DefineProperties(TFiler* Filer) {
  TVyrCustomSimpleLabel::DefineProperties(Filer);
  // The writer is nullptr and HasData is false, so AdjustSize is only read into FAdjustDockedSize
  // and never written.
  Filer->DefineProperty("AdjustSize", TReaderProc(this, &TVyrCustomDockLabel::ReadAdjustSize), nullptr, false);
}

void TVyrCustomDockLabel::Loaded() {
  TVyrCustomSimpleLabel::Loaded();
  DockControl();
}

TVyrDockLabel::TVyrDockLabel(TComponent* AOwner) : TVyrCustomDockLabel(AOwner) {}

}  // namespace Vyrstdcs
