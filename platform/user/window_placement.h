// A window's placement: its state and the rectangle it has when neither
// minimised nor maximised.
#pragma once

#include "hwnd.h"
#include "rect.h"

constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  POINT ptMinPosition{};
  POINT ptMaxPosition{};
  RECT rcNormalPosition{};
};

// showCmd SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED (a hidden
// window tells the state it would show in); WPF_RESTORETOMAXIMIZED for a
// window minimised from maximised; the normal rectangle in screen
// coordinates (a child's in its parent's client coordinates).
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// The normal rectangle first (moving the window when it is normal), then
// showCmd as ShowWindow takes it.
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
