// A form hosted inside another window as a borderless child: hidden, made
// a child window of the host (with or without a class-library parent),
// shown again; then let go and shown as a top-level window once more.
#include "extctrls_panel.h"
#include "focus.h"
#include "keyboard.h"
#include "stdctrls_edit.h"
#include "stdctrls_fixture.h"
#include "window.h"
#include "window_pos.h"

namespace {

constexpr LONG kHostedStyle = 0x46000000;  // child, clip siblings, clip children

class FormHostingTest : public StdCtrlsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    outer = ShownForm(400, 300);
    outer->SetColor(clWhite);
    host = TObject::Create<TPanel>(outer);
    host->SetParent(outer);
    host->SetBounds(20, 20, 200, 100);
    host->SetColor(clBlue);
    guest = app.create_form<TForm>();
    guest->SetBorderStyle(bsNone);
    guest->SetColor(clRed);
    guest->SetBounds(600, 400, 300, 200);
    for (int i = 0; i < 2; ++i) {
      edits[i] = TObject::Create<TEdit>(guest);
      edits[i]->SetParent(guest);
      edits[i]->SetBounds(10, 10 + 30 * i, 80, 22);
    }
    guest->Show();
    app.pump();
  }

  // What the screen shows at a client point of the outer form: its own DC
  // clips its child windows.
  COLORREF Shown(int X, int Y) {
    POINT p = TPoint(X, Y);
    ClientToScreen(outer->GetHandle(), &p);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
  }

  // The steps of hosting; with a class-library parent unless the
  // parameter says the form stays without one.
  void Host() {
    guest->Hide();
    if (GetParam()) guest->SetParent(host);
    SetWindowLong(guest->GetHandle(), GWL_STYLE, kHostedStyle);
    SetWindowLong(guest->GetHandle(), GWL_EXSTYLE, 0);
    ::SetParent(guest->GetHandle(), host->GetHandle());
    guest->SetBounds(10, 10, 300, 200);
    guest->Show();
    app.pump();
  }

  TForm* outer = nullptr;
  TPanel* host = nullptr;
  TForm* guest = nullptr;
  TEdit* edits[2] = {};
};

}  // namespace

TEST_P(FormHostingTest, AHostedFormIsAChildThatTakesInputAndGoesTopLevelAgain) {
  Host();
  ASSERT_TRUE(guest->HandleAllocated());
  EXPECT_EQ(GetParent(guest->GetHandle()), host->GetHandle());
  EXPECT_NE(GetWindowLong(guest->GetHandle(), GWL_STYLE) & WS_CHILD, 0);
  EXPECT_TRUE(IsWindowVisible(guest->GetHandle()));
  // Painted inside the host and cut off at its edge.
  EXPECT_EQ(Shown(20 + 150, 20 + 50), Rgb(clRed));
  EXPECT_EQ(Shown(20 + 5, 20 + 5), Rgb(clBlue));
  EXPECT_EQ(Shown(20 + 250, 20 + 50), Rgb(clWhite));
  EXPECT_EQ(Shown(20 + 150, 20 + 150), Rgb(clWhite));

  app.click(edits[0], 5, 5);
  app.pump();
  EXPECT_EQ(GetFocus(), edits[0]->GetHandle());
  app.text("ab");
  app.pump();
  EXPECT_EQ(edits[0]->GetText(), "ab");
  app.key(VK_TAB);
  app.pump();
  EXPECT_EQ(GetFocus(), edits[1]->GetHandle());
  app.text("c");
  app.pump();
  EXPECT_EQ(edits[1]->GetText(), "c");

  HWND child = guest->GetHandle();
  guest->Hide();
  if (GetParam()) {
    guest->SetParent(nullptr);
  } else {
    // Without a class-library parent the window is made anew.
    ::SetParent(child, nullptr);
    guest->RecreateWnd();
  }
  app.pump();
  EXPECT_FALSE(IsWindow(child));
  guest->Show();
  app.pump();
  EXPECT_EQ(GetWindowLong(guest->GetHandle(), GWL_STYLE) & WS_CHILD, 0);
  EXPECT_EQ(GetParent(guest->GetHandle()), nullptr);
  EXPECT_TRUE(IsWindowVisible(guest->GetHandle()));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutParent, FormHostingTest, ::testing::Bool());
