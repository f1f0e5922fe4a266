// The image boxes: which image a row shows and the text beside it, the
// images-only rows, the measured rows, the drawing of a row and its focus
// frame, in the list box and in the combo box.
#include <string>
#include <type_traits>
#include <vector>

#include "controls_fixture.h"
#include "gdi.h"
#include "paint.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

using namespace Vyrextcs;
using O = TVyrImageBoxOption;

namespace {

// Image i of a test list is filled with this colour.
TColor ImageColor(int I) { return static_cast<TColor>(RGB(40 + 20 * I, 10, 200)); }

// Each test gets its own white form from SetUp, and the helpers below create their image lists and
// boxes with that form passed as owner.
class ImageBoxTest : public ControlsTest {
 public:
  // As a member, this is constructed before SetUp runs, so the three units it names are in place
  // for the whole test.
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;

  void SetUp() override { form = NewForm(clWhite); }

  // An image list of Count images of W x H, image i in ImageColor(i).
  Vyrcont::TVyrImageList* Images(int Count, int W = 16, int H = 16) {
    auto* list = TObject::Create<Vyrcont::TVyrImageList>(form);
    auto* strip = TObject::Create<Vyrcont::TVyrImageListItem>(W, H);
    for (int i = 0; i < Count; ++i) {
      TBitmap image;
      image.SetSize(W, H);
      // Each image is one solid colour, so a single pixel tells which image was drawn: Images(4)
      // fills images 0 to 3 with red 40, 60, 80 and 100, each with green 10 and blue 200.
      image.GetCanvas()->GetBrush()->SetColor(ImageColor(i));
      image.GetCanvas()->FillRect(TRect(0, 0, W, H));
      // All images go into one strip of W x H, added in order, so image i of the list is the i-th
      // bitmap added here.
      strip->Add(&image, nullptr);
    }
    list->Add(strip);
    return list;
  }
  // B is a list box or a combo box. It is placed 200 x 120 at (10, 10), or at (10, 150) for a
  // combo, below the list box's bottom at 130. Items go in before the options are set, and a pump
  // follows so the box has drawn before the caller reads it.
  template <class B>
  B* Box(std::initializer_list<const char*> Items, TVyrImageBoxOptions Options) {
    // The combo boxes below the list boxes: the pixels of one must not be
    // hidden by the other.
    auto* box = Place<B>(form, 10, std::is_base_of_v<TCustomComboBox, B> ? 150 : 10, 200, 120);
    for (const char* item : Items) box->GetItems()->Add(item);
    box->SetOptions(Options);
    app.pump();
    return box;
  }
  // GetDC gives the window's client DC, so X and Y are client coordinates and the result is what
  // is on screen there.
  static COLORREF Pixel(TWinControl* Control, int X, int Y) {
    HDC dc = GetDC(Control->GetHandle());
    const COLORREF c = GetPixel(dc, X, Y);
    ReleaseDC(Control->GetHandle(), dc);
    return c;
  }
  // ColorToRGB turns system colours such as clHighlight or clWindow into a plain RGB value, so
  // they compare equal with what GetPixel returns.
  static COLORREF Rgbc(TColor C) { return static_cast<COLORREF>(ColorToRGB(C)); }
};

// The combo with its measuring open to the test.
class TMeasuredCombo : public TVyrImageComboBox {
  MORVANT_COMPONENT(TMeasuredCombo, TVyrImageComboBox)
 public:
  explicit TMeasuredCombo(TComponent* AOwner) : TVyrImageComboBox(AOwner) {}
  using TVyrImageComboBox::MeasureItem;
};
inline void TMeasuredCombo::Publish(TPublisher<TMeasuredCombo>&) {}

// The item string, the default item set on the box, the image index expected for the row (-1 for
// none) and the text expected beside it.
struct RowCase {
  const char* item;
  int defaultItem;
  int image;
  const char* text;
};

}  // namespace

// Only the first delimiter splits, so the number part of "a|b|c" keeps "b|c". Without a delimiter,
// both parts are the whole item, so "Pear" also gives "Pear" as its number text.
TEST(ImageItemText, TheTextIsBeforeTheFirstDelimiterTheNumberAfterIt) {
  EXPECT_EQ(ImageItemText("Apple|3", '|'), "Apple");
  EXPECT_EQ(ImageItemIndexText("Apple|3", '|'), "3");
  EXPECT_EQ(ImageItemText("a|b|c", '|'), "a");
  EXPECT_EQ(ImageItemIndexText("a|b|c", '|'), "b|c");
  EXPECT_EQ(ImageItemText("Pear", '|'), "Pear");
  EXPECT_EQ(ImageItemIndexText("Pear", '|'), "Pear");
  EXPECT_EQ(ImageItemText("Plum;2", ';'), "Plum");
  // A hostile number is cut, so that it converts in bounded time.
  EXPECT_EQ(ImageItemIndexText(AnsiString("x|") + AnsiString(std::string(1000, '7').c_str()), '|').Length(), 255);
}

