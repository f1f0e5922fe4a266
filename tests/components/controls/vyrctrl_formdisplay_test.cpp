// The form display: one loaded form, or a list of forms of which one shows,
// as borderless child windows placed in the bevelled client area.
#include <string>

#include "focus.h"
#include "vyrctrl_formhost_fixture.h"

using namespace Vyrctrl;

namespace {

// Fixture for the form display tests. It uses the shared host form and puts a display at the
// host's top-left with a 400 x 300 client area; the positioning test's expected rectangles are in
// those numbers.
class FormDisplayTest : public FormHostTest {
 protected:
  void SetUp() override {
    FormHostTest::SetUp();
    display = Place<TVyrFormDisplay>(host, 0, 0, 100, 100);
    // The display is placed at 100 x 100 and then given its client size directly, so the area is
    // exactly 400 x 300 whatever its frame takes. The pump lets resizing finish before a test
    // starts.
    display->SetClientWidth(400);
    display->SetClientHeight(300);
    app.pump();
  }
  TVyrFormDisplay* display = nullptr;
};

}  // namespace

// Execute's refusals come first: nil throws with this exact message, and the form holding the
// display is refused by both Execute and AddForm (-1). Then a guest form is hosted as a child
// window at the bevelled rect, its first edit focused and taking typed text.
TEST_F(FormDisplayTest, ExecuteHostsTheFormAsAChildWindowWithItsFirstEditFocused) {
  try {
    display->Execute(nullptr);
    // Reaching this line means Execute(nullptr) returned normally, which is itself the failure.
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TVyrFormDisplay: Form not instanced!");
  }
  // The form around the display cannot go inside it.
  EXPECT_FALSE(display->Execute(host));
  EXPECT_EQ(display->AddForm(host, true), -1);
  TForm* a = GuestForm("FormA");
  ASSERT_TRUE(display->Execute(a));
  app.pump();
  // Executing the form already shown returns false and leaves it as the display's form.
  EXPECT_FALSE(display->Execute(a));
  EXPECT_EQ(display->GetForm(), a);
  EXPECT_EQ(a->GetParent(), display);
  // Apart from WS_VISIBLE, the hosted form's style must equal this exact value, and its extended
  // style must be zero.
  EXPECT_EQ(static_cast<unsigned long>(Style(a)) & ~WS_VISIBLE, 0x46000000UL);
  EXPECT_EQ(ExStyle(a), 0);
  // The parent is checked at the window-system level as well as in the class library.
  EXPECT_EQ(GetParent(a->GetHandle()), display->GetHandle());
  EXPECT_EQ(a->GetBoundsRect(), display->BeveledRect());
  EXPECT_EQ(display->GetFormName(), "FormA");
  // Index 0 of the form's controls is the edit at (10, 10), so typed "abc" must land there.
  EXPECT_EQ(GetFocus(), EditOf(a, 0)->GetHandle());
  app.text("abc");
  app.pump();
  EXPECT_EQ(EditOf(a, 0)->GetText(), "abc");
}

TEST_F(FormDisplayTest, FormNameUnloadsOrExecutesOnlyTheExactName) {
  TForm* a = GuestForm("FormA");
  TForm* b = GuestForm("FormB");
  display->SetFormName("FormA");
  EXPECT_EQ(display->GetForm(), a);
  // Names match case-sensitively, so "formb" and an unknown name both leave A loaded.
  for (const char* other : {"formb", "Unknown"}) {
    display->SetFormName(other);
    EXPECT_EQ(display->GetForm(), a) << other;
  }
  display->SetFormName("FormB");
  EXPECT_EQ(display->GetForm(), b);
  // A is the application's: hidden and top-level again, not freed.
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_FALSE(a->GetVisible());
  // An empty name unloads the current form without loading another.
  display->SetFormName("");
  EXPECT_EQ(display->GetForm(), nullptr);
  EXPECT_EQ(b->GetParent(), nullptr);
  // Shown again, each is a top-level window.
  b->Show();
  // The shown window has no WS_CHILD, so unloading restored B as a top-level window.
  app.pump();
  EXPECT_EQ(Style(b) & WS_CHILD, 0);
}

// ExecuteEnh makes a form owned by the display, and loading any other form frees it; OnDestroy
// records the free as it happens inside Execute.
TEST_F(FormDisplayTest, AFormOfTheDisplayIsFreedWhenAnotherLoads) {
  TForm* own = display->ExecuteEnh<TForm>();
  ASSERT_NE(own, nullptr);
  bool freed = false;
  own->OnDestroy = TNotifyEvent([&](TObject*) { freed = true; });
  display->Execute(GuestForm("FormA"));
  EXPECT_TRUE(freed);
}

// With the 200 x 100 guest in the 400 x 300 area, centring gives left (400 - 200) / 2 = 100 and
// top (300 - 100) / 2 = 100. Bottom-right gives (200, 200, 400, 300), and fdpClient aligns the
// form to fill (0, 0, 400, 300).
TEST_F(FormDisplayTest, PositionPlacesTheActiveFormInTheBevelledArea) {
  TForm* a = GuestForm("FormA");
  display->SetPosition(TVyrFormDisplayPosition::fdpCenter);
  EXPECT_EQ(display->AddForm(a, true), 0);
  EXPECT_EQ(a->GetBoundsRect(), TRect(100, 100, 300, 200));
  EXPECT_EQ(a->GetAlign(), alNone);
  // Changing Position re-places the active form at once, without adding it again.
  display->SetPosition(TVyrFormDisplayPosition::fdpBottomRight);
  EXPECT_EQ(a->GetBoundsRect(), TRect(200, 200, 400, 300));
  display->SetPosition(TVyrFormDisplayPosition::fdpClient);
  EXPECT_EQ(a->GetAlign(), alClient);
  EXPECT_EQ(a->GetBoundsRect(), TRect(0, 0, 400, 300));
}

