// The library's scroll box: its bevelled frame, the repaint rate after
// scrolling, and the background it shows and serves when transparent.
#include "controls_fixture.h"
#include "dc.h"
#include "fill.h"
#include "message_queue.h"
#include "metrics.h"
#include "paint.h"
#include "window_pos.h"

using namespace Vyrctrl;

namespace {

// A pixel that tells where in the picture it was taken from.
TColor Where(int X, int Y) { return static_cast<TColor>(RGB(X, Y, 0x80)); }

// The client origin lies kEdge pixels in from the box's outer corner, so box client coordinates
// are offset by it when compared with the picture.
constexpr int kEdge = 2;  // the sunken window edge of bmWindows with Ctl3D

class ScrollBoxTest : public ControlsTest {
 protected:
  void SetUp() override { form = NewForm(); }

  // Pumping after placing lets the box's window be created and painted before a test reads it.
  TVyrScrollBox* Box(TWinControl* Parent, int Left, int Top, int Width, int Height) {
    auto* box = Place<TVyrScrollBox>(Parent, Left, Top, Width, Height);
    app.pump();
    return box;
  }

  // Passing a null rect makes GetUpdateRect only report whether an update region is pending.
  static bool Invalid(TWinControl* Control) { return GetUpdateRect(Control->GetHandle(), nullptr, FALSE) != FALSE; }

  // The window DC starts at the outer corner, so frame and scroll-bar pixels can be read;
  // ClientPixel's DC starts at the client origin.
  static TColor WindowPixel(TWinControl* Control, int X, int Y) {
    HDC dc = GetWindowDC(Control->GetHandle());
    const auto pixel = static_cast<TColor>(GetPixel(dc, X, Y));
    ReleaseDC(Control->GetHandle(), dc);
    return pixel;
  }

  static TColor ClientPixel(TWinControl* Control, int X, int Y) {
    HDC dc = GetDC(Control->GetHandle());
    const auto pixel = static_cast<TColor>(GetPixel(dc, X, Y));
    ReleaseDC(Control->GetHandle(), dc);
    return pixel;
  }

  // A back panel over the whole form whose picture pixel (x, y) is Where(x, y).
  TVyrBackPanel* Picture() {
    // The list is owned by the form, so it outlives nothing the panel draws from.
    auto* list = TObject::Create<Vyrcont::TVyrBitmapList>(form);
    TBitmap picture;
    picture.SetSize(400, 300);
    // Each pixel holds its own coordinates through Where, so a pixel read from any control tells
    // which picture point it came from.
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) picture.GetCanvas()->SetPixels(x, y, Where(x, y));
    auto* item = TObject::Create<Vyrcont::TVyrBitmapListItem>(nullptr);
    item->SetBitmap(&picture);
    list->Add(item);
    auto* panel = Place<TVyrBackPanel>(form, 0, 0, 400, 300);
    panel->GetBevel()->SetMode(Vyrgraph::TVyrBevelMode::bmCustom);
    panel->SetImageList(list);
    app.pump();
    return panel;
  }

  TForm* form = nullptr;
};

}  // namespace

