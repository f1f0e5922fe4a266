// The list of forms a form display or a form tab control hosts: the part
// of their work that is the same for both.
#include <algorithm>

#include "forms.h"
#include "vyrctrl.h"
#include "window.h"

namespace Vyrctrl {

namespace {
// Child, clip siblings, clip children: the hosted form's whole style.
constexpr LONG kHostedStyle = 0x46000000;
}  // namespace

TVyrHostedForms::TVyrHostedForms(TWinControl* Host) : host_(Host) {}

TCustomForm* TVyrHostedForms::Get(int Index) const {
  // Out of range gives nullptr, and so does a forgotten entry.
  return Index >= 0 && Index < Count() ? forms_[static_cast<std::size_t>(Index)] : nullptr;
}

int TVyrHostedForms::IndexOf(TCustomForm* AForm) const {
  if (!AForm) return -1;
  const auto it = std::find(forms_.begin(), forms_.end(), AForm);
  return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

bool TVyrHostedForms::MayFree(TCustomForm* AForm) const {
  // AForm must not be null.
  return AForm->GetOwner() == host_ || AForm->GetOwner() == nullptr;
}

int TVyrHostedForms::Adopt(TCustomForm* AForm, bool Reparent) {
  // The host's own form (or one around it) cannot go inside it.
  if (!AForm || AForm->ContainsControl(host_)) return -1;
  // A listed form is returned as it is, without being set up again.
  if (const int known = IndexOf(AForm); known >= 0) return known;
  forms_.push_back(AForm);
  // The host then gets Notification when the form is freed, which calls Forget.
  AForm->FreeNotification(host_);
  if (Reparent) AForm->SetParent(host_);
  AForm->Hide();
  // A hosted form loses its border and its border icons.
  AForm->SetBorderStyle(bsNone);
  AForm->SetBorderIcons({});
  AForm->SetPosition(poDefault);
  return Count() - 1;
}

void TVyrHostedForms::Embed(TCustomForm* AForm) {
  AForm->HandleNeeded();
  HWND window = AForm->GetHandle();
  // The whole style is replaced and the extended style cleared; the Windows parent is then set
  // even when the class-library parent is not.
  SetWindowLong(window, GWL_STYLE, kHostedStyle);
  SetWindowLong(window, GWL_EXSTYLE, 0);
  ::SetParent(window, host_->GetHandle());
}

void TVyrHostedForms::Hide(TCustomForm* AForm, bool SaveResources) {
  // Only the active form is hidden; for any other form nothing happens.
  if (!AForm || AForm != Active()) return;
  AForm->SetAlign(alNone);
  AForm->Hide();
  if (SaveResources) VyrFreeResources(AForm);
  activeIndex_ = -1;
}

bool TVyrHostedForms::Select(int Value, TObject* Sender, const TVyrFormDisplayChangeEvent& OnChanging,
                             bool SaveResources) {
  // Selecting the same index again is refused, so callers set the index to -1 first when they must
  // show the form again.
  if (Value == activeIndex_) return false;
  // -1 deselects, and OnChanging then gets nullptr.
  if (Value != -1 && !Get(Value)) return false;
  bool cancel = false;
  if (OnChanging) OnChanging(Sender, Get(Value), cancel);
  if (cancel) return false;
  if (TCustomForm* active = Active()) Hide(active, SaveResources);
  activeIndex_ = Value;
  return true;
}

void TVyrHostedForms::Erase(int Index) {
  if (Index < 0 || Index >= Count()) return;
  TCustomForm* form = Get(Index);
  // Removing an earlier entry shifts the active index down, so it still names the same form.
  if (Index < activeIndex_) --activeIndex_;
  forms_.erase(forms_.begin() + Index);
  if (form) form->RemoveFreeNotification(host_);
}

void TVyrHostedForms::Release(TCustomForm* AForm, bool Free) {
  // Without Free, a form owned by the host or by nobody stays as it is, and a form of another
  // owner is unhosted.
  if (Free)
    AForm->Free();
  else if (!MayFree(AForm))
    VyrUnhostForm(AForm);
}

// No range checks here, since the caller validates. Example: moving [A,B,C] from 0 to 2 erases A,
// giving [B,C], then inserts at 2, giving [B,C,A].
void TVyrHostedForms::Move(int Index, int NewIndex) {
  TCustomForm* form = Get(Index);
  forms_.erase(forms_.begin() + Index);
  forms_.insert(forms_.begin() + NewIndex, form);
}

TCustomForm* TVyrHostedForms::Next(TCustomForm* AForm, bool Forward) const {
  const int index = IndexOf(AForm);
  if (index < 0) return nullptr;
  // Nil entries are skipped and there is no wrap; an unlisted or null form gives nullptr.
  for (int i = Forward ? index + 1 : index - 1; i >= 0 && i < Count(); i += Forward ? 1 : -1)
    if (forms_[static_cast<std::size_t>(i)]) return forms_[static_cast<std::size_t>(i)];
  return nullptr;
}

void TVyrHostedForms::Forget(TComponent* AComponent) {
  for (std::size_t i = 0; i < forms_.size(); ++i)
    if (forms_[i] == AComponent) {
      // Entries are nulled rather than erased, so the other indices stay valid.
      forms_[i] = nullptr;
      if (static_cast<int>(i) == activeIndex_) activeIndex_ = -1;
    }
}

void TVyrHostedForms::Detach(TCustomForm* Loaded) {
  std::vector<TCustomForm*> others;
  // The loaded form is checked separately, since it need not be in the list.
  if (Loaded && !MayFree(Loaded)) others.push_back(Loaded);
  for (TCustomForm* form : forms_)
    if (form && !MayFree(form)) others.push_back(form);
  // The list is emptied before any form is unhosted.
  forms_.clear();
  activeIndex_ = -1;
  for (TCustomForm* form : others) {
    form->RemoveFreeNotification(host_);
    VyrUnhostForm(form);
  }
}

}  // namespace Vyrctrl
