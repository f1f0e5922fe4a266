/*
 * Tests TVyrForm on forms built by the fixture. It covers working limits derived from the 1024 x
 * 768 screen, contradicting limits being refused, and those limits applied in WM_GETMINMAXINFO, in
 * mouse and keyboard sizing and when maximising. It also covers window messages turned into
 * component events that still reach the form's own procedure, cancelled moves, edge docking,
 * dropped files, density adaptation, the ini key and linked store, and add-ons freed in every
 * order. Most tests go through Make, which reads form text so the component hooks the window as it
 * would in a program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "keyboard.h"
#include "messages.h"
#include "metrics.h"
#include "sysmenu.h"
#include "tstrings.h"
#include "window_internal.h"
#include "wndproc.h"
#include "window.h"
#include "vyrforma_form_fixture.h"

using namespace Vyrforma;

// Shared by every test; the fixture constructor clears it, so each test sees only its own entries.
std::vector<std::string> TPlacementForm::Log;
// Reset to false by the fixture constructor; only the hook test sets it.
bool TPlacementForm::FreeOnDestroy = false;

// The names given here are the ones Make's form text uses to fill the two fields and bind OnShow
// and OnDestroy.
void TPlacementForm::Publish(TPublisher<TPlacementForm>& P) {
  P.Field("Ini", &TPlacementForm::Ini);
  P.Field("VyrForm1", &TPlacementForm::VyrForm1);
  P.Method("FormShow", &TPlacementForm::FormShow);
  P.Method("FormDestroy", &TPlacementForm::FormDestroy);
}

TPlacementForm::TPlacementForm(TComponent* AOwner) : TForm(AOwner) {}

void TPlacementForm::FormShow(TObject*) { Log.push_back("show"); }
void TPlacementForm::FormDestroy(TObject*) {
  // Reads the store first, so the log shows whether the placement key was already written when the
  // form's own OnDestroy ran; an empty value counts as not written.
  const bool written = Ini && !Ini->ReadString("Common", "PlacementForm", "").IsEmpty();
  Log.push_back(written ? "destroy, placement stored" : "destroy");
  // Frees the component from inside the OnDestroy that its hook called; clearing the field keeps
  // later code off the freed object.
  if (FreeOnDestroy && VyrForm1) {
    VyrForm1->Free();
    VyrForm1 = nullptr;
  }
}

VyrFormTest::VyrFormTest() {
  // Registering the class lets form text naming TPlacementForm be read; the static log and flag
  // are reset because they outlive each test.
  RegisterClasses({TPlacementForm::StaticClass()});
  TPlacementForm::Log.clear();
  TPlacementForm::FreeOnDestroy = false;
}

VyrFormTest::~VyrFormTest() = default;

TPlacementForm* VyrFormTest::Make(const std::string& Extra, const std::string& FormExtra) {
  auto* form = TObject::Create<TPlacementForm>(Application);
  // The text gives bounds 100,80 with 200 x 150 and binds both events, then adds FormExtra for the
  // form, a TVyrIniCtrl named Ini, and a TVyrForm using the linked store with Extra inside it.
  TestSupport::ReadFormText("object PlacementForm: TPlacementForm\n"
                            "  Left = 100\n  Top = 80\n  Width = 200\n  Height = 150\n"
                            "  OnShow = FormShow\n  OnDestroy = FormDestroy\n" +
                                FormExtra +
                                "  object Ini: TVyrIniCtrl\n  end\n"
                                "  object VyrForm1: TVyrForm\n    IniUse = ioUseLink\n" +
                                Extra + "  end\nend\n",
                            form);
  return form;
}

namespace {

using L = TVyrForm::TLimit;

// Each case runs its steps on a fresh component against the 1024 x 768 screen. A negative value is
// a fraction of the screen: -2 gives 1024 / 2 = 512 wide and -4 gives 768 / 4 = 192 high. The
// value -101 is ignored, so -2 remains. A max below the min, a min above the max, and a max of 0
// are each stored as 0. The value 2000 is kept but works as 1024.
TEST_F(VyrFormTest, LimitsTakeTheScreenAndRefuseWhatContradicts) {
  struct Step {
    int index, value;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int index, stored, working;
  } cases[] = {
      {"half the width", {{L::lmTrackMaxWidth, -2}}, L::lmTrackMaxWidth, -2, 512},
      {"below -100 ignored", {{L::lmTrackMaxWidth, -2}, {L::lmTrackMaxWidth, -101}}, L::lmTrackMaxWidth, -2, 512},
      {"a quarter of the height", {{L::lmMaximizedPosY, -4}}, L::lmMaximizedPosY, -4, 192},
      {"max under min", {{L::lmTrackMinWidth, 400}, {L::lmTrackMaxWidth, 300}}, L::lmTrackMaxWidth, 0, 0},
      {"max 0 always", {{L::lmTrackMinWidth, 400}, {L::lmTrackMaxWidth, 500}, {L::lmTrackMaxWidth, 0}},
       L::lmTrackMaxWidth, 0, 0},
      {"min over max", {{L::lmTrackMaxWidth, 300}, {L::lmTrackMinWidth, 500}}, L::lmTrackMinWidth, 0, 0},
      {"max beyond the screen", {{L::lmTrackMaxWidth, 2000}}, L::lmTrackMaxWidth, 2000, 1024},
  };
  for (const Case& c : cases) {
    TForm* form = TObject::Create<TForm>(Application);
    auto* vf = TObject::Create<TVyrForm>(form);
    for (const Step& s : c.steps) vf->SetLimit(s.index, s.value);
    EXPECT_EQ(vf->GetLimit(c.index), c.stored) << c.what;
    EXPECT_EQ(vf->GetWorkingLimit(c.index), c.working) << c.what;
    form->Free();
  }
}

TEST_F(VyrFormTest, ADisplayChangeRecomputesTheLimits) {
  // TrackMinWidth 400 and half the screen as TrackMaxWidth; on 1024 x 768 these work as 400 and
  // 512.
  TPlacementForm* form = Make("    TrackMinWidth = 400\n    TrackMaxWidth = -2\n");
  std::vector<int> seen;
  form->VyrForm1->OnDisplayChange = [&](TObject*, int w, int h, int bits) { seen = {w, h, bits}; };
  // The display shrinks before the message, so the recomputation sees 640 x 480. The max becomes
  // 640 / 2 = 320, and the min of 400 also works as 320, equal to the working max.
  app.host().SetDisplays({TRect(0, 0, 640, 480)});
  // wParam carries the colour depth and lParam the width and height, which the event passes on as
  // 640, 480, 32.
  SendMessage(form->GetHandle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(640, 480));
  EXPECT_EQ(seen, (std::vector<int>{640, 480, 32}));
  EXPECT_EQ(form->VyrForm1->GetWorkingLimit(L::lmTrackMaxWidth), 320);
  EXPECT_EQ(form->VyrForm1->GetWorkingLimit(L::lmTrackMinWidth), 320);
  form->Free();
}

TEST_F(VyrFormTest, MinMaxInfoTakesThePositiveLimitsOrTheHandlers) {
  TPlacementForm* form = Make("    TrackMaxWidth = -2\n");
  // Sentinels 7777 and 7 show which fields the component writes: only the positive working max
  // width, 512, replaces its field, and the rest keep what the caller put in.
  MINMAXINFO info{};
  info.ptMaxTrackSize = TPoint(7777, 7777);
  info.ptMinTrackSize = TPoint(7, 7);
  info.ptMaxSize = TPoint(7777, 7777);
  EXPECT_EQ(SendMessage(form->GetHandle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_EQ(info.ptMaxTrackSize.x, 512);
  EXPECT_EQ(info.ptMaxTrackSize.y, 7777);
  EXPECT_EQ(info.ptMinTrackSize.x, 7);
  EXPECT_EQ(info.ptMaxSize.x, 7777);

  // Once OnTrackInfo is set, its output fills the fields and wins over the 512 limit.
  form->VyrForm1->OnTrackInfo = [](TObject*, LONG& maxW, LONG& maxH, LONG& minW, LONG& minH) {
    maxW = 900, maxH = 700, minW = 50, minH = 60;
  };
  SendMessage(form->GetHandle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, 900);
  EXPECT_EQ(info.ptMinTrackSize.y, 60);
  form->Free();
}

TEST_F(VyrFormTest, SizingByMouseAndKeysStopsAtTheLimit) {
  TPlacementForm* form = Make("    TrackMaxWidth = -2\n");
  form->Show();
  app.pump();
  form->SetBounds(100, 100, 400, 300);
  app.pump();
  app.advance(1000);
  // The bottom-right pixel of the 400 x 300 window at 100,100 is 499,399. Dragging it 300 to the
  // right would make the width 700, but the limit stops it at 512.
  const int x = 100 + 400 - 1, y = 100 + 300 - 1;
  app.host().PostMouseDown(x, y);
  app.host().PostMouseMove(x + 300, y);
  app.host().PostMouseUp(x + 300, y);
  app.pump();
  EXPECT_EQ(form->GetWidth(), 512);
  form->SetBounds(100, 100, 400, 300);
  app.pump();
  // The keyboard route: Right arrows grow the width in the size loop started by SC_SIZE and Enter
  // ends it, yet the width still ends at 512.
  for (int i = 0; i < 20; ++i) app.key(VK_RIGHT);
  app.key(VK_RETURN);
  SendMessage(form->GetHandle(), WM_SYSCOMMAND, SC_SIZE, 0);
  app.pump();
  EXPECT_EQ(form->GetWidth(), 512);
  form->Free();
}

TEST_F(VyrFormTest, MaximisedByTheMaximisedLimits) {
  // MaximizedHeight -2 is half the screen height, 768 / 2 = 384. The maximised window is therefore
  // 600 x 384 at 10,20, giving 10,20,610,404.
  TPlacementForm* form = Make(
      "    MaximizedWidth = 600\n    MaximizedHeight = -2\n    MaximizedPosX = 10\n    MaximizedPosY = 20\n");
  form->Show();
  app.pump();
  ShowWindow(form->GetHandle(), SW_SHOWMAXIMIZED);
  app.pump();
  EXPECT_EQ(WindowRect(form), TRect(10, 20, 610, 404));
  EXPECT_EQ(form->GetWindowState(), wsMaximized);
  form->Free();
}

TEST_F(VyrFormTest, MessagesBecomeEventsAndStillReachTheForm) {
  TPlacementForm* form = Make();
  TVyrForm* vf = form->VyrForm1;
  std::vector<std::string> got;
  auto note = [&](std::string s) { got.push_back(std::move(s)); };
  vf->OnIniChange = [&](TObject*, const AnsiString& v) { note("ini " + std::string(v.c_str())); };
  vf->OnDevModeChange = [&](TObject*, const AnsiString& v) { note("dev " + std::string(v.c_str())); };
  vf->OnFontChange = [&](TObject*) { note("font"); };
  vf->OnTimeChange = [&](TObject*) { note("time"); };
  vf->OnPaintIcon = [&](TObject*) { note("icon"); };
  vf->OnSysColorChange = [&](TObject*) { note("colours"); };
  vf->OnSpoolerStatus = [&](TObject*, int v) { note("spooler " + std::to_string(v)); };
  vf->OnCompacting = [&](TObject*, int v) { note("compacting " + std::to_string(v)); };
  vf->OnAPMResume = [&](TObject*) { note("resume"); };
  vf->OnAPMCriticalResume = [&](TObject*) { note("critical"); };
  vf->OnSize = [&](TObject*, int w, int h, int k) {
    note("size " + std::to_string(w) + "x" + std::to_string(h) + " " + std::to_string(k));
  };
  // The form's own procedure beneath the component.
  static std::vector<UINT> reached;
  static WNDPROC formProc;
  reached.clear();
  // Bottom records each message that passes the component's hook and hands it to the form's
  // procedure, showing the message was not swallowed.
  struct Bottom {
    static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
      reached.push_back(m);
      return CallWindowProc(formProc, h, m, w, l);
    }
  };
  HWND hwnd = form->GetHandle();
  // Unhooking and restoring leaves the form's own procedure in the window, and formProc is re-read
  // after that. Bottom goes in on top of it, and enabling again puts the component's hook above
  // Bottom, so every message passes the component first.
  vf->SetEnabled(false);
  formProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
  vf->RestoreWndProc();
  formProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
  SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Bottom::Proc));
  vf->SetEnabled(true);

  // Pointers to these go in lParam for the two messages whose events carry a string.
  const char section[] = "Windows";
  const char device[] = "Drucker";
  struct Sent {
    UINT msg;
    WPARAM w;
    LPARAM l;
    const char* expected;
  } sent[] = {
      {WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(section), "ini Windows"},
      {WM_WININICHANGE, 0, 0, "ini "},
      {WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(device), "dev Drucker"},
      {WM_FONTCHANGE, 0, 0, "font"},
      {WM_TIMECHANGE, 0, 0, "time"},
      {WM_PAINTICON, 0, 0, "icon"},
      {WM_SYSCOLORCHANGE, 0, 0, "colours"},
      {WM_SPOOLERSTATUS, 0, MAKELPARAM(5, 9), "spooler 5"},
      {WM_COMPACTING, 0x40, 0, "compacting 64"},
      {WM_POWER, PWR_SUSPENDRESUME, 0, "resume"},
      {WM_POWER, PWR_CRITICALRESUME, 0, "critical"},
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 90), "size 120x90 0"},
  };
  // Each message must give exactly one event and reach Bottom exactly once. A zero lParam on
  // WM_WININICHANGE gives an empty string, the spooler event takes the low word of lParam (5), and
  // compacting takes wParam 0x40 = 64. WM_SIZE reports 120 x 90 with kind SIZE_RESTORED, 0.
  for (const Sent& s : sent) {
    got.clear();
    reached.clear();
    SendMessage(hwnd, s.msg, s.w, s.l);
    EXPECT_EQ(got, std::vector<std::string>{s.expected}) << s.expected;
    EXPECT_EQ(reached, std::vector<UINT>{s.msg}) << s.expected;
  }

  // A handler that sets deny makes the suspend request return -1.
  vf->OnAPMSuspendRequest = [](TObject*, bool& deny) { deny = true; };
  EXPECT_EQ(SendMessage(hwnd, WM_POWER, PWR_SUSPENDREQUEST, 0), -1);

  // Disabled, the component raises no events.
  vf->SetEnabled(false);
  got.clear();
  SendMessage(hwnd, WM_FONTCHANGE, 0, 0);
  EXPECT_TRUE(got.empty()) << "disabled";
  form->Free();
}

TEST_F(VyrFormTest, OnMovingCancelsAProgramMoveAndADesktopMove) {
  TPlacementForm* form = Make();
  form->Show();
  app.pump();
  int asked = 0;
  // Cancels every move and counts how often it is asked.
  form->VyrForm1->OnMoving = [&](TObject*, int, int, bool& cancel) { ++asked, cancel = true; };
  // A program move to 300,300 is cancelled, so the window keeps 100,80 from the form text.
  form->SetBounds(300, 300, 200, 150);
  app.pump();
  EXPECT_EQ(WindowRect(form).TopLeft(), TPoint(100, 80));
  // A move reported by the backend is cancelled too, and the form's Left stays with the window.
  // The handler is asked once for each of the two moves.
  Backend::Event moved;
  moved.Kind = Backend::EventKind::Moved;
  moved.Window = WindowManager::Find(form->GetHandle())->Host;
  moved.X = 400, moved.Y = 300;
  app.host().PostEvent(moved);
  app.pump();
  EXPECT_EQ(WindowRect(form).TopLeft(), TPoint(100, 80));
  EXPECT_EQ(form->GetLeft(), 100);
  EXPECT_EQ(asked, 2);
  form->Free();
}

TEST_F(VyrFormTest, AutoDockSnapsToTheEdges) {
  // How the form reaches its place: by the program, by the move command's
  // keys (three Left arrows of 8, Enter) or by a caption drag 40 to the
  // left, the loop the layer runs without a window manager.
  enum class By { Program, MoveKeys, CaptionDrag };
  struct Case {
    const char* what;
    TRect from;
    bool withoutLeft;
    TPoint to;
    By by = By::Program;
  } cases[] = {
      {"left 30", TRect(30, 200, 230, 350), false, TPoint(0, 200)},
      {"left 50", TRect(50, 200, 250, 350), false, TPoint(50, 200)},
      {"right", TRect(700, 200, 1000, 350), false, TPoint(724, 200)},
      {"wider than the screen", TRect(10, 200, 1210, 350), false, TPoint(-176, 200)},
      {"top 30", TRect(300, 30, 500, 180), false, TPoint(300, 0)},
      {"bottom", TRect(300, 500, 500, 750), false, TPoint(300, 518)},
      {"no adLeft", TRect(30, 200, 230, 350), true, TPoint(30, 200)},
      {"move command from 60 to 36", TRect(60, 200, 260, 350), false, TPoint(0, 200), By::MoveKeys},
      {"caption drag from 60 to 20", TRect(60, 200, 260, 350), false, TPoint(0, 200), By::CaptionDrag},
  };
  // On 1024 x 768, left 30 snaps to 0 while left 50 stays. A right edge at 1000 moves to 1024,
  // giving left 724. A window 1200 wide keeps its right edge at 1024, so left is 1024 - 1200 =
  // -176. Top 30 goes to 0. A bottom edge at 750 moves to 768, so top is 768 - 250 = 518. Without
  // adLeft, left 30 stays.
  for (const Case& c : cases) {
    TPlacementForm* form = Make(c.withoutLeft ? "    AutoDock.Enabled = True\n    AutoDock.Sides = [adTop, adBottom, adRight]\n"
                                              : "    AutoDock.Enabled = True\n");
    form->Show();
    app.pump();
    form->SetBounds(c.from.left, c.from.top, c.from.Width(), c.from.Height());
    app.pump();
    // 60 pixels in from the left edge and half the caption below the frame, so the press lands on
    // the caption.
    const int captionX = c.from.left + 60;
    const int captionY = c.from.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    switch (c.by) {
      case By::Program: break;
      case By::MoveKeys:
        // Keys are posted before SC_MOVE so the move loop finds them: 60 - 3 x 8 = 36, then the
        // snap takes it to 0.
        for (int key : {VK_LEFT, VK_LEFT, VK_LEFT, VK_RETURN}) app.host().PostKey(key);
        SendMessage(form->GetHandle(), WM_SYSCOMMAND, SC_MOVE, 0);
        break;
      case By::CaptionDrag:
        // Dragging 40 to the left takes 60 to 20, which then snaps to 0.
        app.host().PostMouseDown(captionX, captionY);
        app.host().PostMouseMove(captionX - 20, captionY);
        app.host().PostMouseMove(captionX - 40, captionY);
        app.host().PostMouseUp(captionX - 40, captionY);
        break;
    }
    app.pump();
    EXPECT_EQ(WindowRect(form).TopLeft(), c.to) << c.what;
    // The form's Left must agree with the window, not only the window rectangle.
    EXPECT_EQ(form->GetLeft(), c.to.x) << c.what;
    form->Free();
  }
}

TEST_F(VyrFormTest, DroppedFilesComeAsOneListOfUsableNames) {
  // AcceptFiles lets drops reach the window, and ccUpperCase upper-cases the names, the non-ASCII
  // letter included.
  TPlacementForm* form = Make("    AcceptFiles = True\n    CharCase = ccUpperCase\n");
  form->Show();
  app.pump();
  int count = -1;
  std::vector<std::string> names;
  TPoint at;
  form->VyrForm1->OnFMDragDrop = [&](TObject*, int n, TStrings* files, const TPoint& p) {
    count = n;
    for (int i = 0; i < files->GetCount(); ++i) names.emplace_back(files->GetStrings(i).c_str());
    at = p;
  };
  std::string longName;
  // A name of 255 non-ASCII characters; the handler gets a count of 3 but a list of two names,
  // without this one.
  for (int i = 0; i < 255; ++i) longName += "ä";
  Backend::Event drop;
  drop.Kind = Backend::EventKind::Drop;
  drop.Files = {"daten/bär.txt", longName, "b.txt"};
  // The drop is posted at screen coordinates, and the handler gets them back as the client point
  // 30,20.
  const TPoint client = form->ClientToScreen(TPoint(30, 20));
  drop.X = client.x, drop.Y = client.y;
  app.host().PostEvent(drop);
  app.pump();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"DATEN/BÄR.TXT", "B.TXT"}));
  EXPECT_EQ(at, TPoint(30, 20));

  // Without AcceptFiles the window gets no drop.
  form->VyrForm1->SetAcceptFiles(false);
  // -1 marks that the handler never ran.
  count = -1;
  app.host().PostEvent(drop);
  app.pump();
  EXPECT_EQ(count, -1);
  form->Free();
}

TEST_F(VyrFormTest, AdaptResolutionEnlargesFromTheDesignDensityOnce) {
  const std::string panel =
      "  object Panel1: TPanel\n    Left = 100\n    Top = 50\n    Width = 200\n    Height = 20\n"
      "    object Inner: TPanel\n      Left = 8\n      Top = 4\n      Width = 40\n      Height = 12\n    end\n  end\n";
  struct Case {
    const char* what;
    const char* scaled;
    TRect panel, inner;
  } cases[] = {
      {"120 on 96", "", TRect(125, 63, 375, 88), TRect(10, 5, 60, 20)},
      {"not scaled", "  Scaled = False\n", TRect(100, 50, 300, 70), TRect(8, 4, 48, 16)},
  };
  for (const Case& c : cases) {
    // In the first case DesignPPI 120 gives a factor of 120 / 96 = 1.25. Panel1 at 100,50 with 200
    // x 20 becomes 125,63 with 250 x 25, since 62.5 rounds to 63. Inner, in its parent's
    // coordinates, goes from 8,4 with 40 x 12 to 10,5 with 50 x 15. Scaled = False on the form
    // leaves both as designed.
    TPlacementForm* form = Make("    DesignPPI = 120\n    Options = [foAutoShow, foTryAdaptRes]\n", c.scaled + panel);
    form->Show();
    app.pump();
    form->Hide();
    form->Show();  // the second showing changes nothing
    app.pump();
    auto bounds = [](TComponent* c) {
      auto* control = dynamic_cast_object<TControl>(c);
      return TRect(control->GetLeft(), control->GetTop(), control->GetLeft() + control->GetWidth(),
                   control->GetTop() + control->GetHeight());
    };
    EXPECT_EQ(bounds(form->FindComponent("Panel1")), c.panel) << c.what;
    EXPECT_EQ(bounds(form->FindComponent("Inner")), c.inner) << c.what;
    form->Free();
  }
}

TEST_F(VyrFormTest, IniKeyAndTheLinkedStore) {
  TForm* plain = TObject::Create<TForm>(Application);
  auto* onPlain = TObject::Create<TVyrForm>(plain);
  // Without a key set, a component on a form created without text, and one with no owner, both
  // fall back to Form.
  EXPECT_EQ(onPlain->GetIniKey(), "Form");
  plain->Free();
  auto* none = TObject::Create<TVyrForm>(nullptr);
  EXPECT_EQ(none->GetIniKey(), "Form");
  none->Free();

  // Even though Form is the fallback, setting it explicitly still writes it into the form text and
  // brings it back on reading.
  TPlacementForm* form = Make("    IniKey = 'Form'\n");
  // With exactly one TVyrIniCtrl on the form, ioUseLink links to it.
  EXPECT_EQ(form->VyrForm1->GetIniLink(), form->Ini) << "the one store on the form";
  EXPECT_EQ(form->VyrForm1->GetIniKey(), "Form");
  const std::string text = TestSupport::WrittenFormText(form);
  EXPECT_NE(text.find("IniKey = 'Form'"), std::string::npos);
  form->Free();
  auto* again = TObject::Create<TPlacementForm>(Application);
  TestSupport::ReadFormText(text, again);
  EXPECT_EQ(again->VyrForm1->GetIniKey(), "Form") << "survives the round trip";
  // Freeing the store clears the component's link.
  again->Ini->Free();
  EXPECT_EQ(again->VyrForm1->GetIniLink(), nullptr) << "the store freed";
  again->Free();

  TPlacementForm* own = Make();
  // With no IniKey the key is the form's name from the text.
  EXPECT_EQ(own->VyrForm1->GetIniKey(), "PlacementForm");
  own->Free();

  // Two stores: none is taken by itself.
  TForm* two = TObject::Create<TForm>(Application);
  TObject::Create<Vyrclass::TVyrIniCtrl>(two);
  TObject::Create<Vyrclass::TVyrIniCtrl>(two);
  auto* unlinked = TObject::Create<TVyrForm>(two);
  EXPECT_EQ(unlinked->GetIniLink(), nullptr);
  two->Free();
}

}  // namespace

namespace {

// Records every message that reaches the form's procedure; FormOwnProc is installed before any
// add-on hooks in.
std::vector<UINT> reachedForm;
WNDPROC formOwnProc = nullptr;
LRESULT FormOwnProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  reachedForm.push_back(m);
  return CallWindowProc(formOwnProc, h, m, w, l);
}

TEST_F(VyrFormTest, AddOnsFreedInAnyOrderLeaveTheFormItsMessages) {
  // next_permutation starting from the sorted 0,1,2 visits all six orders before it returns false.
  int orders[3] = {0, 1, 2};
  do {
    TForm* form = TObject::Create<TForm>(Application);
    HWND hwnd = form->GetHandle();
    formOwnProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormOwnProc));
    Vyrclass::TVyrWndProcComponent* addOns[3] = {TObject::Create<TVyrForm>(form), TObject::Create<TVyrFormFill>(form),
                                                 TObject::Create<TVyrBack>(form)};
    // NewWndProc runs on all three in turn before any is freed.
    for (auto* a : addOns) a->NewWndProc();
    for (int i : orders) {
      addOns[i]->Free();
      reachedForm.clear();
      SendMessage(hwnd, WM_FONTCHANGE, 0, 0);
      // After each free the message reaches the form exactly once; the streamed digits name the
      // failing order.
      EXPECT_EQ(reachedForm, std::vector<UINT>{WM_FONTCHANGE}) << orders[0] << orders[1] << orders[2];
    }
    form->Free();
  } while (std::next_permutation(std::begin(orders), std::end(orders)));
}

}  // namespace
