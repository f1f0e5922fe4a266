// A wizard of three pages on a shown form of 400 x 300 client pixels, each
// page with an edit, and what its events report.
#pragma once

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "stdctrls_edit.h"
#include "unitstartup.h"
#include "vyrbtn.h"
#include "vyrextcs.h"

// Each page is owned by the form and joins the wizard through SetAssistControl, and each holds one
// edit at 10,10. Events are recorded as text lines, so tests can compare their order.
class AssistTest : public ControlsTest {
 protected:
  using B = Vyrextcs::TVyrInternalButtons;

  // The rows of the button and wizard units must be registered before those classes are created or
  // streamed.
  TUnitStartup units{{Vyrbtn::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;
  Vyrextcs::TVyrAssist* wizard = nullptr;
  std::vector<Vyrextcs::TVyrAssistPage*> pages;
  std::vector<TEdit*> edits;
  std::vector<std::string> events;

  void SetUp() override {
    form = NewForm(clBtnFace);
    wizard = TObject::Create<Vyrextcs::TVyrAssist>(form);
    wizard->SetParent(form);
    for (int i = 0; i < 3; ++i) {
      auto* page = TObject::Create<Vyrextcs::TVyrAssistPage>(form);
      // The pages are named Page1 to Page3 so that form text and FindComponent can find them.
      page->SetName(("Page" + std::to_string(i + 1)).c_str());
      page->SetAssistControl(wizard);
      auto* edit = TObject::Create<TEdit>(form);
      edit->SetParent(page);
      edit->SetBounds(10, 10, 120, 21);
      pages.push_back(page);
      edits.push_back(edit);
    }
    // FirstPage makes the first included page active before the first pump paints the form.
    wizard->FirstPage();
    app.pump();
  }

  // Every page event and the wizard's change, by page number.
  void Record() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      // The number is captured by value, so each page's handler reports its own number.
      pages[i]->OnAfterShowPage = [this, n](TObject*) { events.push_back("after " + n); };
      pages[i]->OnBeforeShowPage = [this, n](TObject*) { events.push_back("before " + n); };
    }
    wizard->OnChange = [this](TObject*) { events.push_back("change"); };
  }

  Vyrbtn::TVyrButton* Button(B Which) const { return wizard->GetButton(Which); }
  void Click(B Which) { Button(Which)->Click(); }
  // -1 stands for no active page, as happens when every page is excluded.
  int Active() const { return wizard->GetActivePage() ? wizard->GetActivePage()->GetPageIndex() : -1; }
  // The caption is copied into a std::string so it compares directly with string literals.
  std::string Caption(B Which) const { return Button(Which)->GetCaption().c_str(); }
};
