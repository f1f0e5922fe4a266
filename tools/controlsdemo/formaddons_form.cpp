/*
 * Handlers of the form add-ons demo. Publish registers its fields and methods, the size and move
 * events both refresh SizeLabel with the window rectangle, and a system menu click writes its
 * index and text to ReportLabel.
 */
#include "formaddons_form.h"

#include "sysutils.h"
#include "window_pos.h"

TFormAddonsForm* FormAddonsForm = nullptr;

void TFormAddonsForm::Publish(TPublisher<TFormAddonsForm>& P) {
  using F = TFormAddonsForm;
  P.Field("VyrIniCtrl1", &F::VyrIniCtrl1);
  P.Field("VyrForm1", &F::VyrForm1);
  P.Field("VyrFormShadow1", &F::VyrFormShadow1);
  P.Field("VyrFormStyler1", &F::VyrFormStyler1);
  P.Field("VyrSysMenu1", &F::VyrSysMenu1);
  P.Field("SizeLabel", &F::SizeLabel);
  P.Field("ReportLabel", &F::ReportLabel);
  P.Method("VyrForm1Size", &F::VyrForm1Size);
  P.Method("VyrForm1Move", &F::VyrForm1Move);
  P.Method("SysMenuClick", &F::SysMenuClick);
}

TFormAddonsForm::TFormAddonsForm(TComponent* AOwner) : TForm(AOwner) {}

void TFormAddonsForm::VyrForm1Size(TObject*, int, int, int) { Report(); }

void TFormAddonsForm::VyrForm1Move(TObject*) { Report(); }

void TFormAddonsForm::SysMenuClick(TObject*, int Index, const AnsiString& Text) {
  ReportLabel->SetCaption("Systemmenü: " + IntToStr(Index) + " \"" + Text + "\"");
}

// The window's own rectangle: what the limits and the docking act on.
void TFormAddonsForm::Report() {
  // Size or move events can arrive before SizeLabel is set or before a handle exists, so both are
  // checked and GetHandle is not called too early.
  if (!SizeLabel || !HandleAllocated()) return;
  RECT r{};
  GetWindowRect(GetHandle(), &r);
  // The width and height come from the rectangle's edges, for example 100 to 400 gives 300.
  SizeLabel->SetCaption("Links " + IntToStr(r.left) + ", oben " + IntToStr(r.top) + ", " +
                        IntToStr(r.right - r.left) + " x " + IntToStr(r.bottom - r.top));
}
