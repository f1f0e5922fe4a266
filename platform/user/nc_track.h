// What the loops that move or size a window by hand share: their frame,
// their message pump, and what becomes of the messages they do not use.
#pragma once

#include "hwnd.h"
#include "messages.h"

// How far one arrow press moves the window, or the edge being sized.
inline constexpr int kTrackKeyStep = 8;

// Starts the loop: WM_ENTERSIZEMOVE, then the capture.
void BeginTrack(HWND hwnd);
// The loop's next message. False when the loop has to end: the queue
// quits (the quit message is posted again for the loop outside), the
// window is gone, or another window took the capture (its message is
// delivered first).
bool NextTrackMessage(HWND hwnd, MSG& m);
// A message the loop did not use: keys and clicks wait for the end of the
// loop, everything else is delivered.
void PassTrackMessage(const MSG& m);
// Ends the loop of a window that is still there: the capture let go, then
// WM_EXITSIZEMOVE.
void EndTrack(HWND hwnd);

// Where the pointer is on the screen, and whether it left `before`: the
// keyboard modes of the loops hand over to the mouse only when the hand
// moved it.
POINT PointerNow();
bool PointerMovedFrom(POINT before, POINT reported);
