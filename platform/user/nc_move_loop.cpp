#include "nc_move_loop.h"

#include "host.h"
#include "keyboard.h"
#include "message_queue.h"
#include "mouse.h"
#include "window.h"
#include "window_pos.h"

namespace {

// How far one arrow press moves the window.
constexpr int kKeyStep = 8;

bool ArrowStep(WPARAM key, int& dx, int& dy) {
  dx = dy = 0;
  switch (key) {
    case VK_LEFT: dx = -kKeyStep; return true;
    case VK_RIGHT: dx = kKeyStep; return true;
    case VK_UP: dy = -kKeyStep; return true;
    case VK_DOWN: dy = kKeyStep; return true;
  }
  return false;
}

}  // namespace

POINT PointerNow() {
  TPoint at;
  if (Backend::HostInstalled() && Backend::CurrentHost().PointerOnScreen(at)) return POINT{at.x, at.y};
  POINT p{};
  GetCursorPos(&p);
  return p;
}

// A window moved or sized under a still pointer gets mouse moves too, and
// their points may mix its old and new places: the desktop's pointer, where
// the host can ask, tells whether the hand moved; else the message's point.
bool PointerMovedFrom(POINT before, POINT reported) {
  TPoint at;
  if (Backend::HostInstalled() && Backend::CurrentHost().PointerOnScreen(at))
    return at.x != before.x || at.y != before.y;
  return reported.x != before.x || reported.y != before.y;
}

void TrackMoveLoop(HWND hwnd, bool fromMouse, POINT start) {
  RECT before;
  if (!GetWindowRect(hwnd, &before) || IsZoomed(hwnd) || IsIconic(hwnd)) return;
  // A press sent after its button already went up would leave the loop
  // waiting for a release that never comes.
  if (fromMouse && GetKeyState(VK_LBUTTON) >= 0 && GetAsyncKeyState(VK_LBUTTON) >= 0) return;
  bool keyboard = !fromMouse;
  const POINT home{before.left, before.top};
  POINT base = home;     // where the mouse's offsets count from
  POINT current = home;
  const POINT pointer = PointerNow();
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  auto place = [&](POINT at) {
    current = at;
    SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  MSG m;
  for (;;) {
    BOOL got = GetMessage(&m, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (!IsWindow(hwnd)) break;
    if (GetCapture() != hwnd) {
      DispatchMessage(&m);
      break;
    }
    const bool move = m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE;
    const bool up = m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP;
    if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
      place(home);
      break;
    }
    if (keyboard) {
      int dx, dy;
      if (m.message == WM_KEYDOWN && m.wParam == VK_RETURN) break;
      if (m.message == WM_KEYDOWN && ArrowStep(m.wParam, dx, dy)) {
        place(POINT{current.x + dx, current.y + dy});
        continue;
      }
      if (move && !PointerMovedFrom(pointer, m.pt)) continue;
      if (move) {
        // The mouse takes over from here, counting from where it is now.
        keyboard = false;
        base = current;
        start = m.pt;
        continue;
      }
      if (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN) break;
    } else if (move || up) {
      // The message's screen position: a host event's own coordinates,
      // not a client point of whichever window it fell on.
      place(POINT{base.x + m.pt.x - start.x, base.y + m.pt.y - start.y});
      if (up) break;
      continue;
    }
    // Other keys and clicks wait for the end of the move.
    if ((m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ||
        (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST))
      continue;
    DispatchMessage(&m);
  }
  if (!IsWindow(hwnd)) return;
  if (GetCapture() == hwnd) ReleaseCapture();
  SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}
