// Queries and changes of the window tree: parents, owners, z-order,
// enabled and visible state.
#include <algorithm>

#include "host.h"
#include "lasterror.h"
#include "message_queue.h"
#include "mouse.h"
#include "focus.h"
#include "paint.h"
#include "sysutils.h"
#include "window.h"
#include "window_internal.h"
#include "window_pos.h"

using namespace WindowManager;

BOOL IsWindow(HWND hwnd) { return Find(hwnd) ? TRUE : FALSE; }

// Visible only when the window and every ancestor have WS_VISIBLE; IsWindowEnabled below looks at
// the window's own bit alone.
BOOL IsWindowVisible(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && IsShown(*w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && w->IsEnabledBit() ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowRecord* w = Find(hwnd);
  if (!w || IsDesktop(hwnd)) return FALSE;
  // The result is the previous state: TRUE when the window was disabled.
  BOOL wasDisabled = w->IsEnabledBit() ? FALSE : TRUE;
  if (!enable) {
    // WM_CANCELMODE goes out on every disable request, before the no-change check, and its handler
    // may destroy the window.
    Send(*w, WM_CANCELMODE, 0, 0);
    if (!(w = Find(hwnd))) return wasDisabled;
  }
  // When nothing changes, the style is left as it is and no WM_ENABLE is sent.
  if ((enable != FALSE) == !wasDisabled) return wasDisabled;
  if (enable)
    w->Style &= ~WS_DISABLED;
  else
    w->Style |= WS_DISABLED;
  if (!enable) {
    HWND focus = GetFocus();
    // Focus is dropped when it is on the window or any of its descendants.
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
  }
  if ((w = Find(hwnd))) Send(*w, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  // The walk stops at the top-level window, so the desktop and owners never count, and a window is
  // not its own child.
  while (w && !w->IsTopLevel()) {
    if (w->Parent == parent) return TRUE;
    w = Find(w->Parent);
  }
  return FALSE;
}

BOOL IsIconic(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && w->Minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && w->Maximized ? TRUE : FALSE;
}

HWND GetDesktopWindow() { return Desktop().Handle; }

HWND GetParent(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w || IsDesktop(hwnd)) return nullptr;
  if (!w->IsTopLevel()) return w->Parent;
  // A top-level window reports its owner only when it has WS_POPUP.
  return (w->Style & WS_POPUP) ? w->Owner : nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  WindowRecord* w = Find(hwnd);
  if (!w || IsDesktop(hwnd)) return nullptr;
  WindowRecord* parent = newParent ? Find(newParent) : &Desktop();
  // Refused when the new parent is the window itself or one of its descendants.
  if (!parent || parent == w || IsChild(hwnd, newParent)) return nullptr;
  HWND old = w->Parent;
  if (old == parent->Handle) return old;
  bool wasVisibleBit = w->IsVisibleBit();
  // The window is hidden for the move and shown again at the end, so the hide and the show repaint
  // the old and new places.
  if (wasVisibleBit) ShowWindow(hwnd, SW_HIDE);
  if (!(w = Find(hwnd))) return nullptr;
  TRect screenRect;
  GetWindowRect(hwnd, &screenRect);
  if (WindowRecord* p = Find(old)) std::erase(p->Children, hwnd);
  // The window keeps its place on the screen until the caller moves it.
  if (w->IsTopLevel() && !IsDesktop(parent->Handle)) {
    ReleaseWindowDCs(hwnd);
    if (w->Host && Backend::HostInstalled()) Backend::CurrentHost().DestroyHostWindow(w->Host);
    w->Host = 0;
    w->Pixels.reset();
    w->Owner = nullptr;
  }
  w->Parent = parent->Handle;
  // The front of Children is the top.
  parent->Children.insert(parent->Children.begin(), hwnd);
  POINT corner = TPoint(screenRect.left, screenRect.top);
  if (!IsDesktop(parent->Handle)) ScreenToClient(parent->Handle, &corner);
  // The old screen corner, converted to the new parent's client coordinates, keeps the window
  // where it was.
  w->Rect = TRect(corner.x, corner.y, corner.x + screenRect.Width(), corner.y + screenRect.Height());
  // A window that is now top-level with no surface gets a clamped rectangle, a surface and a host
  // window.
  if (w->IsTopLevel() && !w->Pixels) {
    w->Rect = WithinTopLevelExtent(w->Rect);
    ReleaseWindowDCs(hwnd);
    w->Pixels = std::make_unique<Surface>(w->Rect.Width(), w->Rect.Height());
    if (Backend::HostInstalled()) w->Host = Backend::CurrentHost().CreateHostWindow(w->Rect, 0);
  }
  // Device contexts of the window and of every descendant follow the new parent.
  for (HWND d : AllWindows())
    if (WindowRecord* r = Find(d); r && (d == hwnd || IsChild(hwnd, d))) {
      if (WindowRecord* top = TopLevelOf(*r)) RefreshWindowDCs(*top);
    }
  // A child is shown again without activation.
  if (wasVisibleBit) ShowWindow(hwnd, w->IsTopLevel() ? SW_SHOW : SW_SHOWNA);
  return IsDesktop(old) ? GetDesktopWindow() : old;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  WindowRecord* w = Find(hwnd);
  if (!w || IsDesktop(hwnd)) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->Parent;
    // GA_ROOT is the top-level window; GA_ROOTOWNER then follows owners as long as the owner has a
    // record.
    case GA_ROOT: return TopLevelOf(*w)->Handle;
    case GA_ROOTOWNER: {
      WindowRecord* top = TopLevelOf(*w);
      while (WindowRecord* owner = Find(top->Owner)) top = owner;
      return top->Handle;
    }
  }
  return nullptr;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  WindowRecord* w = Find(hwnd);
  if (!w) return nullptr;
  // The front child is the topmost.
  if (relation == GW_CHILD) return w->Children.empty() ? nullptr : w->Children.front();
  if (relation == GW_OWNER) return w->IsTopLevel() ? w->Owner : nullptr;
  if (relation == GW_ENABLEDPOPUP) {
    // Returns the first window this one owns that has the visible bit and is enabled, topmost
    // first.
    for (HWND h : TopLevelWindows())
      if (WindowRecord* p = Find(h); p && p->Owner == hwnd && p->IsVisibleBit() && p->IsEnabledBit()) return h;
    return nullptr;
  }
  WindowRecord* parent = Find(w->Parent);
  if (!parent) return nullptr;
  const auto& list = parent->Children;
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    // Next is the sibling below.
    case GW_HWNDNEXT: return it + 1 == list.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == list.begin() ? nullptr : *(it - 1);
  }
  return nullptr;
}

HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD); }
HWND GetNextWindow(HWND hwnd, UINT relation) { return GetWindow(hwnd, relation); }

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
  for (HWND h : TopLevelWindows()) {
    WindowRecord* w = Find(h);
    if (!w || w->MessageOnly) continue;
    // Null arguments match anything; the class name ignores case and the title must match exactly;
    // message-only windows are skipped.
    if (className && !(w->Class && AnsiSameText(w->Class->Name, className))) continue;
    if (windowName && w->Text.str() != windowName) continue;
    return h;
  }
  return nullptr;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  for (HWND h : AllWindows()) {
    // Walks a copy in creation order, taking descendants at any depth, or every window when parent
    // is null; a window destroyed by an earlier callback is skipped.
    if (parent ? !IsChild(parent, h) : !Find(h)) continue;
    if (!Find(h)) continue;
    if (!proc(h, param)) return FALSE;
  }
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  // Top-level windows are enumerated topmost first.
  for (HWND h : TopLevelWindows())
    if (Find(h) && !proc(h, param)) return FALSE;
  return TRUE;
}
