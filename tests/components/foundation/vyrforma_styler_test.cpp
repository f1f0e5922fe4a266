/*
 * Tests a form-caption styler against a live window. Each test builds a form from form text
 * through the fixture and shows it active. It then sends messages or reads pixels of the window DC
 * to check the caption text, the gradient bands, inactive painting, a drag that leaves a caption
 * button, and the paint modes. The caption and drawing rectangles come from
 * Vyrsysin::VyrNCCalcDrawingArea, so every pixel probe follows wherever that routine puts the
 * title area.
 */
#include <gtest/gtest.h>

#include "bitmap_class.h"
#include "colors.h"
#include "fill.h"
#include "messages.h"
#include "metrics.h"
#include "paint.h"
#include "vyrforma_addons_fixture.h"
#include "vyrsysin.h"

using namespace Vyrforma;

namespace {

class StylerTest : public AddOnTest {
 protected:
  // Options is spliced into the styler's object text as extra property lines, and an empty string
  // leaves the component's defaults; the form's own caption is always 'Formstil'.
  TVyrFormStyler* Styled(TForm*& form, const std::string& Options = "") {
    form = MakeForm("  object VyrFormStyler1: TVyrFormStyler\n" + Options + "  end\n", "  Caption = 'Formstil'\n");
    ShowActive(form);
    return dynamic_cast_object<TVyrFormStyler>(form->FindComponent("VyrFormStyler1"));
  }
  // The window DC, not the client DC, is read, so x and y count from the window's top-left corner
  // including the frame, the same origin the rectangles from AreasOf use.
  static COLORREF At(HWND h, int x, int y) {
    HDC dc = GetWindowDC(h);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
  }
  // The start of a black-based gradient: near black, wherever the bands
  // fall.
  static bool Dark(COLORREF c) { return (c & 0xFF) < 0x20 && ((c >> 8) & 0xFF) < 0x20 && ((c >> 16) & 0xFF) < 0x20; }
  struct Areas {
    TRect caption, draw;
  };
  static Areas AreasOf(HWND h) {
    Areas a;
    Word flags = 1;
    Vyrsysin::VyrNCCalcDrawingArea(h, a.caption, a.draw, flags);
    return a;
  }
};

TEST_F(StylerTest, WithoutTheFormsCaptionTheWindowTextIsABlankUntilRestored) {
  TForm* form = nullptr;
  TVyrFormStyler* styler = Styled(form, "    Options = [fsAdjustRect, fsUseDefaultFont]\n");
  // The buffer is prefilled with 'x' so that a reply writing nothing would fail the check for a
  // single blank.
  char buffer[16] = "xxxxxxxx";
  EXPECT_EQ(SendMessage(form->GetHandle(), WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
  EXPECT_STREQ(buffer, " ");
  EXPECT_EQ(SendMessage(form->GetHandle(), WM_GETTEXTLENGTH, 0, 0), 1);
  EXPECT_EQ(styler->GetCaption(), "Formstil");
  styler->SetEnabled(false);
  EXPECT_EQ(form->GetCaption(), "Formstil");
  form->Free();
}

TEST_F(StylerTest, AnActiveCaptionIsAGradientUpToTheButtons) {
  TForm* form = nullptr;
  TVyrFormStyler* styler = Styled(form);
  const HWND h = form->GetHandle();
  const Areas a = AreasOf(h);
  const int y = a.caption.top + 1;
  // The button pixel is sampled before repainting, so the later equality shows the gradient stops
  // short of the caption buttons.
  const COLORREF buttonBefore = At(h, a.caption.right - 4, y);
  styler->SetColors(8);
  styler->PaintTitleBar(true);
  // The system icon, saved and drawn back, covers the start of the band.
  EXPECT_EQ(At(h, a.draw.left + 1, y), RGB(0, 0, 0));
  EXPECT_EQ(At(h, a.draw.right - 1, y), static_cast<COLORREF>(ColorToRGB(clActiveCaption)));
  // Eight bands across the gradient.
  int bands = 1;
  for (int x = a.draw.left + 1; x < a.draw.right; ++x)
    if (At(h, x, a.caption.bottom - 2) != At(h, x - 1, a.caption.bottom - 2)) ++bands;
  EXPECT_EQ(bands, 8);
  EXPECT_EQ(At(h, a.caption.right - 4, y), buttonBefore);
  form->Free();
}

TEST_F(StylerTest, InactiveTheLayersCaptionShowsUnlessTheGradientIsAsked) {
  for (bool gradient : {false, true}) {
    SCOPED_TRACE(gradient);
    TForm* form = nullptr;
    Styled(form, gradient ? "    Options = [fsAdjustRect, fsUseDefaultFont, fsInactiveGradient, fsUseFormCaption]\n" : "");
    const HWND h = form->GetHandle();
    // A second form shown active takes the activation away from the styled one.
    auto* other = TObject::Create<TForm>(Application);
    other->SetBounds(600, 400, 200, 150);
    ShowActive(other);
    const Areas a = AreasOf(h);
    EXPECT_EQ(Dark(At(h, a.draw.left + 1, a.caption.top + 1)), gradient);
    other->Free();
    form->Free();
  }
}

TEST_F(StylerTest, AButtonPressedAndReleasedOutsideKeepsTheGradient) {
  TForm* form = nullptr;
  Styled(form);
  const HWND h = form->GetHandle();
  const Areas a = AreasOf(h);
  const TRect w = WindowRectOf(h);
  // Caption coordinates are window-relative, so the window rectangle's origin is added to post the
  // press in screen coordinates near the right end of the caption.
  app.host().PostMouseDown(w.left + a.caption.right - 6, w.top + a.caption.top + 4);
  app.host().PostMouseMove(w.left + 150, w.top + 120);
  app.host().PostMouseUp(w.left + 150, w.top + 120);
  Pump();
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(Dark(At(h, a.draw.left + 1, a.caption.top + 1)));
  form->Free();
}

// Counts the calls, keeps the last Dest, and fills a 2000 by 2000 lime rectangle, larger than any
// caption, so the frame probes show whether the canvas is clipped.
struct TCaptionPainter : TObject {
  TRect dest;
  int calls = 0;
  void Paint(TObject*, TCanvas* Canvas, const TRect& Dest) {
    ++calls;
    dest = Dest;
    Canvas->GetBrush()->SetColor(clLime);
    Canvas->FillRect(TRect(0, 0, 2000, 2000));
  }
};

TEST_F(StylerTest, PaintModesNoneAndOwnerDraw) {
  TForm* form = nullptr;
  TVyrFormStyler* styler = Styled(form);
  const HWND h = form->GetHandle();
  const Areas a = AreasOf(h);
  styler->SetPaintMode(TVyrPaintMode::pcNone);
  // A wParam of 1 asks WM_NCPAINT to paint the whole frame, after the mode has been switched off.
  SendMessage(h, WM_NCPAINT, 1, 0);
  EXPECT_FALSE(Dark(At(h, a.draw.left + 1, a.caption.top + 1)));

  TCaptionPainter painter;
  styler->SetOnPaint(TVyrPaintEvent(&painter, &TCaptionPainter::Paint));
  // No message is sent here: switching to owner draw alone must lead to at least one call of the
  // handler.
  styler->SetPaintMode(TVyrPaintMode::pcOwnerDraw);
  EXPECT_GE(painter.calls, 1);
  EXPECT_EQ(painter.dest, a.caption);
  EXPECT_EQ(At(h, a.caption.left + 2, a.caption.top + 1), RGB(0, 255, 0));
  // Clipped to the caption: the frame outside stays.
  EXPECT_NE(At(h, 0, 0), RGB(0, 255, 0));
  EXPECT_NE(At(h, a.caption.left, a.caption.bottom + 2), RGB(0, 255, 0));
  form->Free();
}

}  // namespace
