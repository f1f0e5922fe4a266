// The font, size and printer lists through a form: their own properties
// are written, what they compute is not, the size list finds its font list,
// and hostile values load and paint.
#include <string>

#include "controls_fixture.h"
#include "fontenum.h"
#include "keyboard.h"
#include "printers.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"

using namespace Vyrextcs;

namespace {

class FontListsStreamTest : public ControlsTest {
 public:
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};

  void SetUp() override {
    // Arial is the only TrueType face; Stufen is a raster face whose three entries give the size
    // list 8, 10 and 12, the list the tests below select from.
    SetFontTableForTesting({{"Arial", TRUETYPE_FONTTYPE, 1, {}},
                            {"Stufen", RASTER_FONTTYPE, 1, {{13, 2}, {16, 2}, {19, 3}}}});
    // Tinte has no faces of its own and Laser adds LaserSans; no printer is selected here, so
    // LaserSans stays out of every list in this file.
    SetPrintersForTesting({{"Tinte", {}}, {"Laser", {"LaserSans"}}});
  }
  // Printers and the font table are cleared and restored after each test, so no other test sees
  // this file's faces.
  void TearDown() override {
    SetPrintersForTesting({});
    ResetFontTableForTesting();
  }
};

}  // namespace

// The form gives the lists the properties that decide their rows, then checks that those rows and
// the derived style and index are computed, not read back.
TEST_F(FontListsStreamTest, FontAndSizeListsKeepTheirPropertiesAndTheirLink) {
  // The size list names its font list by component name, and 'Stufen' fixes its rows whatever face
  // the font list shows.
  TForm* host = Read(R"(object Host: TForm
  object Fonts: TVyrFontComboBox
    Options = [foScreenFonts, foTrueTypeOnly, foDisplayFont]
    ShowExample = True
    ExampleFontSize = 20
    ExampleText = 'Xyz'
    ExampleAlign = eaDropDownList
    Text = 'Arial'
  end
  object Sizes: TVyrFontSizeComboBox
    Top = 40
    FontName = 'Stufen'
    FontCombo = Fonts
    EditorEnabled = False
    UseNearestSize = True
    DefaultSize = 12
    Text = '10'
  end
end
)");
  auto* fonts = dynamic_cast_object<TVyrFontComboBox>(host->FindComponent("Fonts"));
  auto* sizes = dynamic_cast_object<TVyrFontSizeComboBox>(host->FindComponent("Sizes"));
  ASSERT_NE(fonts, nullptr);
  ASSERT_NE(sizes, nullptr);
  // foTrueTypeOnly leaves just Arial of the two faces.
  EXPECT_EQ(fonts->GetItems()->GetCount(), 1);
  EXPECT_EQ(fonts->GetSelectedFont(), "Arial");
  EXPECT_EQ(fonts->GetExampleAlign(), TVyrFontComboExampleAlign::eaDropDownList);
  EXPECT_EQ(sizes->GetFontCombo(), fonts);
  // EditorEnabled = False is what turns the size list into a list-only box; the stream gives no
  // Style.
  EXPECT_EQ(sizes->GetStyle(), csDropDownList);
  // Text '10' is the second of Stufen's sizes 8, 10 and 12.
  EXPECT_EQ(sizes->GetItemIndex(), 1);
  EXPECT_EQ(sizes->GetDefaultSize(), 12);
  const std::string written = TestSupport::WrittenFormText(host);
  for (const char* line : {"Options = [foScreenFonts, foTrueTypeOnly, foDisplayFont]", "ExampleText = 'Xyz'",
                           "FontName = 'Stufen'", "FontCombo = Fonts", "EditorEnabled = False", "DefaultSize = 12"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
  // These are computed from the options and the table, so writing them would fight the computed
  // values on the next read; the spaces around Style keep qualified names such as Font3D.Style
  // from matching.
  for (const char* absent : {"Items", "ItemIndex", "ItemHeight", " Style = ", "Sorted"})
    EXPECT_EQ(written.find(absent), std::string::npos) << absent;
  ExpectRoundTrip(host);
  host->Free();
}

// The two printers arrive in table order Tinte, Laser and the list shows them sorted.
TEST_F(FontListsStreamTest, ThePrinterListSortsThePrintersAndSelectsByName) {
  TForm* host = Read(R"(object Host: TForm
  object Box: TVyrPrinterComboBox
    Options = [poDisplaySymbol, poActivatePrinter]
    Text = 'Tinte'
  end
end
)");
  auto* box = dynamic_cast_object<TVyrPrinterComboBox>(host->FindComponent("Box"));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetItems()->GetCount(), 2);
  EXPECT_EQ(box->GetItems()->GetStrings(0), "Laser");
  EXPECT_EQ(box->GetItems()->GetStrings(1), "Tinte");
  // Text 'Tinte' selects by name, which after sorting is row 1.
  EXPECT_EQ(box->GetItemIndex(), 1);
  const std::string written = TestSupport::WrittenFormText(host);
  EXPECT_NE(written.find("Options = [poDisplaySymbol, poActivatePrinter]"), std::string::npos);
  for (const char* absent : {"Items", "ItemIndex", "ItemHeight", " Style = ", "Sorted"})
    EXPECT_EQ(written.find(absent), std::string::npos) << absent;
  ExpectRoundTrip(host);

  int changes = 0;
  box->OnChange = [&](TObject*) { ++changes; };
  // The lookup ignores case and the list reports the printer's own spelling.
  box->SetSelectedPrinter("laser");
  EXPECT_EQ(box->GetSelectedPrinter(), "Laser");
  // An unknown name clears the selection instead of keeping the previous printer.
  box->SetSelectedPrinter("Nix");
  EXPECT_EQ(box->GetItemIndex(), -1);
  EXPECT_EQ(box->GetSelectedPrinter(), "");
  // Both calls change the selection, so both fire OnChange.
  EXPECT_EQ(changes, 2);
  host->Free();
}

// Empty options, an unknown face, a maximal example size, an empty example text and a negative
// default must all load and survive painting and opening.
TEST_F(FontListsStreamTest, HostileValuesLoadAndPaint) {
  TForm* host = Read(R"(object Host: TForm
  object Fonts: TVyrFontComboBox
    Options = []
    ShowExample = True
    ExampleFontSize = 2147483647
    ExampleText = ''
    Text = 'Nichts'
  end
  object Sizes: TVyrFontSizeComboBox
    Top = 40
    FontName = 'Keine'
    DefaultSize = -7
    Text = 'x'
  end
end
)");
  auto* fonts = dynamic_cast_object<TVyrFontComboBox>(host->FindComponent("Fonts"));
  auto* sizes = dynamic_cast_object<TVyrFontSizeComboBox>(host->FindComponent("Sizes"));
  ASSERT_NE(fonts, nullptr);
  ASSERT_NE(sizes, nullptr);
  // With no options no face passes, so the font list is empty.
  EXPECT_EQ(fonts->GetItems()->GetCount(), 0);
  // 'Keine' is not in the table, so the size list has no sizes.
  EXPECT_EQ(sizes->GetItems()->GetCount(), 0);
  host->Show();
  app.pump();
  // Screen fonts give the list rows, so opening it below shows the example at the maximal size
  // with an empty text.
  fonts->SetOptions({TVyrFontCBOption::foScreenFonts});
  fonts->SetFocus();
  app.pump();
  EXPECT_NO_THROW({
    app.key(VK_DOWN, Backend::modAlt);
    app.pump();
  });
  EXPECT_NO_THROW({
    app.key(VK_DOWN);
    app.pump();
  });
  EXPECT_NO_THROW({
    app.key(VK_ESCAPE);
    app.pump();
  });
  // With no sizes for 'Keine', selecting 0 reads back the streamed DefaultSize of -7 unchanged.
  sizes->SetSelected(0);
  EXPECT_EQ(sizes->GetSelected(), -7);
  ExpectRoundTrip(host);
  host->Free();
}
