/*
 * Moves, sizes, reorders, shows and hides windows, and maps points between their coordinates.
 * SetWindowPos is the one path that changes a rectangle: WM_WINDOWPOSCHANGING may edit a
 * WINDOWPOS, then the rectangle, client area, sibling order, visible bit and surface are updated,
 * repainting, host and activation follow, and WM_WINDOWPOSCHANGED ends it. MoveWindow,
 * BringWindowToTop and ShowWindow call it, ShowWindow after changing the minimised or maximised
 * state. Any message sent may destroy the window, so the record is found again by handle after
 * each one.
 */
#include "window_pos.h"

#include <algorithm>

#include "host.h"
#include "metrics.h"
#include "nc_size_loop.h"
#include "paint.h"
#include "window.h"
#include "window_internal.h"

using namespace WindowManager;

namespace WindowManager {

// How many desktops wide and high a top-level window may grow.
constexpr int kTopLevelReach = 4;

TRect WithinTopLevelExtent(const TRect& r) {
  // If SM_CXMAXTRACK were 1200, a width of 9000 would be cut to 4800; right is then left plus
  // width summed in 64 bits and saturated, so it cannot wrap.
  const int w = std::min<int>(r.Width(), kTopLevelReach * GetSystemMetrics(SM_CXMAXTRACK));
  const int h = std::min<int>(r.Height(), kTopLevelReach * GetSystemMetrics(SM_CYMAXTRACK));
  return TRect(r.left, r.top, SaturatedCoordinate(std::int64_t{r.left} + w), SaturatedCoordinate(std::int64_t{r.top} + h));
}

void RecalculateClient(WindowRecord& w) {
  NCCALCSIZE_PARAMS p;
  TRect r(w.Rect);
  // Only rgrc[0] is passed and read back: the window rectangle in parent coordinates going in, the
  // proposed client rectangle coming out.
  p.rgrc[0] = r;
  p.rgrc[1] = r;
  p.rgrc[2] = r;
  HWND hwnd = w.Handle;
  Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&p.rgrc[0]));
  WindowRecord* live = Find(hwnd);
  if (!live) return;
  TRect c(p.rgrc[0]);
  // Keep the client area inside the window, whatever the handler answered.
  c.left = std::clamp(c.left - live->Rect.left, 0, live->Rect.Width());
  c.top = std::clamp(c.top - live->Rect.top, 0, live->Rect.Height());
  c.right = std::clamp(c.right - live->Rect.left, c.left, live->Rect.Width());
  c.bottom = std::clamp(c.bottom - live->Rect.top, c.top, live->Rect.Height());
  live->Client = c;
}

}  // namespace WindowManager

