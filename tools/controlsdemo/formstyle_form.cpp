/*
 * Registers the style form's shadow, caption styler, system menu and label with the publisher by
 * name. Each system-menu click then becomes the label's caption, giving the entry's index and its
 * quoted text.
 */
#include "formstyle_form.h"

#include "sysutils.h"

TFormStyleDemoForm* FormStyleDemoForm = nullptr;

void TFormStyleDemoForm::Publish(TPublisher<TFormStyleDemoForm>& P) {
  using F = TFormStyleDemoForm;
  P.Field("VyrFormShadow1", &F::VyrFormShadow1);
  P.Field("VyrFormStyler1", &F::VyrFormStyler1);
  P.Field("VyrSysMenu1", &F::VyrSysMenu1);
  P.Field("ReportLabel", &F::ReportLabel);
  P.Method("SysMenuClick", &F::SysMenuClick);
}

TFormStyleDemoForm::TFormStyleDemoForm(TComponent* AOwner) : TForm(AOwner) {}

void TFormStyleDemoForm::SysMenuClick(TObject*, int Index, const AnsiString& Text) {
  ReportLabel->SetCaption("Systemmenü: " + IntToStr(Index) + " \"" + Text + "\"");
}
