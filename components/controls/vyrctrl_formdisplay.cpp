// The form display's single loaded form, its placing and its lifetime.
#include "forms.h"
#include "tscreen.h"
#include "vyrctrl.h"
#include "vyrutils.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrctrl {

namespace {
// Child, clip siblings, clip children: the hosted form's whole style.
constexpr LONG kHostedStyle = 0x46000000;
}  // namespace

TVyrFormDisplay::TVyrFormDisplay(TComponent* AOwner) : TVyrCustomBevelPanel(AOwner) {
  GetBevel()->BeginUpdate();
  GetBevel()->SetMode(Vyrgraph::TVyrBevelMode::bmWindows);
  GetBevel()->EndUpdate(false);
}

// ~TWinControl would free every child window, the forms of others too:
// they go back to being top-level forms first.
TVyrFormDisplay::~TVyrFormDisplay() {
  std::vector<TCustomForm*> others;
  if (form_ && !MayFree(form_)) others.push_back(form_);
  for (TCustomForm* form : forms_)
    if (form && !MayFree(form)) others.push_back(form);
  form_ = nullptr;
  forms_.clear();
  activeIndex_ = -1;
  for (TCustomForm* form : others) {
    form->RemoveFreeNotification(this);
    VyrUnhostForm(form);
  }
}

bool TVyrFormDisplay::MayFree(TCustomForm* AForm) const {
  return AForm->GetOwner() == this || AForm->GetOwner() == nullptr;
}

void TVyrFormDisplay::LetGo(TCustomForm* AForm) {
  if (!AForm) return;
  AForm->RemoveFreeNotification(this);
  if (MayFree(AForm)) {
    AForm->Free();
    return;
  }
  VyrUnhostForm(AForm);
}

void TVyrFormDisplay::Embed(TCustomForm* AForm) {
  AForm->HandleNeeded();
  HWND window = AForm->GetHandle();
  SetWindowLong(window, GWL_STYLE, kHostedStyle);
  SetWindowLong(window, GWL_EXSTYLE, 0);
  ::SetParent(window, GetHandle());
}

bool TVyrFormDisplay::Execute(TForm* AForm) {
  if (!AForm) throw Exception("TVyrFormDisplay: Form not instanced!");
  // The display's own form (or one around it) cannot go inside it.
  if (AForm == form_ || AForm->ContainsControl(this)) return false;
  UnLoad();
  if (Destroying()) return false;
  AForm->HandleNeeded();
  AForm->Hide();
  if (!useResForms_) AForm->SetParent(this);
  Embed(AForm);
  const TRect r = BeveledRect();
  AForm->SetBounds(r.left, r.top, r.Width(), r.Height());
  AForm->BringToFront();
  form_ = AForm;
  AForm->FreeNotification(this);
  formName_ = AForm->GetName();
  AForm->Show();
  VyrFocusHostedForm(AForm);
  return true;
}

void TVyrFormDisplay::UnLoad() {
  TForm* form = form_;
  if (!form) return;
  form_ = nullptr;
  formName_ = "";
  LetGo(form);
}

void TVyrFormDisplay::Hide() {
  TForm* form = form_;
  if (!form) return;
  form_ = nullptr;
  form->SetAlign(alNone);
  form->Hide();
  if (saveResources_) VyrFreeResources(form);
  form->RemoveFreeNotification(this);
  // Forgotten, not freed: a form of another owner must not die with the
  // display's window.
  if (!MayFree(form)) VyrUnhostForm(form);
}

void TVyrFormDisplay::SetFormName(const AnsiString& Value) {
  const TComponentState state = GetComponentState();
  if (state.Contains(csDesigning) || state.Contains(csReading) || state.Contains(csLoading)) {
    formName_ = Value;
    return;
  }
  if (Value.IsEmpty()) {
    UnLoad();
    return;
  }
  if (!Screen) return;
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
  const TRect r = Vyrutils::VyrAlignRect(static_cast<Vyrgraph::TVyrAlignment>(static_cast<int>(position_)),
                               TRect(0, 0, client.Width(), client.Height()), area);
  AForm->SetBounds(r.left, r.top, r.Width(), r.Height());
}

void TVyrFormDisplay::PlaceForms() {
  if (placing_ || GetComponentState().Contains(csDesigning) || Loading() || Destroying()) return;
  placing_ = true;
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
  for (std::size_t i = 0; i < forms_.size(); ++i)
    if (forms_[i] == AComponent) {
      forms_[i] = nullptr;
      if (static_cast<int>(i) == activeIndex_) activeIndex_ = -1;
    }
}

}  // namespace Vyrctrl
