// Forms carrying the shadow, styler and system-menu add-ons, read from form
// text on the headless host (1024 x 768).
#pragma once

#include <string>

#include "application.h"
#include "focus.h"
#include "form_text.h"
#include "forms.h"
#include "headless_app.h"
#include "vyrforma.h"
#include "window.h"
#include "window_pos.h"

class AddOnTest : public ::testing::Test {
 protected:
  TestSupport::LibraryApp app{TUnitRows{Vyrclass::Unit, Vyrforma::Unit}};

  // A form at (100, 100) of 300 x 200 with Body (object lines) inside.
  TForm* MakeForm(const std::string& Body, const std::string& Extra = "") {
    auto* form = TObject::Create<TForm>(Application);
    const std::string text = "object AddOnForm: TForm\n  Left = 100\n  Top = 100\n  Width = 300\n  Height = 200\n" +
                             Extra + Body + "end\n";
    TestSupport::ReadFormText(text, form);
    return form;
  }
  void ShowActive(TForm* form) {
    form->Show();
    SetActiveWindow(form->GetHandle());
    Pump();
  }
  void Pump() {
    for (int i = 0; i < 5; ++i) Application->ProcessMessages();
  }
  static TRect WindowRectOf(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return TRect(r.left, r.top, r.right, r.bottom);
  }
};
