// The font and font-size lists over a table of faces: which faces and sizes
// they list, the checked size, the link between them, a change of the
// system's fonts, the rows with their symbols and the example window.
#include <string>
#include <vector>

#include "controlmessages.h"
#include "controls_fixture.h"
#include "fontenum.h"
#include "gdi.h"
#include "keyboard.h"
#include "paint.h"
#include "printers.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"
#include "window_pos.h"

using namespace Vyrextcs;
using FO = TVyrFontCBOption;

namespace {

// The sizes every scalable or printer face lists, in this order, as numbers written as text.
const std::vector<std::string> kStandardSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                 "20", "22", "24", "26", "28", "36", "48", "72"};

class FontListsTest : public ControlsTest {
 public:
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;

  void SetUp() override {
    // Vektor has type 0, Arial TRUETYPE_FONTTYPE (4) and Stufen RASTER_FONTTYPE (1); the Types
    // helper reads these values back per row.
    SetFontTableForTesting({{"Vektor", 0, 1, {}},
                            {"Arial", TRUETYPE_FONTTYPE, 4, {}},
                            {"Stufen", RASTER_FONTTYPE, 1, {{13, 2}, {16, 2}, {19, 3}}}});
    SetPrintersForTesting({{"Tinte", {}}, {"Laser", {"LaserSans"}}});
    form = NewForm();
  }
  void TearDown() override {
    SetPrintersForTesting({});
    ResetFontTableForTesting();
  }
  // The items' string type is turned into std::string through c_str so vectors can be compared
  // directly.
  static std::vector<std::string> Items(TCustomComboBox* box) {
    std::vector<std::string> out;
    for (int i = 0; i < box->GetItems()->GetCount(); ++i) out.push_back(box->GetItems()->GetStrings(i).c_str());
    return out;
  }
  static std::vector<int> Types(TVyrFontComboBox* box) {
    std::vector<int> out;
    for (int i = 0; i < box->GetItems()->GetCount(); ++i) out.push_back(box->FontTypeOf(i));
    return out;
  }
  // Each call takes and releases its own device context, so a pixel read never depends on an
  // earlier one.
  static COLORREF FieldPixel(TWinControl* box, int x, int y) {
    HDC dc = GetDC(box->GetHandle());
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(box->GetHandle(), dc);
    return c;
  }
  // ColorToRGB resolves system colours such as clWindow into the plain RGB value that GetPixel
  // returns.
  static COLORREF Rgb(TColor c) { return static_cast<COLORREF>(ColorToRGB(c)); }
};

}  // namespace

TEST_F(FontListsTest, EachFaceOnceSortedWithItsTypeAndPrinterFacesOfTheSelectedPrinter) {
  auto* box = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  // The list is sorted by name, whatever order the table holds the faces in.
  EXPECT_EQ(Items(box), (std::vector<std::string>{"Arial", "Stufen", "Vektor"}));
  // Types follow the sorted rows: Arial 4, Stufen 1, Vektor 0.
  EXPECT_EQ(Types(box), (std::vector<int>{4, 1, 0}));
  box->SetOptions({FO::foScreenFonts, FO::foTrueTypeOnly});
  EXPECT_EQ(Items(box), std::vector<std::string>{"Arial"});
  // No printer selected: its faces stay out.
  box->SetOptions({FO::foScreenFonts, FO::foPrinterFonts});
  EXPECT_EQ(Items(box), (std::vector<std::string>{"Arial", "Stufen", "Vektor"}));
  // Index 1 is Laser, the printer that has LaserSans.
  Printer()->SetPrinterIndex(1);
  // The list is rebuilt explicitly after the printer changes; only then does LaserSans appear.
  box->CreateFontList();
  EXPECT_EQ(Items(box), (std::vector<std::string>{"Arial", "LaserSans", "Stufen", "Vektor"}));
  // LaserSans, a printer face, carries type 2, DEVICE_FONTTYPE.
  EXPECT_EQ(Types(box), (std::vector<int>{4, 2, 1, 0}));
  // A change of the options keeps the face.
  box->SetSelectedFont("stufen");
  EXPECT_EQ(box->GetSelectedFont(), "Stufen");
  box->SetOptions({FO::foScreenFonts, FO::foDisplaySymbol});
  EXPECT_EQ(box->GetSelectedFont(), "Stufen");
}

