// The form display's list of forms, one of them active.
#include <algorithm>

#include "forms.h"
#include "vyrctrl.h"

namespace Vyrctrl {

TCustomForm* TVyrFormDisplay::GetForms(int Index) const {
  return Index >= 0 && Index < Count() ? forms_[static_cast<std::size_t>(Index)] : nullptr;
}

int TVyrFormDisplay::FormIndex(TCustomForm* AForm) const {
  if (!AForm) return -1;
  const auto it = std::find(forms_.begin(), forms_.end(), AForm);
  return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

int TVyrFormDisplay::AddForm(TCustomForm* AForm, bool Activate) {
  // The display's own form (or one around it) cannot go inside it.
  if (!AForm || AForm->ContainsControl(this)) return -1;
  if (const int known = FormIndex(AForm); known >= 0) return known;
  forms_.push_back(AForm);
  AForm->FreeNotification(this);
  if (!useResForms_) AForm->SetParent(this);
  AForm->Hide();
  AForm->SetBorderStyle(bsNone);
  AForm->SetBorderIcons({});
  AForm->SetPosition(poDefault);
  AForm->SetTabStop(false);
  const int index = Count() - 1;
  if (Activate)
    SetActiveFormIndex(index);
  else if (saveResources_)
    VyrFreeResources(AForm);
  return index;
}

void TVyrFormDisplay::SetActiveFormIndex(int Value) {
  if (Value == activeIndex_) return;
  if (Value != -1 && !GetForms(Value)) return;
  TCustomForm* form = GetForms(Value);
  bool cancel = false;
  if (OnChanging) OnChanging(this, form, cancel);
  if (cancel) return;
  if (TCustomForm* active = GetActiveForm()) HideForm(active);
  activeIndex_ = Value;
  if (!form) return;
  Embed(form);
  PlaceActive(form);
  form->BringToFront();
  form->Show();
  VyrFocusHostedForm(form);
  if (OnChange) OnChange(this);
}

void TVyrFormDisplay::SetActiveForm(TCustomForm* Value) {
  const int index = FormIndex(Value);
  if (index >= 0) SetActiveFormIndex(index);
}

void TVyrFormDisplay::HideForm(TCustomForm* AForm) {
  if (!AForm || AForm != GetActiveForm()) return;
  AForm->SetAlign(alNone);
  AForm->Hide();
  if (saveResources_) VyrFreeResources(AForm);
  activeIndex_ = -1;
}

void TVyrFormDisplay::MoveForm(TCustomForm* AForm, int NewIndex) {
  const int index = FormIndex(AForm);
  if (index < 0 || NewIndex < 0 || NewIndex >= Count()) return;
  const int active = activeIndex_;
  if (TCustomForm* shown = GetActiveForm()) HideForm(shown);
  activeIndex_ = -1;
  forms_.erase(forms_.begin() + index);
  forms_.insert(forms_.begin() + NewIndex, AForm);
  SetActiveFormIndex(active);
}

void TVyrFormDisplay::RemoveForm(TCustomForm* AForm, bool Free) {
  const int index = FormIndex(AForm);
  if (index < 0) return;
  if (index == activeIndex_) HideForm(AForm);
  if (index < activeIndex_) --activeIndex_;
  forms_.erase(forms_.begin() + index);
  AForm->RemoveFreeNotification(this);
  if (Free)
    AForm->Free();
  else if (!MayFree(AForm))
    VyrUnhostForm(AForm);
}

TCustomForm* TVyrFormDisplay::FindNextForm(TCustomForm* AForm, bool Forward) const {
  const int index = FormIndex(AForm);
  if (index < 0) return nullptr;
  for (int i = Forward ? index + 1 : index - 1; i >= 0 && i < Count(); i += Forward ? 1 : -1)
    if (forms_[static_cast<std::size_t>(i)]) return forms_[static_cast<std::size_t>(i)];
  return nullptr;
}

void TVyrFormDisplay::SelectNextForm(bool Forward) {
  if (TCustomForm* next = FindNextForm(GetActiveForm(), Forward)) SetActiveForm(next);
}

}  // namespace Vyrctrl
