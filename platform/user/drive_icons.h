// The small icons of the kinds of drive, drawn in code (the desktop's own
// icon set is not at hand): a floppy disk, a hard disk, a hard disk on a
// network line, a disc, a memory module.
#pragma once

#include "gdi_handles.h"
#include "wintypes.h"

// A new 16 x 16 icon for a GetDriveType kind (DRIVE_REMOVABLE to
// DRIVE_RAMDISK); nullptr for any other. The caller destroys it.
HICON CreateDriveIcon(UINT driveType);
