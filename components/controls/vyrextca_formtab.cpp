// The form tab control: a list of forms, one active, shown in the page
// area of the tab of the same index.
#include <algorithm>

#include "forms.h"
#include "keyboard.h"
#include "vyrextca.h"
#include "window.h"

namespace Vyrextca {

namespace {
// Child, clip siblings, clip children: the hosted form's whole style.
constexpr LONG kHostedStyle = 0x46000000;
}  // namespace

TVyrFormTabControl::TVyrFormTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

// ~TWinControl would free every child window, the forms of others too:
// they go back to being top-level forms first.
TVyrFormTabControl::~TVyrFormTabControl() {
  std::vector<TCustomForm*> others;
  for (TCustomForm* form : forms_)
    if (form && !MayFree(form)) others.push_back(form);
  forms_.clear();
  activeIndex_ = -1;
  for (TCustomForm* form : others) {
    form->RemoveFreeNotification(this);
    Vyrctrl::VyrUnhostForm(form);
  }
}

bool TVyrFormTabControl::MayFree(TCustomForm* AForm) const {
  return AForm->GetOwner() == this || AForm->GetOwner() == nullptr;
}

TCustomForm* TVyrFormTabControl::GetForms(int Index) const {
  return Index >= 0 && Index < Count() ? forms_[static_cast<std::size_t>(Index)] : nullptr;
}

int TVyrFormTabControl::FormIndex(TCustomForm* AForm) const {
  if (!AForm) return -1;
  const auto it = std::find(forms_.begin(), forms_.end(), AForm);
  return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

int TVyrFormTabControl::AddForm(TCustomForm* AForm, bool Activate) {
  // The control's own form (or one around it) cannot go inside it.
  if (!AForm || AForm->ContainsControl(this)) return -1;
  if (const int known = FormIndex(AForm); known >= 0) return known;
  forms_.push_back(AForm);
  AForm->FreeNotification(this);
  AForm->SetParent(this);
  AForm->Hide();
  AForm->SetBorderStyle(bsNone);
  AForm->SetBorderIcons({});
  AForm->SetPosition(poDefault);
  GetTabs()->Add(AForm->GetCaption());
  const int index = Count() - 1;
  if (Activate)
    SetActiveFormIndex(index);
  else if (saveResources_)
    Vyrctrl::VyrFreeResources(AForm);
  return index;
}

void TVyrFormTabControl::FollowTab() {
  if (GetTabIndex() != activeIndex_) SetTabIndex(activeIndex_);
}

void TVyrFormTabControl::SetActiveFormIndex(int Value) {
  if (Value == activeIndex_) return;
  if (Value != -1 && !GetForms(Value)) return;
  TCustomForm* form = GetForms(Value);
  bool cancel = false;
  if (OnChanging) OnChanging(this, form, cancel);
  if (cancel) return;
  if (TCustomForm* active = GetActiveForm()) HideForm(active);
  activeIndex_ = Value;
  FollowTab();
  if (!form) return;
  form->HandleNeeded();
  HWND window = form->GetHandle();
  SetWindowLong(window, GWL_STYLE, kHostedStyle);
  SetWindowLong(window, GWL_EXSTYLE, 0);
  ::SetParent(window, GetHandle());
  form->SetAlign(alClient);
  form->BringToFront();
  form->Show();
  if (HandleAllocated() && IsWindowVisible(GetHandle()) && !GetComponentState().Contains(csLoading))
    Vyrctrl::VyrFocusHostedForm(form);
  TCustomTabControl::Change();
}

void TVyrFormTabControl::SetActiveForm(TCustomForm* Value) {
  const int index = FormIndex(Value);
  if (index >= 0) SetActiveFormIndex(index);
}

void TVyrFormTabControl::HideForm(TCustomForm* AForm) {
  if (!AForm || AForm != GetActiveForm()) return;
  AForm->SetAlign(alNone);
  AForm->Hide();
  if (saveResources_) Vyrctrl::VyrFreeResources(AForm);
  activeIndex_ = -1;
}

// The user's pick of a tab: refusing is the form's OnChanging's business,
// asked when the form is activated.
bool TVyrFormTabControl::CanChange() { return true; }

void TVyrFormTabControl::Change() {
  if (GetTabIndex() != activeIndex_) SetActiveFormIndex(GetTabIndex());
  // Cancelled: the tab goes back to the form that stays.
  if (GetTabIndex() != activeIndex_) SetTabIndex(activeIndex_);
}

void TVyrFormTabControl::CMDialogKey(TMessage& Message) {
  if (Message.WParam == static_cast<WPARAM>(VK_TAB) && GetKeyState(VK_CONTROL) < 0) {
    SelectNextForm(GetKeyState(VK_SHIFT) >= 0);
    Message.Result = 1;
    return;
  }
  TCustomTabControl::CMDialogKey(Message);
}

TCustomForm* TVyrFormTabControl::FindNextForm(TCustomForm* AForm, bool Forward) const {
  const int index = FormIndex(AForm);
  if (index < 0) return nullptr;
  for (int i = Forward ? index + 1 : index - 1; i >= 0 && i < Count(); i += Forward ? 1 : -1)
    if (forms_[static_cast<std::size_t>(i)]) return forms_[static_cast<std::size_t>(i)];
  return nullptr;
}

void TVyrFormTabControl::SelectNextForm(bool Forward) {
  if (TCustomForm* next = FindNextForm(GetActiveForm(), Forward)) SetActiveForm(next);
}

void TVyrFormTabControl::MoveForm(TCustomForm* AForm, int NewIndex) {
  const int index = FormIndex(AForm);
  if (index < 0 || NewIndex < 0 || NewIndex >= Count()) return;
  const int active = activeIndex_;
  if (TCustomForm* shown = GetActiveForm()) HideForm(shown);
  activeIndex_ = -1;
  forms_.erase(forms_.begin() + index);
  forms_.insert(forms_.begin() + NewIndex, AForm);
  GetTabs()->Move(index, NewIndex);
  SetActiveFormIndex(active);
  FollowTab();
}

// Exactly one form stays visible, the one of the selected tab: another
// form's removal keeps the active one (its index shifts with the list); the
// active one's hands over to the form now at its place, else the new last.
void TVyrFormTabControl::RemoveForm(TCustomForm* AForm, bool Free) {
  const int index = FormIndex(AForm);
  if (index < 0) return;
  const bool wasActive = index == activeIndex_;
  if (wasActive) HideForm(AForm);
  if (index < activeIndex_) --activeIndex_;
  forms_.erase(forms_.begin() + index);
  // The tab index must not point past the tabs while one goes.
  SetTabIndex(-1);
  GetTabs()->Delete(index);
  AForm->RemoveFreeNotification(this);
  if (wasActive && Count() > 0) {
    SetActiveFormIndex(std::min(index, Count() - 1));
  }
  FollowTab();
  if (Free)
    AForm->Free();
  else if (!MayFree(AForm))
    Vyrctrl::VyrUnhostForm(AForm);
}

void TVyrFormTabControl::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomTabControl::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent) return;
  for (std::size_t i = 0; i < forms_.size(); ++i)
    if (forms_[i] == AComponent) {
      forms_[i] = nullptr;
      if (static_cast<int>(i) == activeIndex_) activeIndex_ = -1;
    }
}

void TVyrFormTabControl::Publish(TPublisher<TVyrFormTabControl>& P) {
  using T = TVyrFormTabControl;
  P.Bool("SaveResources", &T::GetSaveResources, &T::SetSaveResources, false);
  P.Event("OnChanging", &T::OnChanging);
}

}  // namespace Vyrextca
