// The fourth form: a drop shadow, the gradient caption and two entries of
// its own in the system menu, whose choice a label reports.
#pragma once

#include "forms.h"
#include "stdctrls_label.h"
#include "vyrforma.h"

class TFormStyleDemoForm : public TForm {
  MORVANT_COMPONENT(TFormStyleDemoForm, TForm)
 public:
  explicit TFormStyleDemoForm(TComponent* AOwner);

  Vyrforma::TVyrFormShadow* VyrFormShadow1 = nullptr;
  Vyrforma::TVyrFormStyler* VyrFormStyler1 = nullptr;
  Vyrforma::TVyrSysMenu* VyrSysMenu1 = nullptr;
  TLabel* ReportLabel = nullptr;

 private:
  void SysMenuClick(TObject* Sender, int Index, const AnsiString& Text);
};

extern TFormStyleDemoForm* FormStyleDemoForm;
