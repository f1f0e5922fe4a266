/*
 * Publish registration and the small handlers of the containers form. FormCreate only calls
 * SetUpHosting, and Report writes text into the status bar field picked by a TReportField value.
 */
#include "containers_form.h"

#include "sysutils.h"

TContainersDemoForm* ContainersDemoForm = nullptr;

void TContainersDemoForm::Publish(TPublisher<TContainersDemoForm>& P) {
  using F = TContainersDemoForm;
  P.Field("OpenButton", &F::OpenButton);
  P.Field("NoteEdit", &F::NoteEdit);
  P.Field("Pictures", &F::Pictures);
  P.Field("PicturePanel", &F::PicturePanel);
  P.Field("Box", &F::Box);
  P.Field("Display", &F::Display);
  P.Field("Tabs", &F::Tabs);
  P.Field("InfoBar", &F::InfoBar);
  P.Field("CapsInfo", &F::CapsInfo);
  P.Field("ClockInfo", &F::ClockInfo);
  P.Field("StatusBar", &F::StatusBar);
  P.Method("FormCreate", &F::FormCreate);
  P.Method("OpenClick", &F::OpenClick);
  P.Method("TabsChange", &F::TabsChange);
  P.Method("StatusBarPanelClick", &F::StatusBarPanelClick);
}

TContainersDemoForm::TContainersDemoForm(TComponent* AOwner) : TForm(AOwner) {}

void TContainersDemoForm::FormCreate(TObject*) { SetUpHosting(); }

void TContainersDemoForm::Report(TReportField Field, const AnsiString& Text) {
  // The TReportField values 0 to 2 are used as panel indices, so StatusBar must have at least
  // three panels.
  StatusBar->GetPanels()->GetItems(Field)->SetText(Text);
}

// Nr counts from zero and is shown counting from one: panel 0 reads "Feld 1".
void TContainersDemoForm::StatusBarPanelClick(TObject*, int Nr) { Report(rfClick, "Feld " + IntToStr(Nr + 1)); }
