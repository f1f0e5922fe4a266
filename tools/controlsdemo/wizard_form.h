// The wizard form: a button opens a modal wizard of three pages (an edit
// on the first), and a label reports how each run ended and which key the
// form got last, to drive by keys alone in a real window.
#pragma once

#include "forms.h"
#include "stdctrls_button.h"
#include "stdctrls_edit.h"
#include "stdctrls_label.h"

class TWizardDemoForm : public TForm {
  MORVANT_COMPONENT(TWizardDemoForm, TForm)
 public:
  explicit TWizardDemoForm(TComponent* AOwner);

  TButton* OpenButton = nullptr;
  TEdit* NoteEdit = nullptr;
  TLabel* ReportLabel = nullptr;

 private:
  void OpenClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Report(const AnsiString& Text);

  int runs_ = 0;
};

extern TWizardDemoForm* WizardDemoForm;
