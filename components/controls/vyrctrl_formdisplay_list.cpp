// The form display's list of forms, one of them active.
#include "forms.h"
#include "vyrctrl.h"

namespace Vyrctrl {

TCustomForm* TVyrFormDisplay::GetForms(int Index) const { return hosted_.Get(Index); }

int TVyrFormDisplay::FormIndex(TCustomForm* AForm) const { return hosted_.IndexOf(AForm); }

int TVyrFormDisplay::AddForm(TCustomForm* AForm, bool Activate) {
  const int before = Count();
  // Adopt returns -1 when it refuses the form and the existing index for a form already listed;
  // reparenting is skipped with resource forms.
  const int index = hosted_.Adopt(AForm, !useResForms_);
  // Refused, or listed already: nothing more to do.
  if (index < 0 || Count() == before) return index;
  // A newly listed form is not a tab stop, and unless it is activated its resources may be freed.
  AForm->SetTabStop(false);
  if (Activate)
    SetActiveFormIndex(index);
  else if (saveResources_)
    VyrFreeResources(AForm);
  return index;
}

void TVyrFormDisplay::SetActiveFormIndex(int Value) {
  // Refused for the current index, for an invalid or nil entry, or on a cancel from OnChanging; on
  // success the old active form is hidden.
  if (!hosted_.Select(Value, this, OnChanging, saveResources_)) return;
  TCustomForm* form = GetActiveForm();
  // Index -1 leaves no form shown and fires no OnChange.
  if (!form) return;
  hosted_.Embed(form);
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

void TVyrFormDisplay::HideForm(TCustomForm* AForm) { hosted_.Hide(AForm, saveResources_); }

void TVyrFormDisplay::MoveForm(TCustomForm* AForm, int NewIndex) {
  const int index = FormIndex(AForm);
  if (index < 0 || NewIndex < 0 || NewIndex >= Count()) return;
  const int active = GetActiveFormIndex();
  if (TCustomForm* shown = GetActiveForm()) HideForm(shown);
  // Clearing the index first lets the reselect below get past Select's same-index check.
  hosted_.SetActiveIndex(-1);
  hosted_.Move(index, NewIndex);
  SetActiveFormIndex(active);
}

void TVyrFormDisplay::RemoveForm(TCustomForm* AForm, bool Free) {
  const int index = FormIndex(AForm);
  if (index < 0) return;
  // Hiding the active form resets the active index, so Erase leaves it at -1.
  if (index == GetActiveFormIndex()) HideForm(AForm);
  hosted_.Erase(index);
  hosted_.Release(AForm, Free);
}

TCustomForm* TVyrFormDisplay::FindNextForm(TCustomForm* AForm, bool Forward) const {
  return hosted_.Next(AForm, Forward);
}

void TVyrFormDisplay::SelectNextForm(bool Forward) {
  // There is no wrap: at either end nothing changes.
  if (TCustomForm* next = FindNextForm(GetActiveForm(), Forward)) SetActiveForm(next);
}

}  // namespace Vyrctrl