TEST_F(FontListsTest, ScalableAndPrinterFacesListTheStandardSizesARasterFaceItsOwn) {
  Printer()->SetPrinterIndex(1);
  auto* sizes = Place<TVyrFontSizeComboBox>(form, 10, 10, 80, 0);
  // With no face named, the size list has no rows.
  EXPECT_TRUE(Items(sizes).empty());
  for (const char* face : {"Arial", "Vektor", "LaserSans"}) {
    sizes->SetFontName(face);
    EXPECT_EQ(Items(sizes), kStandardSizes) << face;
  }
  // 10.5 points round to the even 10.
  sizes->SetFontName("Stufen");
  EXPECT_EQ(Items(sizes), (std::vector<std::string>{"8", "10", "12"}));
  // Without the printer its face has no sizes.
  Printer()->SetPrinterIndex(0);
  // With Tinte selected, LaserSans is no longer a printer face, so nothing is listed for it.
  sizes->SetFontName("LaserSans");
  EXPECT_TRUE(Items(sizes).empty());
}

// CheckValue keeps 1 to 999 and gives the default 10 for anything outside that range or when no
// face is set; with UseNearestSize a raster face's size moves to its closest listed size.
TEST_F(FontListsTest, CheckValueKeepsSizesOneTo999OfAFaceAndFindsTheNearestOnRequest) {
  auto* sizes = Place<TVyrFontSizeComboBox>(form, 10, 10, 80, 0);
  EXPECT_EQ(sizes->CheckValue(12), 10);  // no face
  sizes->SetFontName("Arial");
  const std::pair<int, int> plain[] = {{0, 10}, {1, 1}, {999, 999}, {1000, 10}, {-3, 10}};
  for (const auto& [given, checked] : plain) EXPECT_EQ(sizes->CheckValue(given), checked) << given;
  sizes->SetUseNearestSize(true);
  // Arial is scalable, so 11 needs no nearest size and stays.
  EXPECT_EQ(sizes->CheckValue(11), 11);
  sizes->SetFontName("Stufen");
  // Against 8, 10, 12: 11 goes to 10 and 7 to 8, 30 clamps to 12, and 1000 falls outside 1 to 999
  // and gets the default first.
  const std::pair<int, int> nearest[] = {{11, 10}, {7, 8}, {30, 12}, {1000, 10}};
  for (const auto& [given, checked] : nearest) EXPECT_EQ(sizes->CheckValue(given), checked) << given;
  // 30 is checked to 12, which is row 2 of 8, 10, 12, and the text follows.
  sizes->SetSelected(30);
  EXPECT_EQ(sizes->GetText(), "12");
  EXPECT_EQ(sizes->GetItemIndex(), 2);
  // A text that is no number reads -1.
  sizes->SetText("1x");
  EXPECT_EQ(sizes->GetSelected(), -1);
}

// The size list reads its face from the linked font list on every change, including a choice in
// the opened list, and drops the link when either side is freed.
TEST_F(FontListsTest, ALinkedSizeListFollowsTheFontListUntilThatIsFreed) {
  auto* fonts = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  auto* sizes = Place<TVyrFontSizeComboBox>(form, 10, 50, 80, 0);
  sizes->SetFontCombo(fonts);
  int changes = 0;
  fonts->OnChange = [&](TObject*) { ++changes; };
  fonts->SetSelectedFont("Arial");
  EXPECT_EQ(sizes->GetFontName(), "Arial");
  sizes->SetSelected(12);
  // 12 is the fifth standard size, index 4.
  EXPECT_EQ(sizes->GetItemIndex(), 4);
  fonts->SetSelectedFont("Stufen");
  EXPECT_EQ(Items(sizes), (std::vector<std::string>{"8", "10", "12"}));
  // The chosen size survives the face change because Stufen also lists 12, now at row 2.
  EXPECT_EQ(sizes->GetSelected(), 12);
  EXPECT_EQ(sizes->GetItemIndex(), 2);
  // Each SetSelectedFont call fires the font list's OnChange, two in all.
  EXPECT_EQ(changes, 2);
  // A choice in the open list tells the size list too.
  fonts->SetFocus();
  app.pump();
  // Up from Stufen moves to Arial, the row above in sorted order.
  app.key(VK_UP);
  app.pump();
  EXPECT_EQ(fonts->GetSelectedFont(), "Arial");
  EXPECT_EQ(Items(sizes), kStandardSizes);
  fonts->Free();
  // Freeing the font list resets the size list's FontCombo, so it holds no dangling pointer.
  EXPECT_EQ(sizes->GetFontCombo(), nullptr);
  // The other way round: the font list must not call a freed size list.
  auto* again = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  sizes->SetFontCombo(again);
  // Only after this free does the font change below show that the font list no longer calls into
  // the size list.
  sizes->Free();
  again->SetSelectedFont("Vektor");
  EXPECT_EQ(again->GetSelectedFont(), "Vektor");
}

