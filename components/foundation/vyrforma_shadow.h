// The strip windows of the form shadow: their class and what they keep in
// their window data.
#pragma once

#include "window.h"

namespace Vyrforma {

inline constexpr const char* kShadowClassName = "ShadowClass";
// Window data: the shadow style at 0, the colour at 4.
inline constexpr int kShadowStyleOffset = 0;
inline constexpr int kShadowColorOffset = 4;
inline constexpr int kShadowExtraBytes = 20;

LRESULT ShadowStripProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Registers "ShadowClass" once; true when it is there.
bool RegisterShadowClass();
// Fails quietly while another form's strips still use the class.
void UnregisterShadowClass();

}  // namespace Vyrforma
