// Running the wizard: the sequence over included pages, completion, the
// finished state, the modal keys, the order of the page events, help, the
// pages in a form text, and the order in which wizard, pages and form go.
#include <string>
#include <vector>

#include "application.h"
#include "form_text.h"
#include "keyboard.h"
#include "vyrextcs_assist_fixture.h"

using namespace Vyrextcs;

namespace {

using AssistRunTest = AssistTest;

// With page 2 excluded, Next jumps from page 1 to page 3. Since page 3 is the last included page,
// Next reads Finish there, and Prev is disabled on the first page only.
TEST_F(AssistRunTest, NextSkipsAnExcludedPageAndTheLastPageOffersFinish) {
  pages[1]->SetInclude(false);
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(Caption(B::btnNext), "Ne&xt >");
  EXPECT_FALSE(Button(B::btnPrev)->GetEnabled());
  Click(B::btnNext);
  EXPECT_EQ(Active(), 2);
  EXPECT_EQ(Caption(B::btnNext), "&Finish");
  EXPECT_TRUE(Button(B::btnPrev)->GetEnabled());
  Click(B::btnPrev);
  EXPECT_EQ(Active(), 0) << "back skips it too";
}

TEST_F(AssistRunTest, APageThatCancelsItsCompletionHoldsNext) {
  bool incomplete = true;
  // The handler cancels completion while incomplete is true. VerifyNext asks the active page again
  // and sets Next's enabled state from the answer.
  pages[0]->OnCompleted = [&](TObject*, bool& Cancel) { Cancel = incomplete; };
  wizard->VerifyNext();
  EXPECT_FALSE(Button(B::btnNext)->GetEnabled());
  // While Next is disabled, a click leaves the first page shown.
  Click(B::btnNext);
  EXPECT_EQ(Active(), 0);
  incomplete = false;
  wizard->VerifyNext();
  EXPECT_TRUE(Button(B::btnNext)->GetEnabled());
  Click(B::btnNext);
  EXPECT_EQ(Active(), 1);
}

// Going to the last page and pressing Next finishes the wizard.
TEST_F(AssistRunTest, FinishingTurnsCancelIntoCloseOrNextIntoClose) {
  int completed = 0;
  // The wizard's OnCompleted must run exactly once for the finish.
  wizard->OnCompleted = [&](TObject*, bool&) { ++completed; };
  wizard->LastPage();
  Click(B::btnNext);
  EXPECT_EQ(completed, 1);
  ASSERT_TRUE(wizard->GetFinished());
  Vyrbtn::TVyrButton* cancel = Button(B::btnCancel);
  // After finishing, Cancel becomes Close, turns into the default button, stops being the cancel
  // button and returns mrOk. Prev and Next are disabled, and Next keeps its Finish caption.
  EXPECT_EQ(Caption(B::btnCancel), "&Close");
  EXPECT_TRUE(cancel->GetDefault());
  EXPECT_FALSE(cancel->GetCancel());
  EXPECT_EQ(cancel->GetModalResult(), mrOk);
  EXPECT_FALSE(Button(B::btnNext)->GetEnabled());
  EXPECT_FALSE(Button(B::btnPrev)->GetEnabled());
  EXPECT_EQ(Caption(B::btnNext), "&Finish");

  // Index 0 switches the finished state off, which restores Cancel's caption, its roles and Prev.
  wizard->SetBoolean(0, false);
  EXPECT_EQ(Caption(B::btnCancel), "Cancel");
  EXPECT_TRUE(cancel->GetCancel());
  EXPECT_FALSE(cancel->GetDefault());
  EXPECT_EQ(cancel->GetModalResult(), mrCancel);
  EXPECT_TRUE(Button(B::btnPrev)->GetEnabled());

  // Without a cancel button next itself reads "Close" and stays usable.
  wizard->SetButtons({});
  // Without a Cancel button, finishing leaves Next as the enabled Close button.
  Click(B::btnNext);
  EXPECT_EQ(Caption(B::btnNext), "&Close");
  EXPECT_TRUE(Button(B::btnNext)->GetEnabled());

  // A cancelled completion leaves the wizard running.
  wizard->SetBoolean(0, false);
  // A handler that sets Cancel keeps the wizard unfinished after Next is clicked on the last page.
  wizard->OnCompleted = [](TObject*, bool& Cancel) { Cancel = true; };
  Click(B::btnNext);
  EXPECT_FALSE(wizard->GetFinished());
}

TEST_F(AssistRunTest, PageChangeTellsOldThenNewThenWizardAndFocusesTheNewPage) {
  Record();
  ASSERT_TRUE(edits[0]->CanFocus());
  Click(B::btnNext);
  // The page being left raises OnAfterShowPage, then the entered page raises OnBeforeShowPage,
  // then the wizard raises OnChange. Focus goes to the new page's edit.
  EXPECT_EQ(events, (std::vector<std::string>{"after 1", "before 2", "change"}));
  EXPECT_TRUE(edits[1]->Focused());
  EXPECT_TRUE(pages[1]->GetVisible());
  EXPECT_FALSE(pages[0]->GetVisible());

  events.clear();
  // A veto in OnChanging keeps page 2 and raises none of the events.
  wizard->OnChanging = [](TObject*, TVyrAssistPage*, bool& Cancel) { Cancel = true; };
  Click(B::btnNext);
  EXPECT_EQ(Active(), 1);
  EXPECT_TRUE(events.empty()) << "a refused change tells nobody";
}

TEST_F(AssistRunTest, ExcludingTheActivePageShowsTheNextIncludedElseThePreviousElseNone) {
  // When the active page is excluded, the next included page takes over; if there is none, the
  // previous one does, and otherwise no page is active.
  wizard->SetActivePage(pages[1]);
  pages[1]->SetInclude(false);
  EXPECT_EQ(Active(), 2);
  pages[2]->SetInclude(false);
  EXPECT_EQ(Active(), 0) << "no included page after it: the one before";
  // Page 1 is now the only included page, so Next reads Finish on it.
  EXPECT_EQ(Caption(B::btnNext), "&Finish");
  pages[0]->SetInclude(false);
  // With no included page, nothing is active, page 1 is hidden and Next is disabled.
  EXPECT_EQ(wizard->GetActivePage(), nullptr);
  EXPECT_FALSE(pages[0]->GetVisible());
  EXPECT_FALSE(Button(B::btnNext)->GetEnabled());
  pages[2]->SetInclude(true);
  // FirstPage skips the excluded pages 1 and 2 and lands on page 3, index 2.
  wizard->FirstPage();
  EXPECT_EQ(Active(), 2);
}

TEST_F(AssistRunTest, RemovingAndFreeingPagesKeepsTheListAndTheActivePageSound) {
  wizard->SetActivePage(pages[1]);
  // RemovePage takes the page out of the list, clears its wizard and sets its index to -1. The
  // active page moves on to the next one, pages[2].
  wizard->RemovePage(pages[1]);
  EXPECT_EQ(wizard->GetCount(), 2);
  EXPECT_EQ(pages[1]->GetAssistControl(), nullptr);
  EXPECT_EQ(pages[1]->GetPageIndex(), -1);
  EXPECT_EQ(wizard->GetActivePage(), pages[2]);
  // Freeing the active page drops it from the list, and the page before it, pages[0], becomes
  // active.
  pages[2]->Free();
  EXPECT_EQ(wizard->GetCount(), 1);
  EXPECT_EQ(wizard->GetActivePage(), pages[0]);
  pages[0]->SetPageIndex(5);  // out of the list: nothing
  EXPECT_EQ(pages[0]->GetPageIndex(), 0);
  // Joining the wizard again appends the page at the end, index 1.
  pages[1]->SetAssistControl(wizard);
  EXPECT_EQ(pages[1]->GetPageIndex(), 1);
  // Setting its index to 0 moves it to the front of the list.
  pages[1]->SetPageIndex(0);
  EXPECT_EQ(wizard->GetPages(0), pages[1]);
}

TEST_F(AssistRunTest, HelpPassesTheFirstContextFromTheActivePageUpward) {
  std::vector<std::pair<int, long long>> asked;
  // Each help request is recorded as command and data, and returning true marks it handled.
  Application->OnHelp = [&](WORD Command, LPARAM Data, bool&) {
    asked.emplace_back(Command, static_cast<long long>(Data));
    return true;
  };
  wizard->SetButtons({TVyrAssistButton::abHelp, TVyrAssistButton::abCancel});
  // With the page's context at 0, the wizard's 7 is passed. Once the page has 3, the page's value
  // wins. With both at 0, 0 is passed.
  wizard->SetHelpContext(7);
  Click(B::btnhelp);
  pages[0]->SetHelpContext(3);
  Click(B::btnhelp);
  pages[0]->SetHelpContext(0);
  wizard->SetHelpContext(0);
  Click(B::btnhelp);
  Application->OnHelp = nullptr;
  EXPECT_EQ(asked, (std::vector<std::pair<int, long long>>{{HELP_CONTEXT, 7}, {HELP_CONTEXT, 3}, {HELP_CONTEXT, 0}}));
}

TEST_F(AssistRunTest, ModalWizardAnswersEscapeBeforeAndEnterAfterFinishing) {
  struct Case {
    std::vector<int> keys;
    TModalResult expected;
    int finishedAt;  // the page shown at the end
  };
  // Escape cancels on page 1. Four Enters go next, next, Finish and Close, and end with mrOk on
  // page 3. Enter then Escape cancels on page 2, unfinished.
  const Case cases[] = {
      {{VK_ESCAPE}, mrCancel, 0},
      {{VK_RETURN, VK_RETURN, VK_RETURN, VK_RETURN}, mrOk, 2},  // two pages on, finish, close
      {{VK_RETURN, VK_ESCAPE}, mrCancel, 1},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the expected modal result of the case.
    SCOPED_TRACE(c.expected);
    auto* dialog = TObject::Create<TForm>(Application);
    dialog->SetClientWidth(400);
    dialog->SetClientHeight(300);
    auto* modal = TObject::Create<TVyrAssist>(dialog);
    modal->SetParent(dialog);
    std::vector<TEdit*> own;
    for (int i = 0; i < 3; ++i) {
      auto* page = TObject::Create<TVyrAssistPage>(dialog);
      page->SetAssistControl(modal);
      auto* edit = TObject::Create<TEdit>(dialog);
      edit->SetParent(page);
      own.push_back(edit);
    }
    modal->FirstPage();
    // Focus starts in an edit, so the keys arrive as a user would type them, not on a button.
    dialog->SetActiveControl(own[0]);
    // The keys are sent once the dialog shows, and ShowModal returns with whatever result they
    // produce.
    dialog->OnShow = [&](TObject*) {
      for (int key : c.keys) app.key(key);
    };
    EXPECT_EQ(dialog->ShowModal(), c.expected);
    EXPECT_EQ(modal->GetActivePage()->GetPageIndex(), c.finishedAt);
    // Only a dialog closed with OK has a finished wizard.
    EXPECT_EQ(modal->GetFinished(), c.expected == mrOk);
    dialog->Free();
  }
}

TEST_F(AssistRunTest, PagesTravelInsideTheWizardInTheirListOrder) {
  wizard->SetName("Wizard");
  // MovePage(2, 0) orders the list as Page3, Page1, Page2. The settings after it all differ from
  // the defaults, so each one must survive the round trip.
  wizard->MovePage(2, 0);
  pages[0]->SetInclude(false);
  TStringList custom;
  custom.SetText("\n\n\nWeiter\n");
  wizard->SetCustomStrings(&custom);
  wizard->SetButtons({TVyrAssistButton::abHelp});
  wizard->SetInteger(0, 0);
  const std::string written = TestSupport::WrittenFormText(form);
  // The wizard is written before its pages, and the pages follow list order, not creation order.
  ASSERT_LT(written.find("object Page3"), written.find("object Page1")) << written;
  ASSERT_LT(written.find("object Wizard"), written.find("object Page3")) << written;

  auto* copy = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(written, copy);
  auto* again = dynamic_cast_object<TVyrAssist>(copy->FindComponent("Wizard"));
  ASSERT_TRUE(again);
  ASSERT_EQ(again->GetCount(), 3);
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    names.push_back(again->GetPages(i)->GetName().c_str());
    // The pages read back are owned by the new form and joined to the new wizard.
    EXPECT_EQ(again->GetPages(i)->GetOwner(), copy);
    EXPECT_EQ(again->GetPages(i)->GetAssistControl(), again);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Page3", "Page1", "Page2"}));
  EXPECT_FALSE(again->GetPages(1)->GetIncluded());
  // After loading, the first included page is active, which is Page3 at index 0.
  EXPECT_EQ(again->GetActivePage(), again->GetPages(0)) << "the first included page, after loading";
  EXPECT_EQ(std::string(again->GetButton(B::btnNext)->GetCaption().c_str()), "Weiter");
  EXPECT_EQ(again->GetButtons(), TVyrAssistButtons{TVyrAssistButton::abHelp});
  EXPECT_EQ(again->GetBtnGap(), 0);
  EXPECT_EQ(again->GetButton(B::btnhelp)->GetVisible(), true);
  EXPECT_TRUE(again->GetPages(0)->GetVisible());
  EXPECT_FALSE(again->GetPages(2)->GetVisible());
  copy->Free();
}

TEST_F(AssistRunTest, AWizardFreedBeforeItsFormTakesItsPagesAlongSafely) {
  Record();
  // The wizard takes its child pages with it, and they raise none of the recorded page events.
  wizard->Free();
  events.clear();
  EXPECT_EQ(form->FindComponent("Page1"), nullptr) << "the pages went with their parent";
  form->Free();
  EXPECT_TRUE(events.empty());

  // The other way round: the form first, wizard and pages with it.
  auto* other = NewForm();
  auto* second = TObject::Create<TVyrAssist>(other);
  second->SetParent(other);
  for (int i = 0; i < 2; ++i) TObject::Create<TVyrAssistPage>(other)->SetAssistControl(second);
  // No expectation follows: freeing the form first must simply take the wizard and its pages
  // without failing.
  other->Free();
}

}  // namespace