TEST_F(FormDisplayTest, TheActiveIndexChangesOnlyToAListedFormAndNotWhenCancelled) {
  TForm* a = GuestForm("FormA");
  TForm* b = GuestForm("FormB");
  display->AddForm(a, true);
  // Added with false, B is listed but stays hidden.
  display->AddForm(b, false);
  EXPECT_FALSE(b->GetVisible());
  int changes = 0;
  display->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  bool refuse = true;
  TCustomForm* asked = nullptr;
  display->OnChanging = TVyrFormDisplayChangeEvent([&](TObject*, TCustomForm* NewForm, bool& Cancel) {
    asked = NewForm;
    Cancel = refuse;
  });
  // OnChanging sees B but sets Cancel, so the index stays 0 and A stays shown.
  display->SetActiveFormIndex(1);
  EXPECT_EQ(asked, b);
  EXPECT_EQ(display->GetActiveFormIndex(), 0);
  EXPECT_TRUE(a->GetVisible());
  refuse = false;
  // In a two-form list, 2 is one past the end; -2 and 99 are out of range too.
  for (int bad : {2, -2, 99}) {
    display->SetActiveFormIndex(bad);
    EXPECT_EQ(display->GetActiveFormIndex(), 0) << bad;
  }
  display->SelectNextForm(true);
  EXPECT_EQ(display->GetActiveForm(), b);
  EXPECT_FALSE(a->GetVisible());
  EXPECT_TRUE(b->GetVisible());
  // The single change counted is this one; the cancelled attempt fired no OnChange.
  EXPECT_EQ(changes, 1);
  // From the last entry, the search with true finds nothing rather than wrapping; with false it
  // finds A.
  EXPECT_EQ(display->FindNextForm(b, true), nullptr);
  EXPECT_EQ(display->FindNextForm(b, false), a);

  // Freed elsewhere: a nil entry, which cannot be activated.
  b->Free();
  // The freed form's entry stays (count 2) but reads nil, and because it was active the index
  // drops to -1.
  EXPECT_EQ(display->Count(), 2);
  EXPECT_EQ(display->GetForms(1), nullptr);
  EXPECT_EQ(display->GetActiveFormIndex(), -1);
  display->SetActiveFormIndex(1);
  EXPECT_EQ(display->GetActiveFormIndex(), -1);
}

// The replaced form A, the current form B and the listed form C all go back to the application
// when the display is freed: no parent, and top-level when shown again.
TEST_F(FormDisplayTest, DestroyingTheDisplayLeavesTheApplicationsFormsAlive) {
  TForm* a = GuestForm("FormA");
  TForm* b = GuestForm("FormB");
  TForm* c = GuestForm("FormC");
  display->Execute(a);
  display->Execute(b);
  display->AddForm(c, true);
  display->Free();
  app.pump();
  for (TForm* form : {a, b, c}) {
    EXPECT_EQ(form->GetParent(), nullptr);
    form->Show();
    app.pump();
    // The name in the message tells which of the three forms failed.
    EXPECT_EQ(Style(form) & WS_CHILD, 0) << form->GetName().c_str();
  }
}

// Form text naming a form that does not exist still reads: the settings load, nothing is hosted,
// and the non-default Position is written back.
TEST_F(FormDisplayTest, StreamsItsSettings) {
  const char* text =
      "object F: TForm\n"
      "  object D: TVyrFormDisplay\n"
      "    FormName = 'Nowhere'\n"
      "    UseResForms = True\n"
      "    SaveResources = True\n"
      "    Position = fdpBottomCenter\n"
      "  end\n"
      "end\n";
  auto* loaded = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(text, loaded);
  auto* d = dynamic_cast_object<TVyrFormDisplay>(loaded->FindComponent("D"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetFormName(), "Nowhere");
  EXPECT_TRUE(d->GetUseResForms());
  EXPECT_TRUE(d->GetSaveResources());
  EXPECT_EQ(d->GetPosition(), TVyrFormDisplayPosition::fdpBottomCenter);
  EXPECT_EQ(d->GetForm(), nullptr);
  EXPECT_NE(TestSupport::WrittenFormText(loaded).find("Position = fdpBottomCenter"), std::string::npos);
}

// With UseResForms, only the window is reparented. The class library parent stays nil, while the
// window-system parent is the display and the style gains WS_CHILD.
TEST_F(FormDisplayTest, WithResourceFormsTheWindowIsHostedWithoutAClassLibraryParent) {
  display->SetUseResForms(true);
  TForm* a = GuestForm("FormA");
  ASSERT_TRUE(display->Execute(a));
  app.pump();
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(GetParent(a->GetHandle()), display->GetHandle());
  EXPECT_NE(Style(a) & WS_CHILD, 0);
  EXPECT_EQ(GetFocus(), EditOf(a, 0)->GetHandle());
  app.text("x");
  app.pump();
  EXPECT_EQ(EditOf(a, 0)->GetText(), "x");
  // Freeing the display must hand the window back, top-level and without a parent window once
  // shown.
  display->Free();
  app.pump();
  a->Show();
  app.pump();
  EXPECT_EQ(Style(a) & WS_CHILD, 0);
  EXPECT_EQ(GetParent(a->GetHandle()), nullptr);
}
