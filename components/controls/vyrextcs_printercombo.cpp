// The printer list: the printers, the chosen one, its rows.
#include "canvas.h"
#include "colors.h"
#include "printers.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextcs {

TVyrPrinterComboBox::TVyrPrinterComboBox(TComponent* AOwner)
    : Vyrcombo::TVyrCustomComboBox(AOwner), FSymbols(std::make_unique<TBitmap>()) {
  // Loaded as the font list's, though no row shows it.
  FSymbols->LoadFromResourceName(nullptr, "16547");
  // The list is sorted, so a printer's row is always found by IndexOf and never by its place in
  // the printer list.
  SetSorted(true);
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(15);
  CreatePrinterList();
}

TVyrPrinterComboBox::~TVyrPrinterComboBox() = default;

void TVyrPrinterComboBox::CreatePrinterList() {
  // At design time no printers are listed.
  if (GetComponentState().Contains(csDesigning)) return;
  // The current text is kept before the rows are replaced, so a printer still present stays
  // chosen; an empty or missing name gives -1, no row.
  const AnsiString chosen = GetText();
  GetItems()->Assign(Printer()->GetPrinters());
  SetItemIndex(chosen.IsEmpty() ? -1 : GetItems()->IndexOf(chosen));
}

void TVyrPrinterComboBox::Loaded() {
  Vyrcombo::TVyrCustomComboBox::Loaded();
  CreatePrinterList();
  // SetText kept the form's text while the list was still empty; it is looked up only now, then
  // cleared.
  if (!FLoadedText.IsEmpty()) SetItemIndex(GetItems()->IndexOf(FLoadedText));
  FLoadedText = AnsiString();
}

void TVyrPrinterComboBox::SetText(const AnsiString& Value) {
  if (GetComponentState().Contains(csLoading)) FLoadedText = Value;
  Vyrcombo::TVyrCustomComboBox::SetText(Value);
}

void TVyrPrinterComboBox::SetSelectedPrinter(const AnsiString& Value) {
  SetItemIndex(Value.IsEmpty() ? -1 : GetItems()->IndexOf(Value));
  // Change fires even when the row stays the same.
  Change();
}

void TVyrPrinterComboBox::SetOptions(TVyrPrinterCBOptions Value) {
  FOptions = Value;
  // A form's options are no change of the user's.
  if (!GetComponentState().Contains(csLoading)) Change();
}

void TVyrPrinterComboBox::Init() {
  const int height = Vyrutils::VyrGetFontHeight(GetFont());
  // Rows are at least 10 pixels high, else one more than the font: a font 13 high gives 14, a font
  // 8 high gives 10.
  SetItemHeight(height < 10 ? 10 : height + 1);
  RecreateWnd();
}

void TVyrPrinterComboBox::CMFontChanged(TMessage& Message) {
  Vyrcombo::TVyrCustomComboBox::CMFontChanged(Message);
  Init();
}

void TVyrPrinterComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = GetCanvas();
  if (!State.Contains(odSelected) && !GetEnabled()) canvas->GetFont()->SetColor(clInactiveCaption);
  canvas->FillRect(Rect);
  // The row is filled first, so an index outside the list still clears its row.
  if (Index < 0 || Index >= GetItems()->GetCount()) return;
  canvas->TextRect(Rect, Rect.left + 3, Rect.top + 1, GetItems()->GetStrings(Index));
}

}  // namespace Vyrextcs