// Delta 0 is ignored, keeping 3. With instant update, every third scroll message invalidates the
// box. A vertical SB_ENDSCROLL invalidates at once and resets the count; a horizontal one only
// counts.
TEST_F(ScrollBoxTest, RepaintsAfterEveryDeltathScrollMessageAndAtTheEnd) {
  TVyrScrollBox* box = Box(form, 10, 10, 150, 100);
  box->SetTransparent(true);
  box->SetDelta(3);
  box->SetDelta(0);  // ignored
  EXPECT_EQ(box->GetDelta(), 3);
  app.pump();
  HWND h = box->GetHandle();
  struct Step {
    UINT msg;
    WPARAM code;
    bool invalid;
  };
  // Before each step the box is pumped and must be valid, so each message's invalidation is seen
  // alone. The step number shows which one failed.
  auto run = [&](std::initializer_list<Step> steps, const char* what) {
    int n = 0;
    for (const Step& s : steps) {
      app.pump();
      ASSERT_FALSE(Invalid(box));
      SendMessage(h, s.msg, s.code, 0);
      EXPECT_EQ(Invalid(box), s.invalid) << what << " step " << n++;
    }
  };
  // Nothing to scroll: only the counter invalidates.
  run({{WM_VSCROLL, SB_LINEDOWN, false}, {WM_VSCROLL, SB_LINEDOWN, false}, {WM_VSCROLL, SB_LINEDOWN, true}},
      "vertical");
  // The end of a vertical scroll repaints at once and starts the count anew.
  run({{WM_VSCROLL, SB_LINEDOWN, false}, {WM_VSCROLL, SB_ENDSCROLL, true}, {WM_VSCROLL, SB_LINEDOWN, false},
       {WM_VSCROLL, SB_LINEDOWN, false}, {WM_VSCROLL, SB_LINEDOWN, true}},
      "vertical end");
  // A horizontal end counts like any horizontal message.
  run({{WM_HSCROLL, SB_ENDSCROLL, false}, {WM_HSCROLL, SB_LINEDOWN, false}, {WM_HSCROLL, SB_ENDSCROLL, true}},
      "horizontal");
  // With instant update off, the third line-down no longer invalidates, while both end messages,
  // horizontal and vertical, still do.
  box->SetInstantUpdate(false);
  run({{WM_VSCROLL, SB_LINEDOWN, false}, {WM_VSCROLL, SB_LINEDOWN, false}, {WM_VSCROLL, SB_LINEDOWN, false},
       {WM_HSCROLL, SB_ENDSCROLL, true}, {WM_VSCROLL, SB_ENDSCROLL, true}},
      "without instant update");
}

