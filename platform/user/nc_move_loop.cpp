#include "nc_move_loop.h"

#include "keyboard.h"
#include "mouse.h"
#include "nc_track.h"
#include "window.h"
#include "window_pos.h"

namespace {

bool ArrowStep(WPARAM key, int& dx, int& dy) {
  dx = dy = 0;
  switch (key) {
    case VK_LEFT: dx = -kTrackKeyStep; return true;
    case VK_RIGHT: dx = kTrackKeyStep; return true;
    case VK_UP: dy = -kTrackKeyStep; return true;
    case VK_DOWN: dy = kTrackKeyStep; return true;
  }
  return false;
}

}  // namespace

void TrackMoveLoop(HWND hwnd, bool fromMouse, POINT start) {
  RECT before;
  if (!GetWindowRect(hwnd, &before) || IsZoomed(hwnd) || IsIconic(hwnd)) return;
  // A press sent after its button already went up would leave the loop
  // waiting for a release that never comes.
  if (fromMouse && GetKeyState(VK_LBUTTON) >= 0 && GetAsyncKeyState(VK_LBUTTON) >= 0) return;
  bool keyboard = !fromMouse;
  const POINT home = TPoint(before.left, before.top);
  POINT base = home;     // where the mouse's offsets count from
  POINT current = home;
  const POINT pointer = PointerNow();
  BeginTrack(hwnd);
  auto place = [&](POINT at) {
    current = at;
    SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  MSG m;
  while (NextTrackMessage(hwnd, m)) {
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
        place(TPoint(current.x + dx, current.y + dy));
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
      place(TPoint(base.x + m.pt.x - start.x, base.y + m.pt.y - start.y));
      if (up) break;
      continue;
    }
    PassTrackMessage(m);
  }
  EndTrack(hwnd);
}
