// The default handling of messages.
#include <algorithm>
#include <cstring>

#include "brush.h"
#include "fill.h"
#include "host.h"
#include "keyboard.h"
#include "message_queue.h"
#include "mouse.h"
#include "focus.h"
#include "paint.h"
#include "rgn.h"
#include "shell.h"
#include "syscolors.h"
#include "window.h"
#include "window_internal.h"
#include "window_pos.h"
#include "wndproc.h"

using namespace WindowManager;

namespace {

// A class background given as a colour index + 1 in place of a brush.
HBRUSH ClassBrush(const WindowRecord& w) {
  // A Background value no greater than kSysColorCount is a colour index plus one; a value of 6,
  // for example, gives GetSysColorBrush(5). A larger value is used as the brush itself.
  if (!w.Class || !w.Class->Background) return nullptr;
  auto value = reinterpret_cast<std::uintptr_t>(w.Class->Background);
  if (value <= static_cast<std::uintptr_t>(kSysColorCount)) return GetSysColorBrush(static_cast<int>(value) - 1);
  return w.Class->Background;
}

LRESULT EraseBackground(WindowRecord& w, HDC dc) {
  HBRUSH brush = ClassBrush(w);
  if (!brush || !dc) return 0;
  RECT r;
  // Only the DC's clip box is filled, so an update limited to part of the window repaints just
  // that part.
  GetClipBox(dc, &r);
  FillRect(dc, &r, brush);
  return 1;
}

LRESULT CopyText(const WindowRecord& w, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  // A zero size leaves no room even for the closing zero, so nothing is written and 0 is returned.
  if (!out || size == 0) return 0;
  const std::string& text = w.Text.str();
  // A buffer of size 4 holds at most 3 bytes of text plus the zero. The return value is the number
  // of bytes copied, without the zero.
  std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  // Never cut a character in two.
  if (n < text.size()) n = Utf8StartOfCodePoint(text, n);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT HitTest(WindowRecord& w, LPARAM lParam) {
  // The screen point is made relative to the window's top-left corner, because both the
  // whole-window rectangle and Client are in window coordinates.
  TPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  TPoint origin = OriginOnScreen(w);
  TPoint p(screen.x - origin.x, screen.y - origin.y);
  TRect whole(0, 0, w.Rect.Width(), w.Rect.Height());
  // Points outside the window or outside its shape region give HTNOWHERE. Points in Client give
  // HTCLIENT, and everything else goes to the non-client test.
  if (!PtInRect(&whole, p) || (w.Shape && !w.Shape->Contains(p))) return HTNOWHERE;
  if (PtInRect(&w.Client, p)) return HTCLIENT;
  return HitTestNonClient(w.Handle, screen);
}

LRESULT SysCommand(HWND hwnd, WPARAM command) {
  // The low four bits are masked off so that command values with them set still match the SC_
  // codes.
  switch (command & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
  }
  return 0;
}

WPARAM SizeKind(const WindowRecord& w) {
  return w.Minimized ? SIZE_MINIMIZED : w.Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT extended = 0;
  // An installed extension that claims the message takes over completely, including for a handle
  // with no window record.
  if (CallDefWindowProcExtension(hwnd, msg, wParam, lParam, extended)) return extended;
  WindowRecord* w = Find(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      if (cs && cs->lpszName) w->Text = cs->lpszName;
      // Only a top-level window that has a host surface passes its title on to the installed host.
      if (w->IsTopLevel() && w->Host && Backend::HostInstalled()) Backend::CurrentHost().SetTitle(w->Host, w->Text.str());
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      TRect in = NonClientInsets(w->Style, w->ExStyle, w->IsTopLevel() && w->Menu);
      r->left += in.left, r->top += in.top, r->right -= in.right, r->bottom -= in.bottom;
      // Each edge is clamped so that insets wider than the window leave a client rectangle that is
      // empty but not inverted.
      r->right = std::max(r->right, r->left);
      r->bottom = std::max(r->bottom, r->top);
      return 0;
    }
    case WM_NCHITTEST: return HitTest(*w, lParam);
    case WM_NCPAINT: {
      HDC dc = GetWindowDC(hwnd);
      // The whole window is passed as the region, so the entire frame is repainted rather than
      // just a changed part.
      Region whole(TRect(0, 0, w->Rect.Width(), w->Rect.Height()));
      PaintNonClient(hwnd, dc, whole);
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_NCACTIVATE:
      // The frame is only marked for repaint when the window has a non-client area, which is the
      // case when Client differs from the whole window.
      if (w->Client != TRect(0, 0, w->Rect.Width(), w->Rect.Height())) w->NonClientOwed = true;
      return TRUE;
    case WM_ERASEBKGND: return EraseBackground(*w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      // BeginPaint and EndPaint validate the update area, so WM_PAINT is not posted again for a
      // window whose procedure draws nothing.
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT:
      w->Text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (w->IsTopLevel() && w->Host && Backend::HostInstalled()) Backend::CurrentHost().SetTitle(w->Host, w->Text.str());
      if (w->Client != TRect(0, 0, w->Rect.Width(), w->Rect.Height())) w->NonClientOwed = true;
      return TRUE;
    case WM_GETTEXT: return CopyText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->Text.str().size());
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    // A drop no procedure took is let go here, or its names would stay
    // until the program ends.
    case WM_DROPFILES: DragFinish(reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_SYSCOMMAND: return SysCommand(hwnd, wParam);
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam is the context code, which is set when Alt is held. Alt+F4 on any child
      // therefore closes its root window through SC_CLOSE.
      if (wParam == VK_F4 && (static_cast<DWORD>(lParam) & (1u << 29))) {
        HWND root = GetAncestor(hwnd, GA_ROOT);
        SendMessage(root, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_MOUSEACTIVATE:
      if (!w->IsTopLevel()) {
        // A child first asks its parent, and any nonzero answer from the parent is returned
        // unchanged.
        LRESULT r = SendMessage(w->Parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
      }
      // Only a top-level window with WS_EX_NOACTIVATE refuses activation; a child whose parents
      // return 0 is activated.
      return (w->ExStyle & WS_EX_NOACTIVATE) && w->IsTopLevel() ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_SETCURSOR:
      // A child reports the cursor as set only when some ancestor set it; otherwise FALSE is
      // returned.
      if (!w->IsTopLevel() && SendMessage(w->Parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      return FALSE;
    case WM_MOUSEWHEEL:
      // Wheel messages move up to the parent until some procedure handles them; a top-level window
      // returns 0.
      if (!w->IsTopLevel()) return SendMessage(w->Parent, WM_MOUSEWHEEL, wParam, lParam);
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_ACTIVATE:
      // A nonzero HIWORD means the window is minimized, so focus is set only when a window that is
      // not minimized becomes active.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
      return 0;
    case WM_WINDOWPOSCHANGED: {
      auto* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!wp) return 0;
      if (!(wp->flags & SWP_NOMOVE)) {
        TPoint c(w->Rect.left + w->Client.left, w->Rect.top + w->Client.top);
        // WM_MOVE carries the client area's top-left corner, with each coordinate cut to 16 bits
        // by MAKELPARAM.
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(c.x), static_cast<WORD>(c.y)));
      }
      // The record is looked up again after WM_MOVE, because that handler may have destroyed the
      // window; a destroyed window gets no WM_SIZE.
      if (!(wp->flags & SWP_NOSIZE) && (w = Find(hwnd)))
        SendMessage(hwnd, WM_SIZE, SizeKind(*w), MAKELPARAM(static_cast<WORD>(w->Client.Width()), static_cast<WORD>(w->Client.Height())));
      return 0;
    }
    case WM_SETREDRAW:
      // Turning redraw off clears WS_VISIBLE, and RedrawOff records that this was done here.
      // Turning it back on then shows only a window that was visible before, not one that was
      // already hidden.
      if (!wParam && w->IsVisibleBit()) {
        w->Style &= ~WS_VISIBLE;
        w->RedrawOff = true;
      } else if (wParam && w->RedrawOff) {
        w->Style |= WS_VISIBLE;
        w->RedrawOff = false;
      }
      // The top-level window's DCs are refreshed so that drawing already under way reflects the
      // new visibility.
      if (WindowRecord* top = TopLevelOf(*w)) RefreshWindowDCs(*top);
      return 0;
  }
  return 0;
}
