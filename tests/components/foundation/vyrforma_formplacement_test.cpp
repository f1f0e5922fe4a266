/*
 * Tests how TVyrForm stores and restores a form's placement, colour and font through an ini store.
 * A placement is written when the form is freed or WriteData is called, under key PlacementForm in
 * section Common. It is read when the form is shown, or given directly through SetIniString, and
 * the save options choose which parts apply. The result is kept within the 1024 x 768 screen or
 * the displays the host reports. Invalid text leaves the form as it was and raises
 * OnNoRestoreData.
 */
#include <gtest/gtest.h>

#include "colors.h"
#include "vyrclass_application.h"
#include "vyrforma_form_fixture.h"
#include "window.h"

using namespace Vyrforma;
using Opt = TVyrFormIniSaveOption;

namespace {

TEST_F(VyrFormTest, AClosedFormReopensWhereItWas) {
  TPlacementForm* form = Make();
  form->Show();
  app.pump();
  form->SetBounds(300, 200, 400, 300);
  app.pump();
  form->Free();
  // Freeing writes the placement before the form's own OnDestroy runs, which is why the log says
  // it was stored.
  EXPECT_EQ(TPlacementForm::Log, (std::vector<std::string>{"show", "destroy, placement stored"}));
  TPlacementForm* again = Make();
  again->Show();
  app.pump();
  // 300,200 with 400 x 300 gives 300,200,700,500.
  EXPECT_EQ(WindowRect(again), TRect(300, 200, 700, 500));
  again->Free();
}

TEST_F(VyrFormTest, AFormVisibleByItsTextReopensWhereItWas) {
  TPlacementForm* form = Make();
  // Set but never shown; freeing still stores it.
  form->SetBounds(150, 200, 512, 400);
  form->Free();
  // Visible = True shows the form while its text is read, and the stored 150,200 with 512 x 400
  // comes back as 150,200,662,600.
  TPlacementForm* shown = Make("", "  Visible = True\n");
  app.pump();
  EXPECT_EQ(WindowRect(shown), TRect(150, 200, 662, 600));
  shown->Free();
}

TEST_F(VyrFormTest, StoredPlacementByTheSaveOptions) {
  struct Case {
    const char* text;
    TVyrFormIniSaveOptions options;
    TRect expected;
  } cases[] = {
      {"200,0,1,900,20,1300,320", {Opt::soPos, Opt::soSize}, TRect(624, 20, 1024, 320)},
      {"200,0,1,900,20,1300,320", {Opt::soPos}, TRect(824, 20, 1024, 170)},
      {"200,0,1,900,20,1300,320", {Opt::soSize}, TRect(100, 80, 500, 380)},
      {"200,0,1,-300,-50,100,250", {Opt::soPos, Opt::soSize}, TRect(0, 0, 400, 300)},
      // A stored giant keeps to the screen.
      {"200,0,1,0,0,5000,4000", {Opt::soPos, Opt::soSize}, TRect(0, 0, 1024, 768)},
      // Extremes neither overflow nor make a window of no size.
      {"200,0,1,2147483647,-2147483648,-2147483648,2147483647", {Opt::soPos, Opt::soSize}, TRect(824, 0, 1024, 768)},
      {"200,0,1,300,300,100,100", {Opt::soSize}, TRect(100, 80, 300, 230)},
  };
  // The last four numbers are a rectangle, 900,20,1300,320 being 400 x 300. With position and size
  // it moves left to fit, 1024 - 400 = 624. With position only the form's 200 x 150 at 900,20
  // moves to 824. With size only the form keeps 100,80. A window at -300,-50 moves to 0,0, and the
  // reversed 300,300,100,100 leaves the form's own size.
  for (const Case& c : cases) {
    // ioNone keeps the store out, so only the text given to SetIniString places the form.
    TPlacementForm* form = Make("    IniUse = ioNone\n");
    form->Show();
    app.pump();
    form->VyrForm1->SetIniSaveOptions(c.options);
    form->VyrForm1->SetIniString(c.text);
    EXPECT_EQ(WindowRect(form), c.expected) << c.text << " " << c.options.Bits();
    form->Free();
  }
}

TEST_F(VyrFormTest, AMonitorLeftOfTheFirstStaysUsable) {
  // A second display spans x from -1280 to 0 and y to 1024, so left -300 is kept while top -50
  // still moves to 0.
  app.host().SetDisplays({TRect(0, 0, 1024, 768), TRect(-1280, 0, 0, 1024)});
  TPlacementForm* form = Make();
  form->Show();
  app.pump();
  form->VyrForm1->SetIniString("200,0,1,-300,-50,100,250");
  EXPECT_EQ(WindowRect(form), TRect(-300, 0, 100, 300));
  form->Free();
}

TEST_F(VyrFormTest, AStoredMaximisedStateOnlyWithAutoShow) {
  for (bool autoShow : {true, false}) {
    // Empty Extra keeps the text's default options; Options = [] drops foAutoShow, and then stored
    // state 3 leaves the form normal but still visible.
    TPlacementForm* form = Make(autoShow ? "" : "    Options = []\n");
    form->Show();
    app.pump();
    form->VyrForm1->SetIniString("200,0,3,100,80,300,230");
    app.pump();
    EXPECT_EQ(form->GetWindowState(), autoShow ? wsMaximized : wsNormal) << autoShow;
    EXPECT_TRUE(IsWindowVisible(form->GetHandle()));
    form->Free();
  }
}

TEST_F(VyrFormTest, TextThatIsNoPlacementLeavesTheFormAlone) {
  for (bool centre : {false, true}) {
    // Each bad text differs from the valid one in one point: another first number, a letter, a
    // number too large, state 12, empty text, an extra field or an empty field.
    for (const char* text : {"200,0,1,10,10,300,300", "201,0,1,10,10,300,300", "200,0,1,10,x,300,300",
                             "200,0,1,10,10,300,99999999999", "200,0,12,10,10,300,300", "", "200,0,1,10,10,300,300,5",
                             "200,0,1,10,,300,300"}) {
      if (std::string(text) == "200,0,1,10,10,300,300") continue;  // the only valid one
      TPlacementForm* form = Make(centre ? "    Options = [foAutoCenter, foAutoShow]\n" : "");
      form->Show();
      app.pump();
      int missing = 0;
      form->VyrForm1->OnNoRestoreData = [&](TObject*) { ++missing; };
      form->VyrForm1->SetIniString(text);
      // Each bad text raises OnNoRestoreData once. The form keeps its 200 width at 100,80, or with
      // foAutoCenter at left (1024 - 200) / 2 = 412.
      EXPECT_EQ(missing, 1) << text;
      const TRect r = WindowRect(form);
      EXPECT_EQ(r.Width(), 200) << text;
      if (centre)
        EXPECT_EQ(r.left, (1024 - 200) / 2) << text;
      else
        EXPECT_EQ(r.TopLeft(), TPoint(100, 80)) << text;
      form->Free();
    }
  }
}

TEST_F(VyrFormTest, ColourAndFontFromTheStore) {
  TPlacementForm* form = Make("    IniSaveOptions = [soColor, soFont, soPos, soSize, soState]\n");
  // Written before showing, so the showing reads them: the colour name applies and the damaged
  // font string is ignored.
  form->Ini->WriteString("Common", "PlacementFormColor", "clRed");
  form->Ini->WriteString("Common", "PlacementFormFont", "Kaputt,x,y,z,a,b,c");
  const AnsiString fontBefore = form->GetFont()->GetName();
  form->Show();
  app.pump();
  EXPECT_EQ(form->GetColor(), clRed);
  EXPECT_EQ(form->GetFont()->GetName(), fontBefore) << "a damaged font is ignored";

  // With soColor gone from the options, WriteData deletes the stored colour but still writes the
  // placement.
  form->VyrForm1->SetIniSaveOptions({Opt::soPos});
  form->VyrForm1->WriteData();
  EXPECT_EQ(form->Ini->ReadString("Common", "PlacementFormColor", ""), "") << "deleted";
  EXPECT_FALSE(form->Ini->ReadString("Common", "PlacementForm", "").IsEmpty());
  form->Free();
}

TEST_F(VyrFormTest, TheGlobalStoreOrNone) {
  for (const char* use : {"ioUseGlobal", "ioNone"}) {
    TPlacementForm* form = Make(std::string("    IniUse = ") + use + "\n");
    form->Show();
    app.pump();
    form->VyrForm1->WriteData();
    // ioUseGlobal writes to the application's store, while ioNone writes nowhere.
    const AnsiString global = Vyrclass::VyrApplication->GetIniCtrl()->ReadString("Common", "PlacementForm", "");
    EXPECT_EQ(global.IsEmpty(), std::string(use) == "ioNone") << use;
    form->Free();
    // Deleting the global key stops the first pass from making the second look written.
    Vyrclass::VyrApplication->GetIniCtrl()->DeleteKey("Common", "PlacementForm");
  }
}

TEST_F(VyrFormTest, RestoreOnceReadsTheStoreAtTheFirstShowingOnly) {
  for (bool once : {true, false}) {
    TPlacementForm* form = Make(once ? "    Options = [foAutoShow, foRestoreOnce]\n" : "");
    form->Ini->WriteString("Common", "PlacementForm", "200,0,1,10,10,210,160");
    form->VyrForm1->OnNoRestoreData = [](TObject*) { TPlacementForm::Log.push_back("no data"); };
    form->Show();
    app.pump();
    form->Hide();
    // The store changes between showings. With foRestoreOnce the second showing ignores the change
    // and the form stays at 10,10; otherwise it moves to 500,400.
    form->Ini->WriteString("Common", "PlacementForm", "200,0,1,500,400,700,550");
    form->Show();
    app.pump();
    EXPECT_EQ(WindowRect(form).TopLeft(), once ? TPoint(10, 10) : TPoint(500, 400)) << once;
    form->Free();
  }
  // The form's own OnShow after the read, each time.
  TPlacementForm::Log.clear();
  TPlacementForm* form = Make();
  // Deleting the key makes each showing find no data.
  form->Ini->DeleteKey("Common", "PlacementForm");
  form->VyrForm1->OnNoRestoreData = [](TObject*) { TPlacementForm::Log.push_back("no data"); };
  form->Show();
  app.pump();
  form->Hide();
  form->Show();
  app.pump();
  EXPECT_EQ(TPlacementForm::Log, (std::vector<std::string>{"no data", "show", "no data", "show"}));
  form->Free();
}

TEST_F(VyrFormTest, AFormShowsWithinItsLimits) {
  struct Case {
    const char* limits;
    int width, shown;
  } cases[] = {
      {"    TrackMaxWidth = 512\n", 800, 512},
      {"    TrackMinWidth = 300\n", 100, 300},
  };
  for (const Case& c : cases) {
    TPlacementForm* form = Make(std::string(c.limits) + "    IniUse = ioNone\n");
    // Set past the limit before the first showing, which brings 800 down to 512 and 100 up to 300.
    form->SetBounds(100, 80, c.width, 150);
    form->Show();
    app.pump();
    EXPECT_EQ(WindowRect(form).Width(), c.shown) << c.limits;
    form->Free();
  }
}

TEST_F(VyrFormTest, HooksOutliveTheComponent) {
  auto* form = TObject::Create<TPlacementForm>(Application);
  TestSupport::ReadFormText(
      "object PlacementForm: TPlacementForm\n  OnShow = FormShow\n  OnDestroy = FormDestroy\n"
      "  object VyrForm1: TVyrForm\n  end\n  object VyrForm2: TVyrForm\n  end\nend\n",
      form);
  // The first component is freed before showing while VyrForm2 stays. The form's OnShow and
  // OnDestroy still run once each, and with no store in this text nothing is stored.
  form->VyrForm1->Free();
  form->VyrForm1 = nullptr;
  form->Show();
  app.pump();
  form->Free();
  EXPECT_EQ(TPlacementForm::Log, (std::vector<std::string>{"show", "destroy"}));

  // The form's own OnDestroy may free the component whose hook called it.
  TPlacementForm::Log.clear();
  TPlacementForm::FreeOnDestroy = true;
  TPlacementForm* freeing = Make();
  freeing->Show();
  app.pump();
  freeing->Free();
  // The placement is stored before OnDestroy frees the component, and freeing it inside its own
  // hook's call leaves the log intact.
  EXPECT_EQ(TPlacementForm::Log, (std::vector<std::string>{"show", "destroy, placement stored"}));
}

}  // namespace
