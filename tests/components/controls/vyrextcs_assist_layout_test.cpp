// The wizard's layout: the page area, the button row from the right, the
// etched line, and the captions it takes from the library or its own list.
#include <algorithm>
#include <string>
#include <vector>

#include "fill.h"
#include "paint.h"
#include "recording_dc.h"
#include "vyrextcs_assist_fixture.h"

using namespace Vyrextcs;

namespace {

// The probe exposes the protected Paint, so a test can record one paint pass on demand.
class TAssistProbe : public TVyrAssist {
  MORVANT_COMPONENT(TAssistProbe, TVyrAssist)
 public:
  explicit TAssistProbe(TComponent* AOwner) : TVyrAssist(AOwner) {}
  void PaintNow() { Paint(); }
};
void TAssistProbe::Publish(TPublisher<TAssistProbe>&) {}

using AssistLayoutTest = AssistTest;

TEST_F(AssistLayoutTest, PagesFillTheAreaAboveTheButtonRowLaidFromTheRight) {
  // The fixture form's client area is 400 x 300, and the wizard fills all of it.
  EXPECT_EQ(wizard->GetBoundsRect(), TRect(0, 0, 400, 300));
  // The page area is inset 2 pixels on the left, top and right. Below it, 12 + 25 + 12 = 49 pixels
  // are taken, so the bottom is 300 - 49 = 251.
  EXPECT_EQ(wizard->GetPageArea(), TRect(2, 2, 398, 251)) << "BtnMargin 12 and BtnHeight 25 take 49 below";
  EXPECT_EQ(pages[0]->GetBoundsRect(), TRect(2, 2, 398, 251));
  struct Case {
    B which;
    TRect bounds;
  };
  // Cancel ends 6 pixels from the right edge and is 75 wide. Next sits 8 pixels to its left (311
  // to 319), and Prev touches Next with no gap. Hidden buttons are parked at (-20,0,0,0).
  const Case standard[] = {{B::btnCancel, TRect(319, 266, 394, 290)},
                           {B::btnNext, TRect(236, 266, 311, 290)},
                           {B::btnPrev, TRect(161, 266, 236, 290)},
                           {B::btnhelp, TRect(-20, 0, 0, 0)},
                           {B::btnCustom, TRect(-20, 0, 0, 0)}};
  for (const Case& c : standard)
    EXPECT_EQ(Button(c.which)->GetBoundsRect(), c.bounds) << static_cast<int>(c.which);

  wizard->SetButtons({TVyrAssistButton::abCancel, TVyrAssistButton::abHelp});
  // Help is placed 8 pixels left of Prev, ending at 153 against Prev's 161.
  EXPECT_EQ(Button(B::btnhelp)->GetBoundsRect(), TRect(78, 266, 153, 290));
  EXPECT_TRUE(Button(B::btnhelp)->GetVisible());

  // Without cancel, next takes its place and no gap is left for it.
  wizard->SetButtons({});
  EXPECT_EQ(Button(B::btnCancel)->GetBoundsRect(), TRect(-20, 0, 0, 0));
  // Next moves into Cancel's slot at 319 to 394, and Prev still touches it at 319.
  EXPECT_EQ(Button(B::btnNext)->GetBoundsRect(), TRect(319, 266, 394, 290));
  EXPECT_EQ(Button(B::btnPrev)->GetBoundsRect(), TRect(244, 266, 319, 290));
}

TEST_F(AssistLayoutTest, SizesMoveTheRowAndHostileSizesStayBounded) {
  // Index 3 sets the button width and index 0 the gap, as the trailing comments say.
  wizard->SetInteger(3, 100);  // BtnWidth
  wizard->SetInteger(0, 4);    // BtnGap
  // Cancel is now 100 wide from 294 to 394. Next ends 4 pixels before it, at 290.
  EXPECT_EQ(Button(B::btnCancel)->GetBoundsRect(), TRect(294, 266, 394, 290));
  EXPECT_EQ(Button(B::btnNext)->GetBoundsRect(), TRect(190, 266, 290, 290));
  wizard->SetInteger(1, 40);  // BtnHeight: the area above shrinks
  // The 64 pixels taken below are 12 + 40 + 12 with the new height.
  EXPECT_EQ(wizard->GetPageArea().bottom, 300 - 64);
  for (int index = 0; index < 4; ++index) {
    // Each size is first pushed huge and then set to -5, which leaves the width clamped at 0.
    wizard->SetInteger(index, 2000000000);
    wizard->SetInteger(index, -5);
  }
  EXPECT_EQ(wizard->GetBtnWidth(), 0);
  wizard->SetInteger(1, 2000000000);
  // The height is capped at 10000.
  EXPECT_EQ(wizard->GetBtnHeight(), 10000);
  // A tall button row therefore pushes the page area's bottom below zero instead of wrapping back
  // to a positive value.
  EXPECT_LT(wizard->GetPageArea().bottom, 0) << "no overflow into a positive area";
}

TEST_F(AssistLayoutTest, EtchedLineLiesBetweenPagesAndButtonsOnlyWithShowLine) {
  auto* probe = TObject::Create<TAssistProbe>(form);
  probe->SetParent(form);
  app.pump();
  // Only DrawEdge calls are kept from one recorded paint pass, so the etched line can be compared
  // alone.
  auto lines = [&] {
    HDC dc = probe->GetCanvas()->GetHandle();
    StartRecording(dc);
    ClearRecordedCalls(dc);
    probe->PaintNow();
    std::vector<std::string> calls;
    for (const AnsiString& call : RecordedCalls(dc))
      if (std::string(call.c_str()).rfind("DrawEdge(", 0) == 0) calls.push_back(call.c_str());
    StopRecording(dc);
    return calls;
  };
  EXPECT_EQ(lines(), std::vector<std::string>{"DrawEdge(6,252,394,254,6,2)"}) << "EDGE_ETCHED, BF_TOP";
  // Index 1 is the switch this test's name calls ShowLine. With it off, no line is drawn.
  probe->SetBoolean(1, false);
  EXPECT_TRUE(lines().empty());
}

TEST_F(AssistLayoutTest, CaptionsComeFromTheLibraryUnlessACustomLineGivesOne) {
  // Without custom strings, each caption is the library's text for that button.
  EXPECT_EQ(Caption(B::btnPrev), "< &Back");
  EXPECT_EQ(Caption(B::btnNext), "Ne&xt >");
  EXPECT_EQ(Caption(B::btnCancel), "Cancel");
  EXPECT_EQ(Caption(B::btnhelp), "&Help");
  EXPECT_EQ(Caption(B::btnCustom), "");
  // The Next button's tag holds the string id its caption is looked up by.
  EXPECT_EQ(Button(B::btnNext)->GetTag(), static_cast<int>(TVyrInternalButtonStrings::asNext));

  TStringList custom;
  custom.SetText("Eigen\n\n\nWeiter\n");
  wizard->SetCustomStrings(&custom);
  EXPECT_EQ(Caption(B::btnNext), "Weiter");
  EXPECT_EQ(Caption(B::btnCustom), "Eigen");
  EXPECT_EQ(Caption(B::btnPrev), "< &Back") << "an empty line keeps the library's text";
  // The custom list has no text for the close string, so it comes from the library.
  EXPECT_EQ(wizard->GetButtonCaption(TVyrInternalButtonStrings::asClose), "&Close");
}

}  // namespace

