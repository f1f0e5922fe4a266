// A row of a list or combo box is at most 255 pixels high, given or
// measured: a form's huge item height must not overflow the sums of the
// rows or the combo's field height.
#include <climits>

#include "stdctrls_combobox.h"
#include "stdctrls_fixture.h"
#include "stdctrls_listbox.h"

namespace {

// Measures every row as Height.
#define MEASURING_BOX(Name, Box)                       \
  class Name : public Box {                            \
    MORVANT_CLASS(Name, Box)                           \
   public:                                             \
    explicit Name(TComponent* AOwner) : Box(AOwner) {} \
    int Height = 0;                                    \
                                                       \
   protected:                                          \
    void MeasureItem(int, int& H) override { H = Height; } \
  };
MEASURING_BOX(MeasuringList, TCustomListBox)
MEASURING_BOX(MeasuringCombo, TCustomComboBox)

}  // namespace

class ItemHeightLimitTest : public StdCtrlsTest {};

TEST_F(ItemHeightLimitTest, GivenAndMeasuredRowsStayWithinTheLimit) {
  TForm* form = ShownForm(300, 300);
  auto* list = TObject::Create<MeasuringList>(form);
  list->SetParent(form);
  auto* combo = TObject::Create<MeasuringCombo>(form);
  combo->SetParent(form);
  for (const char* s : {"Eins", "Zwei", "Drei"}) {
    list->GetItems()->Add(s);
    combo->GetItems()->Add(s);
  }
  list->SetItemHeight(INT_MAX);
  combo->SetItemHeight(INT_MAX);
  EXPECT_EQ(list->GetItemHeight(), 255);
  EXPECT_EQ(combo->GetItemHeight(), 255);
  EXPECT_EQ(combo->GetHeight(), 255 + 8);
  EXPECT_EQ(list->ItemRect(2).top, 2 * 255);
  list->SetItemHeight(0);
  EXPECT_EQ(list->GetItemHeight(), 255) << "no row without height";

  for (int measured : {INT_MAX, -5}) {
    list->Height = combo->Height = measured;
    list->SetStyle(lbOwnerDrawFixed);
    list->SetStyle(lbOwnerDrawVariable);
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetStyle(csOwnerDrawVariable);
    const int row = measured > 0 ? 255 : 1;
    EXPECT_EQ(list->ItemRect(1).Height(), row) << measured;
    EXPECT_EQ(list->ItemRect(2).top, 2 * row) << measured;
  }
  app.pump();
}
