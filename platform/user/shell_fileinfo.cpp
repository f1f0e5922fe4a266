#include "drive_icons.h"
#include "drives.h"
#include "shell.h"

DWORD_PTR SHGetFileInfo(LPCSTR path, DWORD, SHFILEINFO* info, UINT infoSize, UINT flags) {
  if (!info || infoSize < sizeof(SHFILEINFO)) return 0;
  info->hIcon = nullptr;
  info->iIcon = 0;
  if (!path || !*path || flags != (SHGFI_ICON | SHGFI_SMALLICON)) return 0;
  // A path on no volume gives DRIVE_NO_ROOT_DIR, which has no icon; the
  // bits above the kind say nothing of it.
  info->hIcon = CreateDriveIcon(GetDriveType(path) & 0x7F);
  return info->hIcon ? 1 : 0;
}
