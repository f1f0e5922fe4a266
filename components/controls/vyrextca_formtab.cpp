// The form tab control: a list of forms, one active, shown in the page
// area of the tab of the same index.
#include <algorithm>

#include "forms.h"
#include "keyboard.h"
#include "vyrextca.h"
#include "window.h"

namespace Vyrextca {

TVyrFormTabControl::TVyrFormTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

// ~TWinControl would free every child window, the forms of others too:
// they go back to being top-level forms first.
TVyrFormTabControl::~TVyrFormTabControl() { hosted_.Detach(nullptr); }

TCustomForm* TVyrFormTabControl::GetForms(int Index) const { return hosted_.Get(Index); }

int TVyrFormTabControl::FormIndex(TCustomForm* AForm) const { return hosted_.IndexOf(AForm); }

int TVyrFormTabControl::AddForm(TCustomForm* AForm, bool Activate) {
  const int before = Count();
  const int index = hosted_.Adopt(AForm, true);
  // Refused, or listed already: nothing more to do.
  if (index < 0 || Count() == before) return index;
  GetTabs()->Add(AForm->GetCaption());
  if (Activate)
    SetActiveFormIndex(index);
  else if (saveResources_)
    Vyrctrl::VyrFreeResources(AForm);
  return index;
}

void TVyrFormTabControl::FollowTab() {
  if (GetTabIndex() != GetActiveFormIndex()) SetTabIndex(GetActiveFormIndex());
}

void TVyrFormTabControl::SetActiveFormIndex(int Value) {
  if (!hosted_.Select(Value, this, OnChanging, saveResources_)) return;
  TCustomForm* form = GetActiveForm();
  FollowTab();
  if (!form) return;
  hosted_.Embed(form);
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

void TVyrFormTabControl::HideForm(TCustomForm* AForm) { hosted_.Hide(AForm, saveResources_); }

// The user's pick of a tab: refusing is the form's OnChanging's business,
// asked when the form is activated.
bool TVyrFormTabControl::CanChange() { return true; }

void TVyrFormTabControl::Change() {
  if (GetTabIndex() != GetActiveFormIndex()) SetActiveFormIndex(GetTabIndex());
  // Cancelled: the tab goes back to the form that stays.
  if (GetTabIndex() != GetActiveFormIndex()) SetTabIndex(GetActiveFormIndex());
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
  return hosted_.Next(AForm, Forward);
}

void TVyrFormTabControl::SelectNextForm(bool Forward) {
  if (TCustomForm* next = FindNextForm(GetActiveForm(), Forward)) SetActiveForm(next);
}

void TVyrFormTabControl::MoveForm(TCustomForm* AForm, int NewIndex) {
  const int index = FormIndex(AForm);
  if (index < 0 || NewIndex < 0 || NewIndex >= Count()) return;
  const int active = GetActiveFormIndex();
  if (TCustomForm* shown = GetActiveForm()) HideForm(shown);
  hosted_.SetActiveIndex(-1);
  hosted_.Move(index, NewIndex);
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
  const bool wasActive = index == GetActiveFormIndex();
  if (wasActive) HideForm(AForm);
  hosted_.Erase(index);
  // The tab index must not point past the tabs while one goes.
  SetTabIndex(-1);
  GetTabs()->Delete(index);
  if (wasActive && Count() > 0) {
    SetActiveFormIndex(std::min(index, Count() - 1));
  }
  FollowTab();
  hosted_.Release(AForm, Free);
}

void TVyrFormTabControl::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomTabControl::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent) return;
  hosted_.Forget(AComponent);
}

void TVyrFormTabControl::Publish(TPublisher<TVyrFormTabControl>& P) {
  using T = TVyrFormTabControl;
  P.Bool("SaveResources", &T::GetSaveResources, &T::SetSaveResources, false);
  P.Event("OnChanging", &T::OnChanging);
}

}  // namespace Vyrextca
