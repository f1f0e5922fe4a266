// The image boxes through a form, as text and as the binary resource: their
// own properties come back, the style their options decide and the rows of
// an images-only box are not written, a list of the global container goes
// as "Internal", and hostile values load and paint.
#include <string>

#include "controls_fixture.h"
#include "keyboard.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

using namespace Vyrextcs;
using O = TVyrImageBoxOption;

namespace {

// Stream tests for TVyrImageListBox and TVyrImageComboBox, with a helper that builds an image list
// on the form.
class ImageBoxStreamTest : public ControlsTest {
 public:
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};

  // A form's image list of Count 16 x 16 images.
  static Vyrcont::TVyrImageList* Images(TForm* Host, int Count) {
    // The list is owned by Host, so it goes when the form is freed, and its name "Bilder" is how
    // the boxes refer to it in written text.
    auto* list = TObject::Create<Vyrcont::TVyrImageList>(Host);
    list->SetName("Bilder");
    auto* strip = TObject::Create<Vyrcont::TVyrImageListItem>(16, 16);
    for (int i = 0; i < Count; ++i) {
      TBitmap image;
      image.SetSize(16, 16);
      // Each image gets its own red of 30 * i, which stays within 0 to 255 for the counts used
      // here, up to 7.
      image.GetCanvas()->GetBrush()->SetColor(static_cast<TColor>(RGB(30 * i, 0, 0)));
      image.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
      // The image is added with no mask.
      strip->Add(&image, nullptr);
    }
    list->Add(strip);
    return list;
  }
};

}  // namespace

