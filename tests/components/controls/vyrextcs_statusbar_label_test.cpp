// The information label: the number mask, the caption it builds, and the
// pool timer that keeps the lock keys and the clock current.
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "exceptions.h"
#include "host.h"
#include "keyboard.h"
#include "unitstartup.h"
#include "vyrclass_application.h"
#include "vyrextcs.h"

using namespace Vyrextcs;
using Vyrsysin::TVyrInfoType;

namespace {

// Counts its Paint calls, so a test can tell whether a timer tick repainted the label.
class TInfoProbe : public TVyrInformationLabel {
  MORVANT_COMPONENT(TInfoProbe, TVyrInformationLabel)
 public:
  explicit TInfoProbe(TComponent* AOwner) : TVyrInformationLabel(AOwner) {}
  void Paint() override {
    ++paints;
    TVyrInformationLabel::Paint();
  }
  int paints = 0;
};
void TInfoProbe::Publish(TPublisher<TInfoProbe>&) {}

class InformationLabelTest : public ControlsTest {
 protected:
  TUnitStartup units{{Vyrextcs::Unit}};
  TForm* form = nullptr;
  void SetUp() override { form = NewForm(clWhite); }

  TInfoProbe* NewLabel(TVyrInfoType Info) {
    auto* label = Place<TInfoProbe>(form, 10, 10, 50, 20);
    label->SetInfo(Info);
    app.pump();
    return label;
  }
  // The label keeps only a timer ident; the item itself is looked up in the application's timers.
  static Vyrclass::TVyrTimerItem* Timer(TVyrInformationLabel* Label) {
    return Vyrclass::VyrApplication->GetTimer(Label->GetTimerIdent());
  }
};

TEST(NumberMask, FillsTheMaskFromTheRight) {
  struct Case {
    const char* digits;
    const char* mask;
    const char* expected;
  };
  // The digits fill the mask from the right, and digits beyond it go in front: "1234567" under
  // "0.000" gives "1234.567". Places with no digit keep the mask's '0': "5" under "000" gives
  // "005", and "12" under "0.000" gives "0.012".
  for (const Case& c : {Case{"1234567", "0.000", "1234.567"}, Case{"5", "000", "005"}, Case{"12", "0.000", "0.012"},
                        Case{"1234567", "0,000.00", "12,345.67"}, Case{"", "", ""}})
    EXPECT_STREQ(ApplyNumberMask(c.digits, c.mask).c_str(), c.expected) << c.digits << " under " << c.mask;
}

TEST_F(InformationLabelTest, TheCaptionJoinsTextColonTabsAndTheValue) {
  TInfoProbe* label = NewLabel(TVyrInfoType::itCapsLock);
  label->SetStandartCaption(false);
  label->SetCaption("X");
  struct Case {
    int colon;
    int tabs;
    const char* expected;
  };
  // Colon 1 with two tabs puts the colon between them, colon 0 puts it right after the text, and
  // -1 leaves it out. With no tabs, a single blank separates text and value.
  for (const Case& c : {Case{1, 2, "X\t:\tOff"}, Case{-1, 1, "X\tOff"}, Case{0, 1, "X:\tOff"}, Case{-1, 0, "X Off"}}) {
    label->SetDB(c.colon);
    label->SetTabs(c.tabs);
    AnsiString text;
    EXPECT_TRUE(label->ReturnCaption(text));
    EXPECT_STREQ(text.c_str(), c.expected) << "colon " << c.colon << ", tabs " << c.tabs;
  }
  // The standard caption stands in for an empty Caption.
  label->SetCaption("");
  label->SetStandartCaption(true);
  EXPECT_STREQ(label->GetLabelText().c_str(), "CapsLock Off");
  // Without any caption no blank goes in front of the value.
  label->SetStandartCaption(false);
  EXPECT_STREQ(label->GetLabelText().c_str(), "Off");

  // The expected text shows the build number read as 2600 here. Divided by 100 it is 26, and the
  // mask "000" pads that to "026".
  label->SetInfo(TVyrInfoType::itBuildNr32);
  label->SetNumberFormat("0,000");
  EXPECT_STREQ(label->GetLabelText().c_str(), "2,600");
  label->SetDevide(100);
  label->SetNumberFormat("000");
  EXPECT_STREQ(label->GetLabelText().c_str(), "026");
}

TEST_F(InformationLabelTest, TheTimerFollowsTheItemAndRepaintsOnlyOnAChange) {
  TInfoProbe* label = NewLabel(TVyrInfoType::itCapsLock);
  // Caps lock is polled every 250 ms and the clock every 1000 ms. An item that does not change,
  // such as the user, leaves the timer disabled.
  ASSERT_NE(Timer(label), nullptr);
  EXPECT_TRUE(Timer(label)->GetEnabled());
  EXPECT_EQ(Timer(label)->GetInterval(), 250);
  label->SetInfo(TVyrInfoType::itCurrentDateTime);
  EXPECT_TRUE(Timer(label)->GetEnabled());
  EXPECT_EQ(Timer(label)->GetInterval(), 1000);
  label->SetInfo(TVyrInfoType::itUser);
  EXPECT_FALSE(Timer(label)->GetEnabled());

  label->SetInfo(TVyrInfoType::itCapsLock);
  // Time goes forward and the queue is pumped so that the paints from switching the item are done
  // before counting.
  app.advance(500);
  app.pump();
  const int before = label->paints;
  app.advance(1000);
  EXPECT_EQ(label->paints, before) << "nothing changed, nothing painted";
  // Pressing caps lock changes the state, and the next 250 ms tick must both repaint and show
  // "On".
  app.key(VK_CAPITAL, Backend::modCapsLock);
  app.pump();
  app.advance(250);
  EXPECT_GT(label->paints, before);
  EXPECT_NE(std::string(label->GetLabelText().c_str()).find("On"), std::string::npos);

  label->SetInfo(TVyrInfoType::itCurrentDateTime);
  // With the format "ss", the text changes every second, so 3000 ms give exactly 3 paints.
  label->SetDateTimeFormat("ss");
  app.advance(1000);
  app.pump();
  const int clock = label->paints;
  app.advance(3000);
  EXPECT_EQ(label->paints - clock, 3);
}

TEST_F(InformationLabelTest, WithoutAFreeTimerTheLabelIsNotMade) {
  const int count = form->GetComponentCount();
  std::vector<Word> taken;
  // AddTimer is called until it returns 0, and every ident it hands out is kept so it can be
  // released at the end.
  for (Word ident; (ident = Vyrclass::VyrApplication->AddTimer(1000, TNotifyEvent())) != 0;) taken.push_back(ident);
  try {
    TObject::Create<TVyrInformationLabel>(form);
    ADD_FAILURE() << "no exception";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Nicht genügend Timer verfügbar");
  }
  // A failed construction leaves the form's component count as it was.
  EXPECT_EQ(form->GetComponentCount(), count);
  for (Word ident : taken) Vyrclass::VyrApplication->RemoveTimer(ident);
}

}  // namespace
