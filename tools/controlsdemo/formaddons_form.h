// The fourth form: a sizeable window that keeps its place and size in the
// settings, stays within 300..512 x 400 and docks to the screen edges, with
// a label that reports its size.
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
  TLabel* SizeLabel = nullptr;

 private:
  void VyrForm1Size(TObject* Sender, int Width, int Height, int SizeType);
  void VyrForm1Move(TObject* Sender);
  void Report();
};

extern TFormAddonsForm* FormAddonsForm;
