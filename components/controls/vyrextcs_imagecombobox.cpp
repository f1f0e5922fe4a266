// The image combo box: the image list box's rows in a combo box.
#include "canvas_binding.h"
#include "filer.h"
#include "stdctrls_drawitem.h"
#include "vyrextcs.h"
#include "vyrextcs_imagebox_parts.h"

namespace Vyrextcs {

using namespace ImageBoxParts;

// Image list changes reach GetIMLChange through the link; the caption and layout objects report
// through SettingsChanged. The box starts owner-drawn with fixed heights until Options asks for
// lboCalcHeight.
TVyrCustomImageComboBox::TVyrCustomImageComboBox(TComponent* AOwner)
    : Vyrcombo::TVyrCustomComboBox(AOwner),
      FImageLink(this, [this](TObject* Sender) { GetIMLChange(Sender); }),
      FFont3D(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      FLayout(std::make_unique<Vyrgraph::TVyrGlyphTextLayout>()) {
  FFont3D->SetOnChange(TNotifyEvent(this, &TVyrCustomImageComboBox::SettingsChanged));
  FLayout->SetOnChange(TNotifyEvent(this, &TVyrCustomImageComboBox::SettingsChanged));
  SetStyle(csOwnerDrawFixed);
}

// Unhooks the handlers so the owned objects, freed after this body, cannot call back into a box
// being torn down.
TVyrCustomImageComboBox::~TVyrCustomImageComboBox() {
  FFont3D->SetOnChange(nullptr);
  FLayout->SetOnChange(nullptr);
}

TVyrImageComboBox::TVyrImageComboBox(TComponent* AOwner) : TVyrCustomImageComboBox(AOwner) {}

// ---- the rows' images ----

int TVyrCustomImageComboBox::GetImageIndex(int Index) {
  // The source is built afresh on each call, so the row always follows the current list, strip,
  // default and delimiter.
  return ImageIndexOf({GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter}, GetItems(), Index);
}

void TVyrCustomImageComboBox::SetImageIndex(int Index, int Value) {
  // A repaint happens only when the row existed and the box has a window.
  if (StoreImageIndex(GetItems(), Index, FDelimiter, Value) && HandleAllocated()) Invalidate();
}

// The text before the delimiter, whether or not lboCheckImageNr is set; an empty string for a row
// out of range.
AnsiString TVyrCustomImageComboBox::GetStringValue(int Index) const {
  if (Index < 0 || Index >= GetItems()->GetCount()) return AnsiString();
  return ImageItemText(GetItems()->GetStrings(Index), FDelimiter);
}

// -1 always, so a csPaintCopy draw in DrawItem shows no image.
int TVyrCustomImageComboBox::GetFieldValue() { return -1; }

// ---- settings ----

void TVyrCustomImageComboBox::SetImageList(Vyrcont::TVyrCustomImageList* Value) { FImageLink.SetImageList(Value); }

void TVyrCustomImageComboBox::SetIndex(int Value) { FImageLink.SetIndex(1, Value); }

// These setters store the value and repaint; unlike SetOptions they do not make the window anew.
void TVyrCustomImageComboBox::SetDefaultItem(int Value) {
  FDefaultItem = Value;
  Invalidate();
}

void TVyrCustomImageComboBox::SetDelimiter(char Value) {
  FDelimiter = Value;
  Invalidate();
}

void TVyrCustomImageComboBox::SetMultiline(bool Value) {
  FMultiline = Value;
  Invalidate();
}

void TVyrCustomImageComboBox::SetOptions(TVyrImageBoxOptions Value) {
  FOptions = Value;
  // lboCalcHeight asks for variable heights so that MeasureItem is consulted per row.
  const TComboBoxStyle style =
      FOptions.Contains(TVyrImageBoxOption::lboCalcHeight) ? csOwnerDrawVariable : csOwnerDrawFixed;
  // While loading only the style is set; the window and the measuring follow once loading ends.
  if (GetComponentState().Contains(csLoading)) {
    SetStyle(style);
    return;
  }
  // With the same style a recreated window still re-measures and redraws the rows under the new
  // options.
  if (style != GetStyle())
    SetStyle(style);  // measures and makes the window anew
  else
    RecreateWnd();
}

// Turning it off clears every row, including rows that were filled in by hand.
void TVyrCustomImageComboBox::SetImagesOnly(bool Value) {
  FImagesOnly = Value;
  if (FImagesOnly)
    UpdateEmptyList();
  else
    GetItems()->Clear();
}

void TVyrCustomImageComboBox::UpdateEmptyList() {
  // Skipped while loading, because the list and strip may not be read yet; Loaded fills the rows
  // afterwards.
  if (!FImagesOnly || GetComponentState().Contains(csLoading)) return;
  FillEmptyRows(GetItems(), {GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter});
}

void TVyrCustomImageComboBox::SettingsChanged(TObject* Sender) { GetIMLChange(Sender); }

void TVyrCustomImageComboBox::GetIMLChange(TObject* Sender) {
  // A form that goes frees its list before or after the box: nothing to
  // show any more, and no window to make anew.
  if (ImageBoxParts::Going(this)) return;
  // A caption or layout change only affects how rows look, so a repaint is enough.
  if (Sender && (Sender == FFont3D.get() || Sender == FLayout.get())) {
    Invalidate();
    return;
  }
  // An image list change can alter image sizes, so with lboCalcHeight the window is made anew to
  // re-measure; otherwise a repaint is enough.
  if (FOptions.Contains(TVyrImageBoxOption::lboCalcHeight))
    RecreateWnd();
  else
    Invalidate();
  // The number of images may have changed, so the empty rows are rebuilt.
  if (FImagesOnly) UpdateEmptyList();
}

// ---- the component ----

void TVyrCustomImageComboBox::DefineProperties(TFiler* Filer) {
  Vyrcombo::TVyrCustomComboBox::DefineProperties(Filer);
  // The image link adds the "Internal" entry that stands for a list of the global container.
  FImageLink.DefineInternal(Filer);
}

void TVyrCustomImageComboBox::Loaded() {
  Vyrcombo::TVyrCustomComboBox::Loaded();
  // Fills the empty rows that UpdateEmptyList skipped during loading.
  if (FImagesOnly) UpdateEmptyList();
}

void TVyrCustomImageComboBox::Notification(TComponent* AComponent, TOperation Operation) {
  Vyrcombo::TVyrCustomComboBox::Notification(AComponent, Operation);
  // Lets the image link drop its list when that component goes away.
  if (Operation == opRemove) FImageLink.Removed(AComponent);
}

// ---- rows ----

void TVyrCustomImageComboBox::CNDrawItem(TMessage& Message) {
  const auto [index, rect, state, dc] = ReadDrawItem(Message);
  auto* canvas = static_cast<TControlCanvas*>(GetCanvas());
  // The canvas draws on the message's device context only while this binding lives, which ends
  // with the function.
  TCanvasBinding bound(*canvas, dc, TCanvasBinding::Locked);
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  // Only a real row is highlighted; index -1, the field with no choice, keeps the box's colour.
  if (index >= 0 && state.Contains(odSelected)) {
    canvas->GetBrush()->SetColor(clHighlight);
    canvas->GetFont()->SetColor(clHighlightText);
  }
  canvas->FillRect(rect);
  if (index >= 0) DrawItem(index, rect, state);
  // The focus frame comes last, over whatever the row drew.
  if (state.Contains(odFocused)) {
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->DrawFocusRect(rect);
  }
  // Marks the draw message as handled.
  Message.Result = 1;
}

void TVyrCustomImageComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  // An OnDrawItem handler replaces the whole row drawing, image and text included.
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  const TImageSource source{GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter};
  // While painting a copy, the image comes from GetFieldValue (-1, none) instead of the row.
  const int image = GetControlState().Contains(csPaintCopy) ? GetFieldValue() : GetImageIndex(Index);
  DrawRow(GetCanvas(), source,
          {FFont3D.get(), FLayout.get(), FMultiline, GetEnabled(), static_cast<int>(DrawTextBiDiModeFlags(0))},
          RowText(source, GetItems(), Index), image, Rect);
}

void TVyrCustomImageComboBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) {
    OnMeasureItem(this, Index, Height);
    return;
  }
  // The field and the chosen row keep the box's height.
  if (!FOptions.Contains(TVyrImageBoxOption::lboCalcHeight) || Index < 0 || Index == GetItemIndex()) return;
  const TImageSource source{GetImageList(), GetListIndex(), FDefaultItem, FOptions, FDelimiter};
  // The wrap room is the box width less 14, so a 150-pixel box wraps text at 136 less the image's
  // room. No bidi flags are passed when measuring.
  Height = MeasureRow(GetFont(), source, {FFont3D.get(), FLayout.get(), FMultiline, GetEnabled(), 0},
                      RowText(source, GetItems(), Index), GetImageIndex(Index), GetWidth() - 14, GetItemHeight());
}

}  // namespace Vyrextcs
