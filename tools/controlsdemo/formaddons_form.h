// The fourth form: a sizeable window that keeps its place and size in the
// settings, stays within 300..512 x 400 and docks to the screen edges; it
// casts a drop shadow, paints the gradient caption and adds two entries of
// its own to the system menu. One label reports its size, another the
// system-menu choice.
#pragma once

#include "forms.h"
#include "stdctrls_label.h"
#include "vyrclass.h"
#include "vyrforma.h"

class TFormAddonsForm : public TForm {
  MORVANT_COMPONENT(TFormAddonsForm, TForm)
 public:
  explicit TFormAddonsForm(TComponent* AOwner);

  Vyrclass::TVyrIniCtrl* VyrIniCtrl1 = nullptr;
  Vyrforma::TVyrForm* VyrForm1 = nullptr;
  Vyrforma::TVyrFormShadow* VyrFormShadow1 = nullptr;
  Vyrforma::TVyrFormStyler* VyrFormStyler1 = nullptr;
  Vyrforma::TVyrSysMenu* VyrSysMenu1 = nullptr;
  TLabel* SizeLabel = nullptr;
  TLabel* ReportLabel = nullptr;

 private:
  void VyrForm1Size(TObject* Sender, int Width, int Height, int SizeType);
  void VyrForm1Move(TObject* Sender);
  void SysMenuClick(TObject* Sender, int Index, const AnsiString& Text);
  void Report();
};

extern TFormAddonsForm* FormAddonsForm;