namespace {

// What the window of Control shows now, row by row.
std::vector<COLORREF> Pixels(TWinControl* Control) {
  // The pixels are read through the window's own DC in row order, left to right.
  HDC dc = GetDC(Control->GetHandle());
  std::vector<COLORREF> out;
  for (int y = 0; y < Control->GetHeight(); ++y)
    for (int x = 0; x < Control->GetWidth(); ++x) out.push_back(GetPixel(dc, x, y));
  ReleaseDC(Control->GetHandle(), dc);
  return out;
}

// The form's caption telling the page, as the demo does: the form's
// repaint must not cover the buttons, which are its grandchildren.
TEST_F(AssistLayoutTest, TurningAPageLeavesTheButtonsItDoesNotChangeOnTheScreen) {
  // Pending paints are handled first, so the snapshot shows the finished button.
  app.pump();
  const std::vector<COLORREF> cancel = Pixels(Button(B::btnCancel));
  // At least 20 black pixels prove the caption was drawn, so an overdrawn button would show up in
  // the comparison below.
  ASSERT_GT(std::count(cancel.begin(), cancel.end(), COLORREF(0)), 20) << "its caption shows";
  // Setting the form's caption in OnChange makes the form repaint while the page turns.
  wizard->OnChange = [this](TObject*) { form->SetCaption("Seite 2"); };
  Click(B::btnNext);
  app.pump();
  // The Cancel button must match the earlier snapshot pixel for pixel.
  EXPECT_EQ(Pixels(Button(B::btnCancel)), cancel);
}

}  // namespace
