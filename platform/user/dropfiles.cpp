// Dropped files: the drop handle WM_DROPFILES carries, and its queries.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "dropfiles_internal.h"
#include "message_queue.h"
#include "messages.h"
#include "shell.h"
#include "window.h"
#include "window_pos.h"

// One drop: the names in order, the screen point and the window it was posted to. HostDrop makes
// it and only DragFinish deletes it.
struct HDROP__ {
  std::vector<std::string> Names;
  POINT Screen{};
  HWND Window = nullptr;
};

namespace {

// The drops not yet finished: a query on any other handle answers nothing,
// so a stale or made-up handle is never read.
std::unordered_set<HDROP>& LiveDrops() {
  static std::unordered_set<HDROP> drops;
  return drops;
}

// The handle itself only while it is in LiveDrops, else nullptr.
HDROP Live(HDROP drop) { return drop && LiveDrops().count(drop) ? drop : nullptr; }

// Bytes of Name that fit in Room bytes without splitting a UTF-8 sequence.
std::size_t CutAtCharacter(const std::string& Name, std::size_t Room) {
  if (Name.size() <= Room) return Name.size();
  // Steps back over UTF-8 continuation bytes. Example: "aéb" is 4 bytes; with Room 2, byte 2
  // continues the é, so the cut is 1 and only "a" is copied.
  std::size_t cut = Room;
  while (cut > 0 && (static_cast<unsigned char>(Name[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  if (!IsWindow(hwnd)) return;
  const LONG_PTR ex = GetWindowLongPtr(hwnd, GWL_EXSTYLE);
  const LONG_PTR wanted = accept ? (ex | WS_EX_ACCEPTFILES) : (ex & ~static_cast<LONG_PTR>(WS_EX_ACCEPTFILES));
  if (wanted != ex) SetWindowLongPtr(hwnd, GWL_EXSTYLE, wanted);
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size) {
  HDROP d = Live(drop);
  if (!d) return 0;
  // 0xFFFFFFFF asks for the count of names.
  if (index == 0xFFFFFFFFu) return static_cast<UINT>(d->Names.size());
  if (index >= d->Names.size()) return 0;
  const std::string& name = d->Names[index];
  // A null buffer asks for the name's length in bytes, without the terminator.
  if (!buffer) return static_cast<UINT>(name.size());
  if (size == 0) return 0;
  // One byte is kept for the terminator; the result counts the bytes copied.
  const std::size_t n = CutAtCharacter(name, size - 1);
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return static_cast<UINT>(n);
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  HDROP d = Live(drop);
  if (!d || !point) return FALSE;
  // The point is always stored, in the target's client coordinates; the result is TRUE only when
  // it lies inside the client area.
  POINT p = d->Screen;
  ScreenToClient(d->Window, &p);
  *point = p;
  RECT client;
  return GetClientRect(d->Window, &client) && p.x >= 0 && p.y >= 0 && p.x < client.right && p.y < client.bottom;
}

void DragFinish(HDROP drop) {
  if (!Live(drop)) return;
  LiveDrops().erase(drop);
  delete drop;
}

namespace WindowManager {

void HostDrop(const Backend::Event& e) {
  std::vector<std::string> names = e.Files;
  // Dropped text with no files becomes a single name.
  if (names.empty() && !e.Text.empty()) names.push_back(e.Text);
  if (names.empty()) return;
  const POINT screen = TPoint(e.X, e.Y);
  HWND target = WindowFromPoint(screen);
  while (target && !(GetWindowLongPtr(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) target = GetParent(target);
  if (!target) return;
  auto* drop = new HDROP__{std::move(names), screen, target};
  LiveDrops().insert(drop);
  // Once posted, the window owns the drop and must call DragFinish; a failed post frees it here.
  if (!PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0)) DragFinish(drop);
}

}  // namespace WindowManager
