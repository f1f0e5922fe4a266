// The form display's single loaded form, its placing and its lifetime.
#include "forms.h"
#include "tscreen.h"
#include "vyrctrl.h"
#include "vyrutils.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrctrl {

// The bevel uses the window's own edge, set inside an update bracket.
TVyrFormDisplay::TVyrFormDisplay(TComponent* AOwner) : TVyrCustomBevelPanel(AOwner) {
  GetBevel()->BeginUpdate();
  GetBevel()->SetMode(Vyrgraph::TVyrBevelMode::bmWindows);
  GetBevel()->EndUpdate(false);
}

// ~TWinControl would free every child window, the forms of others too:
// they go back to being top-level forms first.
TVyrFormDisplay::~TVyrFormDisplay() {
  // form_ is cleared first and passed separately, because a form loaded by Execute is embedded but
  // never added to the list.
  TForm* loaded = form_;
  form_ = nullptr;
  hosted_.Detach(loaded);
}

void TVyrFormDisplay::LetGo(TCustomForm* AForm) {
  if (!AForm) return;
  // The form stops reporting its destruction here, before it is freed or handed back.
  AForm->RemoveFreeNotification(this);
  // A form owned by the display or by nobody is freed; a form of another owner goes back to being
  // a top-level form.
  if (hosted_.MayFree(AForm)) {
    AForm->Free();
    return;
  }
  VyrUnhostForm(AForm);
}

bool TVyrFormDisplay::Execute(TForm* AForm) {
  if (!AForm) throw Exception("TVyrFormDisplay: Form not instanced!");
  // The display's own form (or one around it) cannot go inside it.
  if (AForm == form_ || AForm->ContainsControl(this)) return false;
  // The previous form is let go first, which may free it; a display that is being destroyed then
  // loads nothing.
  UnLoad();
  if (Destroying()) return false;
  // The handle must exist before Embed changes the window's style and parent.
  AForm->HandleNeeded();
  AForm->Hide();
  // With resource forms the class-library parent is left alone, but Embed still makes the window a
  // child of the display.
  if (!useResForms_) AForm->SetParent(this);
  hosted_.Embed(AForm);
  const TRect r = BeveledRect();
  AForm->SetBounds(r.left, r.top, r.Width(), r.Height());
  AForm->BringToFront();
  form_ = AForm;
  // A form freed elsewhere then clears form_ through Notification.
  AForm->FreeNotification(this);
  formName_ = AForm->GetName();
  // Focus is given only after Show, because a hidden form cannot take it.
  AForm->Show();
  VyrFocusHostedForm(AForm);
  return true;
}

void TVyrFormDisplay::UnLoad() {
  TForm* form = form_;
  if (!form) return;
  // The fields are cleared before LetGo, so the Notification sent while the form is freed finds
  // nothing to clear.
  form_ = nullptr;
  formName_ = "";
  LetGo(form);
}

void TVyrFormDisplay::Hide() {
  // Unlike UnLoad, Hide keeps formName_ and never frees the form.
  TForm* form = form_;
  if (!form) return;
  form_ = nullptr;
  form->SetAlign(alNone);
  form->Hide();
  if (saveResources_) VyrFreeResources(form);
  form->RemoveFreeNotification(this);
  // Forgotten, not freed: a form of another owner must not die with the
  // display's window.
  if (!hosted_.MayFree(form)) VyrUnhostForm(form);
}

void TVyrFormDisplay::SetFormName(const AnsiString& Value) {
  const TComponentState state = GetComponentState();
  // While designing or streaming, only the name is kept and no form is looked up.
  if (state.Contains(csDesigning) || state.Contains(csReading) || state.Contains(csLoading)) {
    formName_ = Value;
    return;
  }
  if (Value.IsEmpty()) {
    UnLoad();
    return;
  }
  if (!Screen) return;
  // The first screen form with this name, other than the form holding the display, is loaded; with
  // no match nothing changes.
  for (int i = 0; i < Screen->GetFormCount(); ++i) {
    auto* form = dynamic_cast_object<TForm>(Screen->GetForms(i));
    if (form && form != GetParentForm(this) && form->GetName() == Value) {
      Execute(form);
      return;
    }
  }
}

void TVyrFormDisplay::Loaded() { TVyrCustomBevelPanel::Loaded(); }

// ---- placing ----

void TVyrFormDisplay::PlaceActive(TCustomForm* AForm) {
  // A form whose class-library parent is this display can simply fill the client area; one without
  // it, as with resource forms, gets the beveled rectangle set by hand.
  if (position_ == TVyrFormDisplayPosition::fdpClient && AForm->GetParent() == this) {
    AForm->SetAlign(alClient);
    return;
  }
  AForm->SetAlign(alNone);
  const TRect area = BeveledRect();
  if (position_ == TVyrFormDisplayPosition::fdpClient) {
    AForm->SetBounds(area.left, area.top, area.Width(), area.Height());
    return;
  }
  const TRect client = AForm->GetClientRect();
  // The position value is cast straight into an alignment, so the two enumerations share their
  // order; the form's client size is placed at that alignment within the beveled area.
  const TRect r = Vyrutils::VyrAlignRect(static_cast<Vyrgraph::TVyrAlignment>(static_cast<int>(position_)),
                               TRect(0, 0, client.Width(), client.Height()), area);
  AForm->SetBounds(r.left, r.top, r.Width(), r.Height());
}

void TVyrFormDisplay::PlaceForms() {
  // placing_ stops re-entry, since SetAlign and SetBounds below trigger AlignControls and Resize,
  // which call back here.
  if (placing_ || GetComponentState().Contains(csDesigning) || Loading() || Destroying()) return;
  placing_ = true;
  // A listed active form comes before the form loaded by Execute.
  if (TCustomForm* active = GetActiveForm()) {
    PlaceActive(active);
  } else if (form_) {
    const TRect r = BeveledRect();
    form_->SetBounds(r.left, r.top, r.Width(), r.Height());
  }
  placing_ = false;
}

void TVyrFormDisplay::SetPosition(TVyrFormDisplayPosition Value) {
  if (position_ == Value) return;
  position_ = Value;
  if (TCustomForm* active = GetActiveForm())
    active->SetAlign(Value == TVyrFormDisplayPosition::fdpClient && active->GetParent() == this ? alClient : alNone);
  // Realigns first, then places the forms for the new position.
  Realign();
  PlaceForms();
}

void TVyrFormDisplay::AlignControls(TControl* AControl, TRect& Rect) {
  TVyrCustomBevelPanel::AlignControls(AControl, Rect);
  PlaceForms();
}

void TVyrFormDisplay::Resize() {
  TVyrCustomBevelPanel::Resize();
  PlaceForms();
}

void TVyrFormDisplay::GetChange(TObject* Sender) {
  TVyrCustomBevelPanel::GetChange(Sender);
  PlaceForms();
}

// ---- focus and lifetime ----

void TVyrFormDisplay::WMSetFocus(TMessage& Message) {
  TVyrCustomBevelPanel::WMSetFocus(Message);
  TCustomForm* active = GetActiveForm();
  // Focus moves into the active listed form only when the display itself is a tab stop.
  if (GetTabStop() && active && active->HandleAllocated()) VyrFocusHostedForm(active);
}

// A form freed elsewhere leaves a nil entry; the active one leaves none
// active.
void TVyrFormDisplay::Notification(TComponent* AComponent, TOperation Operation) {
  TVyrCustomBevelPanel::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent) return;
  if (AComponent == form_) {
    form_ = nullptr;
    formName_ = "";
  }
  hosted_.Forget(AComponent);
}

}  // namespace Vyrctrl