// The default bsNone box gets a client edge from Ctl3D, so its client width is 185 - 2 * 2 = 181.
TEST_F(ScrollBoxTest, TheBevelTakesItsExtentOffEachClientSide) {
  TVyrScrollBox* box = Box(form, 10, 10, 185, 41);
  EXPECT_EQ(box->GetBorderStyle(), bsNone);
  EXPECT_NE(GetWindowLong(box->GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(box->GetClientWidth(), 185 - 2 * kEdge);
  // Without Ctl3D, WS_BORDER replaces the client edge.
  box->SetCtl3D(false);
  app.pump();
  EXPECT_NE(GetWindowLong(box->GetHandle(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(GetWindowLong(box->GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);

  // A custom bevel of width 3 takes 3 off each side, giving client (0, 0, 179, 35) with the origin
  // 3 pixels in. Window pixel (1, 20) therefore lies in the red border.
  box->GetBevel()->SetMode(Vyrgraph::TVyrBevelMode::bmCustom);
  box->GetBevel()->SetBorderWidth(3);
  box->GetBevel()->SetBorderColor(clRed);
  app.pump();
  EXPECT_EQ(box->GetClientRect(), TRect(0, 0, 185 - 6, 41 - 6));
  const TPoint origin = box->ClientToScreen(TPoint(0, 0));
  RECT window;
  GetWindowRect(box->GetHandle(), &window);
  EXPECT_EQ(origin.x - window.left, 3);
  EXPECT_EQ(origin.y - window.top, 3);
  EXPECT_EQ(WindowPixel(box, 1, 20), Rgb(clRed));
}

// The 400 x 400 probe in a 150 x 120 box forces both bars. The corner square's middle is read in
// window coordinates: with 17-pixel bars that is x = 150 - 2 - 8 = 140. An opaque box shows yellow
// there; a transparent one shows the picture at the box's place on the panel, (20 + x, 30 + y).
TEST_F(ScrollBoxTest, TheCornerBetweenTheBarsShowsColourOrTheBackground) {
  Picture();
  // Picture's return value is ignored here, so the panel is fetched as the form's first control.
  auto* panel = static_cast<TVyrBackPanel*>(form->GetControls(0));
  TVyrScrollBox* box = Box(panel, 20, 30, 150, 120);
  box->SetColor(clYellow);
  Place<TProbeControl>(box, 0, 0, 400, 400);
  app.pump();
  ASSERT_TRUE(box->ScrollBarsVisible());
  const int barW = GetSystemMetrics(SM_CXVSCROLL), barH = GetSystemMetrics(SM_CYHSCROLL);
  const TPoint corner(150 - kEdge - barW / 2, 120 - kEdge - barH / 2);
  EXPECT_EQ(WindowPixel(box, corner.x, corner.y), Rgb(clYellow));
  box->SetTransparent(true);
  app.pump();
  EXPECT_EQ(WindowPixel(box, corner.x, corner.y), Where(20 + corner.x, 30 + corner.y));
}

// A transparent box at (20, 30) on the picture panel. Client (120, 3) shows Where(142, 35), and
// BackMapPoint maps (4, 6) to (26, 38). The probe at (5, 37) must show Where(27, 69); after one
// wheel notch scrolls 24 pixels it must show Where(27, 45), while the box's own pixel is
// unchanged.
TEST_F(ScrollBoxTest, TransparentBoxAndChildShowThePictureWhereTheyStandAlsoAfterTheWheel) {
  TVyrBackPanel* panel = Picture();
  TVyrScrollBox* box = Box(panel, 20, 30, 150, 120);
  box->SetTransparent(true);
  auto* probe = Place<TProbeControl>(box, 5, 37, 30, 10);
  // This child is 400 tall in a 120-tall box, so the vertical bar appears and there is room to
  // scroll.
  Place<TProbeControl>(box, 0, 0, 100, 400)->SetTransparent(false);  // something to scroll
  app.pump();
  ASSERT_TRUE(box->GetVertScrollBar()->IsScrollBarVisible());
  EXPECT_TRUE(box->CheckOptimized());
  EXPECT_EQ(ClientPixel(box, 120, 3), Where(20 + kEdge + 120, 30 + kEdge + 3));
  EXPECT_EQ(box->BackMapPoint(TPoint(4, 6)), TPoint(20 + kEdge + 4, 30 + kEdge + 6));

  // The probe is blackened first, so a pixel read after Paint can only match the picture if
  // PaintBackground drew it.
  auto corner = [&] {
    probe->GetCanvas()->GetBrush()->SetColor(clBlack);
    probe->GetCanvas()->FillRect(TRect(0, 0, 30, 10));
    probe->Paint();
    return Shown(probe, 0, 0);
  };
  EXPECT_EQ(corner(), Where(20 + kEdge + 5, 30 + kEdge + 37));

  // The wheel goes to the focused window.
  box->SetFocus();
  // Pumping after SetFocus lets focus settle, so the posted wheel message reaches the box.
  app.pump();
  const TPoint at = box->ClientToScreen(TPoint(60, 60));
  // A delta of -120 is one wheel notch toward the user, scrolling down.
  app.host().PostWheel(at.x, at.y, -120);
  app.pump();
  EXPECT_EQ(probe->GetTop(), 37 - 24);
  EXPECT_EQ(corner(), Where(20 + kEdge + 5, 30 + kEdge + 37 - 24));
  EXPECT_EQ(ClientPixel(box, 120, 3), Where(20 + kEdge + 120, 30 + kEdge + 3));
}

// A stored bsSingle is read but the box stays bsNone and never writes BorderStyle. The bars cover
// Inner's far edges: vertical 24 + 340 = 364, horizontal 24 + 300 = 324.
TEST_F(ScrollBoxTest, StoredBorderStyleIsReadAndDroppedAndTheBarsFollowTheChildren) {
  const char* text =
      "object F: TForm\n"
      "  object Box: TVyrScrollBox\n"
      "    BorderStyle = bsSingle\n"
      "    Transparent = True\n"
      "    Delta = 4\n"
      "    InstantUpdate = False\n"
      "    MouseWheelSupport = True\n"
      "    object Inner: TVyrSimplePanel\n"
      "      Left = 24\n"
      "      Top = 24\n"
      "      Width = 300\n"
      "      Height = 340\n"
      "    end\n"
      "  end\n"
      "end\n";
  auto* loaded = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(text, loaded);
  auto* box = dynamic_cast_object<TVyrScrollBox>(loaded->FindComponent("Box"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetBorderStyle(), bsNone);
  EXPECT_TRUE(box->GetTransparent());
  EXPECT_EQ(box->GetDelta(), 4);
  EXPECT_FALSE(box->GetInstantUpdate());
  EXPECT_TRUE(box->GetMouseWheelSupport());
  // The bars follow the children read with the box.
  EXPECT_EQ(box->GetVertScrollBar()->GetRange(), 364);
  EXPECT_EQ(box->GetHorzScrollBar()->GetRange(), 324);
  const std::string back = TestSupport::WrittenFormText(loaded);
  // BorderStyle is left out of the written text, while the non-default Delta = 4 is written.
  EXPECT_EQ(back.find("BorderStyle"), std::string::npos);
  EXPECT_NE(back.find("Delta = 4"), std::string::npos);
}