namespace {

// Children is topmost first. The window is taken out and put back by insertAfter; topmostEnd is
// the first sibling without WS_EX_TOPMOST (or without a record). A named sibling puts it just
// below that sibling; an unknown handle, or the window itself (already erased), puts it at the
// front.
void Reorder(WindowRecord& w, HWND after) {
  WindowRecord* parent = Find(w.Parent);
  if (!parent) return;
  auto& list = parent->Children;
  std::erase(list, w.Handle);
  auto topmostEnd = [&] {
    return std::find_if(list.begin(), list.end(), [](HWND h) {
      WindowRecord* s = Find(h);
      return !s || !(s->ExStyle & WS_EX_TOPMOST);
    });
  };
  if (after == HWND_TOPMOST) {
    if (w.IsTopLevel()) w.ExStyle |= WS_EX_TOPMOST;
    list.insert(list.begin(), w.Handle);
  } else if (after == HWND_NOTOPMOST) {
    w.ExStyle &= ~WS_EX_TOPMOST;
    list.insert(w.IsTopLevel() ? topmostEnd() : list.begin(), w.Handle);
  } else if (after == HWND_TOP) {
    bool keepBelowTopmost = w.IsTopLevel() && !(w.ExStyle & WS_EX_TOPMOST);
    list.insert(keepBelowTopmost ? topmostEnd() : list.begin(), w.Handle);
  } else if (after == HWND_BOTTOM) {
    list.push_back(w.Handle);
  } else {
    auto it = std::find(list.begin(), list.end(), after);
    list.insert(it == list.end() ? list.begin() : it + 1, w.Handle);
  }
}

// Repaints what a window covered in its parent (parent client coordinates).
void InvalidateUncovered(WindowRecord& w, const TRect& oldRect) {
  // A top-level window covers nothing in a parent: it has its own surface.
  if (w.IsTopLevel()) return;
  WindowRecord* parent = Find(w.Parent);
  if (!parent) return;
  RedrawWindow(parent->Handle, &oldRect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SyncHost(WindowRecord& w, bool shownChanged, bool activate) {
  if (!w.IsTopLevel() || !w.Host || !Backend::HostInstalled()) return;
  Backend::Host& host = Backend::CurrentHost();
  host.SetBounds(w.Host, w.Rect);
  // Bounds are set every time; Show only on a change of visibility, and a minimised window is
  // hidden on the host.
  if (shownChanged) host.Show(w.Host, w.IsVisibleBit() && !w.Minimized, activate);
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WindowRecord* w = Find(hwnd);
  if (!w || IsDesktop(hwnd)) return FALSE;
  if (w->MessageOnly) flags &= ~SWP_SHOWWINDOW;
  WINDOWPOS wp;
  wp.hwnd = hwnd;
  wp.hwndInsertAfter = insertAfter;
  wp.x = x, wp.y = y, wp.cx = cx, wp.cy = cy;
  wp.flags = flags;
  if (flags & SWP_NOMOVE) wp.x = w->Rect.left, wp.y = w->Rect.top;
  if (flags & SWP_NOSIZE) wp.cx = w->Rect.Width(), wp.cy = w->Rect.Height();
  // A request equal to the current value becomes SWP_NOMOVE or SWP_NOSIZE, so the handler and the
  // steps below see a no-op as one: MoveWindow to the same corner with a new width carries
  // SWP_NOMOVE.
  if (wp.x == w->Rect.left && wp.y == w->Rect.top) wp.flags |= SWP_NOMOVE;
  if (wp.cx == w->Rect.Width() && wp.cy == w->Rect.Height()) wp.flags |= SWP_NOSIZE;
  bool wasVisible = w->IsVisibleBit();
  // Show and hide flags that would change nothing are dropped, so shownChanged below means a real
  // change.
  if ((wp.flags & SWP_SHOWWINDOW) && wasVisible) wp.flags &= ~SWP_SHOWWINDOW;
  if ((wp.flags & SWP_HIDEWINDOW) && !wasVisible) wp.flags &= ~SWP_HIDEWINDOW;

  if (!(wp.flags & SWP_NOSENDCHANGING)) {
    Send(*w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(w = Find(hwnd))) return FALSE;
  }
  TRect oldRect = w->Rect;
  bool wasShown = IsShown(*w);
  // Read after the handler, which may have set SWP_NOMOVE or SWP_NOSIZE to refuse part of the
  // change, or edited x, y, cx or cy.
  if (!(wp.flags & SWP_NOMOVE) || !(wp.flags & SWP_NOSIZE)) {
    int nx = (wp.flags & SWP_NOMOVE) ? oldRect.left : wp.x;
    int ny = (wp.flags & SWP_NOMOVE) ? oldRect.top : wp.y;
    int nw = std::max((wp.flags & SWP_NOSIZE) ? oldRect.Width() : wp.cx, 0);
    int nh = std::max((wp.flags & SWP_NOSIZE) ? oldRect.Height() : wp.cy, 0);
    w->Rect = TRect(nx, ny, nx + nw, ny + nh);
    if (w->IsTopLevel()) w->Rect = WithinTopLevelExtent(w->Rect);
    // NormalRect follows only a normal window, so a minimised or maximised one keeps its restore
    // rectangle.
    if (!w->Minimized && !w->Maximized) w->NormalRect = w->Rect;
  }
  bool sized = w->Rect.Width() != oldRect.Width() || w->Rect.Height() != oldRect.Height();
  if (sized || (wp.flags & SWP_FRAMECHANGED)) {
    RecalculateClient(*w);
    if (!(w = Find(hwnd))) return FALSE;
  }
  if (!(wp.flags & SWP_NOZORDER)) Reorder(*w, wp.hwndInsertAfter);
  if (wp.flags & SWP_SHOWWINDOW) w->Style |= WS_VISIBLE;
  if (wp.flags & SWP_HIDEWINDOW) w->Style &= ~WS_VISIBLE;
  if (w->IsTopLevel() && w->Pixels && sized) w->Pixels->Resize(w->Rect.Width(), w->Rect.Height());

  bool nowShown = IsShown(*w);
  bool moved = w->Rect.left != oldRect.left || w->Rect.top != oldRect.top;
  bool shownChanged = (wp.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) != 0;
  if (WindowRecord* top = TopLevelOf(*w)) RefreshWindowDCs(*top);
  if (!(wp.flags & SWP_NOREDRAW)) {
    // The parent repaints the old rectangle when a shown child moves, resizes or is hidden; a
    // hidden top-level window repaints nothing in a parent.
    if (wasShown && (!nowShown || (!w->IsTopLevel() && (moved || sized)))) InvalidateUncovered(*w, oldRect);
    bool topLevelResized = w->IsTopLevel() && sized;
    // The new place is painted when newly shown, when a top-level window resizes, when a child
    // moves or resizes, or on SWP_FRAMECHANGED; a top-level window that only moves keeps its
    // surface as it was.
    if (nowShown && (!wasShown || topLevelResized || (!w->IsTopLevel() && (moved || sized)) ||
                     (wp.flags & SWP_FRAMECHANGED)))
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  bool activate = w->IsTopLevel() && nowShown && !(wp.flags & SWP_NOACTIVATE) && !(w->ExStyle & WS_EX_NOACTIVATE);
  // The host gets bounds and visibility first; then activation is handed on from a window that was
  // just hidden, or given to this one.
  SyncHost(*w, shownChanged, activate);
  if (!nowShown && wasShown) ActivateAnotherThan(hwnd);
  if (activate) ActivateTopLevel(hwnd, WA_ACTIVE);
  if (!(w = Find(hwnd))) return TRUE;
  // Raising on the host and bringing owned windows along happen only when a z-order change was
  // asked for and the window is shown.
  if (w->IsTopLevel() && !(wp.flags & SWP_NOZORDER) && nowShown && w->Host && Backend::HostInstalled())
    Backend::CurrentHost().Raise(w->Host);
  if (w->IsTopLevel() && !(wp.flags & SWP_NOZORDER) && nowShown) RaiseOwnedWindows(*w);

  wp.x = w->Rect.left, wp.y = w->Rect.top, wp.cx = w->Rect.Width(), wp.cy = w->Rect.Height();
  Send(*w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL ShowWindow(HWND hwnd, int command) {
  WindowRecord* w = Find(hwnd);
  if (!w || IsDesktop(hwnd)) return FALSE;
  bool wasVisible = w->IsVisibleBit();
  bool show = command != SW_HIDE;
  // Activation is only for a top-level window and commands other than the no-activate ones; a
  // non-activating show also leaves the z-order alone.
  bool activate = w->IsTopLevel() && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                  command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
  UINT flags = SWP_NOMOVE | SWP_NOSIZE | (activate ? 0 : SWP_NOACTIVATE | SWP_NOZORDER);
  if (!w->IsTopLevel()) flags |= SWP_NOZORDER;
  // WM_SHOWWINDOW goes out only when the visible bit changes, and its handler may destroy the
  // window.
  if (show != wasVisible) {
    Send(*w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!(w = Find(hwnd))) return wasVisible;
  }
  if (!show) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags | SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
    return wasVisible;
  }
  bool minimize = command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE;
  bool maximize = command == SW_SHOWMAXIMIZED;
  bool restore = command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWDEFAULT;
  TRect target = w->Rect;
  bool place = false;
  bool stateChanged = true;
  if (minimize && !w->Minimized) {
    w->Minimized = true;
    w->Style |= WS_MINIMIZE;
  } else if (maximize && !w->Maximized && w->IsTopLevel()) {
    w->NormalRect = w->Rect;
    w->Maximized = true;
    w->Style |= WS_MAXIMIZE;
    // Where WM_GETMINMAXINFO puts it (by default the first display and a
    // frame round it), never larger than that default.
    const int frameX = GetSystemMetrics(SM_CXFRAME), frameY = GetSystemMetrics(SM_CYFRAME);
    const MINMAXINFO limits = TrackLimits(hwnd);
    if (!(w = Find(hwnd))) return wasVisible;
    // The size is clamped to the display plus a frame on each side: with SM_CXSCREEN 1920 and
    // SM_CXFRAME 4, a ptMaxSize.x of 3000 becomes 1928.
    const LONG width = std::clamp<LONG>(limits.ptMaxSize.x, 0, GetSystemMetrics(SM_CXSCREEN) + 2 * frameX);
    const LONG height = std::clamp<LONG>(limits.ptMaxSize.y, 0, GetSystemMetrics(SM_CYSCREEN) + 2 * frameY);
    target = TRect(limits.ptMaxPosition.x, limits.ptMaxPosition.y, limits.ptMaxPosition.x + width,
                   limits.ptMaxPosition.y + height);
    place = true;
  } else if (command == SW_RESTORE && w->Minimized && w->Maximized) {
    // Minimised from maximised: back to maximised.
    w->Minimized = false;
    w->Style &= ~WS_MINIMIZE;
  } else if (restore && (w->Minimized || w->Maximized)) {
    bool wasMaximized = w->Maximized;
    w->Minimized = w->Maximized = false;
    w->Style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    // Only leaving maximised moves the window back to NormalRect; minimising never changed the
    // rectangle.
    if (wasMaximized) target = w->NormalRect, place = true;
  } else {
    stateChanged = false;
  }
  if (place) flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
  const TRect before = w->Rect;
  // SWP_FRAMECHANGED on a state change makes SetWindowPos recompute the client area and repaint
  // even when the size stays.
  SetWindowPos(hwnd, HWND_TOP, target.left, target.top, target.Width(), target.Height(), flags | SWP_SHOWWINDOW |
               (stateChanged ? SWP_FRAMECHANGED : 0));
  // A new state of the same size (minimised, or back to maximised) is
  // still told: the window's owner follows the state by WM_SIZE.
  if ((w = Find(hwnd)) && stateChanged && w->Rect.Width() == before.Width() && w->Rect.Height() == before.Height()) {
    // Minimised wins over maximised, so a window minimised from maximised reports SIZE_MINIMIZED.
    const WPARAM kind = w->Minimized ? SIZE_MINIMIZED : w->Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
    Send(*w, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(w->Client.Width()), static_cast<WORD>(w->Client.Height())));
  }
  // Repeated here because SetWindowPos tells the host about visibility only when the visible bit
  // changed, not when Minimized did.
  if ((w = Find(hwnd)) && w->Host && Backend::HostInstalled())
    Backend::CurrentHost().Show(w->Host, !w->Minimized, activate);
  return wasVisible;
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL GetWindowRect(HWND hwnd, RECT* r) {
  WindowRecord* w = Find(hwnd);
  if (!w || !r) return FALSE;
  if (IsDesktop(hwnd)) {
    // The desktop's rectangle is the union of the host's displays; with no host it stays empty.
    std::vector<TRect> displays = Backend::HostInstalled() ? Backend::CurrentHost().Displays() : std::vector<TRect>();
    TRect all;
    for (const TRect& d : displays) UnionRect(&all, &all, &d);
    *r = all;
    return TRUE;
  }
  TPoint o = OriginOnScreen(*w);
  *r = TRect(o.x, o.y, SaturatedCoordinate(std::int64_t{o.x} + w->Rect.Width()),
             SaturatedCoordinate(std::int64_t{o.y} + w->Rect.Height()));
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* r) {
  WindowRecord* w = Find(hwnd);
  if (!w || !r) return FALSE;
  if (IsDesktop(hwnd)) return GetWindowRect(hwnd, r) && OffsetRect(r, -r->left, -r->top);
  *r = TRect(0, 0, w->Client.Width(), w->Client.Height());
  return TRUE;
}

namespace {

// The screen position of a window's client corner; the desktop's is (0, 0).
bool ClientOrigin(HWND hwnd, TPoint& out) {
  if (!hwnd || IsDesktop(hwnd)) {
    out = TPoint(0, 0);
    return true;
  }
  WindowRecord* w = Find(hwnd);
  if (!w) return false;
  TPoint o = OriginOnScreen(*w);
  // Client is in window coordinates, so it is added to the window's screen corner.
  out = TPoint(o.x + w->Client.left, o.y + w->Client.top);
  return true;
}

}  // namespace

BOOL ClientToScreen(HWND hwnd, POINT* p) {
  TPoint o;
  if (!p || !hwnd || !ClientOrigin(hwnd, o)) return FALSE;
  p->x += o.x, p->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
  TPoint o;
  if (!p || !hwnd || !ClientOrigin(hwnd, o)) return FALSE;
  p->x -= o.x, p->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  TPoint a, b;
  if (!ClientOrigin(from, a) || !ClientOrigin(to, b)) return 0;
  // Example: a client corner at (100, 50) mapped to one at (10, 20) gives dx 90 and dy 30, added
  // to each point.
  LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) points[i].x += dx, points[i].y += dy;
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL AdjustWindowRectEx(RECT* r, DWORD style, BOOL menu, DWORD exStyle) {
  if (!r) return FALSE;
  // The window rectangle is the client rectangle grown by the insets: with the default provider
  // and WS_BORDER alone, (10, 10, 110, 60) becomes (9, 9, 111, 61).
  TRect in = NonClientInsets(style, exStyle, menu != FALSE);
  r->left -= in.left, r->top -= in.top, r->right += in.right, r->bottom += in.bottom;
  return TRUE;
}

BOOL AdjustWindowRect(RECT* r, DWORD style, BOOL menu) { return AdjustWindowRectEx(r, style, menu, 0); }