TEST_F(ImageBoxStreamTest, BothBoxesKeepTheirOwnPropertiesAndWriteNoStyle) {
  // 'Apfel;1' splits at the ';' delimiter into the text Apfel and the number 1; 'Birne' has no
  // delimiter.
  TForm* host = Read(R"(object Host: TForm
  object List: TVyrImageListBox
    Items.Strings = (
      'Apfel;1'
      'Birne')
    DefaultItem = 2
    Delimiter = ';'
    Font3D.Style = tdRaised
    Layout.Spacing = 5
    Multiline = True
    Options = [lboCheckImageNr, lboCalcHeight, lboTransparentImages]
    Transparent = True
    ItemHeight = 20
  end
  object Combo: TVyrImageComboBox
    Top = 140
    Items.Strings = (
      'Apfel|1')
    Delimiter = 'xyz'
    ListIndex = 1
    Options = [lboImageListOrder, lboCalcHeight]
    Flat = True
  end
end
)");
  auto* list = dynamic_cast_object<TVyrImageListBox>(host->FindComponent("List"));
  auto* combo = dynamic_cast_object<TVyrImageComboBox>(host->FindComponent("Combo"));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(list->GetDelimiter(), ';');
  EXPECT_EQ(list->GetStringValue(0), "Apfel");
  EXPECT_EQ(list->GetDefaultItem(), 2);
  EXPECT_EQ(list->GetLayout()->GetSpacing(), 5);
  EXPECT_EQ(list->GetFont3D()->GetStyle(), Vyrgraph::TVyrThreeDStyle::tdRaised);
  EXPECT_TRUE(list->GetTransparent());
  // The style comes from the options, not from the stream, so neither box may write it.
  EXPECT_EQ(list->GetStyle(), lbOwnerDrawVariable);
  EXPECT_EQ(list->GetItemHeight(), 20);
  // A delimiter is one character: 'xyz' keeps 'x', and 'x' is what gets written.
  EXPECT_EQ(combo->GetDelimiter(), 'x') << "a longer text gives its first letter";
  EXPECT_EQ(combo->GetStyle(), csOwnerDrawVariable);
  EXPECT_EQ(combo->GetListIndex(), 1);

  const std::string written = TestSupport::WrittenFormText(host);
  for (const char* line : {"Delimiter = ';'", "Delimiter = 'x'", "DefaultItem = 2", "Layout.Spacing = 5",
                           "Options = [lboCheckImageNr, lboCalcHeight, lboTransparentImages]", "Transparent = True",
                           "'Apfel;1'", "ListIndex = 1"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
  EXPECT_EQ(written.find(" Style = "), std::string::npos);
  ExpectRoundTrip(host);

  // The bar is the default: not written; an empty text changes nothing.
  list->SetDelimiter('|');
  EXPECT_EQ(TestSupport::WrittenFormText(host).find("Delimiter = '|'"), std::string::npos);
  // An empty delimiter text leaves the default '|' in place.
  TForm* empty = Read("object Host: TForm\n  object List: TVyrImageListBox\n    Delimiter = ''\n  end\nend\n");
  EXPECT_EQ(dynamic_cast_object<TVyrImageListBox>(empty->FindComponent("List"))->GetDelimiter(), '|');
  empty->Free();
  host->Free();
}

TEST_F(ImageBoxStreamTest, AnImagesOnlyBoxWritesNoRowsAndMakesThemWhenRead) {
  auto* host = TObject::Create<TForm>(Application);
  Vyrcont::TVyrImageList* images = Images(host, 7);
  auto* list = TObject::Create<TVyrImageListBox>(host);
  list->SetName("List");
  list->SetParent(host);
  auto* combo = TObject::Create<TVyrImageComboBox>(host);
  combo->SetName("Combo");
  combo->SetParent(host);
  list->SetImageList(images);
  list->SetImagesOnly(true);
  combo->SetImageList(images);
  combo->SetImagesOnly(true);
  // Images only turns each of the 7 images into a row.
  ASSERT_EQ(list->GetCount(), 7);
  const std::string written = TestSupport::WrittenFormText(host);
  // The rows come from the images, so no Items are written and reading them back would double
  // them.
  EXPECT_EQ(written.find("Items"), std::string::npos) << written;
  EXPECT_NE(written.find("ImageList = Bilder"), std::string::npos);
  // A list on the form is written by name, not as Internal.
  EXPECT_EQ(written.find("Internal = '"), std::string::npos) << written;

  auto* again = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(written, again);
  auto* list2 = dynamic_cast_object<TVyrImageListBox>(again->FindComponent("List"));
  auto* combo2 = dynamic_cast_object<TVyrImageComboBox>(again->FindComponent("Combo"));
  ASSERT_NE(list2, nullptr);
  ASSERT_NE(combo2, nullptr);
  // Reading the text back rebuilds the 7 rows from the named list, row 6 on image 6.
  EXPECT_EQ(list2->GetCount(), 7);
  EXPECT_EQ(combo2->GetItems()->GetCount(), 7);
  EXPECT_EQ(list2->GetImageIndex(6), 6);
  again->Free();
  host->Free();
}

TEST_F(ImageBoxStreamTest, AGlobalListGoesAsInternal) {
  auto* host = TObject::Create<TForm>(Application);
  auto* list = TObject::Create<TVyrImageListBox>(host);
  list->SetName("List");
  list->SetParent(host);
  auto* combo = TObject::Create<TVyrImageComboBox>(host);
  combo->SetName("Combo");
  combo->SetParent(host);
  // This list belongs to no form and has no name to write, so it goes out as Internal.
  Vyrcont::TVyrCustomImageList* global = Vyrcont::VyrGlobalContainer()->GetImageList();
  list->SetImageList(global);
  combo->SetImageList(global);
  const std::string written = TestSupport::WrittenFormText(host);
  std::size_t at = written.find("Internal");
  ASSERT_NE(at, std::string::npos) << written;
  // The search continues past the first match to find the second box's entry.
  EXPECT_NE(written.find("Internal", at + 1), std::string::npos) << "both boxes";
  EXPECT_EQ(written.find("ImageList ="), std::string::npos) << written;
  auto* again = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(written, again);
  // Reading resolves Internal back to the same global list for both boxes.
  EXPECT_EQ(dynamic_cast_object<TVyrImageListBox>(again->FindComponent("List"))->GetImageList(), global);
  EXPECT_EQ(dynamic_cast_object<TVyrImageComboBox>(again->FindComponent("Combo"))->GetImageList(), global);
  again->Free();
  host->Free();
}

// Numbers beyond int, the int limits, an empty row and zero or maximal heights and spacing must
// load, measure and paint.
TEST_F(ImageBoxStreamTest, HostileValuesLoadAndPaint) {
  TForm* host = Read(R"(object Host: TForm
  object List: TVyrImageListBox
    Items.Strings = (
      'a|99999999999999999999'
      'b|-2147483648'
      '|'
      'c|2147483647')
    DefaultItem = -2147483648
    ListIndex = -5
    ItemHeight = 0
    Layout.Spacing = 2147483647
    Options = [lboCalcHeight, lboCheckImageNr, lboTransparentImages]
    Multiline = True
    ImagesOnly = False
  end
  object Combo: TVyrImageComboBox
    Top = 140
    Items.Strings = (
      'x|-1'
      'y|7')
    DefaultItem = 2147483647
    ItemHeight = 2147483647
    Options = [lboCalcHeight]
    ImagesOnly = True
  end
end
)");
  auto* list = dynamic_cast_object<TVyrImageListBox>(host->FindComponent("List"));
  auto* combo = dynamic_cast_object<TVyrImageComboBox>(host->FindComponent("Combo"));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(combo, nullptr);
  // ListIndex -5 reads as 0.
  EXPECT_EQ(list->GetListIndex(), 0);
  // Images only without a list gives no rows, not the streamed ones.
  EXPECT_EQ(combo->GetItems()->GetCount(), 0) << "images only, and no list";
  host->Show();
  EXPECT_NO_THROW(app.pump());
  // Giving both boxes a 3-image list: the images-only combo turns it into 3 rows.
  list->SetImageList(Images(host, 3));
  combo->SetImageList(list->GetImageList());
  EXPECT_EQ(combo->GetItems()->GetCount(), 3);
  // A number too large for int makes the row's image index -1.
  EXPECT_EQ(list->GetImageIndex(0), -1) << "too large for a number";
  EXPECT_NO_THROW({
    list->Repaint();
    combo->SetFocus();
    app.pump();
    app.key(VK_DOWN, Backend::modAlt);
    app.pump();
    app.key(VK_ESCAPE);
    app.pump();
  });
  host->Free();
}

TEST_F(ImageBoxStreamTest, AFormGoesWithItsListAndMeasuringBoxesInEitherOrder) {
  for (bool listFirst : {true, false}) {
    auto* host = TObject::Create<TForm>(Application);
    host->Show();
    // The image list is made before or after the boxes, so it sits earlier or later among the
    // form's components.
    Vyrcont::TVyrImageList* images = listFirst ? Images(host, 3) : nullptr;
    auto* list = TObject::Create<TVyrImageListBox>(host);
    list->SetParent(host);
    auto* combo = TObject::Create<TVyrImageComboBox>(host);
    combo->SetParent(host);
    if (!images) images = Images(host, 3);
    // With lboCalcHeight the boxes measure their rows from the images, so freeing the form must
    // not make them measure from a list that is already gone.
    list->SetOptions({O::lboImageListOrder, O::lboCalcHeight});
    combo->SetOptions({O::lboImageListOrder, O::lboCalcHeight});
    list->SetImageList(images);
    list->SetImagesOnly(true);
    combo->SetImageList(images);
    combo->SetImagesOnly(true);
    app.pump();
    EXPECT_NO_THROW(host->Free()) << listFirst;
    // Pumping after the free delivers messages left over from the destroyed windows.
    app.pump();
  }
}
