#include "containers_form.h"

#include "sysutils.h"

TContainersDemoForm* ContainersDemoForm = nullptr;

void TContainersDemoForm::Publish(TPublisher<TContainersDemoForm>& P) {
  using F = TContainersDemoForm;
  P.Field("InfoBar", &F::InfoBar);
  P.Field("CapsInfo", &F::CapsInfo);
  P.Field("ClockInfo", &F::ClockInfo);
  P.Field("StatusBar", &F::StatusBar);
  P.Method("StatusBarPanelClick", &F::StatusBarPanelClick);
}

TContainersDemoForm::TContainersDemoForm(TComponent* AOwner) : TForm(AOwner) {}

void TContainersDemoForm::StatusBarPanelClick(TObject*, int Nr) {
  StatusBar->GetPanels()->GetItems(0)->SetText("Feld " + IntToStr(Nr + 1));
}