// Worked through the cases: "Apple|3" gives image 3 with no default. "Pear" has no number, so it
// takes the default 2, or -1 when there is none. "Apple|x" and "Apple|" carry a delimiter with a
// bad or empty number and give -1 even with default 2. "|1" gives image 1 and empty text.
TEST_F(ImageBoxTest, ARowShowsTheImageOfItsNumberOrTheDefaultOrNone) {
  const RowCase cases[] = {
      {"Apple|3", -1, 3, "Apple"}, {"Pear", 2, 2, "Pear"}, {"Pear", -1, -1, "Pear"},
      {"Apple|x", 2, -1, "Apple"}, {"Apple|", 2, -1, "Apple"}, {"|1", -1, 1, ""},
  };
  auto* list = Images(4);
  for (const RowCase& c : cases) {
    // Every case makes a fresh list box and combo and frees them at the end, so the pixels read
    // belong only to this case's row.
    auto* box = Box<TVyrImageListBox>({c.item}, {O::lboCheckImageNr});
    auto* combo = Box<TVyrImageComboBox>({c.item}, {O::lboCheckImageNr});
    box->SetImageList(list);
    combo->SetImageList(list);
    box->SetDefaultItem(c.defaultItem);
    combo->SetDefaultItem(c.defaultItem);
    EXPECT_EQ(box->GetImageIndex(0), c.image) << c.item;
    EXPECT_EQ(combo->GetImageIndex(0), c.image) << c.item;
    EXPECT_EQ(box->GetStringValue(0), c.text) << c.item;
    EXPECT_EQ(combo->GetStringValue(0), c.text) << c.item;
    // Drawn: the image at the row's left, or none of the list's images.
    box->Repaint();
    app.pump();
    if (c.image >= 0) {
      // (6, 6) lies inside the 16 x 16 image at the left of row 0.
      EXPECT_EQ(Pixel(box, 6, 6), Rgbc(ImageColor(c.image))) << c.item;
    } else {
      // With no image, the pixel must match none of the four image colours.
      for (int k = 0; k < 4; ++k) EXPECT_NE(Pixel(box, 6, 6), Rgbc(ImageColor(k))) << c.item;
    }
    box->Free();
    combo->Free();
  }
}

TEST_F(ImageBoxTest, WithoutAListOrInListOrderOnlyExistingImagesShow) {
  // With lboImageListOrder, row i shows image i, as long as both the row and the image exist.
  auto* box = Box<TVyrImageListBox>({"a", "b", "c", "d", "e", "f"}, {O::lboImageListOrder, O::lboCheckImageNr});
  EXPECT_EQ(box->GetImageIndex(0), -1) << "no list";
  box->SetImageList(Images(4));
  EXPECT_EQ(box->GetImageIndex(3), 3);
  EXPECT_EQ(box->GetImageIndex(5), -1) << "item 5 of 4 images";
  EXPECT_EQ(box->GetImageIndex(6), -1) << "past the items";
  // Images(0) is a list whose strip has no images, so no row finds one.
  box->SetImageList(Images(0));
  EXPECT_EQ(box->GetImageIndex(0), -1) << "an empty list";
  // Without list order a number beyond the list is kept but draws nothing.
  box->SetImageList(Images(4));
  // Without list order, the index comes from the text: "Apple|9" reads as 9 even though the list
  // holds four images.
  box->SetOptions({O::lboCheckImageNr});
  box->GetItems()->SetStrings(0, "Apple|9");
  EXPECT_EQ(box->GetImageIndex(0), 9);
  box->Repaint();
  app.pump();
  // This covers the whole height of the first row and the 24 pixels at its left; none of them may
  // show any of the four images.
  for (int y = 0; y < box->GetItemHeight(); ++y)
    for (int x = 0; x < 24; ++x)
      for (int image = 0; image < 4; ++image)
        ASSERT_NE(Pixel(box, x, y), Rgbc(ImageColor(image))) << "image " << image << " at " << x << ", " << y;
}

