// The transparent image list box over a parent panel's picture: behind its
// unselected rows and below the last one the picture shows, the selection
// is highlighted, and scrolling keeps the picture behind the rows.
#include "controls_fixture.h"
#include "gdi.h"
#include "paint.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

using namespace Vyrextcs;

namespace {

// A pixel that tells where in the picture it was taken from.
TColor Where(int X, int Y) { return static_cast<TColor>(RGB(X, Y, 0x80)); }

// A 240 x 240 back panel at (20, 30) on the form shows one 250 x 250 picture. On it sits a
// transparent 150 x 120 list box at (15, 25), and the box's pixels are compared with the
// picture's.
class TransparentListTest : public ControlsTest {
 public:
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;
  Vyrctrl::TVyrBackPanel* panel = nullptr;
  TVyrImageListBox* box = nullptr;

  void SetUp() override {
    form = NewForm(clWhite);
    auto* pictures = TObject::Create<Vyrcont::TVyrBitmapList>(form);
    TBitmap picture;
    picture.SetSize(250, 250);
    // Every pixel holds its own position: (x, y) is RGB(x, y, 0x80). All coordinates are below 250
    // and fit in a byte, so each pixel of the picture is unique, for example (100, 5) gives
    // RGB(100, 5, 0x80).
    for (int y = 0; y < 250; ++y)
      for (int x = 0; x < 250; ++x) picture.GetCanvas()->SetPixels(x, y, Where(x, y));
    auto* item = TObject::Create<Vyrcont::TVyrBitmapListItem>(nullptr);
    item->SetBitmap(&picture);
    pictures->Add(item);
    panel = Place<Vyrctrl::TVyrBackPanel>(form, 20, 30, 240, 240);
    panel->SetImageList(pictures);
    box = Place<TVyrImageListBox>(panel, 15, 25, 150, 120);
    box->SetTransparent(true);
    app.pump();
  }
  COLORREF Pixel(int X, int Y) const {
    HDC dc = GetDC(box->GetHandle());
    const COLORREF c = GetPixel(dc, X, Y);
    ReleaseDC(box->GetHandle(), dc);
    return c;
  }
  // The picture's pixel behind the box's client point.
  COLORREF Behind(int X, int Y) const {
    // The box's client point goes through screen coordinates into panel coordinates. This expects
    // the picture at the panel's client origin, drawn unscaled.
    const TPoint p = panel->ScreenToClient(box->ClientToScreen(TPoint(X, Y)));
    return static_cast<COLORREF>(Where(p.x, p.y));
  }
  void Fill(int Count) {
    // Rows are "Zeile 0", "Zeile 1" and so on, each one item height high.
    for (int i = 0; i < Count; ++i) box->GetItems()->Add(AnsiString("Zeile ") + AnsiString(i));
  }
  void Redraw() {
    box->Repaint();
    app.pump();
  }
};

}  // namespace

TEST_F(TransparentListTest, ThePictureShowsBehindUnselectedRowsAndBelowTheLast) {
  // CheckOptimized must hold before any rows are added.
  ASSERT_TRUE(box->CheckOptimized());
  Fill(3);
  box->SetItemIndex(1);
  Redraw();
  const int h = box->GetItemHeight();
  EXPECT_EQ(Pixel(100, 5), Behind(100, 5)) << "an unselected row";
  EXPECT_EQ(Pixel(100, h + 5), static_cast<COLORREF>(ColorToRGB(clHighlight))) << "the selection";
  // With 3 rows, y = 3h + 5 lies below the last row, and (30, 100) lies further down still. Both
  // show the picture, not the box colour.
  EXPECT_EQ(Pixel(100, 3 * h + 5), Behind(100, 3 * h + 5)) << "below the last row";
  EXPECT_EQ(Pixel(30, 100), Behind(30, 100));

  // Not transparent: the box's own colour.
  box->SetTransparent(false);
  Redraw();
  EXPECT_EQ(Pixel(100, 5), static_cast<COLORREF>(ColorToRGB(clWindow)));
}

TEST_F(TransparentListTest, AnEmptyListShowsThePicture) {
  Redraw();
  EXPECT_EQ(Pixel(50, 5), Behind(50, 5));
  EXPECT_EQ(Pixel(50, 90), Behind(50, 90));
}

TEST_F(TransparentListTest, RowsShowThePictureDuringAndAfterAThumbDrag) {
  Fill(30);
  box->SetItemIndex(0);
  Redraw();
  const int h = box->GetItemHeight();
  // SB_THUMBTRACK to position 6 scrolls while the thumb is held. Only after SB_THUMBPOSITION and
  // SB_ENDSCROLL is the drag finished.
  SendMessage(box->GetHandle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 6), 0);
  app.pump();
  EXPECT_GT(box->GetTopIndex(), 0);
  EXPECT_EQ(Pixel(100, h + 5), Behind(100, h + 5)) << "while dragging";
  SendMessage(box->GetHandle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 6), 0);
  SendMessage(box->GetHandle(), WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
  app.pump();
  // Row 0 is the selection and is scrolled out of view once TopIndex is past 0. No visible row is
  // highlighted, so every sampled row must show the picture.
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(Pixel(100, row * h + 5), Behind(100, row * h + 5)) << "row " << row << " after the drag";
}
