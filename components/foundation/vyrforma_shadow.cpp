// TVyrFormShadow: two strip windows along the form's right and bottom
// edges that follow the form, and hide while it is dragged, maximised,
// minimised or (unless ShowInActive) inactive.
#include "application.h"
#include "fill.h"
#include "focus.h"
#include "keyboard.h"
#include "forms.h"
#include "messages.h"
#include "paint.h"
#include "vyrforma.h"
#include "vyrforma_shadow.h"
#include "window.h"
#include "window_pos.h"

namespace Vyrforma {

using Vyrgraph::TVyrShadowStyle;

void TVyrFormShadow::Publish(TPublisher<TVyrFormShadow>& P) {
  P.Object("Shadow", &TVyrFormShadow::GetShadow);
  P.Bool("ShowInActive", &TVyrFormShadow::GetShowInActive, &TVyrFormShadow::SetShowInActive, true);
}

TVyrFormShadow::TVyrFormShadow(TComponent* AOwner)
    : TVyrWndProcComponent(AOwner), shadow_(std::make_unique<Vyrgraph::TVyrShadow>()) {
  SetUseFormHandle(true);
  shadow_->SetOnChange(TNotifyEvent(this, &TVyrFormShadow::GetChange));
}

TVyrFormShadow::~TVyrFormShadow() {
  shadow_->SetOnChange(TNotifyEvent());
  DestroyShadow();
}

bool TVyrFormShadow::OwnerAccepted() const {
  TForm* form = GetOwnerForm();
  if (!form || form->GetFormStyle() == fsMDIChild || form->GetParent()) return false;
  if (form->HandleAllocated() && (GetWindowLong(form->GetHandle(), GWL_STYLE) & WS_CHILD)) return false;
  // The first shadow on the form is the one that works.
  for (int i = 0; i < form->GetComponentCount(); ++i)
    if (auto* other = dynamic_cast_object<TVyrFormShadow>(form->GetComponents(i))) return other == this;
  return true;
}

// At design time a second shadow, or one on no top-level form, is refused
// outright; at run time such a shadow just does nothing.
void TVyrFormShadow::AfterConstruction() {
  TVyrWndProcComponent::AfterConstruction();
  if (GetComponentState().Contains(csDesigning) && !OwnerAccepted()) throw Vyrclass::VyrEOneInstError(ClassName(), 0);
}

void TVyrFormShadow::Init() {
  if (!GetEnabled() || GetComponentState().Contains(csDesigning) || !OwnerAccepted()) return;
  TForm* form = GetOwnerForm();
  if (!form || !RegisterShadowClass()) return;
  TVyrWndProcComponent::Init();
  if (right_ || bottom_) return;
  const HWND owner = form->GetHandle();
  // No-activate: the strips must never take the keyboard or the activation
  // from their form. No tool window: that would make them the layer's
  // pop-ups, which stay above windows raised later.
  const DWORD exStyle = WS_EX_NOACTIVATE;
  right_ = CreateWindowEx(exStyle, kShadowClassName, "", WS_POPUP, 0, 0, 1, 1, owner, nullptr, nullptr, nullptr);
  bottom_ = CreateWindowEx(exStyle, kShadowClassName, "", WS_POPUP, 0, 0, 1, 1, owner, nullptr, nullptr, nullptr);
  SetShadowParams(right_);
  SetShadowParams(bottom_);
  MoveShadow();
}

void TVyrFormShadow::RestoreState() {
  TVyrWndProcComponent::RestoreState();
  if (GetComponentState().Contains(csDesigning)) return;
  DestroyShadow();
  UnregisterShadowClass();
}

void TVyrFormShadow::DestroyShadow() {
  if (right_ && IsWindow(right_)) DestroyWindow(right_);
  if (bottom_ && IsWindow(bottom_)) DestroyWindow(bottom_);
  right_ = bottom_ = nullptr;
}

void TVyrFormShadow::SetShadowParams(HWND Window) {
  if (!Window) return;
  SetWindowLong(Window, kShadowStyleOffset, static_cast<LONG>(shadow_->GetStyle()));
  SetWindowLong(Window, kShadowColorOffset, static_cast<LONG>(shadow_->GetColor()));
}

bool TVyrFormShadow::IsNoShadow() const {
  TForm* form = GetOwnerForm();
  if (!form || !form->HandleAllocated()) return true;
  const HWND h = form->GetHandle();
  if (IsIconic(h) || IsZoomed(h) || !IsWindowVisible(h)) return true;
  return form->GetFormStyle() != fsMDIForm && GetActiveWindow() != h;
}

void TVyrFormShadow::ShowShadow(int ShowCommand) {
  if (right_) ShowWindow(right_, ShowCommand);
  if (bottom_) ShowWindow(bottom_, ShowCommand);
}

void TVyrFormShadow::MoveShadow() {
  TForm* form = GetOwnerForm();
  if (!right_ || !bottom_ || !form || !form->HandleAllocated()) return;
  RECT w{};
  GetWindowRect(form->GetHandle(), &w);
  const int d = shadow_->GetDepth();
  InvalidateRect(right_, nullptr, TRUE);
  InvalidateRect(bottom_, nullptr, TRUE);
  MoveWindow(right_, w.right, w.top + d, d, w.bottom - w.top - d, TRUE);
  MoveWindow(bottom_, w.left + d, w.bottom, w.right - w.left, d, TRUE);
  if (!dragging_ && !IsNoShadow()) ShowShadow(SW_SHOWNA);
}

void TVyrFormShadow::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  shadow_->BeginUpdate();
  shadow_->SetStyle(savedStyle_);
  shadow_->EndUpdate(false);
  if (!IsNoShadow()) MoveShadow();
}

