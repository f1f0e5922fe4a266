// The status bar: the fields' layout and click, the size grip, the hosted
// fields' identities across a form stream, and the gap the labels add.
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "recording_dc.h"
#include "unitstartup.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

using namespace Vyrextcs;

namespace {

// Makes Paint callable as PaintNow, so one paint can be recorded on the bar's canvas DC.
class TBarProbe : public TVyrStatusBar {
  MORVANT_COMPONENT(TBarProbe, TVyrStatusBar)
 public:
  explicit TBarProbe(TComponent* AOwner) : TVyrStatusBar(AOwner) {}
  void PaintNow() { Paint(); }
};
void TBarProbe::Publish(TPublisher<TBarProbe>&) {}

class StatusBarTest : public ControlsTest {
 protected:
  TUnitStartup units{{Vyrstdcs::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;
  void SetUp() override { form = NewForm(clWhite); }

  TBarProbe* NewBar(bool OldStyle) {
    auto* bar = TObject::Create<TBarProbe>(form);
    bar->SetParent(form);
    bar->SetOldStyle(OldStyle);
    app.pump();
    return bar;
  }

  // The panel each click at client x reports (-1: none).
  static int Clicked(TestSupport::LibraryApp& App, TVyrStatusBar* Bar, int X) {
    int reported = -1;
    // The handler captures a local by reference, so it is cleared before returning, while that
    // local still exists.
    Bar->OnPanelClick = TVyrOnPanelClick([&reported](TObject*, int Nr) { reported = Nr; });
    // Above the grip, whose corner would start sizing the form.
    App.click(Bar, X, 3);
    App.pump();
    Bar->OnPanelClick = TVyrOnPanelClick();
    return reported;
  }
};

// With auto-size off, each field is 50 wide and a 3-pixel gap lies before and between fields:
// field 0 spans L+3 to L+53 and field 1 spans L+56 to L+106. L+54 falls in the gap and L+120 lies
// past the last field, so neither reports a field.
TEST_F(StatusBarTest, FieldsLieOneGapApartAndAClickReportsTheFieldUnderIt) {
  TBarProbe* bar = NewBar(false);
  bar->SetAutoSizeLastPanel(false);
  bar->GetPanels()->Add()->SetText("Eins");
  bar->GetPanels()->Add()->SetText("Zwei");
  app.pump();
  const TRect area = bar->PanelArea();
  const int L = area.left;
  EXPECT_EQ(bar->PanelRect(0, area), TRect(L + 3, area.top, L + 53, area.bottom));
  EXPECT_EQ(bar->PanelRect(1, area), TRect(L + 56, area.top, L + 106, area.bottom));
  // Painted there: the field's bevel leaves the face in the gap between.
  const int mid = (area.top + area.bottom) / 2;
  EXPECT_NE(Shown(bar, L + 3, mid), Rgb(bar->GetColor()));
  EXPECT_EQ(Shown(bar, L + 54, mid), Rgb(bar->GetColor()));
  EXPECT_NE(Shown(bar, L + 56, mid), Rgb(bar->GetColor()));

  struct Case {
    int x;
    int panel;
  };
  for (const Case& c : {Case{L + 30, 0}, Case{L + 54, -1}, Case{L + 80, 1}, Case{L + 120, -1}})
    EXPECT_EQ(Clicked(app, bar, c.x), c.panel) << "x = L + " << c.x - L;

  bar->SetAutoSizeLastPanel(true);
  // With the last field auto-sized, it reaches the area's right edge, so right - 2 reports field
  // 1.
  EXPECT_EQ(Clicked(app, bar, area.right - 2), 1);
  // A simple panel or the old style makes no click report a field.
  bar->SetSimplePanel(true);
  EXPECT_EQ(Clicked(app, bar, L + 30), -1);
  bar->SetSimplePanel(false);
  bar->SetOldStyle(true);
  EXPECT_EQ(Clicked(app, bar, L + 30), -1);
}

TEST_F(StatusBarTest, TheGripIsDrawnInTheCornerAndSizesAResizableForm) {
  TBarProbe* bar = NewBar(false);
  const TRect client = bar->GetClientRect();
  const int R = client.right, B = client.bottom;

  HDC dc = bar->GetCanvas()->GetHandle();
  StartRecording(dc);
  // The recording is cleared first, so only the calls of this one paint are examined.
  ClearRecordedCalls(dc);
  bar->PaintNow();
  std::vector<std::string> lines;
  for (const AnsiString& call : RecordedCalls(dc))
    if (std::string(call.c_str()).rfind("LineTo(", 0) == 0) lines.push_back(call.c_str());
  StopRecording(dc);
  ASSERT_FALSE(lines.empty());
  // The grip's first line runs from (R-2, B-12) to (R-12, B-2), so on row B-7 it crosses the x
  // range checked below in exactly two pixels.
  EXPECT_EQ(lines.front(), "LineTo(" + std::to_string(R - 12) + "," + std::to_string(B - 2) + ")");
  // The first shadow line, two pixels wide across its middle.
  int shadow = 0;
  for (int x = R - 10; x < R - 3; ++x) shadow += Shown(bar, x, B - 7) == Rgb(clBtnShadow);
  EXPECT_EQ(shadow, 2);
  EXPECT_EQ(Shown(bar, R - 7, B - 7), Rgb(clBtnShadow));
  EXPECT_EQ(Shown(bar, R - 2, B - 12), Rgb(clBtnShadow)) << "the line's start";

  // Hit-testing is done with screen coordinates in lParam, as WM_NCHITTEST expects.
  auto hit = [&](int X, int Y) {
    const TPoint p = bar->ClientToScreen(TPoint(X, Y));
    return SendMessage(bar->GetHandle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
  };
  EXPECT_EQ(hit(R - 5, B - 5), HTBOTTOMRIGHT);
  EXPECT_EQ(hit(R - 30, B - 5), HTCLIENT);

  // A drag from the grip sizes the form by the same amount.
  const int width = form->GetWidth(), height = form->GetHeight();
  const TPoint from = bar->ClientToScreen(TPoint(R - 5, B - 5));
  // The size loop takes its input as it comes: all of it is queued first.
  app.host().PostMouseMove(from.x, from.y);
  app.host().PostMouseDown(from.x, from.y);
  app.host().PostMouseMove(from.x + 10, from.y + 15);
  app.host().PostMouseMove(from.x + 20, from.y + 30);
  app.host().PostMouseUp(from.x + 20, from.y + 30);
  app.pump();
  EXPECT_EQ(form->GetWidth(), width + 20);
  EXPECT_EQ(form->GetHeight(), height + 30);

  // A bsSingle form cannot be sized, so the grip corner is plain client area.
  form->SetBorderStyle(bsSingle);
  app.pump();
  const TRect now = bar->GetClientRect();
  EXPECT_EQ(hit(now.right - 5, now.bottom - 5), HTCLIENT);

  form->SetBorderStyle(bsSizeable);
  form->SetWindowState(wsMaximized);
  app.pump();
  const TRect zoomed = bar->GetClientRect();
  // Maximised, the grip has no width, and fewer than 3 shadow pixels may appear in the 13 x 13
  // corner.
  EXPECT_EQ(bar->GripRect().Width(), 0);
  int grey = 0;
  for (int x = zoomed.right - 13; x < zoomed.right; ++x)
    for (int y = zoomed.bottom - 13; y < zoomed.bottom; ++y) grey += Shown(bar, x, y) == Rgb(clBtnShadow);
  EXPECT_LT(grey, 3) << "no grip while maximised";
}

// Outside design time the switch is silent, and at design time it warns once. In both cases
// OldStyle is set.
TEST_F(StatusBarTest, SwitchingToTheOldStyleWarnsOnlyAtDesignTime) {
  TBarProbe* bar = NewBar(false);
  bar->SetOldStyle(true);
  EXPECT_TRUE(app.boxes().empty());
  bar->SetOldStyle(false);
  bar->SetDesigning(true);
  bar->SetOldStyle(true);
  const auto boxes = app.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text,
            "Switching to OldStyle is not recommended. It's only implemented for being compatible to our old "
            "VyrStatusBar!");
  EXPECT_TRUE(bar->GetOldStyle());
}

TEST_F(StatusBarTest, HostedFieldsKeepTheirIdentityAcrossAFormStream) {
  TBarProbe* bar = NewBar(false);
  // Each spPanel field gets a hosted control with the same id: the fields get 1, 2 and 3, in
  // order.
  for (int i = 0; i < 3; ++i) bar->GetPanels()->Add()->SetStyle(TVyrStatusPanelStyle::spPanel);
  for (int i = 0; i < 3; ++i) {
    TVyrStatusPanel* panel = bar->GetPanels()->GetItems(i);
    EXPECT_EQ(panel->GetBarPanelId(), i + 1);
    ASSERT_NE(panel->GetPanelControl(), nullptr);
    EXPECT_EQ(panel->GetPanelControl()->GetBarPanelId(), i + 1);
    EXPECT_EQ(panel->GetPanelControl()->GetParent(), bar);
  }
  bar->GetPanels()->Delete(0);
  // The freed control is gone from the bar's tab order too.
  std::vector<TWinControl*> tabOrder;
  bar->GetTabOrderList(tabOrder);
  EXPECT_EQ(tabOrder.size(), 2u);
  TVyrStatusPanel* added = bar->GetPanels()->Add();
  added->SetStyle(TVyrStatusPanelStyle::spPanel);
  // Ids only grow: after field 1 is deleted, the new field gets 4, not 1.
  EXPECT_EQ(added->GetBarPanelId(), 4);
  bar->SetGap(0);
  app.pump();

  // A bar of another class than the test's own reads back through the
  // registry: the stream names TVyrStatusBar.
  const std::string text = TestSupport::WrittenFormText(form);
  std::string plain = text;
  // The written text names the probe class, and the name is replaced so the reader creates plain
  // status bars. "TBarProbe" is 9 characters, the length replaced.
  for (std::size_t at; (at = plain.find("TBarProbe")) != std::string::npos;) plain.replace(at, 9, "TVyrStatusBar");
  // The gap is written as the ControlGap property.
  EXPECT_NE(text.find("ControlGap = 0"), std::string::npos);
  TForm* copy = NewForm();
  TestSupport::ReadFormText(plain, copy);
  app.pump();
  TVyrStatusBar* read = nullptr;
  for (int i = 0; i < copy->GetControlCount(); ++i)
    if (auto* b = dynamic_cast_object<TVyrStatusBar>(copy->GetControls(i))) read = b;
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetGap(), 0);
  ASSERT_EQ(read->GetPanels()->GetCount(), 3);
  std::vector<TVyrStatusCustomPanel*> seen;
  for (int i = 0; i < 3; ++i) {
    TVyrStatusPanel* panel = read->GetPanels()->GetItems(i);
    TVyrStatusCustomPanel* control = panel->GetPanelControl();
    ASSERT_NE(control, nullptr) << "panel " << i;
    EXPECT_EQ(control->GetBarPanelId(), panel->GetBarPanelId());
    EXPECT_EQ(control->GetParent(), read);
    EXPECT_TRUE(control->GetVisible()) << "shown in its field by the paint";
    // No hosted control may serve two fields after the read.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), control), 0);
    seen.push_back(control);
  }
  // A hosted control freed elsewhere leaves its field a text field.
  TVyrStatusPanel* first = read->GetPanels()->GetItems(0);
  first->GetPanelControl()->Free();
  EXPECT_EQ(first->GetPanelControl(), nullptr);
  EXPECT_EQ(first->GetStyle(), TVyrStatusPanelStyle::spText);
  copy->Free();
  app.pump();
}

TEST_F(StatusBarTest, LabelsOnTheBarAreWiderByItsGap) {
  // An old-style bar 40 high is compared with a plain panel of the same height holding the same
  // labels.
  TBarProbe* bar = NewBar(true);
  bar->SetHeight(40);
  auto* panel = Place<Vyrctrl::TVyrSimplePanel>(form, 0, 0, 200, 40);
  auto* onPanel = Place<Vyrstdcs::TVyrLabel>(panel, 0, 0, 10, 10);
  auto* onBar = Place<Vyrstdcs::TVyrLabel>(bar, 0, 0, 10, 10);
  auto* info = Place<TVyrInformationLabel>(bar, 0, 0, 10, 10);
  auto* infoOnPanel = Place<TVyrInformationLabel>(panel, 0, 0, 10, 10);
  for (auto* label : {onPanel, onBar}) label->SetCaption("Fertig");
  for (auto* label : {info, infoOnPanel}) label->SetInfo(Vyrsysin::TVyrInfoType::itCapsLock);
  app.pump();
  // The default gap of 3 matches the 3-pixel gap between fields, and after SetGap(10) the labels
  // on the bar are 10 wider.
  EXPECT_EQ(onBar->GetWidth() - onPanel->GetWidth(), 3);
  EXPECT_EQ(info->GetWidth() - infoOnPanel->GetWidth(), 3);
  bar->SetGap(10);
  EXPECT_EQ(onBar->GetWidth() - onPanel->GetWidth(), 10);
  EXPECT_EQ(info->GetWidth() - infoOnPanel->GetWidth(), 10);
}

}  // namespace

namespace {

// Fields and gaps from a form may hold any 32-bit value; identities may
// repeat or be the largest there is. The form loads and paints.
TEST_F(StatusBarTest, HostileFieldsAndGapsLoadAndPaint) {
  // Sizes, gaps, ids, colon and tab counts and the divider are all at int extremes. Field ids
  // repeat the largest value, and both hosted controls claim that same id.
  const char* text = R"(object Form1: TForm
  Width = 320
  Height = 240
  object B1: TVyrStatusBar
    ControlGap = 2147483647
    OldStyle = False
    Panels = <
      item
        Size = 2147483647
        BarPanelId = 2147483647
      end
      item
        Size = -2147483648
        Style = spPanel
        BarPanelId = -2147483648
      end
      item
        Style = spPanel
        BarPanelId = 2147483647
      end>
    object P1: TVyrStatusCustomPanel
      BarPanelId = 2147483647
    end
    object P2: TVyrStatusCustomPanel
      BarPanelId = 2147483647
    end
    object L1: TVyrLabel
      Caption = 'Fertig'
    end
    object L2: TVyrInformationLabel
      Info = itBuildNr32
      InsertColon = 2147483647
      InsertTabs = 2147483647
      DividerValue = -2147483648
      NumberFormat = '0,000.00'
    end
  end
end
)";
  TForm* hostile = NewForm();
  TestSupport::ReadFormText(text, hostile);
  // Invalidate and pump make every control paint with these values.
  hostile->Invalidate();
  app.pump();
  auto* bar = dynamic_cast_object<TVyrStatusBar>(hostile->FindComponent("B1"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetPanels()->GetCount(), 3);
  // With the largest id already present, NextPanelId stays at 2147483647.
  EXPECT_EQ(bar->NextPanelId(), 2147483647);
  // A repeated identity gives the next field of it.
  EXPECT_EQ(bar->GetPanels()->GetItems(0)->GetPanelControl(), hostile->FindComponent("P1"));
  // The field with id -2147483648 finds no control of that id and has none.
  EXPECT_EQ(bar->GetPanels()->GetItems(1)->GetPanelControl(), nullptr);
  EXPECT_EQ(bar->GetPanels()->GetItems(2)->GetPanelControl(), hostile->FindComponent("P2"));
  bar->GetPanels()->Add()->SetStyle(TVyrStatusPanelStyle::spPanel);
  // 2147483648 does not fit an int literal, so the lowest int is written as -2147483647 - 1.
  bar->SetGap(-2147483647 - 1);
  app.pump();
}

}  // namespace