// SetImageIndex replaces the part after the delimiter ("Apple|3" becomes "Apple|5") or appends one
// ("Pear" becomes "Pear|2"). An index past the items changes nothing and adds no row.
TEST_F(ImageBoxTest, SetImageIndexRewritesTheNumberOfARow) {
  auto* box = Box<TVyrImageListBox>({"Apple|3", "Pear"}, {O::lboCheckImageNr});
  auto* combo = Box<TVyrImageComboBox>({"Apple|3", "Pear"}, {O::lboCheckImageNr});
  box->SetImageIndex(0, 5);
  box->SetImageIndex(1, 2);
  box->SetImageIndex(7, 1);  // past the end: nothing
  combo->SetImageIndex(0, 5);
  EXPECT_EQ(box->GetItems()->GetStrings(0), "Apple|5");
  EXPECT_EQ(box->GetItems()->GetStrings(1), "Pear|2");
  EXPECT_EQ(box->GetCount(), 2);
  EXPECT_EQ(combo->GetItems()->GetStrings(0), "Apple|5");
  // Once the delimiter is ';', "Apple|5" holds no delimiter, so all of it is text and ";1" is
  // appended.
  box->SetDelimiter(';');
  box->SetImageIndex(0, 1);
  EXPECT_EQ(box->GetItems()->GetStrings(0), "Apple|5;1");
}

