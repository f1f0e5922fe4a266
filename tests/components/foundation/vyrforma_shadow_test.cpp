/*
 * Tests TVyrFormShadow, which gives a top-level form two owned strip windows along its right and
 * bottom edges, drawn in the shadow's depth and colour. The strips follow the form's moves and
 * depth changes and hide while it is maximised, minimised or dragged. They also hide when another
 * form becomes active, unless ShowInActive keeps them. They paint solid, traced or not at all on
 * erase, and only the first shadow of a top-level form gets strips.
 */
#include <gtest/gtest.h>

#include "bitmap_class.h"
#include <vector>

#include "messages.h"
#include "metrics.h"
#include "wndproc.h"
#include "vyrforma_addons_fixture.h"

using namespace Vyrforma;
using Vyrgraph::TVyrShadowStyle;

namespace {

// Form text for one shadow component, read by MakeForm.
constexpr const char* kShadow = "  object VyrFormShadow1: TVyrFormShadow\n  end\n";

class ShadowTest : public AddOnTest {
 protected:
  // Returns the shadow of a new form that is shown and active, and hands the form back through the
  // reference.
  TVyrFormShadow* Shadowed(TForm*& form) {
    form = MakeForm(kShadow);
    auto* shadow = dynamic_cast_object<TVyrFormShadow>(form->FindComponent("VyrFormShadow1"));
    ShowActive(form);
    return shadow;
  }
  static bool Shown(TVyrFormShadow* s) {
    return IsWindowVisible(s->GetRightStrip()) && IsWindowVisible(s->GetBottomStrip());
  }
  // Not the negation of Shown: one strip visible and one hidden is neither.
  static bool Hidden(TVyrFormShadow* s) {
    return !IsWindowVisible(s->GetRightStrip()) && !IsWindowVisible(s->GetBottomStrip());
  }
  // The strip's erase on a bitmap of its size: the colours at two
  // neighbouring pixels.
  static std::pair<TColor, TColor> Erased(HWND strip) {
    TBitmap target;
    const TRect r = WindowRectOf(strip);
    target.SetSize(r.Width(), r.Height());
    SendMessage(strip, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.GetCanvas()->GetHandle()), 0);
    return {target.GetCanvas()->GetPixels(0, 0), target.GetCanvas()->GetPixels(1, 0)};
  }
};

TEST_F(ShadowTest, StripsLieAlongTheRightAndBottomEdgesAndFollowTheForm) {
  TForm* form = nullptr;
  TVyrFormShadow* shadow = Shadowed(form);
  ASSERT_TRUE(shadow->GetRightStrip() && shadow->GetBottomStrip());
  // The form spans 100,100 to 400,300 and the depth is 6. The right strip is 6 wide at x 400,
  // starting at 106. The bottom strip is 6 high at y 300, also starting at 106.
  EXPECT_EQ(WindowRectOf(shadow->GetRightStrip()), TRect(400, 106, 406, 300));
  EXPECT_EQ(WindowRectOf(shadow->GetBottomStrip()), TRect(106, 300, 406, 306));
  EXPECT_TRUE(Shown(shadow));

  form->SetBounds(200, 150, 300, 200);
  Pump();
  // Moved to 200,150 with 300 x 200, the form ends at 500,350, and both strips move with it.
  EXPECT_EQ(WindowRectOf(shadow->GetRightStrip()), TRect(500, 156, 506, 350));
  EXPECT_EQ(WindowRectOf(shadow->GetBottomStrip()), TRect(206, 350, 506, 356));
  EXPECT_TRUE(Shown(shadow));

  // Depth 10 widens the strips and their offset at once, without a pump.
  shadow->GetShadow()->SetDepth(10);
  EXPECT_EQ(WindowRectOf(shadow->GetRightStrip()), TRect(500, 160, 510, 350));
  EXPECT_EQ(WindowRectOf(shadow->GetBottomStrip()), TRect(210, 350, 510, 360));
  form->Free();
}

TEST_F(ShadowTest, GoneWhileMaximisedOrMinimisedAndBackOnRestore) {
  TForm* form = nullptr;
  TVyrFormShadow* shadow = Shadowed(form);
  for (int command : {SW_MAXIMIZE, SW_MINIMIZE}) {
    SCOPED_TRACE(command);
    ShowWindow(form->GetHandle(), command);
    Pump();
    EXPECT_TRUE(Hidden(shadow));
    ShowWindow(form->GetHandle(), SW_RESTORE);
    SetActiveWindow(form->GetHandle());
    Pump();
    EXPECT_TRUE(Shown(shadow));
    // Restored, the strips come back in the original place.
    EXPECT_EQ(WindowRectOf(shadow->GetRightStrip()), TRect(400, 106, 406, 300));
  }
  form->Free();
}

TEST_F(ShadowTest, AnInactiveFormKeepsItsShadowOnlyWithShowInActive) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    TForm* form = nullptr;
    TVyrFormShadow* shadow = Shadowed(form);
    shadow->SetShowInActive(keep);
    auto* other = TObject::Create<TForm>(Application);
    other->SetBounds(600, 400, 200, 150);
    ShowActive(other);
    ASSERT_EQ(GetActiveWindow(), other->GetHandle());
    // Activating another form hides the shadow unless ShowInActive is set.
    EXPECT_EQ(Shown(shadow), keep);
    // The next move finds the form inactive: no shadow either way.
    form->SetBounds(120, 100, 300, 200);
    Pump();
    EXPECT_TRUE(Hidden(shadow));
    other->Free();
    form->Free();
  }
}

