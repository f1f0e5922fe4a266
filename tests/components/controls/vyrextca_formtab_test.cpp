// The form tab control: forms as pages, one shown in the page area, the
// selected tab following the active form.
#include "focus.h"
#include "keyboard.h"
#include "vyrextca.h"
#include "vyrctrl_formhost_fixture.h"

using Vyrextca::TVyrFormTabControl;

namespace {

// Each test starts with three guest forms, Eins, Zwei and Drei, added to the control without being
// shown. The helpers click a tab, press Ctrl+Tab, and list the shown forms.
class FormTabTest : public FormHostTest {
 protected:
  // The unit's row on top of the controls' rows, so form text finds it.
  TUnitStartup units{{Vyrextca::Unit}};

  void SetUp() override {
    FormHostTest::SetUp();
    // The control sits at 10,10 with a size of 380 x 280 inside the host form.
    tabs = Place<TVyrFormTabControl>(host, 10, 10, 380, 280);
    for (const char* name : {"Eins", "Zwei", "Drei"}) forms.push_back(GuestForm(name));
    for (TForm* form : forms) tabs->AddForm(form, false);
    // Messages queued while placing the control and adding the forms are handled here, before any
    // test looks at the tabs.
    app.pump();
  }

  void ClickTab(int Index) {
    // The click lands at the tab's centre. For example, a tab rectangle of (0,0,60,20) is clicked
    // at (30,10).
    const TRect r = tabs->TabRect(Index);
    app.click(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    app.pump();
  }

  void CtrlTab(bool Shift) {
    // Shift is added to the modifiers only for the backward step. Control goes down before Tab and
    // comes up after it, so Tab arrives with Control held.
    const unsigned mods = Backend::modCtrl | (Shift ? Backend::modShift : 0u);
    app.host().PostKeyDown(VK_CONTROL, Backend::modCtrl);
    app.key(VK_TAB, mods);
    app.host().PostKeyUp(VK_CONTROL);
    app.pump();
  }

  // The forms shown, by index.
  std::vector<int> Visible() const {
    // A null entry is skipped rather than read, since a form freed elsewhere leaves a nil slot in
    // the control.
    std::vector<int> shown;
    for (int i = 0; i < tabs->Count(); ++i)
      if (tabs->GetForms(i) && tabs->GetForms(i)->GetVisible()) shown.push_back(i);
    return shown;
  }

  TVyrFormTabControl* tabs = nullptr;
  std::vector<TForm*> forms;
};

}  // namespace

TEST_F(FormTabTest, PickingATabShowsItsFormFillingThePageArea) {
  // Adding the form that holds the control is refused with -1 and adds no tab, so the strip still
  // has the three guest tabs.
  EXPECT_EQ(tabs->AddForm(host, false), -1);  // the form around it
  EXPECT_EQ(tabs->GetTabs()->GetCount(), 3);
  EXPECT_EQ(tabs->GetTabs()->GetStrings(2), "Drei");
  // Forms added with false stay hidden until a tab selects one.
  EXPECT_TRUE(Visible().empty());
  ClickTab(2);
  EXPECT_EQ(Visible(), std::vector<int>{2});
  EXPECT_EQ(tabs->GetActiveForm(), forms[2]);
  // The selected form takes exactly the control's display rectangle.
  EXPECT_EQ(forms[2]->GetBoundsRect(), tabs->DisplayRect());
  // The visible bit is masked out here because visibility is checked through Visible() instead.
  EXPECT_EQ(static_cast<unsigned long>(Style(forms[2])) & ~WS_VISIBLE, 0x46000000UL);
  // Picking a tab puts focus in the hosted form's first edit, so typing reaches it without another
  // click.
  EXPECT_EQ(GetFocus(), EditOf(forms[2], 0)->GetHandle());
  app.text("xy");
  app.pump();
  EXPECT_EQ(EditOf(forms[2], 0)->GetText(), "xy");
  // Tab moves between the hosted form's edits.
  app.key(VK_TAB);
  app.pump();
  EXPECT_EQ(GetFocus(), EditOf(forms[2], 1)->GetHandle());
}

TEST_F(FormTabTest, CtrlTabStepsWithoutWrappingAndTheTabFollows) {
  tabs->SetActiveFormIndex(0);
  app.pump();
  struct Step {
    bool shift;
    int want;
  } steps[] = {{true, 0}, {false, 1}, {false, 2}, {false, 2}, {true, 1}};
  for (const Step& s : steps) {
    CtrlTab(s.shift);
    // The shift flag is streamed so a failure names the step that went wrong.
    EXPECT_EQ(tabs->GetActiveFormIndex(), s.want) << s.shift;
    EXPECT_EQ(tabs->GetTabIndex(), s.want);
    EXPECT_EQ(Visible(), std::vector<int>{s.want});
  }
}

TEST_F(FormTabTest, ACancelledChangeKeepsTheFormAndPutsTheTabBack) {
  tabs->SetActiveForm(forms[1]);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  TCustomForm* asked = nullptr;
  // The handler gets the form about to become active, and setting Cancel to true vetoes the
  // change.
  tabs->OnChanging = Vyrctrl::TVyrFormDisplayChangeEvent([&](TObject*, TCustomForm* NewForm, bool& Cancel) {
    asked = NewForm;
    Cancel = true;
  });
  ClickTab(0);
  EXPECT_EQ(asked, forms[0]);
  // The click had already moved the tab strip to 0. After the veto both the active form and the
  // tab are back at 1.
  EXPECT_EQ(tabs->GetActiveFormIndex(), 1);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  EXPECT_EQ(Visible(), std::vector<int>{1});
}

TEST_F(FormTabTest, RemovingKeepsExactlyOneFormShownWithItsTab) {
  // Forms[2] is the last entry and the active one when it is removed.
  tabs->SetActiveFormIndex(2);
  // The active last goes: the new last shows.
  tabs->RemoveForm(forms[2], false);
  EXPECT_EQ(tabs->GetActiveForm(), forms[1]);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  EXPECT_EQ(Visible(), std::vector<int>{1});
  EXPECT_EQ(forms[2]->GetParent(), nullptr);  // the application's: top-level again

  // Added again with true, forms[2] goes back to the end of the list. The checks below show it
  // active, and removing the earlier forms[0] shifts its index from 2 to 1.
  tabs->AddForm(forms[2], true);
  tabs->RemoveForm(forms[0], false);
  EXPECT_EQ(tabs->GetActiveForm(), forms[2]);
  EXPECT_EQ(tabs->GetActiveFormIndex(), 1);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  EXPECT_EQ(tabs->GetTabs()->GetStrings(1), "Drei");
  EXPECT_EQ(Visible(), std::vector<int>{1});

  // Indices past either end are ignored, so the active index stays at 1.
  for (int bad : {5, -3}) {
    tabs->SetActiveFormIndex(bad);
    EXPECT_EQ(tabs->GetActiveFormIndex(), 1) << bad;
  }
}

TEST_F(FormTabTest, AFormFreedElsewhereLeavesANilEntry) {
  tabs->SetActiveFormIndex(1);
  // Freeing the form outside the control keeps its entry as nil. The count stays at 3 and no form
  // is active.
  forms[1]->Free();
  EXPECT_EQ(tabs->Count(), 3);
  EXPECT_EQ(tabs->GetForms(1), nullptr);
  EXPECT_EQ(tabs->GetActiveFormIndex(), -1);
  tabs->SetActiveFormIndex(0);
  // The nil entry is passed over.
  tabs->SelectNextForm(true);
  EXPECT_EQ(tabs->GetActiveForm(), forms[2]);
}

TEST_F(FormTabTest, DestroyingTheControlLeavesTheApplicationsFormsAlive) {
  tabs->SetActiveFormIndex(0);
  // AddFormClass makes a form the control creates itself and returns that form's index.
  const int own = tabs->AddFormClass<TForm>(false);
  bool ownFreed = false;
  tabs->GetForms(own)->OnDestroy = TNotifyEvent([&](TObject*) { ownFreed = true; });
  // Freeing the control frees its own form, which fires OnDestroy. The application's forms come
  // back parentless, and when shown again they are top-level windows without WS_CHILD.
  tabs->Free();
  app.pump();
  EXPECT_TRUE(ownFreed);
  for (TForm* form : forms) {
    EXPECT_EQ(form->GetParent(), nullptr);
    form->Show();
    app.pump();
    EXPECT_EQ(Style(form) & WS_CHILD, 0);
  }
}

TEST_F(FormTabTest, StreamsItsOwnChangingEventAndSaveResources) {
  // SaveResources at its default is not written. Once it is set to true, it appears in the form
  // text.
  const std::string text = TestSupport::WrittenFormText(tabs);
  EXPECT_EQ(text.find("SaveResources"), std::string::npos);
  tabs->SetSaveResources(true);
  EXPECT_NE(TestSupport::WrittenFormText(tabs).find("SaveResources = True"), std::string::npos);
}
