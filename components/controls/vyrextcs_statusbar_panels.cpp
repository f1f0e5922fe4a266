// The status bar's fields and the control an spPanel field hosts.
#include <algorithm>

#include "filer.h"
#include "font_class.h"
#include "reader.h"
#include "vyrextcs.h"
#include "writer.h"

namespace Vyrextcs {

// ---- TVyrStatusPanel ----

TVyrStatusPanel::TVyrStatusPanel(TCollection* Collection)
    : TCollectionItem(Collection),
      bevel_(std::make_unique<Vyrgraph::TVyrBevel>()),
      font_(std::make_unique<TFont>()),
      font3D_(std::make_unique<Vyrgraph::TVyr3DCaption>()) {
  bevel_->SetMode(Vyrgraph::TVyrBevelMode::bmStandard);
  // Bevel, font and 3D caption changes all report a change of this field alone, which the
  // collection's Update turns into a repaint of just this field.
  bevel_->SetOnChange(TNotifyEvent(this, &TVyrStatusPanel::BevelChanged));
  font_->OnChange = TNotifyEvent(this, &TVyrStatusPanel::BevelChanged);
  font3D_->SetOnChange(TNotifyEvent(this, &TVyrStatusPanel::BevelChanged));
}

TVyrStatusPanel::~TVyrStatusPanel() {
  bevel_->SetOnChange(nullptr);
  font_->OnChange = TNotifyEvent();
  font3D_->SetOnChange(nullptr);
  // Frees the hosted control and first takes the bar's free notification off it.
  FreePanelControl();
}

TVyrStatusBar* TVyrStatusPanel::GetBar() const {
  // Gives null when the field is in no status bar's collection.
  auto* panels = dynamic_cast_object<TVyrStatusPanels>(GetCollection());
  return panels ? panels->GetBar() : nullptr;
}

void TVyrStatusPanel::BevelChanged(TObject*) { Changed(false); }

void TVyrStatusPanel::Assign(TPersistent* Source) {
  auto* source = dynamic_cast_object<TVyrStatusPanel>(Source);
  if (!source) {
    TCollectionItem::Assign(Source);
    return;
  }
  bevel_->Assign(source->bevel_.get());
  size_ = source->size_;
  gap_ = source->gap_;
  // The style goes through its setter: a hosted control is made or freed.
  SetStyle(source->style_);
  text_ = source->text_;
  alignment_ = source->alignment_;
  font_->Assign(source->font_.get());
  font3D_->Assign(source->font3D_.get());
  // Size and gap move every later field, so the whole bar repaints.
  Changed(true);
}

void TVyrStatusPanel::SetAlignment(TVyrAlignment Value) {
  alignment_ = Value;
  Changed(false);
}

void TVyrStatusPanel::SetBevel(Vyrgraph::TVyrBevel* Value) {
  bevel_->Assign(Value);
  Changed(false);
}

void TVyrStatusPanel::SetFont(TFont* Value) {
  font_->Assign(Value);
  Changed(false);
}

void TVyrStatusPanel::SetFont3D(Vyrgraph::TVyr3DCaption* Value) {
  font3D_->Assign(Value);
  Changed(false);
}

void TVyrStatusPanel::SetText(const AnsiString& Value) {
  text_ = Value;
  Changed(false);
}

void TVyrStatusPanel::SetInteger(int Index, int Value) {
  (Index == 0 ? size_ : gap_) = Value;
  Changed(true);
}

void TVyrStatusPanel::SetStyle(TVyrStatusPanelStyle Value) {
  // The same style does nothing, so a hosted control is never made twice.
  if (style_ == Value) return;
  style_ = Value;
  if (Value == TVyrStatusPanelStyle::spPanel)
    CreatePanelControl();
  else
    FreePanelControl();
  Changed(false);
}

void TVyrStatusPanel::CreatePanelControl() {
  TVyrStatusBar* bar = GetBar();
  // A bar being read gets its controls from the stream (ReadState).
  if (!bar || control_ || bar->GetComponentState().Contains(csLoading)) return;
  // The identity is one above the highest any field's control holds, so the control and the field
  // can find each other again when the form is read.
  const int id = bar->NextPanelId();
  control_ = TObject::Create<TVyrStatusCustomPanel>(bar->GetOwner());
  // Hidden until PaintPanel gives it the field's bounds and shows it.
  control_->SetVisible(false);
  control_->SetBarPanelId(id);
  control_->SetParent(bar);
  // The bar is told when the control is freed elsewhere, and its Notification then resets the
  // field to text.
  control_->FreeNotification(bar);
  barPanelId_ = id;
}

void TVyrStatusPanel::FreePanelControl() {
  // control_ is cleared before the control is freed, so nothing finds the field still holding a
  // control being freed.
  TVyrStatusCustomPanel* control = control_;
  if (!control) return;
  control_ = nullptr;
  if (TVyrStatusBar* bar = GetBar()) control->RemoveFreeNotification(bar);
  control->Free();
}

void TVyrStatusPanel::DefineProperties(TFiler* Filer) {
  TCollectionItem::DefineProperties(Filer);
  // The identity is always written, so a field and its control pair up again when read.
  Filer->DefineProperty("BarPanelId", TReaderProc([this](TReader* Reader) { barPanelId_ = Reader->ReadInteger(); }),
                        TWriterProc([this](TWriter* Writer) { Writer->WriteInteger(barPanelId_); }), true);
}

// ---- TVyrStatusPanels ----

TVyrStatusPanels::TVyrStatusPanels(TVyrStatusBar* StatusBar)
    : TCollection(CollectionItemClassOf<TVyrStatusPanel>(), StatusBar), statusBar_(StatusBar) {}

void TVyrStatusPanels::Update(TCollectionItem* Item) {
  // Nothing repaints while the bar is absent or being destroyed; an item repaints its field, null
  // the whole bar.
  if (!statusBar_ || statusBar_->GetComponentState().Contains(csDestroying)) return;
  if (Item)
    statusBar_->UpdatePanel(Item->GetIndex());
  else
    statusBar_->Invalidate();
}

// ---- TVyrStatusCustomPanel ----

TVyrStatusCustomPanel::TVyrStatusCustomPanel(TComponent* AOwner) : Vyrctrl::TVyrCustomPanel(AOwner) {}

void TVyrStatusCustomPanel::DefineProperties(TFiler* Filer) {
  Vyrctrl::TVyrCustomPanel::DefineProperties(Filer);
  Filer->DefineProperty("BarPanelId", TReaderProc([this](TReader* Reader) { barPanelId_ = Reader->ReadInteger(); }),
                        TWriterProc([this](TWriter* Writer) { Writer->WriteInteger(barPanelId_); }), true);
}

void TVyrStatusCustomPanel::ReadState(TReader* Reader) {
  // The control's own properties, its BarPanelId among them, are read first; then it looks for the
  // field with the same identity.
  Vyrctrl::TVyrCustomPanel::ReadState(Reader);
  auto* bar = dynamic_cast_object<TVyrStatusBar>(GetParent());
  if (!bar) return;
  TVyrStatusPanels* panels = bar->GetPanels();
  for (int i = 0; i < panels->GetCount(); ++i) {
    TVyrStatusPanel* panel = panels->GetItems(i);
    // Fields with another identity, and the field that already holds this control, are passed
    // over.
    if (panel->barPanelId_ != barPanelId_ || panel->control_ == this) continue;
    // A control read in the same stream stays: the reader still holds it.
    // A stream that repeats an identity gives the next field of it.
    if (panel->control_ && panel->control_->GetComponentState().Contains(csLoading)) continue;
    // A control the field made before is freed and this one takes its place; only the first
    // matching field takes it.
    panel->FreePanelControl();
    panel->control_ = this;
    FreeNotification(bar);
    return;
  }
}

}  // namespace Vyrextcs