TEST_F(FontListsTest, ANewTableAndTheFontChangeMessageRebuildTheListsKeepingTheChoice) {
  auto* fonts = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  auto* sizes = Place<TVyrFontSizeComboBox>(form, 10, 50, 80, 0);
  fonts->SetSelectedFont("Stufen");
  sizes->SetFontName("Stufen");
  sizes->SetSelected(10);
  // Vektor and Arial leave, Neu arrives, and Stufen gains an entry that adds 24 to its sizes.
  SetFontTableForTesting({{"Neu", TRUETYPE_FONTTYPE, 1, {}},
                          {"Stufen", RASTER_FONTTYPE, 1, {{13, 2}, {16, 2}, {19, 3}, {40, 8}}}});
  // Replacing the table alone does not rebuild a list; the three old faces stay.
  EXPECT_EQ(Items(fonts).size(), 3u);  // nothing until told
  // Each list rebuilds only on its own CM_FONTCHANGE, so both receive it.
  fonts->Perform(CM_FONTCHANGE, 0, 0);
  sizes->Perform(CM_FONTCHANGE, 0, 0);
  EXPECT_EQ(Items(fonts), (std::vector<std::string>{"Neu", "Stufen"}));
  EXPECT_EQ(fonts->GetSelectedFont(), "Stufen");
  EXPECT_EQ(Items(sizes), (std::vector<std::string>{"8", "10", "12", "24"}));
  // The kept size 10 is now row 1 of 8, 10, 12, 24.
  EXPECT_EQ(sizes->GetSelected(), 10);
  EXPECT_EQ(sizes->GetItemIndex(), 1);
}

TEST_F(FontListsTest, RowsShowTheTypeSymbolAndTheTextAfterIt) {
  Printer()->SetPrinterIndex(1);
  auto* box = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  box->SetOptions({FO::foScreenFonts, FO::foPrinterFonts, FO::foDisplaySymbol});
  app.pump();
  // The field's item starts 2 pixels in; the symbols, 12 wide, are centred
  // in 16 pixels from left + 2; the text starts at left + 12 + 10.
  const int left = 2, top = 2, bottom = box->GetClientHeight() - 2;
  // Counts pixels over columns x0 to x1 inside the field; an ink of 0 counts anything that is not
  // the window colour, otherwise only exact matches of that ink.
  auto inked = [&](int x0, int x1, COLORREF ink) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = top; y < bottom; ++y) n += ink ? FieldPixel(box, x, y) == ink : FieldPixel(box, x, y) != Rgb(clWindow);
    return n;
  };
  const COLORREF scalableInk = RGB(0, 128, 128), printerInk = RGB(64, 64, 64);
  const struct {
    const char* face;
    COLORREF symbol;
  } rows[] = {{"Arial", scalableInk}, {"LaserSans", printerInk}, {"Stufen", 0}};
  for (const auto& row : rows) {
    box->SetSelectedFont(row.face);
    box->Repaint();
    if (row.symbol) {
      // The 12-wide symbol centred in 16 pixels from left + 2 spans left + 4 to left + 16, and
      // more than 6 of its pixels must carry the type's ink.
      EXPECT_GT(inked(left + 4, left + 16, row.symbol), 6) << row.face;
      EXPECT_EQ(inked(left, left + 4, 0), 0) << row.face;
    } else {
      EXPECT_EQ(inked(left, left + 16, 0), 0) << row.face;
    }
    // Columns left + 16 to left + 22 lie between symbol and text and stay blank.
    EXPECT_EQ(inked(left + 16, left + 22, 0), 0) << row.face;
    EXPECT_GT(inked(left + 22, left + 60, 0), 0) << row.face;
    // The text is not drawn in the symbol's ink.
    EXPECT_EQ(inked(left + 22, left + 60, scalableInk), 0) << row.face;
  }
  // Without symbols the text starts at left + 3.
  box->SetOptions({FO::foScreenFonts});
  box->SetSelectedFont("Arial");
  box->Repaint();
  EXPECT_GT(inked(left + 3, left + 10, 0), 0);
  EXPECT_EQ(inked(left, left + 3, 0), 0);
}