// Without a window manager the layer runs the move loop inside the press;
// the form's own procedure looks at the strips at each step.
HWND watchedStrip = nullptr;
std::vector<bool> stripSeenAtMove;
WNDPROC formProc = nullptr;
// Records, then runs the form's own procedure so the move still happens.
LRESULT WatchMoves(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_MOVE) stripSeenAtMove.push_back(IsWindowVisible(watchedStrip));
  return CallWindowProc(formProc, h, msg, w, l);
}

TEST_F(ShadowTest, ACaptionDragHidesTheShadowUntilRelease) {
  TForm* form = MakeForm("");
  formProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(form->GetHandle(), GWLP_WNDPROC));
  SetWindowLongPtr(form->GetHandle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchMoves));
  auto* shadow = TObject::Create<TVyrFormShadow>(form);
  shadow->SetEnabled(false);
  shadow->SetEnabled(true);
  ShowActive(form);
  ASSERT_TRUE(Shown(shadow));
  shadow->GetShadow()->SetStyle(TVyrShadowStyle::hssTracing);
  watchedStrip = shadow->GetRightStrip();
  stripSeenAtMove.clear();
  // A point on the caption of the form at top 100. The drag moves it 30 right and 20 down, to
  // 130,120, and the right strip then lies at 430,126 to 436,320.
  const int captionY = 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  app.host().PostMouseDown(160, captionY);
  app.host().PostMouseMove(175, captionY + 10);
  app.host().PostMouseMove(190, captionY + 20);
  app.host().PostMouseUp(190, captionY + 20);
  Pump();
  EXPECT_EQ(form->GetLeft(), 130);
  EXPECT_EQ(form->GetTop(), 120);
  ASSERT_FALSE(stripSeenAtMove.empty());
  // At every WM_MOVE during the drag the right strip was hidden.
  for (bool seen : stripSeenAtMove) EXPECT_FALSE(seen);
  EXPECT_TRUE(Shown(shadow));
  EXPECT_EQ(WindowRectOf(shadow->GetRightStrip()), TRect(430, 126, 436, 320));
  // The style set before the drag is still set after it.
  EXPECT_EQ(shadow->GetShadow()->GetStyle(), TVyrShadowStyle::hssTracing);
  form->Free();
}

TEST_F(ShadowTest, StripsPaintSolidOrTracedInTheShadowColour) {
  TForm* form = nullptr;
  TVyrFormShadow* shadow = Shadowed(form);
  shadow->GetShadow()->SetColor(clRed);
  // The solid style fills both pixels with the colour; tracing alternates it with white from one
  // pixel to the next, in either phase.
  EXPECT_EQ(Erased(shadow->GetRightStrip()), std::make_pair(TColor(clRed), TColor(clRed)));
  shadow->GetShadow()->SetStyle(TVyrShadowStyle::hssTracing);
  const auto traced = Erased(shadow->GetBottomStrip());
  EXPECT_TRUE((traced.first == clRed && traced.second == clWhite) || (traced.first == clWhite && traced.second == clRed))
      << std::hex << traced.first << " " << traced.second;
  shadow->GetShadow()->SetStyle(TVyrShadowStyle::hssNone);
  // With no style the handler returns 1 even without a device context, painting nothing.
  EXPECT_EQ(SendMessage(shadow->GetRightStrip(), WM_ERASEBKGND, 0, 0), 1);
  form->Free();
}

TEST_F(ShadowTest, StripsAreOwnedNoActivateWindowsAndAClickLeavesTheFormActive) {
  TForm* form = nullptr;
  TVyrFormShadow* shadow = Shadowed(form);
  for (HWND strip : {shadow->GetRightStrip(), shadow->GetBottomStrip()}) {
    EXPECT_EQ(GetWindow(strip, GW_OWNER), form->GetHandle());
    EXPECT_TRUE(GetWindowLong(strip, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  }
  // 402,200 lies inside the right strip, which runs from x 400 to 406.
  app.host().PostClick(402, 200);
  Pump();
  EXPECT_EQ(GetActiveWindow(), form->GetHandle());
  form->Free();
}

TEST_F(ShadowTest, OnlyTheFirstShadowOfATopLevelFormWorks) {
  TForm* form = MakeForm(std::string(kShadow) + "  object VyrFormShadow2: TVyrFormShadow\n  end\n");
  auto* first = dynamic_cast_object<TVyrFormShadow>(form->FindComponent("VyrFormShadow1"));
  auto* second = dynamic_cast_object<TVyrFormShadow>(form->FindComponent("VyrFormShadow2"));
  EXPECT_TRUE(first->GetRightStrip());
  // Only the first shadow of a form gets strips.
  EXPECT_FALSE(second->GetRightStrip());
  form->Free();

  auto* parent = TObject::Create<TForm>(Application);
  auto* child = TObject::Create<TForm>(Application);
  child->SetParent(parent);
  auto* childShadow = TObject::Create<TVyrFormShadow>(child);
  childShadow->SetEnabled(false);
  childShadow->SetEnabled(true);
  // A form with a parent gets no strips.
  EXPECT_FALSE(childShadow->GetRightStrip());
  parent->Free();
}

TEST_F(ShadowTest, TheSecondFormsStripsStillPaintAfterTheFirstIsFreed) {
  TForm* first = nullptr;
  Shadowed(first);
  TForm* second = nullptr;
  TVyrFormShadow* shadow = Shadowed(second);
  shadow->GetShadow()->SetColor(clBlue);
  first->Free();
  // The second form's strips still paint in their blue after the first form and its shadow are
  // gone.
  EXPECT_EQ(Erased(shadow->GetRightStrip()).first, clBlue);
  second->Free();
}

}  // namespace
