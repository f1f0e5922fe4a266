// The button groups: a group box of radio or check items made from Items.
#include <algorithm>
#include <cstdint>

#include "controlmessages.h"
#include "filer.h"
#include "reader.h"
#include "keyboard.h"
#include "vyrcont.h"
#include "vyrgroup.h"
#include "writer.h"

namespace Vyrgroup {

// ---- TVyrCustomButtonGroup ----

TVyrCustomButtonGroup::TVyrCustomButtonGroup(TComponent* AOwner)
    : Vyrctrl::TVyrCustomGroupBox(AOwner),
      FItems(std::make_unique<TStringList>()),
      FFont3D(std::make_unique<Vyrgraph::TVyr3DCaption>()) {
  // The assignment replaces the whole control style set rather than adding to the inherited one.
  controlStyle_ = {csSetCaption, csOpaque, csDoubleClicks};
  // Any edit of Items rebuilds the items through ItemsChange, and any Font3D change restyles them,
  // unless the group is loading or updating.
  FItems->OnChange = TNotifyEvent([this](TObject* Sender) { ItemsChange(Sender); });
  FFont3D->SetOnChange(TNotifyEvent([this](TObject*) { Restyle(); }));
}

// The handlers are cleared before anything is freed, so that tearing down the list and caption
// cannot call back into a group being destroyed.
TVyrCustomButtonGroup::~TVyrCustomButtonGroup() {
  FItems->OnChange = nullptr;
  FFont3D->SetOnChange(nullptr);
  // Each item takes itself off the list as it goes.
  while (!FButtons.empty()) FButtons.back()->Free();
}

// This is a linear search that returns -1 for any object that is not one of the items. GetChildren
// relies on it to tell items apart from other children.
int TVyrCustomButtonGroup::IndexOfButton(TObject* Button) const {
  const auto it = std::find(FButtons.begin(), FButtons.end(), Button);
  return it == FButtons.end() ? -1 : static_cast<int>(it - FButtons.begin());
}

// Each item's destructor calls this, so freeing an item is enough to drop it from FButtons. Every
// occurrence is removed.
void TVyrCustomButtonGroup::RemoveButton(TVyrButtonControl* Button) {
  FButtons.erase(std::remove(FButtons.begin(), FButtons.end(), Button), FButtons.end());
}

// For example, 0 becomes 1 and 20 becomes 12. An unchanged value skips the re-layout.
void TVyrCustomButtonGroup::SetColumns(int Value) {
  Value = std::clamp(Value, 1, 12);
  if (FColumns == Value) return;
  FColumns = Value;
  ArrangeButtons();
}

// Both within what a window's coordinates can hold; negative heights stay
// automatic.
void TVyrCustomButtonGroup::SetItemHeight(int Value) {
  FItemHeight = std::clamp(Value, -Vyrctrl::kVyrMaxCoordinate, Vyrctrl::kVyrMaxCoordinate);
  ArrangeButtons();
}

void TVyrCustomButtonGroup::SetItemOffset(int Value) {
  // A negative offset is kept, and it shifts every column left of the inner edge.
  FItemOffset = std::clamp(Value, -Vyrctrl::kVyrMaxCoordinate, Vyrctrl::kVyrMaxCoordinate);
  ArrangeButtons();
}

// A byte, as the items keep it.
void TVyrCustomButtonGroup::SetGlyphSize(int Value) {
  FGlyphSize = std::clamp(Value, 0, 255);
  Restyle();
}
// Like the setters around it, this setter has no equality check, so even setting the same value
// restyles every item.
void TVyrCustomButtonGroup::SetTransparent(bool Value) {
  FGlyphTransparent = Value;
  Restyle();
}
void TVyrCustomButtonGroup::SetGlyphFlat(bool Value) {
  FGlyphFlat = Value;
  Restyle();
}
void TVyrCustomButtonGroup::SetUseBitmap(bool Value) {
  FUseBitmap = Value;
  Restyle();
}
void TVyrCustomButtonGroup::SetFocusStyle(Vyrgraph::TVyrGlyphTextFocusStyle Value) {
  FFocusStyle = Value;
  Restyle();
}
void TVyrCustomButtonGroup::SetUseFocusColor(bool Value) {
  FUseFocusColor = Value;
  Restyle();
}
void TVyrCustomButtonGroup::SetFocusColor(TColor Value) {
  FFocusColor = Value;
  Restyle();
}
void TVyrCustomButtonGroup::SetTransparentColor(TColor Value) {
  FGlyphTransparentColor = Value;
  Restyle();
}

// The free notification moves to the new list, so that Notification can clear the pointer if the
// list is destroyed.
void TVyrCustomButtonGroup::SetGlyphImageList(Vyrcont::TVyrCustomImageList* Value) {
  if (FGlyphImageList == Value) return;
  if (FGlyphImageList) FGlyphImageList->RemoveFreeNotification(this);
  FGlyphImageList = Value;
  if (Value) Value->FreeNotification(this);
  Restyle();
}

// The root's "Internal" already names the group's own ImageList, so the
// glyph list of the global container goes by a name of its own.
void TVyrCustomButtonGroup::DefineProperties(TFiler* Filer) {
  Vyrctrl::TVyrCustomGroupBox::DefineProperties(Filer);
  // The last argument means InternalGlyph is written only while the glyph list is one of the
  // global container's.
  Filer->DefineProperty(
      "InternalGlyph", TReaderProc([this](TReader* Reader) { SetGlyphImageList(Vyrcont::VyrReadGlobalIdent(Reader)); }),
      TWriterProc([this](TWriter* Writer) { Vyrcont::VyrWriteGlobalIdent(Writer, FGlyphImageList); }),
      Vyrcont::VyrIsGlobalIdent(FGlyphImageList));
}

void TVyrCustomButtonGroup::SetGlyphIndex(int Which, int Value) {
  (Which == 0 ? FGlyphImageIndex : FGlyphListIndex) = Value;
  Restyle();
}

void TVyrCustomButtonGroup::Notification(TComponent* AComponent, TOperation Operation) {
  Vyrctrl::TVyrCustomGroupBox::Notification(AComponent, Operation);
  // The addresses are compared as raw pointers. Every item loses the list too, so none of them
  // keeps a pointer to a destroyed list.
  if (Operation == opRemove && AComponent && static_cast<void*>(AComponent) == static_cast<void*>(FGlyphImageList)) {
    FGlyphImageList = nullptr;
    for (TVyrButtonControl* b : FButtons) b->SetImageList(nullptr);
  }
}

void TVyrCustomButtonGroup::SetID(TVyrChildHelpContextID Value) {
  if (FHelpContextBtn == Value) return;
  FHelpContextBtn = Value;
  // Every existing item is renumbered at once. UpdateButtonLooks does the same for items made
  // later.
  for (int i = 0; i < GetButtonCount(); ++i) GetButton(i)->SetHelpContext(ItemHelpContext(i));
}

// Wrapping like the 32-bit context it stands for, not overflowing.
int TVyrCustomButtonGroup::ItemHelpContext(int Index) const {
  switch (FHelpContextBtn) {
    case TVyrChildHelpContextID::ciSameAsParent: return GetHelpContext();
    case TVyrChildHelpContextID::ciAutoNumbered:
      // For example, context 100 gives item 2 the value 103, and context -1 (0xFFFFFFFF unsigned)
      // gives item 0 the value 0, by wrapping.
      return static_cast<int>(static_cast<std::uint32_t>(GetHelpContext()) + static_cast<std::uint32_t>(Index) + 1u);
    // ciDefault gives each item 0.
    default: return 0;
  }
}

// An item's HoldPaint calls this. A true result both defers the paint and records that an item
// asked, so EndItemUpdate invalidates the items afterwards.
bool TVyrCustomButtonGroup::HoldItemPaint() {
  if (FPaintHolds == 0) return false;
  FItemPaintsWaiting = true;
  return true;
}

// This runs from TItemUpdate's destructor, hence noexcept, and anything EnableAlign throws is
// swallowed.
void TVyrCustomButtonGroup::EndItemUpdate() noexcept {
  // Aligning the items may size them, which paints them: first, while held.
  try {
    EnableAlign();
  } catch (...) {
  }
  // Updates nest, for example UpdateButtons holding while SetButtonCount and ArrangeButtons each
  // take their own hold. Only the outermost one repaints, and only when some item asked.
  if (--FPaintHolds > 0 || !FItemPaintsWaiting) return;
  FItemPaintsWaiting = false;
  for (TVyrButtonControl* b : FButtons) b->Invalidate();
}

void TVyrCustomButtonGroup::ItemsChange(TObject*) {
  // Changes made while reading or loading are ignored; Loaded rebuilds the items from Items at the
  // end.
  if (FUpdating || Loading()) return;
  // For a radio group, an index past the new last line is pulled to it: ItemIndex 5 with three
  // lines becomes 2, and with no lines it becomes -1.
  if (dynamic_cast<TVyrCustomRadioGroup*>(this) && FValue >= FItems->GetCount()) FValue = FItems->GetCount() - 1;
  UpdateButtons();
}

void TVyrCustomButtonGroup::SetButtonCount(int Count) {
  // All creation and freeing happens under one hold, so the parenting and freeing done here paint
  // nothing until the update ends.
  const TItemUpdate update(this);
  while (GetButtonCount() < Count) {
    TVyrButtonControl* button = NewButton();
    // New items stay hidden until ArrangeButtons places and shows them.
    button->SetVisible(false);
    button->SetParentShowHint(false);
    button->Vyrcctrl::TVyrCustomControl::SetTransparent(true);
    button->SetEnabled(GetEnabled());
    // Every item's click is routed to ButtonClick, which turns it into the group's value.
    button->OnClick = TNotifyEvent([this](TObject* Sender) { ButtonClick(Sender); });
    button->SetParent(this);
    FButtons.push_back(button);
  }
  while (GetButtonCount() > Count) FButtons.back()->Free();
}

void TVyrCustomButtonGroup::UpdateButtonLooks() {
  for (int i = 0; i < GetButtonCount(); ++i) {
    TVyrButtonControl* b = GetButton(i);
    // Callers first match the item count to Items, so line i exists here.
    b->SetCaption(FItems->GetStrings(i));
    // Setting a list, even the same, makes the item's glyph strip anew.
    if (b->GetImageList() != FGlyphImageList) b->SetImageList(FGlyphImageList);
    b->SetImageIndex(FGlyphImageIndex);
    b->SetListIndex(FGlyphListIndex);
    // SetFont3D assigns, so each item keeps its own copy of the group's caption settings.
    b->SetFont3D(FFont3D.get());
    b->SetFocusStyle(FFocusStyle);
    b->SetFocusColor(FFocusColor);
    b->SetUseFocusColor(FUseFocusColor);
    b->SetGlyphSize(FGlyphSize);
    b->SetGlyphFlat(FGlyphFlat);
    b->SetGlyphTransparent(FGlyphTransparent);
    b->SetTransparentColor(FGlyphTransparentColor);
    b->SetUseBitmap(FUseBitmap);
    // Items always take the group's colour.
    b->SetParentColor(true);
    // Items made after HelpContextBtn was set, or after a form set it, number too.
    b->SetHelpContext(ItemHelpContext(i));
  }
}

namespace {

// An item's bounds from 64-bit sums: within 32 bits, its right and bottom
// edges too.
TRect ItemBounds(Int64 Left, Int64 Top, Int64 Width, Int64 Height) {
  // For example, left 2147483000 with width 1000 keeps width 647, so the right edge is INT32_MAX.
  // A negative left allows any width up to INT32_MAX.
  constexpr Int64 kLow = INT32_MIN, kHigh = INT32_MAX;
  const Int64 left = std::clamp(Left, kLow, kHigh), top = std::clamp(Top, kLow, kHigh);
  const Int64 width = std::clamp<Int64>(Width, 0, kHigh - std::max<Int64>(left, 0));
  const Int64 height = std::clamp<Int64>(Height, 0, kHigh - std::max<Int64>(top, 0));
  return Bounds(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

void TVyrCustomButtonGroup::ArrangeButtons() {
  // There is nothing to lay out while the group is reading its state or has no items.
  if (FUpdating || FButtons.empty()) return;
  const TItemUpdate update(this);
  // The layout rect is inset by the bevel extent on all sides. The caption side then takes at
  // least that much: 0 the top, 1 the left, 2 the bottom, and any other value the right.
  const int e = BevelExt();
  TRect R(e, e, GetWidth() - e, GetHeight() - e);
  const int c = std::max(e, GetCaptionHeight());
  switch (CaptionSide()) {
    case 0: R.top = c; break;
    case 1: R.left = c; break;
    case 2: R.bottom = GetHeight() - c; break;
    default: R.right = GetWidth() - c; break;
  }
  // In 64 bits: a far offset, a tall item or many rows would overflow.
  const Int64 left = Int64{R.left} + 1, top = Int64{R.top} + 1;
  const Int64 width = Int64{R.right} - 1 - left, height = Int64{R.bottom} - 1 - top;
  const Int64 n = GetButtonCount();
  // Items fill each column top to bottom before moving to the next. For example, 7 items in 3
  // columns give 3 rows, and item 4 lands in column 1, row 1.
  const Int64 rows = (n + FColumns - 1) / FColumns;
  const Int64 colW = (width - FItemOffset) / FColumns;
  // An automatic height splits the inner height less 2 over the rows. For example, 100 pixels and
  // 3 rows give 32 pixels each.
  const Int64 itemH = FItemHeight >= 0 ? FItemHeight : (height - 2) / rows;
  const Int64 top0 = top + 1 + (itemH % rows) / 2;
  for (Int64 i = 0; i < n; ++i) {
    const Int64 column = i / rows, row = i % rows;
    TVyrButtonControl* b = GetButton(static_cast<int>(i));
    // ItemBounds keeps each rect within 32-bit coordinates before SetBounds.
    const TRect bounds = ItemBounds(left + FItemOffset + column * colW, top0 + row * itemH, colW, itemH);
    b->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    b->SetVisible(true);
  }
}

void TVyrCustomButtonGroup::ButtonClick(TObject* Sender) {
  // FClicking is set while UpdateValue checks items from code, so those checks are not taken as
  // user clicks.
  if (FClicking) return;
  auto* button = dynamic_cast_object<TVyrButtonControl>(Sender);
  if (!button) return;
  const int before = FValue;
  SetFieldValue(ClickedValue(button));
  // A click that leaves the value unchanged fires neither Click nor OnChange, for example on a
  // read-only group.
  if (FValue == before) return;
  Click();
  // OnChange receives the index of the item clicked, not the new value.
  if (OnChange) OnChange(this, IndexOfButton(Sender));
}

void TVyrCustomButtonGroup::CMEnabledChanged(TMessage& Message) {
  Vyrctrl::TVyrCustomGroupBox::CMEnabledChanged(Message);
  // Every item follows the group's enabled state.
  for (TVyrButtonControl* b : FButtons) b->SetEnabled(GetEnabled());
}

void TVyrCustomButtonGroup::CMFontChanged(TMessage& Message) {
  Vyrctrl::TVyrCustomGroupBox::CMFontChanged(Message);
  // A font change can change the caption height, so the items are laid out again.
  ArrangeButtons();
}

void TVyrCustomButtonGroup::WMSize(TMessage& Message) {
  Vyrctrl::TVyrCustomGroupBox::WMSize(Message);
  ArrangeButtons();
}

void TVyrCustomButtonGroup::ReadState(TReader* Reader) {
  // While FUpdating is set, ItemsChange, the item-index and value setters, and Restyle only store
  // their values; Loaded builds the items afterwards.
  FUpdating = true;
  Vyrctrl::TVyrCustomGroupBox::ReadState(Reader);
  FUpdating = false;
}

void TVyrCustomButtonGroup::Loaded() {
  Vyrctrl::TVyrCustomGroupBox::Loaded();
  UpdateButtons();
}

void TVyrCustomButtonGroup::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // The items come from Items; only other children go into the form text.
  Vyrctrl::TVyrCustomGroupBox::GetChildren(
      TGetChildProc([&](TComponent* Child) {
        // Items are left out of the form text because they are remade from Items.
        if (IndexOfButton(Child) < 0) Proc(Child);
      }),
      Root);
}

// ---- TVyrCustomRadioGroup ----

TVyrCustomRadioGroup::TVyrCustomRadioGroup(TComponent* AOwner) : TVyrCustomButtonGroup(AOwner) {
  // -1 means no item is checked. Radio glyphs are transparent by default.
  FValue = -1;
  SetTransparent(true);
}

void TVyrCustomRadioGroup::SetItemIndex(int Value) {
  // While reading, the index is stored raw and clamped later by UpdateButtons.
  if (FUpdating || Loading()) {
    FValue = Value;
    return;
  }
  // For example, 7 with three items becomes 2, and -5 becomes -1.
  Value = std::clamp(Value, -1, FItems->GetCount() - 1);
  if (Value == FValue) return;
  // Both steps guard against the button count lagging behind Items.
  if (FValue >= 0 && FValue < GetButtonCount()) GetButton(FValue)->SetChecked(false);
  FValue = Value;
  if (Value >= 0 && Value < GetButtonCount()) GetButton(Value)->SetChecked(true);
}

void TVyrCustomRadioGroup::SetButtonCount(int Count) { TVyrCustomButtonGroup::SetButtonCount(Count); }

TVyrButtonControl* TVyrCustomRadioGroup::NewButton() { return TObject::Create<TVyrRadioGroupButton>(this); }

// A read-only group's item stays unchecked when clicked, and so does the value.
int TVyrCustomRadioGroup::ClickedValue(TVyrButtonControl* Button) {
  // A checked item's index becomes the value; otherwise the value stays as it was.
  return Button->GetChecked() ? IndexOfButton(Button) : FValue;
}

void TVyrCustomRadioGroup::UpdateButtons() {
  const TItemUpdate update(this);
  SetButtonCount(FItems->GetCount());
  UpdateButtonLooks();
  // This clamps after the count change, so a shrunk list cannot leave an index past its end.
  FValue = std::clamp(FValue, -1, FItems->GetCount() - 1);
  // Exactly the item at FValue is checked, or none when it is -1.
  for (int i = 0; i < GetButtonCount(); ++i) GetButton(i)->SetChecked(i == FValue);
  ArrangeButtons();
}

// ---- TVyrCustomCheckGroup ----

TVyrCustomCheckGroup::TVyrCustomCheckGroup(TComponent* AOwner) : TVyrCustomButtonGroup(AOwner) {}

void TVyrCustomCheckGroup::SetValue(int Value) {
  // Any int is stored; only bits 0 to 30 that fall within the item count ever reach an item.
  FValue = Value;
  if (!FUpdating && !Loading()) UpdateValue();
}

void TVyrCustomCheckGroup::UpdateValue() {
  // A negative value, with its sign bit set, counts as no items. For example, 5 checks items 0 and
  // 2.
  int bits = GetControlState().Contains(csPaintCopy) ? GetFieldValue() : FValue;
  if (bits < 0) bits = 0;
  // Setting FClicking keeps these code-driven checks from reaching ButtonClick as clicks.
  FClicking = true;
  for (int i = 0; i < GetButtonCount(); ++i)
    GetButton(i)->SetChecked(i < kValueBits && (bits & (1 << i)) != 0);
  FClicking = false;
}

int TVyrCustomCheckGroup::CheckedSum() const {
  int sum = 0;
  // For example, with items 1 and 3 checked, the sum is 10.
  for (int i = 0; i < GetButtonCount() && i < kValueBits; ++i)
    if (GetButton(i)->GetChecked()) sum |= 1 << i;
  return sum;
}

bool TVyrCustomCheckGroup::GetItemCheck(int Index) const {
  return Index >= 0 && Index < GetButtonCount() && GetButton(Index)->GetChecked();
}

void TVyrCustomCheckGroup::SetItemCheck(int Index, bool Checked) {
  // Items from kValueBits on have no bit in Value, so they cannot be set.
  if (Index < 0 || Index >= std::min(GetButtonCount(), kValueBits) || GetButton(Index)->GetChecked() == Checked) return;
  GetButton(Index)->SetChecked(Checked);
  // The value is rebuilt from every item rather than flipping a single bit.
  FValue = CheckedSum();
}

void TVyrCustomCheckGroup::SetNumGlyphs(int Value) {
  FGlyphNumber = Value;
  // The cast holds because NewButton makes only TVyrCheckGroupButton items.
  for (int i = 0; i < GetButtonCount(); ++i) static_cast<TVyrCheckGroupButton*>(GetButton(i))->SetNumGlyphs(Value);
}

void TVyrCustomCheckGroup::SetButtonCount(int Count) { TVyrCustomButtonGroup::SetButtonCount(Count); }

TVyrButtonControl* TVyrCustomCheckGroup::NewButton() { return TObject::Create<TVyrCheckGroupButton>(this); }

// The value a click leaves is the whole checked set after the toggle.
int TVyrCustomCheckGroup::ClickedValue(TVyrButtonControl*) { return CheckedSum(); }

void TVyrCustomCheckGroup::UpdateButtons() {
  const TItemUpdate update(this);
  SetButtonCount(FItems->GetCount());
  UpdateButtonLooks();
  // The glyph number is applied after the shared looks, since it belongs only to check items.
  for (int i = 0; i < GetButtonCount(); ++i) static_cast<TVyrCheckGroupButton*>(GetButton(i))->SetNumGlyphs(FGlyphNumber);
  // Value is pushed to the items before layout, so new items start out in the right state.
  UpdateValue();
  ArrangeButtons();
}

// ---- the items ----

namespace {

// Backspace and space would change a read-only group's item.
bool Dropped(TVyrCustomButtonGroup* Group, char Key) { return (Key == '\b' || Key == ' ') && !Group->CanModify(); }

}  // namespace

// The group sees each key and mouse event before the item does, with mouse coordinates shifted
// into the group's client space. On a read-only group, backspace and space are cleared after the
// group sees them.
#define VYR_FORWARD_ITEM_EVENTS(Item, Base)                                                       \
  Item::Item(TVyrCustomButtonGroup* Group) : Base(Group), FGroup(Group) {                          \
    controlStyle_.Include(csReplicatable);                                                       \
  }                                                                                               \
  Item::~Item() { FGroup->RemoveButton(this); }                                                   \
  void Item::KeyDown(Word& Key, TShiftState Shift) {                                              \
    FGroup->KeyDown(Key, Shift);                                                                  \
    Base::KeyDown(Key, Shift);                                                                    \
  }                                                                                               \
  void Item::KeyPress(char& Key) {                                                                \
    FGroup->KeyPress(Key);                                                                        \
    if (Dropped(FGroup, Key)) Key = 0;                                                            \
    Base::KeyPress(Key);                                                                          \
  }                                                                                               \
  void Item::KeyUp(Word& Key, TShiftState Shift) {                                                \
    FGroup->KeyUp(Key, Shift);                                                                    \
    Base::KeyUp(Key, Shift);                                                                      \
  }                                                                                               \
  void Item::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {                    \
    FGroup->MouseDown(Button, Shift, X + GetLeft(), Y + GetTop());                                \
    Base::MouseDown(Button, Shift, X, Y);                                                         \
  }                                                                                               \
  void Item::MouseMove(TShiftState Shift, int X, int Y) {                                         \
    FGroup->MouseMove(Shift, X + GetLeft(), Y + GetTop());                                        \
    Base::MouseMove(Shift, X, Y);                                                                 \
  }                                                                                               \
  void Item::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {                      \
    FGroup->MouseUp(Button, Shift, X + GetLeft(), Y + GetTop());                                  \
    Base::MouseUp(Button, Shift, X, Y);                                                           \
  }

VYR_FORWARD_ITEM_EVENTS(TVyrRadioGroupButton, TVyrRadioButton)
VYR_FORWARD_ITEM_EVENTS(TVyrCheckGroupButton, TVyrCheckBox)

#undef VYR_FORWARD_ITEM_EVENTS

void TVyrRadioGroupButton::DoEnter() {
  TVyrRadioButton::DoEnter();
  // When an item that is already checked gains focus, it is reported to the group; ButtonClick
  // ignores it if the index does not change.
  if (GetChecked()) FGroup->ButtonClick(this);
}

void TVyrCheckGroupButton::Toggle() {
  TVyrCheckBox::Toggle();
  // After every toggle, whether by key or by mouse, the group recomputes its value from all items.
  FGroup->ButtonClick(this);
}

TVyrRadioGroup::TVyrRadioGroup(TComponent* AOwner) : TVyrCustomRadioGroup(AOwner) {}

TVyrCheckGroup::TVyrCheckGroup(TComponent* AOwner) : TVyrCustomCheckGroup(AOwner) {}

}  // namespace Vyrgroup
