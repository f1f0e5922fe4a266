// A move the desktop made, as the layer tells its window.
#pragma once

#include "hwnd.h"

namespace WindowManager {

// The desktop put the window's frame at (X, Y): WM_WINDOWPOSCHANGING (its
// handler may change the position or refuse the move by SWP_NOMOVE; the
// host window then goes where the record says), the record moves, then
// WM_WINDOWPOSCHANGED, which sends WM_MOVE.
void HostMoved(HWND hwnd, int X, int Y);

}  // namespace WindowManager
