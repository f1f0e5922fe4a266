// Moving a window by hand: the loop of the window menu's move command, and
// of a caption drag where no window manager drags windows.
#pragma once

#include "hwnd.h"
#include "messages.h"

// Runs its own message loop. From the mouse (a caption press, `start` on
// the screen) the window follows the pointer until the button is released.
// From the keyboard, arrows move it by 8 pixels, Enter keeps, a click ends,
// and a mouse move hands it to the mouse. Escape puts it back either way.
// Each step is a SetWindowPos; WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE frame it.
void TrackMoveLoop(HWND hwnd, bool fromMouse, POINT start);

// Where the pointer is on the screen, and whether it left `before`: the
// keyboard modes of the move and size loops hand over to the mouse only
// when the hand moved it.
POINT PointerNow();
bool PointerMovedFrom(POINT before, POINT reported);