namespace {

// The text has extreme sizes, more custom lines than there are captions, one excluded page with
// another page nested in it, and a stray page outside any wizard.
TEST_F(AssistRunTest, AHostileWizardLoadsBoundedAndPaints) {
  auto* copy = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(R"(object Hostile: TForm
  Width = 320
  Height = 240
  object Wizard: TVyrAssist
    Buttons = [abCustom, abHelp]
    BtnGap = -2147483648
    BtnHeight = 2147483647
    BtnMargin = 2147483647
    BtnWidth = -5
    CustomStrings.Strings = (
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      'beyond the captions')
    object Page1: TVyrAssistPage
      Included = False
      object Inner: TVyrAssistPage
      end
    end
  end
  object Stray: TVyrAssistPage
  end
end
)",
                            copy);
  auto* hostile = dynamic_cast_object<TVyrAssist>(copy->FindComponent("Wizard"));
  ASSERT_TRUE(hostile);
  // The height is capped at 10000 and the gap floored at 0. Only Page1 counts as a page, nothing
  // is active, and showing and repainting must still work.
  EXPECT_EQ(hostile->GetBtnHeight(), 10000);
  EXPECT_EQ(hostile->GetBtnGap(), 0);
  EXPECT_EQ(hostile->GetCount(), 1) << "a page inside a page is no page of the wizard";
  EXPECT_EQ(hostile->GetActivePage(), nullptr) << "no included page";
  EXPECT_FALSE(hostile->GetButton(B::btnNext)->GetEnabled());
  copy->Show();
  app.pump();
  hostile->Repaint();
  copy->Free();
}

}  // namespace
