// Owned windows go up with their owner: a window raised above another
// program's window takes its shadow strips, tool windows and dialogs along.
#include <algorithm>
#include <vector>

#include "host.h"
#include "window.h"
#include "window_internal.h"
#include "window_table.h"

namespace WindowManager {

void RaiseOwnedWindows(WindowRecord& Owner) {
  WindowRecord* desktop = Find(Owner.Parent);
  if (!desktop) return;
  auto& list = desktop->Children;
  // Front of the list is the top: the owned ones keep their order among
  // themselves and land just above the owner.
  std::vector<HWND> owned;
  for (HWND h : list) {
    const WindowRecord* c = Find(h);
    if (c && c->Owner == Owner.Handle && c->IsVisibleBit() && !c->Destroying) owned.push_back(h);
  }
  if (owned.empty()) return;
  for (HWND h : owned) std::erase(list, h);
  auto ownerAt = std::find(list.begin(), list.end(), Owner.Handle);
  list.insert(ownerAt, owned.begin(), owned.end());
  if (!Backend::HostInstalled()) return;
  // The host raises one at a time, each to the top: bottom-most first. Only
  // the no-activate ones: raising another window there may hand it the
  // keyboard, and a desktop keeps transient dialogs above their owner anyway.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    if (WindowRecord* c = Find(*it); c && c->Host && (c->ExStyle & WS_EX_NOACTIVATE))
      Backend::CurrentHost().Raise(c->Host);
}

void FollowDesktopRaise(WindowRecord& W) {
  if (!W.IsTopLevel() || !Backend::HostInstalled() || !Backend::CurrentHost().DesktopMovesWindows()) return;
  WindowRecord* desktop = Find(W.Parent);
  if (!desktop) return;
  auto& list = desktop->Children;
  std::erase(list, W.Handle);
  // Below the topmost windows unless it is one.
  auto at = list.begin();
  if (!(W.ExStyle & WS_EX_TOPMOST))
    at = std::find_if(list.begin(), list.end(), [](HWND h) {
      const WindowRecord* s = Find(h);
      return !s || !(s->ExStyle & WS_EX_TOPMOST);
    });
  list.insert(at, W.Handle);
  // The desktop keeps transient windows above their owner; the layer too.
  std::vector<HWND> owned;
  for (HWND h : list)
    if (const WindowRecord* c = Find(h); c && c->Owner == W.Handle && c->IsVisibleBit()) owned.push_back(h);
  for (HWND h : owned) std::erase(list, h);
  list.insert(std::find(list.begin(), list.end(), W.Handle), owned.begin(), owned.end());
}

}  // namespace WindowManager
