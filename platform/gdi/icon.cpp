/*
 * Keeps icons in a process-wide table guarded by a mutex. The table maps a counter value, cast to
 * HICON, to a record that holds private copies of the colour and mask bitmaps, the size, the
 * hotspot and the icon flag. CreateIconIndirect copies the caller's bitmaps in, and GetIconInfo
 * copies them back out. DrawIconEx and GetIconSize work from a copy of the record taken under the
 * lock. DestroyIcon removes the entry and deletes its bitmaps; since the counter only counts up,
 * later calls with that handle find nothing and fail.
 */
#include "icon.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "bitmap.h"
#include "blit.h"
#include "dc.h"
#include "gdiobj.h"

namespace {

// Width and Height come from the colour bitmap. The mask is assumed to be the same size, because
// DrawIconEx stretches both from Width × Height.
struct IconRecord {
  HBITMAP Mask = nullptr;
  HBITMAP Color = nullptr;
  int Width = 0;
  int Height = 0;
  DWORD HotX = 0, HotY = 0;
  BOOL IsIcon = TRUE;
};

// Icons are few; a table keyed by a never-reused number keeps stale
// handles harmless.
struct IconTable {
  std::mutex Lock;
  std::map<std::uintptr_t, IconRecord> Icons;
  // Starts at 1, so no icon ever gets the value 0, which would read as a null HICON.
  std::uintptr_t Next = 1;
};

IconTable& Table() {
  // The table is allocated and never deleted, so it is not destroyed at static teardown and calls
  // made during shutdown still find it.
  static IconTable* table = new IconTable;
  return *table;
}

// Copies the record out while holding the lock, so callers can use it after the lock is released
// even if another thread destroys the icon.
bool Find(HICON icon, IconRecord& out) {
  IconTable& t = Table();
  std::lock_guard<std::mutex> guard(t.Lock);
  auto it = t.Icons.find(reinterpret_cast<std::uintptr_t>(icon));
  if (it == t.Icons.end()) return false;
  out = it->second;
  return true;
}

// Returns nullptr for a null, unresolvable or empty source. A monochrome source is copied at depth
// 1 and anything else at 32 bits, pixel by pixel through the surfaces.
HBITMAP CopyBitmap(HBITMAP source) {
  auto* object = source ? GdiResolveAs<BitmapObject>(source, GdiKind::Bitmap) : nullptr;
  if (!object || object->surface.Empty()) return nullptr;
  const Surface& in = object->surface;
  HBITMAP copy = CreateBitmap(in.Width(), in.Height(), 1, object->Monochrome() ? 1 : 32, nullptr);
  auto* target = copy ? GdiResolveAs<BitmapObject>(copy, GdiKind::Bitmap) : nullptr;
  // If the new handle cannot be resolved, it is returned without its pixels copied.
  if (!target) return copy;
  for (int y = 0; y < in.Height(); ++y)
    for (int x = 0; x < in.Width(); ++x) target->surface.At(x, y) = in.At(x, y);
  return copy;
}

// Stretches the whole w × h bitmap onto the cx × cy destination through a temporary memory DC.
bool Blit(HDC dc, int x, int y, int cx, int cy, HBITMAP bitmap, int w, int h, DWORD rop) {
  HDC src = CreateCompatibleDC(nullptr);
  if (!src) return false;
  HGDIOBJ old = SelectObject(src, bitmap);
  const BOOL ok = StretchBlt(dc, x, y, cx, cy, src, 0, 0, w, h, rop);
  // The previous object is put back before DeleteDC, so the bitmap is not deleted along with the
  // DC.
  SelectObject(src, old);
  DeleteDC(src);
  return ok != FALSE;
}

}  // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info) return nullptr;
  auto* colour = info->hbmColor ? GdiResolveAs<BitmapObject>(info->hbmColor, GdiKind::Bitmap) : nullptr;
  auto* mask = info->hbmMask ? GdiResolveAs<BitmapObject>(info->hbmMask, GdiKind::Bitmap) : nullptr;
  // Both bitmaps are required, and the colour one must have pixels. Icons with only a mask are
  // refused.
  if (!colour || !mask || colour->surface.Empty()) return nullptr;
  IconRecord record;
  record.Width = colour->surface.Width();
  record.Height = colour->surface.Height();
  record.HotX = info->xHotspot, record.HotY = info->yHotspot, record.IsIcon = info->fIcon;
  // Copies are stored, so the caller may delete its own bitmaps as soon as this returns, as
  // CreateDriveIcon does.
  record.Color = CopyBitmap(info->hbmColor);
  record.Mask = CopyBitmap(info->hbmMask);
  // The lock is taken only to assign the id and insert the entry, after the copying is done.
  IconTable& t = Table();
  std::lock_guard<std::mutex> guard(t.Lock);
  const std::uintptr_t id = t.Next++;
  t.Icons[id] = record;
  return reinterpret_cast<HICON>(id);
}

BOOL DestroyIcon(HICON icon) {
  IconRecord record;
  {
    IconTable& t = Table();
    std::lock_guard<std::mutex> guard(t.Lock);
    auto it = t.Icons.find(reinterpret_cast<std::uintptr_t>(icon));
    if (it == t.Icons.end()) return FALSE;
    record = it->second;
    // The entry is erased under the lock, but the bitmaps are deleted after it is released, so
    // DeleteObject never runs while the table is locked.
    t.Icons.erase(it);
  }
  DeleteObject(record.Color);
  DeleteObject(record.Mask);
  return TRUE;
}

// Counts every entry created and not yet passed to DestroyIcon.
int LiveIconCount() {
  IconTable& t = Table();
  std::lock_guard<std::mutex> guard(t.Lock);
  return static_cast<int>(t.Icons.size());
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
  IconRecord record;
  if (!info || !Find(icon, record)) return FALSE;
  info->fIcon = record.IsIcon;
  info->xHotspot = record.HotX, info->yHotspot = record.HotY;
  // Each call hands out fresh copies, so the caller deletes them without touching the icon's own
  // bitmaps.
  info->hbmColor = CopyBitmap(record.Color);
  info->hbmMask = CopyBitmap(record.Mask);
  return TRUE;
}

BOOL GetIconSize(HICON icon, int* width, int* height) {
  IconRecord record;
  if (!Find(icon, record)) return FALSE;
  if (width) *width = record.Width;
  if (height) *height = record.Height;
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT flags) {
  IconRecord record;
  if (!Find(icon, record)) return FALSE;
  // With cx and cy both 0, as DrawIcon passes, a 32 × 32 icon is drawn 32 × 32; any other values
  // stretch both bitmaps to cx × cy.
  if (cx == 0) cx = record.Width;
  if (cy == 0) cy = record.Height;
  // The mask is monochrome: keep it black and white on colour targets.
  const COLORREF text = SetTextColor(dc, 0x000000), back = SetBkColor(dc, 0xFFFFFF);
  bool ok = true;
  // With DI_NORMAL the mask is ANDed first, clearing the icon's pixels and keeping the background
  // where the mask is white. The image is then XORed over it.
  if (flags & DI_MASK) ok = Blit(dc, x, y, cx, cy, record.Mask, record.Width, record.Height, SRCAND) && ok;
  if (flags & DI_IMAGE)
    ok = Blit(dc, x, y, cx, cy, record.Color, record.Width, record.Height, (flags & DI_MASK) ? SRCINVERT : SRCCOPY) && ok;
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  return ok ? TRUE : FALSE;
}
