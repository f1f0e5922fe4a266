/*
 * Implements the windowed control: a TControl that owns a native window, a list of child controls
 * and a tab list. The window is made lazily. HandleNeeded asks the parent first, and CreateWnd
 * fills TCreateParams and registers the class with InitWndProc as its procedure. It also records
 * this control in a static slot, so the window's first message binds it to the control's object
 * instance. From then on MainWndProc routes messages through WndProc, Dispatch and DefaultHandler.
 * Inserting and removing children keeps controls_, tabList_ and parent_ in step and passes color,
 * font, 3-D look and bidi mode down by message. Bounds live in fields and are synchronised with
 * the window in both directions.
 */
#include "wincontrol.h"

#include <algorithm>

#include "application.h"
#include "dragengine.h"
#include "exceptions.h"
#include "forms.h"
#include "scope_guard.h"
#include "sysutils.h"
#include "paint.h"
#include "window_pos.h"
#include "wndproc.h"

namespace {

// The control whose window CreateWindowEx is making: its first message
// binds the window to the control's object instance.
TWinControl*& CreationControl() {
  // A function-local static holds one control at a time; CreateWnd saves and restores any outer
  // value around a nested creation.
  static TWinControl* control = nullptr;
  return control;
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  // The object instance is a window procedure bound to this object's MainWndProc; InitWndProc
  // installs it on the window once the window exists.
  objectInstance_ = MakeObjectInstance(TWndMethod(this, &TWinControl::MainWndProc));
}

TWinControl::~TWinControl() {
  Destroying();
  // Children are detached, then freed, taking the last one each time so each removal only shrinks
  // the vector; the control's own window and instance go afterwards.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    RemoveControl(child);
    child->Free();
  }
  DestroyHandle();
  // The instance is freed only after the window is destroyed, because the window's procedure
  // points at it until then.
  FreeObjectInstance(objectInstance_);
  ForgetMouseControl(this);
  ForgetDockSite(this);
}