TEST_F(FontListsTest, TheExampleWindowFollowsTheHighlightedFaceBesideTheBoxAndGoesWithTheList) {
  auto* box = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  box->SetShowExample(true);
  box->SetSelectedFont("Arial");
  box->SetFocus();
  app.pump();
  // The example window exists only while the list is open.
  EXPECT_EQ(box->GetExampleWindow(), nullptr);
  app.key(VK_DOWN, Backend::modAlt);
  app.pump();
  ASSERT_TRUE(box->GetDroppedDown());
  THintWindow* example = box->GetExampleWindow();
  ASSERT_NE(example, nullptr);
  EXPECT_EQ(example->GetFont()->GetName(), "Arial");
  // Without its own settings the example shows size 12 and the text "Abc".
  EXPECT_EQ(example->GetFont()->GetSize(), 12);
  EXPECT_EQ(example->GetCaption(), "Abc");
  RECT r;
  GetWindowRect(example->GetHandle(), &r);
  // By default the example's top-left corner sits at the box's top-right corner, in screen
  // coordinates.
  const TPoint corner = box->ClientToScreen(TPoint(box->GetWidth(), 0));
  EXPECT_EQ(r.left, corner.x);
  EXPECT_EQ(r.top, corner.y);
  // White behind the letters.
  example->Repaint();
  EXPECT_EQ(example->GetCanvas()->GetPixels(3, 3), clWhite);
  // The highlight moves: the example follows.
  app.key(VK_DOWN);
  app.pump();
  ASSERT_NE(box->GetExampleWindow(), nullptr);
  EXPECT_EQ(box->GetExampleWindow()->GetFont()->GetName(), "Stufen");
  app.key(VK_ESCAPE);
  app.pump();
  EXPECT_FALSE(box->GetDroppedDown());
  EXPECT_EQ(box->GetExampleWindow(), nullptr);
  // Below the open list's corner.
  box->SetExampleAlign(TVyrFontComboExampleAlign::eaDropDownList);
  box->SetInteger(0, 260);
  app.key(VK_DOWN, Backend::modAlt);
  app.pump();
  ASSERT_NE(box->GetExampleWindow(), nullptr);
  GetWindowRect(box->GetExampleWindow()->GetHandle(), &r);
  // With eaDropDownList the example sits below the box at x 260, the value just given through
  // SetInteger.
  const TPoint below = box->ClientToScreen(TPoint(260, box->GetHeight()));
  EXPECT_EQ(r.left, below.x);
  EXPECT_EQ(r.top, below.y);
  // Closing with Return destroys the example window just as Escape does.
  app.key(VK_RETURN);
  app.pump();
  EXPECT_EQ(box->GetExampleWindow(), nullptr);
}

// Fast mode lists the screen's faces with type 0 and finds a row's real type when that row is
// drawn.
TEST_F(FontListsTest, FastModeTakesTheScreensFontListAndFindsATypeWhenDrawn) {
  auto* box = Place<TVyrFontComboBox>(form, 10, 10, 200, 0);
  box->SetSelectedFont("Arial");
  box->SetFastMode(true);
  EXPECT_EQ(Items(box), (std::vector<std::string>{"Arial", "Stufen", "Vektor"}));
  EXPECT_EQ(box->GetSelectedFont(), "Arial");
  EXPECT_EQ(box->FontTypeOf(0), 0);
  box->Repaint();
  // Painting the field draws the selected row, Arial, and fills in its type 4.
  EXPECT_EQ(box->FontTypeOf(0), 4);
  box->SetFastMode(false);
  // Leaving fast mode rebuilds the list with every type known.
  EXPECT_EQ(Types(box), (std::vector<int>{4, 1, 0}));
}
