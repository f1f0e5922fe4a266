#include "nc_track.h"

#include "host.h"
#include "message_queue.h"
#include "mouse.h"
#include "window.h"

void BeginTrack(HWND hwnd) {
  SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
}

bool NextTrackMessage(HWND hwnd, MSG& m) {
  const BOOL got = GetMessage(&m, nullptr, 0, 0);
  if (got <= 0) {
    if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));
    return false;
  }
  if (!IsWindow(hwnd)) return false;
  if (GetCapture() != hwnd) {
    DispatchMessage(&m);
    return false;
  }
  return true;
}

void PassTrackMessage(const MSG& m) {
  if ((m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ||
      (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST))
    return;
  DispatchMessage(&m);
}

void EndTrack(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  if (GetCapture() == hwnd) ReleaseCapture();
  SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

POINT PointerNow() {
  TPoint at;
  if (Backend::HostInstalled() && Backend::CurrentHost().PointerOnScreen(at)) return at;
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
