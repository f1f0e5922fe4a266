/*
 * Implements the form's life, frame, activation, focus and messages. The constructor registers the
 * form with Screen, AfterConstruction streams it and fires OnCreate, and created_ makes OnDestroy
 * fire once whether BeforeDestruction or the destructor runs first. FrameStyle turns borderStyle_
 * and borderIcons_ into window styles, both when the window is created and when the client size is
 * worked out before any handle exists. Activation and focus keep activeControl_ and
 * focusedControl_ and send CM_EXIT, CM_ENTER and CM_FOCUSCHANGED in a fixed order. Dispatch
 * handles the form's own window messages and passes the rest on to TWinControl.
 */
#include "forms.h"

#include <algorithm>
#include <utility>

#include "application.h"
#include "canvas_binding.h"
#include "colors.h"
#include "focus.h"
#include "formres.h"
#include "forms_scrollbox.h"
#include "keyboard.h"
#include "tscreen.h"
#include "window_pos.h"

// A form starts hidden, 320 by 240 at the origin. It joins Screen's list only when a Screen
// exists.
TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), canvas_(new TControlCanvas) {
  canvas_->SetControl(this);
  visible_ = false;
  SetColor(clBtnFace);
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  left_ = 0;
  top_ = 0;
  width_ = 320;
  height_ = 240;
  if (Screen) Screen->AddForm(this);
}

// When BeforeDestruction already cleared created_, the exchange leaves OnDestroy unfired here, so
// it never fires twice. The form leaves Screen and Application before its window goes.
TCustomForm::~TCustomForm() {
  if (std::exchange(created_, false)) DoDestroy();
  if (Screen) Screen->RemoveForm(this);
  if (Application) Application->FormDestroyed(this);
  DestroyHandle();
  canvas_.reset();
}

// The defaults given for each enum match the member initializers in the class, so a default value
// is not written out when the form is streamed.
void TCustomForm::Publish(TPublisher<TCustomForm>& P) {
  P.Enum("BorderStyle", &TCustomForm::GetBorderStyle, &TCustomForm::SetBorderStyle,
         {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}, bsSizeable);
  P.Set("BorderIcons", &TCustomForm::GetBorderIcons, &TCustomForm::SetBorderIcons,
        {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, 7);
  P.Enum("Position", &TCustomForm::GetPosition, &TCustomForm::SetPosition,
         {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
          "poMainFormCenter", "poOwnerFormCenter"},
         poDesigned);
  P.Enum("FormStyle", &TCustomForm::GetFormStyle, &TCustomForm::SetFormStyle,
         {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}, fsNormal);
  P.Enum("WindowState", &TCustomForm::GetWindowState, &TCustomForm::SetWindowState,
         {"wsNormal", "wsMinimized", "wsMaximized"}, wsNormal);
  P.Integer("ClientWidth", &TCustomForm::GetClientWidth, &TCustomForm::SetClientWidth);
  P.Integer("ClientHeight", &TCustomForm::GetClientHeight, &TCustomForm::SetClientHeight);
  P.Bool("KeyPreview", &TCustomForm::GetKeyPreview, &TCustomForm::SetKeyPreview, false);
  P.Component("ActiveControl", &TCustomForm::GetActiveControl, &TCustomForm::SetActiveControl);
  P.Component("Menu", &TCustomForm::GetMenu, &TCustomForm::SetMenu);
  P.Event("OnCreate", &TCustomForm::OnCreate);
  P.Event("OnDestroy", &TCustomForm::OnDestroy);
  P.Event("OnShow", &TCustomForm::OnShow);
  P.Event("OnHide", &TCustomForm::OnHide);
  P.Event("OnActivate", &TCustomForm::OnActivate);
  P.Event("OnDeactivate", &TCustomForm::OnDeactivate);
  P.Event("OnClose", &TCustomForm::OnClose);
  P.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
  P.Event("OnPaint", &TCustomForm::OnPaint);
}

// created_ is set before DoCreate, so a form whose OnCreate throws still gets OnDestroy later.
void TCustomForm::AfterConstruction() {
  inherited::AfterConstruction();
  InitInheritedComponent(this, TForm::StaticClass());
  created_ = true;
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  if (std::exchange(created_, false)) DoDestroy();
  inherited::BeforeDestruction();
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

// On opRemove, any cached pointer to the removed component is cleared, so the form never keeps a
// pointer to a freed control or menu.
void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == activeControl_) activeControl_ = nullptr;
  if (AComponent == focusedControl_) focusedControl_ = nullptr;
  if (AComponent == menu_) menu_ = nullptr;
}

