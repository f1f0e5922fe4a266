// The form "Behälter": the library's containers on one form. At its bottom
// a bar of fields with the size grip, and above it a plain bar of the
// older kind with the information labels for Caps Lock and the clock. A
// button opens a modal wizard of three pages; a field of the lower bar
// tells how each run ended. A transparent scroll box on a picture holds a
// form display larger than itself, hosting a small form with an edit, and
// a form tab control holds two forms, turned by Ctrl+Tab.
#pragma once

#include "forms.h"
#include "stdctrls_button.h"
#include "stdctrls_edit.h"
#include "vyrcont.h"
#include "vyrctrl.h"
#include "vyrextca.h"
#include "vyrextcs.h"

class TContainersDemoForm : public TForm {
  MORVANT_COMPONENT(TContainersDemoForm, TForm)
 public:
  explicit TContainersDemoForm(TComponent* AOwner);

  TButton* OpenButton = nullptr;
  TEdit* NoteEdit = nullptr;
  Vyrcont::TVyrBitmapList* Pictures = nullptr;
  Vyrctrl::TVyrBackPanel* PicturePanel = nullptr;
  Vyrctrl::TVyrScrollBox* Box = nullptr;
  Vyrctrl::TVyrFormDisplay* Display = nullptr;
  Vyrextca::TVyrFormTabControl* Tabs = nullptr;
  Vyrextcs::TVyrStatusBar* InfoBar = nullptr;
  Vyrextcs::TVyrInformationLabel* CapsInfo = nullptr;
  Vyrextcs::TVyrInformationLabel* ClockInfo = nullptr;
  Vyrextcs::TVyrStatusBar* StatusBar = nullptr;

 private:
  // The fields of the lower bar, by what they report.
  enum TReportField { rfClick = 0, rfWizard = 1, rfTabs = 2 };

  void FormCreate(TObject* Sender);
  // The first field names the field last clicked.
  void StatusBarPanelClick(TObject* Sender, int Nr);
  // Runs the wizard modally and reports its result (containers_wizard.cpp).
  void OpenClick(TObject* Sender);
  // The picture, the hosted form and the tab control's two forms
  // (containers_hosting.cpp).
  void SetUpHosting();
  void TabsChange(TObject* Sender);
  void Report(TReportField Field, const AnsiString& Text);

  int runs_ = 0;
};

extern TContainersDemoForm* ContainersDemoForm;