// ImagesOnly replaces the items ("x") with one empty row per image and follows later lists: 7
// images give 7 rows, then 3 give 3.
TEST_F(ImageBoxTest, ImagesOnlyGivesOneEmptyRowPerImageAndFollowsTheList) {
  auto* list = Images(7);
  auto* box = Box<TVyrImageListBox>({"x"}, {O::lboImageListOrder});
  auto* combo = Box<TVyrImageComboBox>({"x"}, {O::lboImageListOrder});
  box->SetImageList(list);
  combo->SetImageList(list);
  box->SetImagesOnly(true);
  combo->SetImagesOnly(true);
  ASSERT_EQ(box->GetCount(), 7);
  EXPECT_EQ(combo->GetItems()->GetCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(box->GetItems()->GetStrings(i), "");
  EXPECT_EQ(box->GetImageIndex(6), 6);
  box->SetImageList(Images(3));
  EXPECT_EQ(box->GetCount(), 3);
  // By now only the combo still uses this list, so freeing it clears the combo's list and rows and
  // leaves the box alone.
  list->Free();
  EXPECT_EQ(combo->GetImageList(), nullptr);
  EXPECT_EQ(combo->GetItems()->GetCount(), 0);
  // Leaving images-only mode does not bring back the earlier "x": the box stays empty.
  box->SetImagesOnly(false);
  EXPECT_EQ(box->GetCount(), 0);
}

TEST_F(ImageBoxTest, MeasuredRowsAreTheImageHeightAndTwoUnlessTheItemHeightIsMore) {
  // lboCalcHeight turns the list box into lbOwnerDrawVariable, and removing the option turns it
  // back to lbOwnerDrawFixed.
  auto* box = Box<TVyrImageListBox>({"a", "b"}, {O::lboImageListOrder, O::lboCalcHeight});
  EXPECT_EQ(box->GetStyle(), lbOwnerDrawVariable);
  box->SetItemHeight(14);
  // A measured row is the larger of item height and image height + 2. Height 14 against 16 + 2
  // gives 18, height 20 against 18 gives 20, and 32-high images give 34. A fresh list is set after
  // each change before a row is read.
  box->SetImageList(Images(2, 16, 16));
  EXPECT_EQ(box->ItemRect(0).Height(), 18);
  box->SetItemHeight(20);
  box->SetImageList(Images(2, 16, 16));
  EXPECT_EQ(box->ItemRect(1).Height(), 20);
  box->SetImageList(Images(2, 16, 32));
  EXPECT_EQ(box->ItemRect(0).Height(), 34);
  box->SetOptions({O::lboImageListOrder});
  EXPECT_EQ(box->GetStyle(), lbOwnerDrawFixed);
  EXPECT_EQ(box->ItemRect(0).Height(), 20);

  // A multi-line text wraps in the room beside the image.
  box->SetOptions({O::lboImageListOrder, O::lboCalcHeight});
  // Row 0's long text wraps in the width left beside the image and grows past 20. Row 1's single
  // letter stays at the item height.
  box->SetMultiline(true);
  box->GetItems()->SetStrings(0, "ein langer Text, der in der schmalen Zeile umbricht und umbricht");
  box->SetImageList(Images(2, 16, 16));
  EXPECT_GT(box->ItemRect(0).Height(), 20);
  EXPECT_EQ(box->ItemRect(1).Height(), 20);
}

// MeasureItem leaves the height alone for the field (-1) and for the selected item (1). Item 2
// gets 30 + 2 = 32.
TEST_F(ImageBoxTest, TheComboMeasuresNeitherItsFieldNorItsChoice) {
  auto* combo = Box<TMeasuredCombo>({"a", "b", "c"}, {O::lboImageListOrder, O::lboCalcHeight});
  EXPECT_EQ(combo->GetStyle(), csOwnerDrawVariable);
  combo->SetItemIndex(1);
  combo->SetImageList(Images(3, 16, 30));
  // The start value 13 is neither the item height nor image + 2, so any change by MeasureItem
  // shows.
  int h = 13;
  combo->MeasureItem(-1, h);
  EXPECT_EQ(h, 13);
  combo->MeasureItem(1, h);
  EXPECT_EQ(h, 13);
  combo->MeasureItem(2, h);
  EXPECT_EQ(h, 32);
}

TEST_F(ImageBoxTest, AFocusedRowHasTheDottedFrameOverTheHighlight) {
  auto* box = Box<TVyrImageListBox>({"Apple|1", "Pear|2"}, {O::lboCheckImageNr});
  box->SetImageList(Images(3));
  box->SetItemIndex(1);
  // Focus is set and pumped before the repaint, so the paint sees the focused, selected row.
  box->SetFocus();
  app.pump();
  box->Repaint();
  app.pump();
  const TRect row = box->ItemRect(1);
  EXPECT_EQ(Pixel(box, 150, row.top + 5), Rgbc(clHighlight));
  // "Pear|2" shows image 2 at the row's left, under the highlight that fills the rest of the row.
  EXPECT_EQ(Pixel(box, 6, row.top + 6), Rgbc(ImageColor(2)));
  int frame = 0;
  // Along the row's top edge, 40 pixels are checked. A dotted frame changes some of them, and a
  // solid line would change all 40, hence the bounds 10 and 30.
  for (int x = 100; x < 140; ++x) frame += Pixel(box, x, row.top) != Rgbc(clHighlight);
  EXPECT_GT(frame, 10);
  EXPECT_LT(frame, 30) << "dotted, not a line";

  auto* combo = Box<TVyrImageComboBox>({"Apple|1", "Pear|2"}, {O::lboCheckImageNr});
  combo->SetImageList(Images(3));
  combo->SetItemIndex(0);
  combo->SetFocus();
  app.pump();
  combo->Repaint();
  app.pump();
  // Some row of the field holds the frame's dots over the highlight.
  int other = 0;
  // Every client row is scanned because the frame's row inside the field is not known. A dot is
  // any pixel that is neither highlight nor window colour.
  for (int y = 0; y < combo->GetClientHeight(); ++y) {
    int dots = 0;
    for (int x = 100; x < 140; ++x) {
      const COLORREF c = Pixel(combo, x, y);
      dots += c != Rgbc(clHighlight) && c != Rgbc(clWindow);
    }
    other = std::max(other, dots);
  }
  EXPECT_GT(other, 10);
}

TEST_F(ImageBoxTest, ADisabledBoxAndA3DCaptionDrawWithoutFault) {
  // "Pear|x" has a bad number and "|" an empty text and number. Together with disabled, raised 3D
  // text and multiline, they cover the unusual drawing paths in one paint.
  auto* box = Box<TVyrImageListBox>({"Apple|1", "Pear|x", "|"}, {O::lboCheckImageNr});
  box->SetImageList(Images(2));
  box->GetFont3D()->SetStyle(Vyrgraph::TVyrThreeDStyle::tdRaised);
  box->SetEnabled(false);
  box->SetMultiline(true);
  box->Repaint();
  app.pump();
  EXPECT_EQ(Pixel(box, 6, 6), Rgbc(ImageColor(1)));
  // Transparent images leave out their transparent colour: of a one-colour
  // image, everything.
  box->SetOptions({O::lboCheckImageNr, O::lboTransparentImages});
  box->Repaint();
  app.pump();
  EXPECT_NE(Pixel(box, 6, 6), Rgbc(ImageColor(1)));
}