// When AControl is not windowed, leaving is null and only an exact match is cleared, since such a
// control can hold no children.
void TCustomForm::ControlLeaving(TControl* AControl) {
  auto* leaving = dynamic_cast_object<TWinControl>(AControl);
  auto inside = [&](TWinControl* c) { return c && (c == AControl || (leaving && leaving->ContainsControl(c))); };
  if (inside(activeControl_)) activeControl_ = nullptr;
  if (inside(focusedControl_)) focusedControl_ = nullptr;
}

// Returns early unless the active or focused control is Control or lies inside it. activeControl_
// is then cleared in either case, but only a focused control inside gets CM_EXIT, and it gets it
// after the field is cleared.
void TCustomForm::DefocusControl(TWinControl* Control) {
  auto inside = [&](TWinControl* c) { return c && (c == Control || Control->ContainsControl(c)); };
  if (!inside(activeControl_) && !inside(focusedControl_)) return;
  activeControl_ = nullptr;
  if (inside(focusedControl_)) {
    TWinControl* previous = focusedControl_;
    focusedControl_ = nullptr;
    previous->Perform(CM_EXIT, 0, 0);
  }
  // The form's own window takes the focus only while the form is the active window.
  if (GetActive()) ::SetFocus(handle_);
  // No control has the focus: the buttons fall back to their Default.
  Perform(CM_FOCUSCHANGED, 0, 0);
}

void TCustomForm::SetMenu(TComponent* Value) {
  // FreeNotification makes Notification clear menu_ when the menu is freed.
  menu_ = Value;
  if (Value) Value->FreeNotification(this);
}

// ---- the frame ----

