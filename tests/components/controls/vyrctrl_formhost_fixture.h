// Forms to host: application forms with two edits, made and shown the way
// a program makes them, for the form display and the form tab control.
#pragma once

#include "controls_fixture.h"
#include "stdctrls_edit.h"
#include "window.h"

class FormHostTest : public ControlsTest {
 protected:
  void SetUp() override { host = NewForm(); }

  // A shown top-level form owned by Owner (the application by default),
  // named Name, with two edits at (10, 10) and (10, 40).
  TForm* GuestForm(const char* Name, TComponent* Owner = nullptr, int Width = 200, int Height = 100) {
    auto* form = TObject::Create<TForm>(Owner ? Owner : Application);
    form->SetName(Name);
    form->SetCaption(Name);
    form->SetBorderStyle(bsNone);
    form->SetBounds(500, 300, Width, Height);
    for (int i = 0; i < 2; ++i) {
      auto* edit = TObject::Create<TEdit>(form);
      edit->SetParent(form);
      edit->SetBounds(10, 10 + 30 * i, 100, 22);
    }
    form->Show();
    app.pump();
    return form;
  }

  static TEdit* EditOf(TCustomForm* Form, int Index) { return static_cast<TEdit*>(Form->GetControls(Index)); }
  static LONG Style(TWinControl* Control) { return GetWindowLong(Control->GetHandle(), GWL_STYLE); }
  static LONG ExStyle(TWinControl* Control) { return GetWindowLong(Control->GetHandle(), GWL_EXSTYLE); }

  TForm* host = nullptr;
};
