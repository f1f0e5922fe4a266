#include "nc_track.h"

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