void TWinControl::Publish(TPublisher<TWinControl>& P) {
  P.Bool("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop, false);
  // TabOrder is written only when it is non-negative.
  P.Integer("TabOrder", &TWinControl::GetTabOrder, &TWinControl::SetTabOrder).Stored([](TWinControl* c) {
    return c->GetTabOrder() >= 0;
  });
  // Written whenever the control has its own look, true included: a flat
  // parent would otherwise hand its look over on loading.
  P.Bool("Ctl3D", &TWinControl::GetCtl3D, &TWinControl::SetCtl3D).Stored([](TWinControl* c) {
    return !c->GetParentCtl3D();
  });
  P.Bool("ParentCtl3D", &TWinControl::GetParentCtl3D, &TWinControl::SetParentCtl3D, true);
  P.Bool("AutoSize", &TWinControl::GetAutoSize, &TWinControl::SetAutoSize, false);
  P.Bool("DockSite", &TWinControl::GetDockSite, &TWinControl::SetDockSite, false);
  P.Bool("UseDockManager", &TWinControl::GetUseDockManager, &TWinControl::SetUseDockManager, false);
  P.Event("OnDockDrop", &TWinControl::OnDockDrop);
  P.Event("OnDockOver", &TWinControl::OnDockOver);
  P.Event("OnGetSiteInfo", &TWinControl::OnGetSiteInfo);
  P.Event("OnUnDock", &TWinControl::OnUnDock);
  P.Event("OnEnter", &TWinControl::OnEnter);
  P.Event("OnExit", &TWinControl::OnExit);
  P.Event("OnKeyDown", &TWinControl::OnKeyDown);
  P.Event("OnKeyPress", &TWinControl::OnKeyPress);
  P.Event("OnKeyUp", &TWinControl::OnKeyUp);
  P.Event("OnMouseWheel", &TWinControl::OnMouseWheel);
  P.Event("OnMouseWheelDown", &TWinControl::OnMouseWheelDown);
  P.Event("OnMouseWheelUp", &TWinControl::OnMouseWheelUp);
}

// ---- the window ----

HWND TWinControl::GetHandle() {
  HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (parent_) {
    parent_->HandleNeeded();
    if (handle_) return;  // the parent made its children's windows too
  }
  CreateHandle();
}

void TWinControl::CreateHandle() {
  // Child windows are made after this one so each can take it as WndParent; a child that already
  // has a handle returns at once from HandleNeeded.
  if (handle_) return;
  CreateWnd();
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast_object<TWinControl>(c)) w->HandleNeeded();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  // Resetting to defaults first keeps nothing from a previous call.
  Params = TCreateParams();
  Params.Caption = text_;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  // Only controls that accept children clip them, so painting the container does not draw over
  // child windows.
  if (controlStyle_.Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
  if (visible_) Params.Style |= WS_VISIBLE;
  if (!enabled_) Params.Style |= WS_DISABLED;
  if (tabStop_) Params.Style |= WS_TABSTOP;
  Params.X = left_;
  Params.Y = top_;
  Params.Width = width_;
  Params.Height = height_;
  // Asking the parent for its handle creates the parent's window first if it has none.
  if (parent_) Params.WndParent = parent_->GetHandle();
  Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  // DefWindowProc is kept by CreateWnd in defWndProc_ as DefaultHandler's fallback, while the
  // registered class gets InitWndProc instead.
  Params.WindowClass.lpfnWndProc = &DefWindowProc;
  Params.WinClassName = ClassName();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // A child style without a parent window cannot be created, so this fails before any class is
  // registered.
  if ((params.Style & WS_CHILD) && !params.WndParent)
    throw EInvalidOperation("Control '" + GetName() + "' has no parent window");
  defWndProc_ = params.WindowClass.lpfnWndProc;
  WNDCLASS existing;
  // The class is registered once per class name; later controls of the same class reuse that
  // registration and its window class settings.
  if (!GetClassInfo(nullptr, params.WinClassName.c_str(), &existing)) {
    WNDCLASS wc = params.WindowClass;
    wc.lpfnWndProc = &TWinControl::InitWndProc;
    wc.lpszClassName = params.WinClassName.c_str();
    RegisterClass(&wc);
  }
  // The scope guard restores the previous value even if CreateWindowHandle throws, so the slot is
  // not left pointing at this control.
  TWinControl* outer = CreationControl();
  CreationControl() = this;
  {
    TScopeGuard restore([outer] { CreationControl() = outer; });
    CreateWindowHandle(params);
  }
  // handle_ is set by InitWndProc on the first message, so a null handle here means no message
  // reached the new window.
  if (!handle_) throw EOutOfResources("Cannot create a window for '" + GetName() + "'");
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style, Params.X,
                 Params.Y, Params.Width, Params.Height, Params.WndParent, nullptr, nullptr, Params.Param);
}

LRESULT TWinControl::InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Messages for windows of this class that arrive while no control is being created get default
  // handling.
  TWinControl* control = CreationControl();
  if (!control) return DefWindowProc(hwnd, msg, wParam, lParam);
  // The slot is cleared on the first message, so only this window binds to the control.
  CreationControl() = nullptr;
  control->handle_ = hwnd;
  // The window is subclassed so later messages go straight to the object instance, and the first
  // message is forwarded there too.
  SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control->objectInstance_));
  return CallWindowProc(control->objectInstance_, hwnd, msg, wParam, lParam);
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  // csDestroyingHandle is set while DestroyWnd runs, so handlers reached during it can tell the
  // window is going away.
  controlState_.Include(csDestroyingHandle);
  DestroyWnd();
  controlState_.Exclude(csDestroyingHandle);
}

void TWinControl::DestroyWnd() { DestroyWindowHandle(); }

void TWinControl::DestroyWindowHandle() {
  if (handle_) DestroyWindow(handle_);
  // handle_ is cleared here even if the window was already gone; WMNCDestroy also clears it as the
  // window dies.
  handle_ = nullptr;
}

void TWinControl::RecreateWnd() {
  // A control without a window stays without one; otherwise the window is destroyed and made again
  // so new CreateParams take effect.
  if (!handle_) return;
  DestroyHandle();
  HandleNeeded();
}

// ---- children ----

TControl* TWinControl::GetControls(int Index) const {
  // Valid indices are 0 to GetControlCount()-1, e.g. index 3 with 3 children throws EListError.
  if (Index < 0 || Index >= GetControlCount()) throw EListError("Control index out of bounds (" + IntToStr(Index) + ")");
  return controls_[static_cast<std::size_t>(Index)];
}

