// The fourth form, "Behälter": the library's status bars at its bottom. A
// bar of fields with the size grip, and above it a plain bar of the older
// kind with the information labels for Caps Lock and the clock.
#pragma once

#include "forms.h"
#include "vyrextcs.h"

class TContainersDemoForm : public TForm {
  MORVANT_COMPONENT(TContainersDemoForm, TForm)
 public:
  explicit TContainersDemoForm(TComponent* AOwner);

  Vyrextcs::TVyrStatusBar* InfoBar = nullptr;
  Vyrextcs::TVyrInformationLabel* CapsInfo = nullptr;
  Vyrextcs::TVyrInformationLabel* ClockInfo = nullptr;
  Vyrextcs::TVyrStatusBar* StatusBar = nullptr;

 private:
  // The first field names the field last clicked.
  void StatusBarPanelClick(TObject* Sender, int Nr);
};

extern TContainersDemoForm* ContainersDemoForm;