void TCustomForm::FrameStyle(DWORD& Style, DWORD& ExStyle) const {
  // Style is overwritten and ExStyle is only added to, so a caller's other extended bits survive.
  switch (borderStyle_) {
    case bsNone: Style = WS_POPUP; break;
    case bsSingle: Style = WS_CAPTION | WS_BORDER; break;
    case bsSizeable: Style = WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      Style = WS_POPUP | WS_CAPTION;
      ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
    case bsToolWindow:
      Style = WS_CAPTION;
      ExStyle |= WS_EX_TOOLWINDOW;
      break;
    case bsSizeToolWin:
      Style = WS_CAPTION | WS_THICKFRAME;
      ExStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  // Minimize and maximize boxes need the system menu, and only the single and sizeable borders get
  // them.
  if (borderStyle_ != bsNone && borderIcons_.Contains(biSystemMenu)) {
    Style |= WS_SYSMENU;
    if (borderStyle_ == bsSingle || borderStyle_ == bsSizeable) {
      if (borderIcons_.Contains(biMinimize)) Style |= WS_MINIMIZEBOX;
      if (borderIcons_.Contains(biMaximize)) Style |= WS_MAXIMIZEBOX;
    }
  }
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // A form hosted inside a parent keeps the child style set by TWinControl.
  if (parent_) return;  // a form hosted as a child keeps the child style
  // The visible bit is cleared because CMVisibleChanged shows the window itself. A null WndParent
  // makes the form a top-level window.
  Params.Style &= ~(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
  FrameStyle(Params.Style, Params.ExStyle);
  // After the frame, which sets the style anew: without it the form's
  // paint covers the children of its children, which nobody repaints.
  Params.Style |= WS_CLIPCHILDREN;
  Params.WndParent = nullptr;
}

// Measures the frame by adjusting an empty rectangle, so the result is the border and caption size
// alone.
TSize TCustomForm::FrameSize() const {
  DWORD style = 0, exStyle = 0;
  FrameStyle(style, exStyle);
  RECT r{};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return TSize(r.right - r.left, r.bottom - r.top);
}

// Before a top-level form has a window, its client size is its bounds minus the frame. For
// example, a width of 320 with a frame 16 wide gives 304, and the result is clamped at 0 when the
// frame is bigger than the bounds.
TRect TCustomForm::GetClientRect() const {
  if (handle_ || parent_) return TWinControl::GetClientRect();
  const TSize frame = FrameSize();
  return TRect(0, 0, std::max<int>(0, width_ - frame.cx), std::max<int>(0, height_ - frame.cy));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (borderStyle_ == Value) return;
  // The client rect is read before the style changes, because a new frame changes how the same
  // outer bounds divide. That lets the client size be restored after RecreateWnd.
  const TRect client = GetClientRect();
  borderStyle_ = Value;
  RecreateWnd();
  // The client area keeps its size, as a streamed form expects.
  SetClientWidth(client.Width());
  SetClientHeight(client.Height());
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (borderIcons_ == Value) return;
  borderIcons_ = Value;
  RecreateWnd();
}

void TCustomForm::SetWindowState(TWindowState Value) {
  // The state is always stored. A form that is not showing takes it up in CMVisibleChanged.
  windowState_ = Value;
  if (!handle_ || !GetShowing()) return;
  ShowWindow(handle_, Value == wsMinimized ? SW_MINIMIZE : Value == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
}

bool TCustomForm::GetShowing() const { return parent_ ? TWinControl::GetShowing() : visible_ && handle_; }

bool TCustomForm::GetActive() const { return handle_ && GetActiveWindow() == handle_; }

void TCustomForm::ApplyPosition() {
  // positioned_ is set first, so positioning happens once, even for a hosted form or one shown
  // without a Screen.
  positioned_ = true;
  if (parent_ || !Screen) return;
  switch (position_) {
    case poScreenCenter:
      // For example, a 320 by 240 form on a 1024 by 768 screen gets left (1024-320)/2 = 352 and
      // top (768-240)/2 = 264.
      SetBounds((Screen->GetWidth() - width_) / 2, (Screen->GetHeight() - height_) / 2, width_, height_);
      break;
    case poDesktopCenter:
      SetBounds(Screen->GetDesktopLeft() + (Screen->GetDesktopWidth() - width_) / 2,
                Screen->GetDesktopTop() + (Screen->GetDesktopHeight() - height_) / 2, width_, height_);
      break;
    case poMainFormCenter:
    // Both cases centre over the application's main form. When there is no main form, or this form
    // is the main form, the bounds stay as they are.
    case poOwnerFormCenter: {
      TCustomForm* main = Application ? Application->GetMainForm() : nullptr;
      if (!main || main == this) main = nullptr;
      if (main)
        SetBounds(main->GetLeft() + (main->GetWidth() - width_) / 2, main->GetTop() + (main->GetHeight() - height_) / 2,
                  width_, height_);
      break;
    }
    default: break;
  }
}

// ---- showing and activation ----

void TCustomForm::Show() {
  SetVisible(true);
  // BringWindowToTop only applies to a top-level form with a window. Showing an already visible
  // form raises it.
  if (handle_ && !parent_) BringWindowToTop(handle_);
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::CMVisibleChanged(TMessage& Message) {
  if (parent_) {
    TWinControl::CMVisibleChanged(Message);
    return;
  }
  // The order matters. The handle must exist and the position be applied before OnShow, which runs
  // before the window appears. SetActiveWindow then leads to WMActivate, which picks the focus.
  if (visible_) {
    HandleNeeded();
    if (!positioned_) ApplyPosition();
    DoShow();
    ShowWindow(handle_, windowState_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    SetActiveWindow(handle_);
  } else {
    DoHide();
    if (handle_) ShowWindow(handle_, SW_HIDE);
  }
}

void TCustomForm::WMActivate(TMessage& Message) {
  // Deactivation goes to the default handler. The newly activated form fires Deactivate on the
  // form that was active before.
  if (LOWORD(Message.WParam) == WA_INACTIVE) {
    DefaultHandler(Message);
    return;
  }
  if (Screen && Screen->activeForm_ != this) {
    TCustomForm* previous = Screen->activeForm_;
    Screen->activeForm_ = this;
    // Screen's active form is switched before the events fire, so handlers see the new active
    // form. The old form's Deactivate runs before this form's Activate.
    if (previous) previous->Deactivate();
    Activate();
  }
  TWinControl* target = activeControl_;
  // When no focusable active control is stored, the first control FindNextControl yields takes the
  // focus. Only when none is found does the form's window keep it.
  if (!target || !target->CanFocus()) target = FindNextControl(nullptr, true, true, false);
  if (target)
    ::SetFocus(target->GetHandle());
  else
    DefaultHandler(Message);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (Control == activeControl_) return;
  // A control outside this form's tree is refused with an exception. Null is allowed and clears
  // the active control.
  if (Control && !ContainsControl(Control)) throw EInvalidOperation("Cannot focus a control of another form");
  // When the form is active, the focus is moved at once and activeControl_ is not set here.
  // Otherwise the control is only remembered for the next activation.
  if (Control && handle_ && GetActive() && Control->CanFocus()) {
    ::SetFocus(Control->GetHandle());
    return;
  }
  activeControl_ = Control;
}

void TCustomForm::FocusControl(TWinControl* Control) {
  // Unlike SetActiveControl, this does not check that Control belongs to the form, and it needs
  // only showing, not active.
  if (handle_ && GetShowing() && Control->CanFocus()) {
    ::SetFocus(Control->GetHandle());
    return;
  }
  activeControl_ = Control;
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
  if (Control == this) {
    // The form's window took the focus: pass it on to the active control.
    if (activeControl_ && activeControl_->CanFocus() && activeControl_->HandleAllocated())
      ::SetFocus(activeControl_->GetHandle());
    return;
  }
  // activeControl_ is updated even when the same control is focused again, so it always follows
  // the focus.
  activeControl_ = Control;
  if (Control == focusedControl_) return;
  TWinControl* previous = focusedControl_;
  focusedControl_ = Control;
  if (previous) previous->Perform(CM_EXIT, 0, 0);
  // An OnExit handler may have moved the focus on already.
  if (focusedControl_ == Control) Control->Perform(CM_ENTER, 0, 0);
  // A control focused inside scrolling ones comes into their view, the
  // innermost first, so each outer one sees where the inner one put it.
  if (focusedControl_ == Control && !GetComponentState().Contains(csLoading))
    for (TWinControl* p = Control->GetParent(); p && p != this; p = p->GetParent())
      if (auto* box = dynamic_cast_object<TScrollingWinControl>(p)) box->ScrollInView(Control);
  // CM_FOCUSCHANGED carries the newly focused control in LParam. DefocusControl sends 0 to mean
  // that no control has the focus.
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
}

void TCustomForm::CMDialogKey(TMessage& Message) {
  const WORD key = static_cast<WORD>(Message.WParam);
  const bool alt = GetKeyState(VK_MENU) < 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // Tab and the arrow keys are taken only without Alt or Ctrl. Shift+Tab moves backwards because
  // SelectNext gets false while Shift is down.
  if (!alt && !ctrl) {
    switch (key) {
      case VK_TAB:
        SelectNext(activeControl_, GetKeyState(VK_SHIFT) >= 0, true);
        Message.Result = 1;
        return;
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
        // Arrow keys move among the active control's siblings without wrapping the whole form.
        // When there is no active control, the key is neither marked handled nor passed to the
        // inherited handler.
        if (activeControl_ && activeControl_->GetParent()) {
          activeControl_->GetParent()->SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
          Message.Result = 1;
        }
        return;
      default: break;
    }
  }
  TWinControl::CMDialogKey(Message);
}

// ---- painting and messages ----

void TCustomForm::PaintWindow(HDC DC) {
  // The canvas is bound to the device context only while Paint runs.
  TCanvasBinding bound(*canvas_, DC);
  Paint();
}

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

namespace {

// A frame sized by hand stays within the form's Constraints (0: no limit);
// the window's own smallest track size still holds beneath a smaller
// minimum.
void ConstrainTracking(const TSizeConstraints& limits, MINMAXINFO& info) {
  auto least = [](LONG& track, int minimum) {
    if (minimum > 0) track = std::max<LONG>(track, minimum);
  };
  auto most = [](LONG& track, LONG floor, int maximum) {
    // A maximum never drops below the minimum track size. For example, min track 136 with MinWidth
    // 200 gives 200, and a MaxWidth of 150 then gives max(200, 150) = 200.
    if (maximum > 0) track = std::max<LONG>(floor, std::min<LONG>(track, maximum));
  };
  least(info.ptMinTrackSize.x, limits.GetMinWidth());
  least(info.ptMinTrackSize.y, limits.GetMinHeight());
  most(info.ptMaxTrackSize.x, info.ptMinTrackSize.x, limits.GetMaxWidth());
  most(info.ptMaxTrackSize.y, info.ptMinTrackSize.y, limits.GetMaxHeight());
}

}  // namespace

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETMINMAXINFO:
      // The inherited handler fills in the defaults first, and the form's Constraints then narrow
      // them.
      TWinControl::Dispatch(Message);
      if (Message.LParam) ConstrainTracking(*GetConstraints(), *reinterpret_cast<MINMAXINFO*>(Message.LParam));
      break;
    case WM_SIZE:
      // The state follows the window, whoever changed it (the caption's
      // buttons, the window menu, a stored placement); a window not yet
      // shown keeps the state it is to show in.
      if (handle_ && IsWindowVisible(handle_)) {
        if (Message.WParam == SIZE_MAXIMIZED) windowState_ = wsMaximized;
        else if (Message.WParam == SIZE_MINIMIZED) windowState_ = wsMinimized;
        else if (Message.WParam == SIZE_RESTORED) windowState_ = wsNormal;
      }
      TWinControl::Dispatch(Message);
      break;
    case WM_ACTIVATE: WMActivate(Message); break;
    case WM_CLOSE: WMClose(Message); break;
    case CM_RELEASE: CMRelease(Message); break;
    case WM_SYSCOMMAND: WMSysCommand(Message); break;
    case CM_DIALOGCHAR: CMDialogChar(Message); break;
    default: TWinControl::Dispatch(Message); break;
  }
}

void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMSysCommand(TMessage& Message) {
  // lParam is the character; 0 (Alt or F10 alone) and the space (the
  // system menu) belong to the menus.
  const bool menuKey = (Message.WParam & 0xFFF0) == SC_KEYMENU;
  // The low four bits of the command are the system's own, so they are masked off. A Result of 0
  // tells the caller the command was handled, and the menu bar does not open.
  if (menuKey && Message.LParam > 0x20 && Perform(CM_DIALOGCHAR, static_cast<WPARAM>(Message.LParam), 0) != 0) {
    Message.Result = 0;
    return;
  }
  DefaultHandler(Message);
}

namespace {

bool OfferDialogChar(TWinControl* Parent, TMessage& Message) {
  // A copy: the control that takes the key may change the tree.
  std::vector<TControl*> children;
  for (int i = 0; i < Parent->GetControlCount(); ++i) children.push_back(Parent->GetControls(i));
  for (TControl* child : children) {
    // A child removed by an earlier child's handler no longer belongs to Parent and is skipped.
    if (!Parent->ContainsControl(child) || !child->GetVisible() || !child->GetEnabled()) continue;
    // The child's own handler goes first, then its windowed descendants, before the next sibling
    // is tried.
    child->WndProc(Message);
    if (Message.Result != 0) return true;
    if (auto* window = dynamic_cast_object<TWinControl>(child))
      if (OfferDialogChar(window, Message)) return true;
  }
  return false;
}

}  // namespace

void TCustomForm::CMDialogChar(TMessage& Message) {
  Message.Result = 0;
  if (OfferDialogChar(this, Message)) Message.Result = 1;
}

// The form frees itself inside its own message handler. Release posts this, so the free runs after
// the messages already queued.
void TCustomForm::CMRelease(TMessage&) { Free(); }

void TCustomForm::Release() {
  PostMessage(GetHandle(), CM_RELEASE, 0, 0);
}

void TCustomForm::GetChildren(TGetChildProc Proc, TComponent* Root) {
  TWinControl::GetChildren(Proc, Root);
  if (Root != this) return;
  // Only the root form lists its non-visual components. Components with a parent are already
  // listed by their parent control.
  for (int i = 0; i < GetComponentCount(); ++i)
    if (!GetComponents(i)->HasParent()) Proc(GetComponents(i));
}