void TVyrFormShadow::GetChange(TObject* Sender) {
  if (Sender != shadow_.get() || GetComponentState().Contains(csDesigning)) return;
  SetShadowParams(right_);
  SetShadowParams(bottom_);
  MoveShadow();
  for (HWND strip : {right_, bottom_})
    if (strip) RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void TVyrFormShadow::WndProc(TMessage& Message) {
  if (!right_ || !bottom_) {
    TVyrWndProcComponent::WndProc(Message);
    return;
  }
  // The move and size loops run inside the press: the strips go first. A
  // press on a caption button or the icon runs no loop and keeps them: a
  // desktop may hand the keyboard elsewhere when a strip goes.
  const bool startsLoop = Message.Msg == WM_NCLBUTTONDOWN &&
                          (Message.WParam == HTCAPTION || (Message.WParam >= HTLEFT && Message.WParam <= HTBOTTOMRIGHT));
  if (startsLoop) {
    ShowShadow(SW_HIDE);
    savedStyle_ = shadow_->GetStyle();
    shadow_->BeginUpdate();
    shadow_->SetStyle(TVyrShadowStyle::hssNone);
    shadow_->EndUpdate(false);
    dragging_ = true;
  }
  TVyrWndProcComponent::WndProc(Message);
  if (!right_ || !bottom_) return;
  switch (Message.Msg) {
    case WM_NCLBUTTONUP:
    case WM_NCHITTEST:
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_EXITSIZEMOVE: EndDrag(); break;
    case WM_NCLBUTTONDOWN:
      // A press that ran no loop (a button, the border of a fixed form)
      // comes back with the button already up.
      if (!(GetKeyState(VK_LBUTTON) & 0x8000)) EndDrag();
      break;
    case WM_DESTROY: DestroyShadow(); break;
    case WM_MOVE:
      // Strips that stay shown are moved, not hidden and shown again: a
      // desktop would stack them anew on each move.
      if (dragging_ || IsNoShadow()) ShowShadow(SW_HIDE);
      MoveShadow();
      break;
    case WM_SIZE:
      if (Message.WParam == SIZE_RESTORED) {
        MoveShadow();
        if (!IsNoShadow() && !dragging_) ShowShadow(SW_SHOWNA);
      } else if (Message.WParam >= SIZE_MINIMIZED && Message.WParam <= SIZE_MAXHIDE) {
        ShowShadow(SW_HIDE);
      } else {
        ShowShadow(SW_HIDE);
        MoveShadow();
      }
      break;
    case WM_ACTIVATE:
      if (HIWORD(Message.WParam) != 0)
        ShowShadow(SW_HIDE);
      else if (LOWORD(Message.WParam) == WA_INACTIVE) {
        if (!showInActive_) ShowShadow(SW_HIDE);
      } else if (!IsNoShadow()) {
        MoveShadow();
      }
      break;
    case WM_CLOSE: ShowShadow(SW_HIDE); break;
    case WM_SHOWWINDOW:
      if (Message.WParam && !IsNoShadow())
        MoveShadow();
      else if (!Message.WParam)
        ShowShadow(SW_HIDE);
      break;
    case WM_WINDOWPOSCHANGED:
      if (IsNoShadow()) {
        ShowShadow(SW_HIDE);
      } else if (!dragging_ && !IsWindowVisible(right_)) {
        // Back from minimised: not every host sends WM_SIZE for it, the
        // position change always comes.
        MoveShadow();
      }
      break;
    default: break;
  }
}

}  // namespace Vyrforma
