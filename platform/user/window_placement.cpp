/*
 * Reads and sets a window's placement from the record's Minimized and Maximized flags and
 * NormalRect. Setting stores the rectangle directly while the window is minimised or maximised,
 * else moves the window through SetWindowPos, and then hands showCmd to ShowWindow.
 */
#include "window_placement.h"

#include "window.h"
#include "window_internal.h"
#include "window_pos.h"

using namespace WindowManager;

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  WindowRecord* w = Find(hwnd);
  if (!w || !placement || IsDesktop(hwnd)) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->showCmd = w->Minimized ? SW_SHOWMINIMIZED : w->Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  // Both flags together mean ShowWindow minimised a maximised window, which leaves Maximized set.
  placement->flags = (w->Minimized && w->Maximized) ? WPF_RESTORETOMAXIMIZED : 0;
  placement->ptMinPosition = TPoint(-1, -1);
  placement->ptMaxPosition = TPoint(-1, -1);
  placement->rcNormalPosition = (w->Minimized || w->Maximized) ? w->NormalRect : w->Rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  WindowRecord* w = Find(hwnd);
  if (!w || !placement || IsDesktop(hwnd)) return FALSE;
  const TRect r(placement->rcNormalPosition);
  if (w->Minimized || w->Maximized) {
    w->NormalRect = r;
  } else {
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!(w = Find(hwnd))) return FALSE;
  const int command = static_cast<int>(placement->showCmd);
  // Minimised from maximised: a restore comes back maximised.
  const bool minimise = command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE;
  // Maximising first leaves Maximized set under the minimise that follows; this is skipped for a
  // hidden window, which SW_SHOWMAXIMIZED would show.
  if (minimise && (placement->flags & WPF_RESTORETOMAXIMIZED) && !w->Maximized && IsWindowVisible(hwnd))
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  if (command != SW_HIDE || IsWindowVisible(hwnd)) ShowWindow(hwnd, command);
  return TRUE;
}
