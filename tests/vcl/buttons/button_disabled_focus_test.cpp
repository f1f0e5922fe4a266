// A focused button that disables itself on its click, as a wizard's finish
// button does: the keyboard must not stay on the dead button.

#include "buttons_fixture.h"
#include "stdctrls_button.h"

namespace {

class DisabledFocusTest : public ButtonsTest {};

}  // namespace

TEST_F(DisabledFocusTest, DisablingTheFocusedButtonHandsEnterToTheDefaultButton) {
  ShownForm();
  auto* form = app.create_form<TForm>();
  form->SetBorderStyle(bsDialog);
  form->SetBounds(200, 150, 300, 160);
  auto* finish = Add<TButton>(form, 10, 80);
  finish->SetCaption("&Fertig");
  auto* close = Add<TButton>(form, 100, 80);
  close->SetCaption("&Schließen");
  close->SetModalResult(mrOk);
  int closeClicks = 0;
  close->OnClick = [&](TObject*) { ++closeClicks; };
  // Ends the dialog should Enter go nowhere.
  auto* cancel = Add<TButton>(form, 190, 80);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  finish->OnClick = [&](TObject*) {
    finish->SetEnabled(false);
    close->SetDefault(true);
  };
  form->SetActiveControl(finish);
  form->OnShow = [&](TObject*) {
    app.key(VK_RETURN);  // the focused finish button
    app.key(VK_RETURN);  // the default one now
    app.key(VK_ESCAPE);
  };
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(closeClicks, 1);
  EXPECT_FALSE(finish->GetEnabled());
  // The form holds the focus itself, not the disabled button.
  EXPECT_NE(form->GetActiveControl(), finish);
  delete form;
}
