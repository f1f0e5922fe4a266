/*
 * Registers the wizard form's button, edit, label and handlers with the publisher. Each button
 * click builds a modal dialog holding a three-page wizard and shows it. The label then reports the
 * run number, how the dialog closed and the name typed on page one. The wizard's change handler
 * keeps the dialog caption in step with the page shown. Letters that reach the form are added to
 * the report.
 */
#include "wizard_form.h"

#include <string>

#include "scope_guard.h"
#include "sysutils.h"
#include "vyrextcs.h"

TWizardDemoForm* WizardDemoForm = nullptr;

void TWizardDemoForm::Publish(TPublisher<TWizardDemoForm>& P) {
  using F = TWizardDemoForm;
  P.Field("OpenButton", &F::OpenButton);
  P.Field("NoteEdit", &F::NoteEdit);
  P.Field("ReportLabel", &F::ReportLabel);
  P.Method("OpenClick", &F::OpenClick);
  P.Method("FormKeyDown", &F::FormKeyDown);
}

TWizardDemoForm::TWizardDemoForm(TComponent* AOwner) : TForm(AOwner) {}

void TWizardDemoForm::Report(const AnsiString& Text) { ReportLabel->SetCaption(Text); }

namespace {

// Names the two expected modal results and gives any other result as its number.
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
void TWizardDemoForm::OpenClick(TObject*) {
  auto* dialog = TObject::Create<TForm>(this);
  // The guard frees the dialog when OpenClick returns or an exception leaves it.
  TScopeGuard freeDialog([dialog] { dialog->Free(); });
  dialog->SetBorderStyle(bsDialog);
  dialog->SetClientWidth(420);
  dialog->SetClientHeight(280);
  dialog->SetPosition(poMainFormCenter);
  auto* wizard = TObject::Create<Vyrextcs::TVyrAssist>(dialog);
  wizard->SetParent(dialog);
  TEdit* name = nullptr;
  // The loop makes three pages for i = 1, 2, 3. Only the first page gets the edit, and name keeps
  // it for the focus and the final report.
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
      // With the & in the caption, Alt+N moves focus to the edit.
      label->SetFocusControl(name);
    } else {
      label->SetCaption(i == 2 ? "Seite 2: weiter mit Alt+X, zurück mit Alt+B" : "Seite 3: Eingabe beendet");
    }
  }
  wizard->OnChange = [dialog, wizard](TObject*) {
    // Pages count from 1 in the caption, and 0 means no page is active. For example, with
    // PageIndex 1 shown the caption reads Seite 2 von 3 when the wizard counts three pages.
    const int page = wizard->GetActivePage() ? wizard->GetActivePage()->GetPageIndex() + 1 : 0;
    dialog->SetCaption("Assistent - Seite " + IntToStr(page) + " von " + IntToStr(wizard->GetCount()));
  };
  wizard->OnCompleted = [dialog](TObject*, bool&) { dialog->SetCaption("Assistent - fertig"); };
  // The first page is made active before the dialog is shown, so the handler has already set the
  // caption.
  wizard->FirstPage();
  dialog->SetActiveControl(name);
  const int result = dialog->ShowModal();
  // The edit is read here, before the guard frees the dialog, and runs_ counts each opening from
  // 1.
  Report("Lauf " + IntToStr(++runs_) + ": " + ResultName(result) + ", Name '" + name->GetText() + "'");
}

void TWizardDemoForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  // A letter that reaches the form after the wizard closed is shown.
  if (Key >= 'A' && Key <= 'Z' && !Shift.Contains(ssAlt)) {
    // For A to Z, Key holds the virtual key code, which equals the capital letter's character
    // code, so the cast yields that letter.
    const std::string letter(1, static_cast<char>(Key));
    // The letter is appended to the current caption, so repeated keys pile up after the last run's
    // report.
    Report(ReportLabel->GetCaption() + " / Taste " + letter.c_str());
  }
}
