// TVyrCustomFormFill, the owner-draw and image-list base of the form
// backgrounds, and TVyrBack, the background tiled from an image list.
#include "forms.h"
#include "messages.h"
#include "paint.h"
#include "reader.h"
#include "vyrclass_application.h"
#include "vyrcont.h"
#include "vyrforma.h"
#include "vyrsysin.h"
#include "writer.h"

namespace Vyrforma {

namespace {
// Names for the PaintMode enum property; Publish gives pcControl as its default.
constexpr std::initializer_list<const char*> kPaintModes = {"pcNone", "pcControl", "pcOwnerDraw"};

// A canvas on a foreign DC for the length of one paint.
class TDCCanvas {
 public:
  // Borrows the DC for one paint, and the destructor detaches it again, so the canvas holds no
  // handle once the paint returns.
  explicit TDCCanvas(HDC DC) { canvas_.SetHandle(DC); }
  ~TDCCanvas() { canvas_.SetHandle(nullptr); }
  TCanvas* operator->() { return &canvas_; }
  TCanvas* get() { return &canvas_; }

 private:
  TCanvas canvas_;
};
}  // namespace

void TVyrCustomFormFill::Publish(TPublisher<TVyrCustomFormFill>& P) {
  P.Bool("DefaultFill", &TVyrCustomFormFill::GetDefaultFill, &TVyrCustomFormFill::SetDefaultFill, true);
  // An image list known by a global identifier is not stored as a component reference;
  // DefineProperties writes it as "Internal" instead, so the list goes out in exactly one of the
  // two forms.
  P.Component("ImageList", &TVyrCustomFormFill::GetImageList, &TVyrCustomFormFill::SetImageList)
      .Stored([](TVyrCustomFormFill* f) { return f->GetImageList() && !Vyrcont::VyrIsGlobalIdent(f->GetImageList()); });
  P.Integer("ImageIndex", &TVyrCustomFormFill::GetImageIndex, &TVyrCustomFormFill::SetImageIndex, 0);
  P.Integer("ListIndex", &TVyrCustomFormFill::GetListIndex, &TVyrCustomFormFill::SetListIndex, 0);
  P.Enum("PaintMode", &TVyrCustomFormFill::GetPaintMode, &TVyrCustomFormFill::SetPaintMode, kPaintModes,
         static_cast<Int64>(TVyrPaintMode::pcControl));
  P.Event("OnPaint", &TVyrCustomFormFill::GetOnPaint, &TVyrCustomFormFill::SetOnPaint);
}

TVyrBack::TVyrBack(TComponent* AOwner) : TVyrCustomFormFill(AOwner) {}

void TVyrBack::Publish(TPublisher<TVyrBack>&) {}

// The link routes the image list's change notices to ImageListChanged. It is created once here and
// lives until the destructor, however often SetImageList swaps the list.
TVyrCustomFormFill::TVyrCustomFormFill(TComponent* AOwner) : TVyrWndProcComponent(AOwner) {
  changeLink_ = new Vyrcont::TVyrChangeLink();
  changeLink_->SetOnChange(TNotifyEvent(this, &TVyrCustomFormFill::ImageListChanged));
}

// Drops the list while the component is still whole, before the base teardown, which also
// unregisters the link and the free notification.
void TVyrCustomFormFill::BeforeDestruction() {
  SetImageList(nullptr);
  TVyrWndProcComponent::BeforeDestruction();
}

TVyrCustomFormFill::~TVyrCustomFormFill() {
  // Unregisters before the link is deleted, so a list still set here keeps no pointer to the freed
  // link.
  if (imageList_) imageList_->UnRegisterChanges(changeLink_);
  delete changeLink_;
}

// Invalidates the owner form's whole client area with erase; it does nothing until the form has a
// window handle.
void TVyrCustomFormFill::Invalidate() {
  TForm* form = GetOwnerForm();
  if (form && form->HandleAllocated()) InvalidateRect(form->GetHandle(), nullptr, TRUE);
}

// True also when a list is set but the pair (listIndex_, imageIndex_) names no valid item, so
// TVyrBack falls back to the base painting.
bool TVyrCustomFormFill::IMLEmpty() const {
  return !imageList_ || !imageList_->IsValidItem(listIndex_, imageIndex_);
}

// Index 0 selects ImageIndex and 1 ListIndex. Other indexes, negative values and unchanged values
// are ignored: SetIndex(1, -1) leaves listIndex_ as it was. A repaint follows only when a list is
// set.
void TVyrCustomFormFill::SetIndex(int Index, int Value) {
  int* field = Index == 0 ? &imageIndex_ : Index == 1 ? &listIndex_ : nullptr;
  if (!field || Value < 0 || *field == Value) return;
  *field = Value;
  if (imageList_) GetIMLChange(nullptr);
}

void TVyrCustomFormFill::SetImageList(Vyrcont::TVyrCustomImageList* Value) {
  if (imageList_ == Value) return;
  if (imageList_) {
    imageList_->UnRegisterChanges(changeLink_);
    imageList_->RemoveFreeNotification(this);
  }
  imageList_ = Value;
  if (imageList_) {
    imageList_->RegisterChanges(changeLink_);
    imageList_->FreeNotification(this);
  }
  // While the component is being destroyed, changing the list repaints nothing.
  if (!GetComponentState().Contains(csDestroying)) GetIMLChange(nullptr);
}

void TVyrCustomFormFill::Notification(TComponent* AComponent, TOperation Operation) {
  TVyrWndProcComponent::Notification(AComponent, Operation);
  // A freed list is only unregistered and cleared; its free notification needs no removal because
  // the list is going.
  if (Operation == opRemove && imageList_ && AComponent == imageList_) {
    imageList_->UnRegisterChanges(changeLink_);
    imageList_ = nullptr;
  }
}

void TVyrCustomFormFill::SetPaintMode(TVyrPaintMode Value) {
  if (paintMode_ == Value) return;
  paintMode_ = Value;
  GetChange(this);
}

void TVyrCustomFormFill::GetIMLChange(TObject*) { Invalidate(); }

// Marks the cached background stale and repaints. While disabled or at design time nothing
// happens, and cacheStale_ keeps its value.
void TVyrCustomFormFill::GetChange(TObject*) {
  if (!GetEnabled() || Designing()) return;
  cacheStale_ = true;
  Invalidate();
}

void TVyrCustomFormFill::Init() {
  // A disabled component skips even the base Init. While loading, the repaint is left for later.
  if (!GetEnabled()) return;
  TVyrWndProcComponent::Init();
  if (!GetComponentState().Contains(csLoading)) Invalidate();
}

void TVyrCustomFormFill::RestoreState() {
  if (!GetComponentState().Contains(csDestroying)) Invalidate();
}

void TVyrCustomFormFill::ReadIdent(TReader* Reader) {
  SetImageList(Vyrcont::VyrReadGlobalIdent(Reader));
}

void TVyrCustomFormFill::WriteIdent(TWriter* Writer) {
  Vyrcont::VyrWriteGlobalIdent(Writer, imageList_);
}

void TVyrCustomFormFill::DefineProperties(TFiler* Filer) {
  TVyrWndProcComponent::DefineProperties(Filer);
  const bool global = Vyrcont::VyrIsGlobalIdent(imageList_);
  Filer->DefineProperty("Internal", TReaderProc(this, &TVyrCustomFormFill::ReadIdent),
                        TWriterProc(this, &TVyrCustomFormFill::WriteIdent), global);
}

// Every message passes on to the base procedure except a handled WM_ERASEBKGND, which answers 1
// and returns.
void TVyrCustomFormFill::WndProc(TMessage& Message) {
  if (GetEnabled()) {
    TForm* form = GetOwnerForm();
    switch (Message.Msg) {
      case WM_SIZE:
        cacheStale_ = true;
        // eraseOnSize_ decides whether a resize erases before the repaint.
        if (form && form->HandleAllocated()) InvalidateRect(form->GetHandle(), nullptr, eraseOnSize_);
        break;
      case WM_ERASEBKGND:
        if (PaintClientArea(reinterpret_cast<HDC>(Message.WParam))) {
          Message.Result = 1;
          return;
        }
        break;
      case WM_HSCROLL:
      case WM_VSCROLL:
        // Scrolling repaints without erasing.
        if (form && form->HandleAllocated()) InvalidateRect(form->GetHandle(), nullptr, FALSE);
        break;
      case WM_PALETTECHANGED: Invalidate(); break;
      default: break;
    }
  }
  TVyrWndProcComponent::WndProc(Message);
}

bool TVyrCustomFormFill::PaintClientArea(HDC DC) {
  TForm* form = GetOwnerForm();
  // Owner-draw needs pcOwnerDraw and an OnPaint handler and must not run while loading. Otherwise
  // it returns false and the erase goes on to the base procedure.
  if (!form || GetComponentState().Contains(csLoading) || paintMode_ != TVyrPaintMode::pcOwnerDraw || !onPaint_)
    return false;
  // Filled and painted on the erase DC itself: the form's own canvas may
  // stand on another DC, or on none, while the form erases.
  TDCCanvas canvas(DC);
  const TRect client(0, 0, form->GetClientWidth(), form->GetClientHeight());
  // With defaultFill_ the client area is first filled with the form's colour, so the handler draws
  // on a known background.
  if (defaultFill_) {
    form->GetCanvas()->GetBrush()->SetColor(form->GetColor());
    canvas->GetBrush()->SetColor(form->GetColor());
    canvas->FillRect(client);
  }
  onPaint_(this, canvas.get(), client);
  return true;
}

bool TVyrBack::PaintClientArea(HDC DC) {
  TForm* form = GetOwnerForm();
  // Tiles the image in pcControl mode when the pair names a valid item. Otherwise it falls to the
  // base, which paints only in pcOwnerDraw.
  if (form && GetPaintMode() == TVyrPaintMode::pcControl && !IMLEmpty()) {
    TDCCanvas canvas(DC);
    Word flags = 0x0020;  // tiled
    // Drawing through the palette is left out when the application realises palettes itself and
    // the display has 8 bits per pixel or fewer.
    const bool lowColour = Vyrclass::VyrApplication &&
                           Vyrclass::VyrApplication->GetOptions().Contains(Vyrclass::TVyrApplicationOption::aoAutoRealizePalette) &&
                           Vyrsysin::VyrSIColorDepth() < 9;
    if (!lowColour) flags |= 0x1000;  // through the picture's palette
    GetImageList()->ClipDraw(canvas.get(), form->GetClientRect(), flags, 0, 0, GetListIndex(), GetImageIndex());
    return true;
  }
  return TVyrCustomFormFill::PaintClientArea(DC);
}

}  // namespace Vyrforma
