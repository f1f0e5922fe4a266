// The containers form's wizard and the report of how each run ended.
#include "containers_form.h"
#include "scope_guard.h"
#include "stdctrls_label.h"
#include "sysutils.h"

namespace {

AnsiString ResultName(int Result) {
  switch (Result) {
    case mrOk: return "mrOk";
    case mrCancel: return "mrCancel";
    default: return IntToStr(Result);
  }
}

}  // namespace

// The dialog is made for each run and freed after it: the wizard, its three
// pages and the dialog's caption telling the page shown.
void TContainersDemoForm::OpenClick(TObject*) {
  auto* dialog = TObject::Create<TForm>(this);
  TScopeGuard freeDialog([dialog] { dialog->Free(); });
  dialog->SetBorderStyle(bsDialog);
  dialog->SetClientWidth(420);
  dialog->SetClientHeight(280);
  // Centred over this form by hand: the demo's other forms may cover the
  // main form, the one a centred position would follow.
  dialog->SetLeft(GetLeft() + (GetWidth() - dialog->GetWidth()) / 2);
  dialog->SetTop(GetTop() + (GetHeight() - dialog->GetHeight()) / 2);
  auto* wizard = TObject::Create<Vyrextcs::TVyrAssist>(dialog);
  wizard->SetParent(dialog);
  TEdit* name = nullptr;
  for (int i = 1; i <= 3; ++i) {
    auto* page = TObject::Create<Vyrextcs::TVyrAssistPage>(dialog);
    page->SetAssistControl(wizard);
    auto* label = TObject::Create<TLabel>(dialog);
    label->SetParent(page);
    label->SetBounds(16, 16, 300, 16);
    if (i == 1) {
      label->SetCaption("Seite 1: Ihr &Name");
      name = TObject::Create<TEdit>(dialog);
      name->SetParent(page);
      name->SetBounds(16, 40, 200, 21);
      label->SetFocusControl(name);
    } else {
      label->SetCaption(i == 2 ? "Seite 2: weiter mit Alt+X, zurück mit Alt+B" : "Seite 3: Eingabe beendet");
    }
  }
  wizard->OnChange = [dialog, wizard](TObject*) {
    const int page = wizard->GetActivePage() ? wizard->GetActivePage()->GetPageIndex() + 1 : 0;
    dialog->SetCaption("Assistent - Seite " + IntToStr(page) + " von " + IntToStr(wizard->GetCount()));
  };
  wizard->OnCompleted = [dialog](TObject*, bool&) { dialog->SetCaption("Assistent - fertig"); };
  wizard->FirstPage();
  dialog->SetActiveControl(name);
  const int result = dialog->ShowModal();
  Report(rfWizard, "Lauf " + IntToStr(++runs_) + ": " + ResultName(result) + ", Name '" + name->GetText() + "'");
}
