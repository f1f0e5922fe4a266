// The size list's field: which keys it takes and which it refuses with a
// beep, Enter and Tab handed to the form once, and the size applied on
// leaving.
#include "controls_fixture.h"
#include "focus.h"
#include "fontenum.h"
#include "keyboard.h"
#include "stdctrls_button.h"
#include "stdctrls_edit.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

using namespace Vyrextcs;

namespace {

class SizeKeysTest : public ControlsTest {
 public:
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;
  TVyrFontSizeComboBox* box = nullptr;
  TEdit* edit = nullptr;

  void SetUp() override {
    SetFontTableForTesting({{"Arial", TRUETYPE_FONTTYPE, 1, {}}});
    form = NewForm();
    box = Place<TVyrFontSizeComboBox>(form, 10, 10, 80, 0);
    edit = Place<TEdit>(form, 10, 100, 100, 21);
    box->SetFontName("Arial");
    box->SetFocus();
    app.pump();
  }
  void TearDown() override { ResetFontTableForTesting(); }
  // The beeps a key costs.
  int BeepsOf(int vk, const std::string& typed) {
    const int before = app.host().Beeps();
    app.key(vk, 0, typed);
    app.pump();
    return app.host().Beeps() - before;
  }
};

}  // namespace

TEST_F(SizeKeysTest, DigitsSignsAndControlKeysPassOthersBeep) {
  const struct {
    int vk;
    const char* typed;
    int beeps;
  } keys[] = {{'A', "a", 1}, {'5', "5", 0}, {VK_OEM_PLUS, "+", 0}, {VK_OEM_MINUS, "-", 0}, {VK_BACK, "\b", 0}};
  for (const auto& k : keys) EXPECT_EQ(BeepsOf(k.vk, k.typed), k.beeps) << k.typed;
  EXPECT_EQ(box->GetText(), "5+");
  // A list only: no typing at all, not even Backspace.
  box->SetEditorEnabled(false);
  EXPECT_EQ(box->GetStyle(), csDropDownList);
  box->SetFocus();
  app.pump();
  EXPECT_EQ(BeepsOf('5', "5"), 1);
  EXPECT_EQ(BeepsOf(VK_BACK, "\b"), 1);
  box->SetEditorEnabled(true);
  EXPECT_EQ(box->GetStyle(), csDropDown);
  // Without a face every key is refused.
  box->SetFontName("");
  box->SetFocus();
  app.pump();
  EXPECT_EQ(BeepsOf('5', "5"), 1);
}

TEST_F(SizeKeysTest, TabAndEnterReachTheFormOnceWithoutABeep) {
  auto* ok = Place<TButton>(form, 200, 10, 80, 25);
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_EQ(BeepsOf(VK_RETURN, "\r"), 0);
  EXPECT_EQ(clicks, 1);
  box->SetFontName("");
  EXPECT_EQ(BeepsOf(VK_TAB, "\t"), 0);
  EXPECT_NE(GetFocus(), box->GetHandle());
  EXPECT_NE(GetFocus(), box->GetEditHandle());
}

TEST_F(SizeKeysTest, LeavingAppliesTheTypedSizeOrTheDefault) {
  for (const char* typed : {"-", "", "0", "12"}) {
    box->SetFocus();
    app.pump();
    box->SetText(typed);
    edit->SetFocus();
    app.pump();
    EXPECT_EQ(box->GetSelected(), std::string(typed) == "12" ? 12 : 10) << typed;
  }
  // Without a face the field is emptied.
  box->SetFontName("");
  box->SetFocus();
  app.pump();
  box->SetText("12");
  edit->SetFocus();
  app.pump();
  EXPECT_EQ(box->GetText(), "");
}
