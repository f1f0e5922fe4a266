// The host's drop of files as the layer hands it on.
#pragma once

#include "host.h"

namespace WindowManager {

// One host drop (every name of it): WM_DROPFILES posted to the window under
// the point, or the nearest window above it that accepts files; nothing
// when none does.
void HostDrop(const Backend::Event& e);

}  // namespace WindowManager
