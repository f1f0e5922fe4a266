/*
 * Runs the modal loop that resizes a window by hand, either with the mouse on a frame side or from
 * the keyboard. TrackSizeLoop reads messages through the shared track pump. It turns each pointer
 * offset or arrow step into a new rectangle with SizedRect, clamped to the limits that TrackLimits
 * asks of the window, and places that rectangle at once. In keyboard mode, arrows choose an edge
 * and then a corner before any step moves it, and a real pointer move hands the chosen side to the
 * mouse. Escape restores the starting rectangle.
 */
#include "nc_size_loop.h"

#include <algorithm>

#include "keyboard.h"
#include "message_queue.h"
#include "metrics.h"
#include "mouse.h"
#include "nc_track.h"
#include "window.h"
#include "window_pos.h"

namespace {

bool MovesLeft(LRESULT hit) { return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT; }
bool MovesRight(LRESULT hit) {
  return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX;
}
bool MovesTop(LRESULT hit) { return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT; }
bool MovesBottom(LRESULT hit) {
  return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX;
}

// One side's new length, within the limits.
LONG Within(LONG length, LONG least, LONG most) { return std::clamp(length, least, std::max(least, most)); }

}  // namespace

bool IsSizingHit(LRESULT hit) { return hit == HTGROWBOX || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT); }

// The edge opposite the moved one stays put: on the left edge of a 300-wide rectangle with dx =
// 40, the width becomes 260, so left = right - 260.
TRect SizedRect(const TRect& start, LRESULT hit, int dx, int dy, const MINMAXINFO& limits) {
  TRect r = start;
  if (MovesLeft(hit)) {
    r.left = r.right - Within(start.Width() - dx, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
  } else if (MovesRight(hit)) {
    r.right = r.left + Within(start.Width() + dx, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
  }
  if (MovesTop(hit)) {
    r.top = r.bottom - Within(start.Height() - dy, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
  } else if (MovesBottom(hit)) {
    r.bottom = r.top + Within(start.Height() + dy, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
  }
  return r;
}

MINMAXINFO TrackLimits(HWND hwnd) {
  MINMAXINFO limits{};
  const int frameX = GetSystemMetrics(SM_CXFRAME), frameY = GetSystemMetrics(SM_CYFRAME);
  // These defaults let a maximized frame lie just off the screen, and WM_GETMINMAXINFO may change
  // any of them.
  limits.ptMaxSize = TPoint(GetSystemMetrics(SM_CXSCREEN) + 2 * frameX, GetSystemMetrics(SM_CYSCREEN) + 2 * frameY);
  limits.ptMaxPosition = TPoint(-frameX, -frameY);
  limits.ptMinTrackSize = TPoint(GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK));
  limits.ptMaxTrackSize = limits.ptMaxSize;
  SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  return limits;
}

namespace {

// The side an arrow names, and its step on each axis.
struct Arrow {
  LRESULT edge;
  int dx, dy;
};

bool ArrowOf(WPARAM key, Arrow& out) {
  switch (key) {
    case VK_LEFT: out = {HTLEFT, -1, 0}; return true;
    case VK_RIGHT: out = {HTRIGHT, 1, 0}; return true;
    case VK_UP: out = {HTTOP, 0, -1}; return true;
    case VK_DOWN: out = {HTBOTTOM, 0, 1}; return true;
  }
  return false;
}

bool Horizontal(LRESULT edge) { return edge == HTLEFT || edge == HTRIGHT; }

// An edge with a crosswise edge added: the corner where they meet.
LRESULT CornerOf(LRESULT edge, LRESULT cross) {
  const bool left = edge == HTLEFT || cross == HTLEFT, top = edge == HTTOP || cross == HTTOP;
  if (top) return left ? HTTOPLEFT : HTTOPRIGHT;
  return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
}

}  // namespace

// The first arrow picks an edge, and a crosswise arrow on a lone edge makes a corner (HTLEFT with
// VK_UP gives HTTOPLEFT); any other arrow keeps the hit.
LRESULT KeyboardSizeHit(LRESULT hit, WPARAM key) {
  Arrow a;
  if (!ArrowOf(key, a)) return hit;
  if (!IsSizingHit(hit)) return a.edge;
  const bool edgeOnly = hit == HTLEFT || hit == HTRIGHT || hit == HTTOP || hit == HTBOTTOM;
  if (edgeOnly && Horizontal(hit) != Horizontal(a.edge)) return CornerOf(hit, a.edge);
  return hit;
}

void TrackSizeLoop(HWND hwnd, LRESULT hit, POINT start) {
  RECT before;
  if (!GetWindowRect(hwnd, &before)) return;
  // Without a side the loop starts from the keyboard: arrows choose the
  // edge, then the corner, then move it.
  bool keyboard = !IsSizingHit(hit);
  // Keyboard sizing needs a sizing frame and a window that is not maximized.
  if (keyboard && (!(GetWindowLong(hwnd, GWL_STYLE) & WS_THICKFRAME) || IsZoomed(hwnd))) return;
  if (keyboard) hit = HTNOWHERE;
  const bool fromKeys = keyboard;
  const TRect startRect = before;
  TRect base = startRect;  // where the mouse's offsets count from
  TRect current = startRect;
  const MINMAXINFO limits = TrackLimits(hwnd);
  const POINT pointer = PointerNow();
  BeginTrack(hwnd);
  auto place = [&](const TRect& r) {
    current = r;
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  };
  MSG m;
  while (NextTrackMessage(hwnd, m)) {
    const bool move = m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE;
    const bool up = m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP;
    // fromKeys stays true after the mouse takes over, so Enter still ends a loop that began from
    // the keys.
    if (fromKeys && m.message == WM_KEYDOWN && m.wParam == VK_RETURN) break;
    if (keyboard && m.message == WM_KEYDOWN) {
      const LRESULT chosen = KeyboardSizeHit(hit, m.wParam);
      Arrow a;
      // Only an arrow that keeps the chosen side moves it, so the press that picked the side does
      // not.
      if (chosen == hit && IsSizingHit(hit) && ArrowOf(m.wParam, a))
        place(SizedRect(current, hit, a.dx * kTrackKeyStep, a.dy * kTrackKeyStep, limits));
      hit = chosen;
      // Escape falls through to the restore below.
      if (m.wParam != VK_ESCAPE) continue;
    }
    if (keyboard && move && !PointerMovedFrom(pointer, m.pt)) continue;
    if (keyboard && move) {
      // The mouse takes over from here, counting from where it is now; with
      // no side chosen yet there is nothing for it to drag.
      if (!IsSizingHit(hit)) continue;
      keyboard = false;
      // Offsets count from the rectangle already reached, so the window does not jump back.
      base = current;
      start = m.pt;
      continue;
    }
    if (keyboard && (m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN)) break;
    if (move || up) {
      place(SizedRect(base, hit, m.pt.x - start.x, m.pt.y - start.y, limits));
      if (up) break;
      continue;
    }
    if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
      place(startRect);
      break;
    }
    PassTrackMessage(m);
  }
  EndTrack(hwnd);
}
