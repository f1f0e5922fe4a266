// The status bar: its properties, its fields' layout, the click by field
// and the grip's hit test.
#include <algorithm>
#include <limits>

#include "colors.h"
#include "dialogs.h"
#include "messages.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrextcs {

namespace {
constexpr int kGripSize = 13;
// What AlignControls leaves free for the grip on the right.
constexpr int kGripAlignRoom = 12;
// The farthest a field's edge may lie from the bar's origin.
constexpr Int64 kFieldLimit = 1 << 30;
// The most a gap may move a label's content: a gap from a form may be any
// 32-bit value, which added to a width would overflow it.
constexpr int kGapLimit = 1 << 16;
}  // namespace

TVyrStatusBar::TVyrStatusBar(TComponent* AOwner)
    : Vyrctrl::TVyrCustomStatusBar(AOwner),
      font3D_(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      panels_(std::make_unique<TVyrStatusPanels>(this)) {
  for (TControlStyleMember style : {csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks}) controlStyle_.Include(style);
  controlStyle_.Exclude(csAcceptsControls);
  font3D_->SetOnChange(TNotifyEvent([this](TObject*) { Invalidate(); }));
  SetAlign(alBottom);
  SetHeight(19);
}

TVyrStatusBar::~TVyrStatusBar() { font3D_->SetOnChange(nullptr); }

void TVyrStatusBar::BeforeDestruction() {
  // The hosted controls are the form's: they forget their fields before
  // the bar goes, whichever of the two the form frees first.
  for (int i = 0; i < panels_->GetCount(); ++i) {
    TVyrStatusPanel* panel = panels_->GetItems(i);
    if (panel->control_) panel->control_->RemoveFreeNotification(this);
    panel->control_ = nullptr;
  }
  Vyrctrl::TVyrCustomStatusBar::BeforeDestruction();
}

bool TVyrStatusBar::GetBoolean(int Index) const {
  switch (Index) {
    case 0: return simplePanel_;
    case 1: return sizeGrip_;
    case 2: return oldStyle_;
    default: return autoSizeLastPanel_;
  }
}

void TVyrStatusBar::SetBoolean(int Index, bool Value) {
  if (Index == 2 && Value && Designing() && !Loading())
    ShowMessage("Switching to OldStyle is not recommended. It's only implemented for being compatible to our old "
                "VyrStatusBar!");
  switch (Index) {
    case 0: simplePanel_ = Value; break;
    case 1: sizeGrip_ = Value; break;
    case 2: oldStyle_ = Value; break;
    default: autoSizeLastPanel_ = Value; break;
  }
  // The grip's room changes what the aligned children get.
  if (Index == 1) Realign();
  Invalidate();
}

void TVyrStatusBar::SetAlignment(TVyrAlignment Value) {
  alignment_ = Value;
  Invalidate();
}

void TVyrStatusBar::SetSimpleText(const AnsiString& Value) {
  simpleText_ = Value;
  Invalidate();
}

void TVyrStatusBar::SetFont3D(Vyrgraph::TVyr3DCaption* Value) {
  font3D_->Assign(Value);
  Invalidate();
}

void TVyrStatusBar::SetPanels(TVyrStatusPanels* Value) {
  panels_->Assign(Value);
  Invalidate();
}

void TVyrStatusBar::SetGap(int Value) {
  controlGap_ = Value;
  for (int i = 0; i < GetControlCount(); ++i) {
    TControl* control = GetControls(i);
    if (auto* label = dynamic_cast_object<TVyrInformationLabel>(control))
      label->CorrectBounds();
    else if (auto* custom = dynamic_cast_object<Vyrstdcs::TVyrCustomLabel>(control))
      custom->CorrectBounds();
    else if (auto* glyph = dynamic_cast_object<Vyrstdcs::TVyrCustomGlyphLabel>(control))
      glyph->CorrectBounds();
  }
  Invalidate();
}

int TVyrStatusBar::GetControlGap() { return std::clamp(controlGap_, -kGapLimit, kGapLimit); }

int TVyrStatusBar::NextPanelId() const {
  int highest = 0;
  for (int i = 0; i < panels_->GetCount(); ++i) highest = std::max(highest, panels_->GetItems(i)->GetBarPanelId());
  // An identity read from a form may already be the largest there is.
  return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

void TVyrStatusBar::Loaded() {
  Vyrctrl::TVyrCustomStatusBar::Loaded();
  Invalidate();
}

void TVyrStatusBar::Notification(TComponent* AComponent, TOperation Operation) {
  Vyrctrl::TVyrCustomStatusBar::Notification(AComponent, Operation);
  if (Operation != opRemove || !panels_) return;
  for (int i = 0; i < panels_->GetCount(); ++i) {
    TVyrStatusPanel* panel = panels_->GetItems(i);
    if (panel->control_ != AComponent) continue;
    // The field forgets the control that goes and shows text again.
    panel->control_ = nullptr;
    panel->style_ = TVyrStatusPanelStyle::spText;
    if (!GetComponentState().Contains(csDestroying)) Invalidate();
  }
}

void TVyrStatusBar::AlignControls(TControl* AControl, TRect& Rect) {
  if (sizeGrip_) Rect.right -= kGripAlignRoom;
  Vyrctrl::TVyrCustomStatusBar::AlignControls(AControl, Rect);
}

void TVyrStatusBar::CreateParams(TCreateParams& Params) {
  Vyrctrl::TVyrCustomStatusBar::CreateParams(Params);
  // The bar paints everything itself and its grip follows the right edge;
  // the hosted fields are windows it must not paint over.
  Params.WindowClass.style |= CS_HREDRAW | CS_VREDRAW;
  Params.Style |= WS_CLIPCHILDREN;
}

TRect TVyrStatusBar::PanelArea() const { return GetBevel()->ClientRect(GetClientRect()); }

TRect TVyrStatusBar::PanelRect(int Index, const TRect& Area) const {
  // Sizes and gaps from a form may be anything: added up in 64 bits and
  // kept within what a rectangle can hold.
  auto bounded = [](Int64 v) { return static_cast<int>(std::clamp<Int64>(v, -kFieldLimit, kFieldLimit)); };
  Int64 x = Area.left;
  for (int i = 0; i < Index && i < panels_->GetCount(); ++i) {
    const TVyrStatusPanel* panel = panels_->GetItems(i);
    x += static_cast<Int64>(panel->GetGap()) + panel->GetSize();
  }
  const TVyrStatusPanel* panel = panels_->GetItems(Index);
  x += panel->GetGap();
  Int64 right = x + panel->GetSize();
  if (Index == panels_->GetCount() - 1 && autoSizeLastPanel_ && right < Area.right) right = Area.right;
  return TRect(bounded(x), Area.top, bounded(right), Area.bottom);
}

int TVyrStatusBar::PanelAt(int X, int) const {
  if (oldStyle_ || simplePanel_) return -1;
  const TRect area = PanelArea();
  for (int i = 0; i < panels_->GetCount(); ++i) {
    const TRect r = PanelRect(i, area);
    if (X >= r.left && X < r.right) return i;
  }
  return -1;
}

bool TVyrStatusBar::OwnerZoomed() const {
  if (!HandleAllocated()) return false;
  const HWND frame = GetAncestor(const_cast<TVyrStatusBar*>(this)->GetHandle(), GA_ROOT);
  return frame && IsZoomed(frame);
}

TRect TVyrStatusBar::GripRect() const {
  if (!sizeGrip_ || (!oldStyle_ && simplePanel_) || OwnerZoomed()) return TRect(0, 0, 0, 0);
  const TRect client = GetClientRect();
  return TRect(client.right - kGripSize, client.bottom - kGripSize, client.right, client.bottom);
}

void TVyrStatusBar::WndProc(TMessage& Message) {
  if (Message.Msg == WM_NCHITTEST && HandleAllocated()) {
    POINT p = TPoint(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
    ::ScreenToClient(GetHandle(), &p);
    const TRect grip = GripRect();
    const HWND frame = GetAncestor(GetHandle(), GA_ROOT);
    if (p.x >= grip.left && p.x < grip.right && p.y >= grip.top && p.y < grip.bottom && frame &&
        (GetWindowLongPtr(frame, GWL_STYLE) & WS_THICKFRAME)) {
      Message.Result = HTBOTTOMRIGHT;
      return;
    }
  } else if (Message.Msg == WM_LBUTTONDOWN) {
    const int nr = PanelAt(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
    if (nr >= 0 && OnPanelClick) OnPanelClick(this, nr);
  }
  Vyrctrl::TVyrCustomStatusBar::WndProc(Message);
}

}  // namespace Vyrextcs
