// The tab control's size properties in its layout, and the properties it
// only stores, through a form text and back.
#include "comctrls_tabcontrol.h"
#include "extctrls_panel.h"
#include "form_text.h"
#include "vcl_fixture.h"

namespace {

class TabPropertiesTest : public VclTest {
 protected:
  // The two captions differ in length, so tabs sized by the font differ in width. Pumping finishes
  // the layout before any test reads a rectangle.
  void SetUp() override {
    form = ShownForm(400, 250);
    tabs = TObject::Create<TTabControl>(form);
    tabs->SetName("Tabs");
    tabs->SetParent(form);
    tabs->SetBounds(10, 10, 300, 200);
    for (const char* caption : {"A", "Grafik und Klang"}) tabs->GetTabs()->Add(caption);
    app.pump();
  }
  TForm* form = nullptr;
  TTabControl* tabs = nullptr;
};

TEST_F(TabPropertiesTest, TabHeightAndTabWidthShapeTheTabsAndThePageArea) {
  // This is the font-sized page area, kept so that resetting both sizes to 0 can be compared
  // against it.
  const TRect byFont = tabs->DisplayRect();
  EXPECT_NE(tabs->TabRect(0).Width(), tabs->TabRect(1).Width()) << "by the captions";
  auto* child = TObject::Create<TPanel>(form);
  child->SetParent(tabs);
  // The client-aligned panel fills the page area, so it shows whether the children move when the
  // area changes.
  child->SetAlign(alClient);

  tabs->SetTabHeight(30);
  // The page area's top is 2 + 30 + 4 = 36.
  EXPECT_EQ(tabs->DisplayRect().top, 2 + 30 + 4) << "raise, row, inset";
  EXPECT_NE(tabs->DisplayRect().top, byFont.top);
  EXPECT_EQ(tabs->TabRect(1).Height(), 30);
  EXPECT_EQ(child->GetTop(), tabs->DisplayRect().top) << "the children follow";

  tabs->SetTabWidth(80);
  // With a fixed width of 80, the tabs start at x 2 and sit side by side: 2..82 and 82..162. Their
  // bottom at 32 comes from the height of 30 set above.
  EXPECT_EQ(tabs->TabRect(0), TRect(2, 2, 82, 32));
  EXPECT_EQ(tabs->TabRect(1), TRect(82, 2, 162, 32));
  // x 100 falls inside 82..162, so the hit test returns tab 1.
  EXPECT_EQ(tabs->IndexOfTabAt(100, 10), 1);

  tabs->SetTabHeight(0);
  tabs->SetTabWidth(0);
  // A size of 0 means sizing by the font again, so the page area returns exactly to its first
  // value.
  EXPECT_EQ(tabs->DisplayRect(), byFont);
  tabs->SetTabHeight(-3);
  EXPECT_EQ(tabs->GetTabHeight(), 0) << "a negative height means by the font";
}

TEST_F(TabPropertiesTest, StoredPropertiesAndImagesComeBackFromTheFormText) {
  auto* images = TObject::Create<TPanel>(form);
  images->SetName("Pictures");
  images->SetParent(form);
  tabs->SetTabHeight(22);
  tabs->SetTabWidth(64);
  tabs->SetHotTrack(true);
  tabs->SetMultiLine(true);
  tabs->SetScrollOpposite(true);
  tabs->SetTabPosition(tpBottom);
  tabs->SetStyle(tsFlatButtons);
  // The images are a component named Pictures on the same form, so the form text refers to them by
  // that name.
  tabs->SetImages(images);
  const std::string written = TestSupport::WrittenFormText(form);
  for (const char* line : {"TabHeight = 22", "TabWidth = 64", "HotTrack = True", "MultiLine = True",
                           "ScrollOpposite = True", "TabPosition = tpBottom", "Style = tsFlatButtons",
                           "Images = Pictures"})
    EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;

  auto* copy = app.create_form<TForm>();
  // Reading the text into a fresh form has to resolve "Pictures" to that form's own component, not
  // to the one on the original form.
  TestSupport::ReadFormText(written, copy);
  auto* again = dynamic_cast_object<TTabControl>(copy->FindComponent("Tabs"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetTabHeight(), 22);
  EXPECT_EQ(again->GetTabWidth(), 64);
  EXPECT_TRUE(again->GetHotTrack());
  EXPECT_TRUE(again->GetMultiLine());
  EXPECT_TRUE(again->GetScrollOpposite());
  EXPECT_EQ(again->GetTabPosition(), tpBottom);
  EXPECT_EQ(again->GetStyle(), tsFlatButtons);
  EXPECT_EQ(again->GetImages(), copy->FindComponent("Pictures"));
  // Writing the copy again gives identical text, so nothing was lost on the way through.
  EXPECT_EQ(TestSupport::WrittenFormText(copy), written);

  // The images freed elsewhere are forgotten.
  copy->FindComponent("Pictures")->Free();
  EXPECT_EQ(again->GetImages(), nullptr);
  images->Free();
  EXPECT_EQ(tabs->GetImages(), nullptr);
}

}  // namespace
