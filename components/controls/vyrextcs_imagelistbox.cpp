// The image list box: its settings, the image of a row, and the drawing and
// measuring of its rows.
#include "filer.h"
#include "vyrextcs.h"
#include "vyrextcs_imagebox_parts.h"

namespace Vyrextcs {

using namespace ImageBoxParts;

// List changes go to GetIMLChange; caption and layout changes go through SettingsChanged. The list
// starts with fixed row heights until Options asks for lboCalcHeight.
TVyrCustomImageListBox::TVyrCustomImageListBox(TComponent* AOwner)
    : TCustomListBox(AOwner),
      FImageLink(this, [this](TObject* Sender) { GetIMLChange(Sender); }),
      FFont3D(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      FLayout(std::make_unique<Vyrgraph::TVyrGlyphTextLayout>()) {
  FFont3D->SetOnChange(TNotifyEvent(this, &TVyrCustomImageListBox::SettingsChanged));
  FLayout->SetOnChange(TNotifyEvent(this, &TVyrCustomImageListBox::SettingsChanged));
  SetStyle(lbOwnerDrawFixed);
}

// Unhooks the caption and layout handlers before those owned objects are freed after this body.
TVyrCustomImageListBox::~TVyrCustomImageListBox() {
  FFont3D->SetOnChange(nullptr);
  FLayout->SetOnChange(nullptr);
}

TVyrImageListBox::TVyrImageListBox(TComponent* AOwner) : TVyrCustomImageListBox(AOwner) {}

// ---- the rows' images ----

int TVyrCustomImageListBox::GetImageIndex(int Index) {
  // Builds the source from the current settings on every call.
  return ImageIndexOf({GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter}, GetItems(), Index);
}

void TVyrCustomImageListBox::SetImageIndex(int Index, int Value) {
  // Repaints only when the row was in range and a window exists.
  if (StoreImageIndex(GetItems(), Index, FDelimiter, Value) && HandleAllocated()) Invalidate();
}

// The row's text without its image number, whatever the options; empty past the end.
AnsiString TVyrCustomImageListBox::GetStringValue(int Index) const {
  if (Index < 0 || Index >= GetCount()) return AnsiString();
  return ImageItemText(GetItems()->GetStrings(Index), FDelimiter);
}

// Always -1, so a paint copy draws no image.
int TVyrCustomImageListBox::GetFieldValue() { return -1; }

// ---- settings ----

void TVyrCustomImageListBox::SetImageList(Vyrcont::TVyrCustomImageList* Value) { FImageLink.SetImageList(Value); }

void TVyrCustomImageListBox::SetIndex(int Value) { FImageLink.SetIndex(1, Value); }

// Stores the value and repaints; row heights measured earlier stay as they are.
void TVyrCustomImageListBox::SetDefaultItem(int Value) {
  FDefaultItem = Value;
  Invalidate();
}

void TVyrCustomImageListBox::SetDelimiter(char Value) {
  FDelimiter = Value;
  Invalidate();
}

void TVyrCustomImageListBox::SetMultiline(bool Value) {
  FMultiline = Value;
  Invalidate();
}

void TVyrCustomImageListBox::SetOptions(TVyrImageBoxOptions Value) {
  FOptions = Value;
  // lboCalcHeight needs variable row heights so that MeasureItem runs for each row.
  const TListBoxStyle style = FOptions.Contains(TVyrImageBoxOption::lboCalcHeight) ? lbOwnerDrawVariable : lbOwnerDrawFixed;
  // During loading only the style is set, and the window waits for the end of loading.
  if (GetComponentState().Contains(csLoading)) {
    SetStyle(style);
    return;
  }
  // When the style stays the same, a new window still makes the rows drawn and measured under the
  // new options.
  if (style != GetStyle())
    SetStyle(style);  // measures and makes the window anew
  else
    RecreateWnd();
}

// Switching it off empties the list, including rows that were entered by hand.
void TVyrCustomImageListBox::SetImagesOnly(bool Value) {
  FImagesOnly = Value;
  if (FImagesOnly)
    UpdateEmptyList();
  else
    Clear();
}

void TVyrCustomImageListBox::UpdateEmptyList() {
  // Nothing while loading; Loaded catches up once all properties are read.
  if (!FImagesOnly || GetComponentState().Contains(csLoading)) return;
  FillEmptyRows(GetItems(), {GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter});
}

void TVyrCustomImageListBox::SettingsChanged(TObject* Sender) { GetIMLChange(Sender); }

void TVyrCustomImageListBox::GetIMLChange(TObject* Sender) {
  // A form that goes frees its list before or after the box: nothing to
  // show any more, and no window to make anew.
  if (ImageBoxParts::Going(this)) return;
  // A caption or layout change is only a matter of looks: repaint, no re-measuring.
  if (Sender && (Sender == FFont3D.get() || Sender == FLayout.get())) {
    Invalidate();
    return;
  }
  // Another list's images may differ in size, so with measured heights the window is made anew;
  // otherwise a repaint suffices.
  if (FOptions.Contains(TVyrImageBoxOption::lboCalcHeight))
    RecreateWnd();
  else
    Invalidate();
  // The image count may have changed, so the empty rows are rebuilt.
  if (FImagesOnly) UpdateEmptyList();
}

// ---- the component ----

void TVyrCustomImageListBox::DefineProperties(TFiler* Filer) {
  TCustomListBox::DefineProperties(Filer);
  // Writes and reads the "Internal" entry for a list of the global container.
  FImageLink.DefineInternal(Filer);
}

void TVyrCustomImageListBox::Loaded() {
  TCustomListBox::Loaded();
  // Fills the empty rows that were skipped during loading.
  if (FImagesOnly) UpdateEmptyList();
}

void TVyrCustomImageListBox::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomListBox::Notification(AComponent, Operation);
  // The link drops its list when that component is removed.
  if (Operation == opRemove) FImageLink.Removed(AComponent);
}

// ---- rows ----

void TVyrCustomImageListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  // A user handler draws the whole row instead.
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  const TImageSource source{GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter};
  // A paint copy shows no image, since GetFieldValue gives -1.
  const int image = GetControlState().Contains(csPaintCopy) ? GetFieldValue() : GetImageIndex(Index);
  DrawRow(GetCanvas(), source, {FFont3D.get(), FLayout.get(), FMultiline, GetEnabled(), static_cast<int>(DrawTextBiDiModeFlags(0))},
          RowText(source, GetItems(), Index), image, Rect);
}

void TVyrCustomImageListBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) {
    OnMeasureItem(this, Index, Height);
    return;
  }
  // With fixed heights the list's own ItemHeight stands, and every row is measured only with
  // lboCalcHeight.
  if (!FOptions.Contains(TVyrImageBoxOption::lboCalcHeight)) return;
  const TImageSource source{GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter};
  // Unlike the combo box, every row is measured and the wrap room is the width less 4, so a
  // 150-pixel list wraps at 146 less the image's room.
  Height = MeasureRow(GetFont(), source, {FFont3D.get(), FLayout.get(), FMultiline, GetEnabled(), 0},
                      RowText(source, GetItems(), Index), GetImageIndex(Index), GetWidth() - 4, GetItemHeight());
}

}  // namespace Vyrextcs
