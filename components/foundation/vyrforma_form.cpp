// TVyrForm: construction, the published list, the settings-store link and
// the hooks in the owner form's OnShow and OnDestroy.
#include "forms.h"
#include "reader.h"
#include "vyrclass.h"
#include "vyrforma.h"

namespace Vyrforma {

using Vyrclass::TVyrIniCtrl;

// Lives as long as a closure in a form's handler (or another hook's saved
// copy) refers to it; Component is cleared when the component goes, after
// which the hooks only hand on to the handlers they saved.
struct TVyrFormHookState {
  TVyrForm* Component = nullptr;
  TNotifyEvent SavedShow;
  TNotifyEvent SavedDestroy;
};

void TVyrForm::Publish(TPublisher<TVyrForm>& P) {
  P.Bool("AcceptFiles", &TVyrForm::GetAcceptFiles, &TVyrForm::SetAcceptFiles, false);
  P.Enum("CharCase", &TVyrForm::GetCharCase, &TVyrForm::SetCharCase, {"ccNormal", "ccLowerCase", "ccUpperCase"}, 0);
  P.Enum("Effect", &TVyrForm::GetEffect, &TVyrForm::SetEffect, {"deNone", "deExplode", "deExplodeExt"}, 0);
  P.Object("AutoDock", &TVyrForm::GetAutoDock);
  P.Component("IniLink", &TVyrForm::GetIniLink, &TVyrForm::SetIniLink);
  P.Enum("IniUse", &TVyrForm::GetIniUse, &TVyrForm::SetIniUse, {"ioUseLink", "ioUseGlobal", "ioNone"},
         static_cast<Int64>(TVyrIniUse::ioNone));
  P.Set("IniSaveOptions", &TVyrForm::GetIniSaveOptions, &TVyrForm::SetIniSaveOptions,
        {"soColor", "soFont", "soPos", "soSize", "soState"},
        static_cast<Int64>(TVyrFormIniSaveOptions{TVyrFormIniSaveOption::soPos, TVyrFormIniSaveOption::soSize,
                                                  TVyrFormIniSaveOption::soState}
                               .Bits()));
  P.String("Section", &TVyrForm::GetSection, &TVyrForm::SetSection).Stored([](TVyrForm* f) {
    return f->section_ != "Common";
  });
  // Whenever it differs from the constructor's value: a form's own default
  // is not "Form", and "Form" set on it must survive a reload.
  P.String("IniKey", &TVyrForm::GetIniKey, &TVyrForm::SetIniKey).Stored([](TVyrForm* f) {
    return f->iniKey_ != f->defaultIniKey_;
  });
  P.Integer("DesignPPI", &TVyrForm::GetDesignPPI, &TVyrForm::SetDesignPPI, 96);
  P.Set("Options", &TVyrForm::GetOptions, &TVyrForm::SetOptions,
        {"foAutoCenter", "foAutoShow", "foTryAdaptRes", "foRestoreOnce"},
        static_cast<Int64>(TVyrFormOptions{TVyrFormOption::foAutoShow}.Bits()));
  P.Integer("MaximizedHeight", &TVyrForm::LimitAt<lmMaximizedHeight>, &TVyrForm::SetLimitAt<lmMaximizedHeight>, 0);
  P.Integer("MaximizedWidth", &TVyrForm::LimitAt<lmMaximizedWidth>, &TVyrForm::SetLimitAt<lmMaximizedWidth>, 0);
  P.Integer("TrackMaxHeight", &TVyrForm::LimitAt<lmTrackMaxHeight>, &TVyrForm::SetLimitAt<lmTrackMaxHeight>, 0);
  P.Integer("TrackMaxWidth", &TVyrForm::LimitAt<lmTrackMaxWidth>, &TVyrForm::SetLimitAt<lmTrackMaxWidth>, 0);
  P.Integer("TrackMinHeight", &TVyrForm::LimitAt<lmTrackMinHeight>, &TVyrForm::SetLimitAt<lmTrackMinHeight>, 0);
  P.Integer("TrackMinWidth", &TVyrForm::LimitAt<lmTrackMinWidth>, &TVyrForm::SetLimitAt<lmTrackMinWidth>, 0);
  P.Integer("MaximizedPosX", &TVyrForm::LimitAt<lmMaximizedPosX>, &TVyrForm::SetLimitAt<lmMaximizedPosX>, 0);
  P.Integer("MaximizedPosY", &TVyrForm::LimitAt<lmMaximizedPosY>, &TVyrForm::SetLimitAt<lmMaximizedPosY>, 0);
  P.Event("OnAPMCriticalResume", &TVyrForm::OnAPMCriticalResume);
  P.Event("OnAPMResume", &TVyrForm::OnAPMResume);
  P.Event("OnAPMSuspendRequest", &TVyrForm::OnAPMSuspendRequest);
  P.Event("OnCompacting", &TVyrForm::OnCompacting);
  P.Event("OnNoRestoreData", &TVyrForm::OnNoRestoreData);
  P.Event("OnDevModeChange", &TVyrForm::OnDevModeChange);
  P.Event("OnDisplayChange", &TVyrForm::OnDisplayChange);
  P.Event("OnIniChange", &TVyrForm::OnIniChange);
  P.Event("OnFMDragDrop", &TVyrForm::OnFMDragDrop);
  P.Event("OnFontChange", &TVyrForm::OnFontChange);
  P.Event("OnMaximizeInfo", &TVyrForm::OnMaximizeInfo);
  P.Event("OnMove", &TVyrForm::OnMove);
  P.Event("OnMoving", &TVyrForm::OnMoving);
  P.Event("OnPaintIcon", &TVyrForm::OnPaintIcon);
  P.Event("OnSize", &TVyrForm::OnSize);
  P.Event("OnSpoolerStatus", &TVyrForm::OnSpoolerStatus);
  P.Event("OnSysColorChange", &TVyrForm::OnSysColorChange);
  P.Event("OnTrackInfo", &TVyrForm::OnTrackInfo);
  P.Event("OnTimeChange", &TVyrForm::OnTimeChange);
}

TVyrForm::TVyrForm(TComponent* AOwner)
    : TVyrWndProcComponent(AOwner), autoDock_(std::make_unique<TVyrAutoDockObject>()) {
  if (dynamic_cast_object<TForm>(AOwner)) {
    const AnsiString name = AOwner->ClassName();
    defaultIniKey_ = name.SubString(2, name.Length() - 1);
  } else {
    defaultIniKey_ = "Form";
  }
  iniKey_ = defaultIniKey_;
  SetUseFormHandle(true);
}

TVyrForm::~TVyrForm() {
  if (hooks_) hooks_->Component = nullptr;
}

// One per form at design time; the owner lists the component once it is
// whole, so the check runs here.
void TVyrForm::AfterConstruction() {
  TVyrWndProcComponent::AfterConstruction();
  if (Designing() && Vyrclass::VyrCheckForSameClass(GetOwner(), ClassType(), false))
    throw Vyrclass::VyrEOneInstError(ClassName(), 0);
}

void TVyrForm::SetDesignPPI(int Value) {
  if (Value >= 1) designPPI_ = Value;
}

void TVyrForm::SetIniLink(TVyrIniCtrl* Value) {
  if (iniLink_ == Value) return;
  if (iniLink_) iniLink_->RemoveFreeNotification(this);
  iniLink_ = Value;
  if (iniLink_) iniLink_->FreeNotification(this);
}

void TVyrForm::Notification(TComponent* AComponent, TOperation Operation) {
  TVyrWndProcComponent::Notification(AComponent, Operation);
  if (Operation == opRemove) {
    if (AComponent == iniLink_) iniLink_ = nullptr;
    return;
  }
  if (AComponent == this) {
    TComponent* owner = GetOwner();
    if (!owner || iniLink_) return;
    TVyrIniCtrl* only = nullptr;
    int count = 0;
    for (int i = 0; i < owner->GetComponentCount(); ++i)
      if (auto* store = dynamic_cast_object<TVyrIniCtrl>(owner->GetComponents(i))) only = store, ++count;
    if (count == 1) SetIniLink(only);
  } else if (iniUse_ == TVyrIniUse::ioUseLink && !iniLink_) {
    if (auto* store = dynamic_cast_object<TVyrIniCtrl>(AComponent)) SetIniLink(store);
  }
}

void TVyrForm::SetAcceptFiles(bool Value) {
  if (acceptFiles_ == Value) return;
  acceptFiles_ = Value;
  TForm* form = GetOwnerForm();
  if (!Designing() && GetEnabled() && form && form->HandleAllocated()) DragAcceptFiles(form->GetHandle(), Value);
}

void TVyrForm::Init() {
  TVyrWndProcComponent::Init();
  if (Designing() || !GetEnabled()) return;
  if (TForm* form = GetOwnerForm()) DragAcceptFiles(form->GetHandle(), acceptFiles_);
  SetRunTimeValues();
}

void TVyrForm::RestoreState() {
  TForm* form = GetOwnerForm();
  if (!Designing() && form && form->HandleAllocated()) DragAcceptFiles(form->GetHandle(), FALSE);
  TVyrWndProcComponent::RestoreState();
}

void TVyrForm::ReadState(TReader* Reader) {
  TVyrWndProcComponent::ReadState(Reader);
  TForm* form = GetOwnerForm();
  if (Designing() || !GetEnabled() || !form) return;
  restored_ = false;
  if (hooks_) return;
  hooks_ = std::make_shared<TVyrFormHookState>();
  hooks_->Component = this;
  hooks_->SavedShow = form->OnShow;
  hooks_->SavedDestroy = form->OnDestroy;
  // Each hook holds the state itself and takes its own copy first: a
  // handler may free the component or set the form's event anew, which
  // frees the closure running.
  form->OnShow = TNotifyEvent([state = hooks_](TObject* Sender) {
    const std::shared_ptr<TVyrFormHookState> held = state;
    if (held->Component) held->Component->FormShowing();
    const TNotifyEvent saved = held->SavedShow;
    saved(Sender);
  });
  form->OnDestroy = TNotifyEvent([state = hooks_](TObject* Sender) {
    const std::shared_ptr<TVyrFormHookState> held = state;
    if (held->Component) held->Component->FormDestroying();
    const TNotifyEvent saved = held->SavedDestroy;
    saved(Sender);
  });
}

// A form whose text makes it visible shows while it is read, before this
// component and its hook exist: what the hook would have done is done now.
void TVyrForm::Loaded() {
  TVyrWndProcComponent::Loaded();
  TForm* form = GetOwnerForm();
  if (!Designing() && GetEnabled() && hooks_ && !restored_ && form && form->GetParent() == nullptr &&
      form->GetVisible() && form->HandleAllocated())
    FormShowing();
}

void TVyrForm::FormShowing() {
  if (!(options_.Contains(TVyrFormOption::foRestoreOnce) && restored_)) {
    ReadData();
    restored_ = true;
  }
  LimitSize();
  if (options_.Contains(TVyrFormOption::foTryAdaptRes)) AdaptResolution();
}

void TVyrForm::FormDestroying() {
  if (!Designing() && GetEnabled()) WriteData();
}

}  // namespace Vyrforma
