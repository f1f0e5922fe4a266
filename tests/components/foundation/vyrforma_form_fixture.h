// A form with a settings store and a TVyrForm, read from form text so that
// the component's hooks are in place, on a screen of 1024 x 768.
#pragma once

#include <string>
#include <vector>

#include "classregistry.h"
#include "form_text.h"
#include "forms.h"
#include "vyrclass.h"
#include "vyrforma.h"
#include "vyrregion_fixture.h"
#include "window_pos.h"

class TPlacementForm : public TForm {
  MORVANT_COMPONENT(TPlacementForm, TForm)
 public:
  explicit TPlacementForm(TComponent* AOwner);
  Vyrclass::TVyrIniCtrl* Ini = nullptr;
  Vyrforma::TVyrForm* VyrForm1 = nullptr;
  // What ran, in order: "show", "destroy" and the test's own entries.
  static std::vector<std::string> Log;
  // The form's own OnDestroy frees the component.
  static bool FreeOnDestroy;
  void FormShow(TObject*);
  void FormDestroy(TObject*);
};

class VyrFormTest : public RegionTest {
 protected:
  VyrFormTest();
  ~VyrFormTest() override;

  // The form of the text with Extra as more lines of the component.
  TPlacementForm* Make(const std::string& Extra = "", const std::string& FormExtra = "");
  static TRect WindowRect(TForm* Form) {
    RECT r{};
    GetWindowRect(Form->GetHandle(), &r);
    return TRect(r);
  }
};
