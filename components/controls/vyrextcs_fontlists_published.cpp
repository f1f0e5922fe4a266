// The published properties of the font, font-size and printer lists. What a
// list computes (its items, choice index, row height and style) is not
// written: a form holds the text of the choice.
#include "classregistry.h"
#include "vyrextcs.h"

namespace Vyrextcs {

namespace {

// The names are listed in the order of TComboBoxStyle's values.
const std::initializer_list<const char*> kComboStyles{"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                                      "csOwnerDrawVariable"};

// Items, the choice index, the row height and the style are all computed by the list itself, so
// none of them is written to a form. Only Sorted is stored, against the default each list passes.
template <class C>
void PublishComputedList(TPublisher<C>& P, TComboBoxStyle Style, bool Sorted) {
  Vyrcombo::PublishComboBase(P);
  P.Enum("Style", &TCustomComboBox::GetStyle, &TCustomComboBox::SetStyle, kComboStyles, Style).Stored(false);
  P.Integer("ItemHeight", &TCustomComboBox::GetItemHeight, &TCustomComboBox::SetItemHeight).Stored(false);
  P.Strings("Items", &TCustomComboBox::GetItems).Stored(false);
  P.Integer("ItemIndex", &TCustomComboBox::GetItemIndex, &TCustomComboBox::SetItemIndex).Stored(false);
  P.Bool("Sorted", &TCustomComboBox::GetSorted, &TCustomComboBox::SetSorted, Sorted);
}

}  // namespace

void TVyrFontComboBox::Publish(TPublisher<TVyrFontComboBox>& P) {
  using F = TVyrFontComboBox;
  // The font list is sorted by default, matching its constructor.
  PublishComputedList(P, csOwnerDrawFixed, true);
  P.Set("Options", &F::GetOptions, &F::SetOptions,
        {"foPrinterFonts", "foScreenFonts", "foTrueTypeOnly", "foDisplayFont", "foDisplaySymbol"}, 18);
  P.Bool("ShowExample", &F::GetShowExample, &F::SetShowExample, false);
  P.Bool("FastMode", &F::GetFastMode, &F::SetFastMode, false);
  P.Integer("ExampleFontSize", &F::GetExampleFontSize, &F::SetExampleFontSize, 12);
  // ExampleText is written only when it differs from "Abc", which this property treats as its
  // default.
  P.String("ExampleText", &F::GetExampleText, &F::SetExampleText).Stored([](F* f) {
    return f->GetExampleText() != "Abc";
  });
  P.Enum("ExampleAlign", &F::GetExampleAlign, &F::SetExampleAlign, {"eaComboBox", "eaDropDownList"}, 0);
}

void TVyrFontSizeComboBox::Publish(TPublisher<TVyrFontSizeComboBox>& P) {
  using S = TVyrFontSizeComboBox;
  // The size list is unsorted, because AddSizes keeps raster sizes in ascending order itself and a
  // sort would order the numbers as text.
  PublishComputedList(P, csDropDown, false);
  P.String("FontName", &S::GetFontName, &S::SetFontName);
  // This is the font list whose choice supplies FontName through the change link.
  P.Component("FontCombo", &S::GetFontCombo, &S::SetFontCombo);
  P.Bool("EditorEnabled", &S::GetEditorEnabled, &S::SetEditorEnabled, true);
  P.Bool("UseNearestSize", &S::GetUseNearestSize, &S::SetUseNearestSize, false);
  P.Integer("DefaultSize", &S::GetDefaultSize, &S::SetDefaultSize, 10);
}

void TVyrPrinterComboBox::Publish(TPublisher<TVyrPrinterComboBox>& P) {
  using R = TVyrPrinterComboBox;
  // The printer list is sorted and owner-drawn by default.
  PublishComputedList(P, csOwnerDrawFixed, true);
  P.Set("Options", &R::GetOptions, &R::SetOptions, {"poDisplaySymbol", "poActivatePrinter"}, 1);
}

}  // namespace Vyrextcs
