// The form of hosted forms: a transparent scroll box on a picture panel,
// holding a form display larger than itself that hosts a small form with
// an edit, and a form tab control with two forms, turned by Ctrl+Tab.
#pragma once

#include "forms.h"
#include "stdctrls_label.h"
#include "vyrcont.h"
#include "vyrctrl.h"
#include "vyrextca.h"

class THostingDemoForm : public TForm {
  MORVANT_COMPONENT(THostingDemoForm, TForm)
 public:
  explicit THostingDemoForm(TComponent* AOwner);

  Vyrcont::TVyrBitmapList* Pictures = nullptr;
  Vyrctrl::TVyrBackPanel* PicturePanel = nullptr;
  Vyrctrl::TVyrScrollBox* Box = nullptr;
  Vyrctrl::TVyrFormDisplay* Display = nullptr;
  Vyrextca::TVyrFormTabControl* Tabs = nullptr;
  TLabel* ReportLabel = nullptr;

 private:
  void FormCreate(TObject* Sender);
  void TabsChange(TObject* Sender);
  // A form owned by Owner with a caption, a colour and one edit.
  static TForm* SmallForm(TComponent* Owner, const char* Name, const char* Caption, TColor Color);
};

extern THostingDemoForm* HostingDemoForm;