bool TWinControl::ContainsControl(TControl* Control) const {
  // The walk goes up the parents from Control, so a control counts as containing itself and all
  // its descendants.
  for (TControl* c = Control; c; c = c->GetParent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* AControl) {
  controls_.push_back(AControl);
  AControl->parent_ = this;
  if (auto* w = dynamic_cast_object<TWinControl>(AControl)) {
    // Windowed children join the tab list in insertion order. If this control already has a
    // window, the child's is made now; otherwise it waits for this control's CreateHandle.
    tabList_.push_back(w);
    if (handle_) w->HandleNeeded();
  }
  // Each parent-changed message lets the child take color, font and the like from its new parent.
  AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
  // Only windowed controls have a 3-D look to take over.
  if (dynamic_cast_object<TWinControl>(AControl)) AControl->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
  AControl->Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
  AControl->Invalidate();
  Realign();
  ChildBoundsChanged();
}

void TWinControl::RemoveControl(TControl* AControl) {
  // The form is told first, while the child is still attached.
  if (TCustomForm* form = GetParentForm(this)) form->ControlLeaving(AControl);
  AControl->InvalidateControl(AControl->GetShowing(), false);
  if (GetCaptureControl() == AControl) SetCaptureControl(nullptr);
  ForgetMouseControl(AControl);
  // By identity: a windowed control freed directly leaves from ~TControl,
  // where it no longer answers as a TWinControl, and must not stay listed.
  std::erase_if(tabList_, [AControl](TWinControl* w) { return static_cast<TControl*>(w) == AControl; });
  // A child that is being destroyed keeps its window here; only a child that lives on has its
  // window destroyed as it leaves.
  if (auto* w = dynamic_cast_object<TWinControl>(AControl))
    if (!w->GetComponentState().Contains(csDestroying)) w->DestroyHandle();
  std::erase(controls_, AControl);
  // parent_ is cleared only after the child's window is gone and it has left controls_.
  AControl->parent_ = nullptr;
  Realign();
  ChildBoundsChanged();
}

void TWinControl::MoveControl(TControl* AControl, bool ToFront) {
  auto it = std::find(controls_.begin(), controls_.end(), AControl);
  // A control not in the list is ignored.
  if (it == controls_.end()) return;
  controls_.erase(it);
  // The end of controls_ is the front: ToFront appends and raises the window to HWND_TOP,
  // otherwise the control goes first and its window to HWND_BOTTOM.
  if (ToFront)
    controls_.push_back(AControl);
  else
    controls_.insert(controls_.begin(), AControl);
  if (auto* w = dynamic_cast_object<TWinControl>(AControl); w && w->handle_)
    SetWindowPos(w->handle_, ToFront ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  AControl->Invalidate();
}

void TWinControl::NotifyControls(UINT Msg) {
  TMessage m;
  m.Msg = Msg;
  Broadcast(m);
}

void TWinControl::Broadcast(TMessage& Message) {
  // The loop runs over a copy so a handler that adds or removes children does not break it; the
  // first child to set a non-zero Result stops the broadcast.
  const std::vector<TControl*> children = controls_;
  for (TControl* c : children) {
    c->WndProc(Message);
    if (Message.Result != 0) return;
  }
}

// ---- geometry and state ----

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  CheckNewBounds(ALeft, ATop, AWidth, AHeight);
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  // Only a size change leads to anchoring, realignment and Resize; moving from (0,0,50,20) to
  // (10,0,50,20) leaves resized false.
  const bool resized = AWidth != width_ || AHeight != height_;
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  // SWP_NOZORDER and SWP_NOACTIVATE keep stacking order and activation as they were.
  if (handle_) SetWindowPos(handle_, nullptr, left_, top_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
  BoundsChanged(resized);
  if (parent_) parent_->ChildBoundsChanged();
}

void TWinControl::BoundsChanged(bool Resized) {
  // Alignment is requested on any change, while anchors and children are redone only when the size
  // changed.
  RequestAlign();
  if (Resized) {
    AnchorControls();
    Realign();
    Resize();
  }
}

void TWinControl::UpdateBoundsFromWindow() {
  RECT r;
  if (!GetWindowRect(handle_, &r)) return;
  // GetWindowRect gives screen coordinates; a child's are mapped into its parent's client
  // coordinates, where left_ and top_ live. A child at screen (150,120) in a parent whose client
  // origin is (100,100) gets left_ 50 and top_ 20.
  if (GetWindowLong(handle_, GWL_STYLE) & WS_CHILD) {
    HWND parentWnd = ::GetParent(handle_);
    MapWindowPoints(nullptr, parentWnd, reinterpret_cast<POINT*>(&r), 2);
  }
  TRect b(r.left, r.top, r.right, r.bottom);
  // Bounds that already match, such as after SetBounds wrote the fields before calling
  // SetWindowPos, cause no second BoundsChanged.
  if (b == GetBoundsRect()) return;
  const bool resized = b.Width() != width_ || b.Height() != height_;
  left_ = b.left;
  top_ = b.top;
  width_ = b.Width();
  height_ = b.Height();
  BoundsChanged(resized);
}

TRect TWinControl::GetClientRect() const {
  // Without a window, the client rectangle comes from TControl.
  if (!handle_) return TControl::GetClientRect();
  RECT r;
  ::GetClientRect(handle_, &r);
  return TRect(r.left, r.top, r.right, r.bottom);
}

TPoint TWinControl::GetClientOrigin() const {
  if (!handle_) return TControl::GetClientOrigin();
  // Client point (0,0) mapped to the screen is the client area's top-left in screen coordinates.
  POINT p{};
  ::ClientToScreen(handle_, &p);
  return TPoint(p.x, p.y);
}

bool TWinControl::GetShowing() const {
  // Every ancestor must be visible; only the top of the chain checks the actual window.
  if (!visible_) return false;
  if (parent_) return parent_->GetShowing();
  return handle_ && IsWindowVisible(handle_);
}

void TWinControl::SetText(const AnsiString& Value) {
  // With a window, SetWindowText sends WM_SETTEXT, and WMSetText then updates text_ and sends
  // CM_TEXTCHANGED.
  if (handle_)
    SetWindowText(handle_, Value.c_str());
  else
    TControl::SetText(Value);
}

void TWinControl::Invalidate() {
  // The background is erased only for controls without csOpaque.
  if (handle_) InvalidateRect(handle_, nullptr, !controlStyle_.Contains(csOpaque));
}

void TWinControl::Update() {
  if (handle_) UpdateWindow(handle_);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

// ---- messages ----

void TWinControl::MainWndProc(TMessage& Message) {
  try {
    // The drag engine sees each message first and may consume it; any exception from handling goes
    // to HandleEventException instead of unwinding into the system's dispatch.
    if (TDragEngine::Filter(this, Message)) return;
    WndProc(Message);
  } catch (...) {
    HandleEventException(this);
  }
}

void TWinControl::WndProc(TMessage& Message) {
  // Mouse messages other than the wheel are first offered to a child; the wheel goes on through
  // Dispatch to WMMouseWheel.
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && Message.Msg != WM_MOUSEWHEEL) {
    if (MouseToChild(Message)) return;
    // A move this control keeps records it as the control under the mouse; WM_MOUSELEAVE clears
    // that record.
    if (Message.Msg == WM_MOUSEMOVE) TrackMouseControl(this);
  } else if (Message.Msg == WM_MOUSELEAVE) {
    TrackMouseControl(nullptr);
  }
  TControl::WndProc(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
  // With no window yet, or after it is gone, TControl's default handling applies.
  if (!handle_) {
    TControl::DefaultHandler(Message);
    return;
  }
  // defWndProc_ is the procedure from CreateParams, not the object instance, so default handling
  // does not loop back into this control.
  Message.Result = CallWindowProc(defWndProc_, handle_, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT: WMPaint(Message); break;
    // A child that shows this control through itself asks for its painting.
    case WM_PRINTCLIENT: PaintHandler(reinterpret_cast<HDC>(Message.WParam)); break;
    case WM_ERASEBKGND: WMEraseBkgnd(Message); break;
    case WM_SETFOCUS: WMSetFocus(Message); break;
    case WM_KILLFOCUS: WMKillFocus(Message); break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: WMKeyDown(Message); break;
    case WM_CHAR: WMChar(Message); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: WMKeyUp(Message); break;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(Message); break;
    case WM_MOUSEWHEEL: WMMouseWheel(Message); break;
    case WM_NCDESTROY: WMNCDestroy(Message); break;
    case WM_SETTEXT: WMSetText(Message); break;
    case CM_ENTER: CMEnter(Message); break;
    case CM_EXIT: CMExit(Message); break;
    case CM_DIALOGKEY: CMDialogKey(Message); break;
    case CM_FOCUSCHANGED: CMFocusChanged(Message); break;
    case CM_CTL3DCHANGED: CMCtl3DChanged(Message); break;
    case CM_PARENTCTL3DCHANGED: CMParentCtl3DChanged(Message); break;
    default: TControl::Dispatch(Message); break;
  }
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
  // The default handling sends WM_MOVE. Its handlers must find Left and Top
  // where the window is: one that moves the window back with SetBounds to
  // the place the fields still held would be dropped as no change. A resize
  // waits for WM_SIZE to be handled, as the realignment reads its state.
  RECT r;
  if (GetWindowRect(handle_, &r) && r.right - r.left == width_ && r.bottom - r.top == height_)
    UpdateBoundsFromWindow();
  // The default handling sends WM_MOVE and WM_SIZE; afterwards the fields are read again to take
  // in a resize.
  DefaultHandler(Message);
  UpdateBoundsFromWindow();
}

void TWinControl::WMNCDestroy(TMessage& Message) {
  // handle_ stays valid during default handling and is cleared afterwards, so no later call uses
  // the dead window.
  DefaultHandler(Message);
  handle_ = nullptr;
}

void TWinControl::WMSetText(TMessage& Message) {
  // The new text is copied before default handling; CM_TEXTCHANGED is sent only when it differs
  // from text_.
  const AnsiString value(reinterpret_cast<LPCSTR>(Message.LParam));
  DefaultHandler(Message);
  if (value == text_) return;
  text_ = value;
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TWinControl::CMColorChanged(TMessage& Message) {
  TControl::CMColorChanged(Message);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::SetCtl3D(bool Value) {
  // Setting Ctl3D explicitly stops following the parent's look, even when the value does not
  // change.
  parentCtl3D_ = false;
  if (ctl3D_ == Value) return;
  ctl3D_ = Value;
  Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetParentCtl3D(bool Value) {
  if (parentCtl3D_ == Value) return;
  parentCtl3D_ = Value;
  // Turning ParentCtl3D on takes the parent's look at once; turning it off keeps the current look.
  if (Value && parent_) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::CMCtl3DChanged(TMessage&) {
  Invalidate();
  NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMParentCtl3DChanged(TMessage&) {
  if (!parentCtl3D_ || !parent_) return;
  // SetCtl3D clears parentCtl3D_, so it is set back afterwards to keep following the parent.
  SetCtl3D(parent_->GetCtl3D());
  parentCtl3D_ = true;
}

void TWinControl::CMBiDiModeChanged(TMessage& Message) {
  TControl::CMBiDiModeChanged(Message);
  NotifyControls(CM_PARENTBIDIMODECHANGED);
}

void TWinControl::CMFontChanged(TMessage& Message) {
  TControl::CMFontChanged(Message);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMVisibleChanged(TMessage&) {
  // SW_SHOWNA shows the window without activating it.
  if (handle_) ShowWindow(handle_, visible_ ? SW_SHOWNA : SW_HIDE);
}

// The focus change goes down to the children, stopping at the first that sets a result.
void TWinControl::CMFocusChanged(TMessage& Message) { Broadcast(Message); }

void TWinControl::CMEnabledChanged(TMessage& Message) {
  // A disabled window takes no keys: one holding the focus hands it to its
  // form first, else the keyboard stays on a control that ignores it.
  if (!enabled_ && parent_)
    if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this);
  if (handle_) EnableWindow(handle_, enabled_);
  TControl::CMEnabledChanged(Message);
}

void TWinControl::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // Only children owned by Root are reported.
  for (TControl* control : controls_)
    if (control->GetOwner() == Root) Proc(control);
}
