/*
 * Tells a window that the desktop moved its frame to (X, Y) without resizing it. The
 * WM_WINDOWPOSCHANGING handler may edit the position or set SWP_NOMOVE, and the record is offset
 * to its answer. The host window is sent back only when that answer differs from the desktop's,
 * device contexts follow, and WM_WINDOWPOSCHANGED reports the result.
 */
#include "window_hostmove.h"

#include "host.h"
#include "window_internal.h"
#include "window_pos.h"

namespace WindowManager {

void HostMoved(HWND hwnd, int X, int Y) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  WINDOWPOS wp;
  wp.hwnd = hwnd;
  wp.x = X, wp.y = Y, wp.cx = w->Rect.Width(), wp.cy = w->Rect.Height();
  wp.flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  Send(*w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
  // The handler may destroy the window, so the record is found again.
  if (!(w = Find(hwnd))) return;
  const TRect old = w->Rect;
  const int nx = (wp.flags & SWP_NOMOVE) ? old.left : wp.x;
  const int ny = (wp.flags & SWP_NOMOVE) ? old.top : wp.y;
  TRect r = old;
  OffsetRect(&r, nx - old.left, ny - old.top);
  w->Rect = r;
  if (!w->Minimized && !w->Maximized) w->NormalRect = r;
  // The desktop's frame stands where it put it unless the handler said
  // otherwise: then the host window follows the record.
  if ((nx != X || ny != Y) && w->Host && Backend::HostInstalled()) Backend::CurrentHost().SetBounds(w->Host, r);
  if (WindowRecord* top = TopLevelOf(*w)) RefreshWindowDCs(*top);
  // Compared with the record's old corner, not with (X, Y): if the record already stood there,
  // WM_WINDOWPOSCHANGED carries SWP_NOMOVE.
  const bool moved = nx != old.left || ny != old.top;
  wp.x = nx, wp.y = ny;
  wp.flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (moved ? 0 : SWP_NOMOVE);
  Send(*w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
}

}  // namespace WindowManager
