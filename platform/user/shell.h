// Requests to the desktop: opening a document or address, and the beep.
#pragma once

#include "hwnd.h"

constexpr int SE_ERR_NOASSOC = 31;

// "open" (or no verb) hands the target to the host and does not wait; the
// result is above 32 on success, as callers test.
HINSTANCE ShellExecute(HWND hwnd, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);

constexpr UINT MB_OK_BEEP = 0;
// Hands the warning sound to the host (silent on a desktop, counted
// headless); it returns at once.
BOOL MessageBeep(UINT type);

// ---- file information ----

struct SHFILEINFO {
  HICON hIcon = nullptr;
  int iIcon = 0;
  DWORD dwAttributes = 0;
  char szDisplayName[260] = {};
  char szTypeName[80] = {};
};

constexpr UINT SHGFI_SMALLICON = 0x000001;
constexpr UINT SHGFI_ICON = 0x000100;

// Only the small icon of a drive is known: SHGFI_ICON | SHGFI_SMALLICON for
// a path gives a new 16 x 16 icon of the kind of drive whose volume holds
// it (GetDriveType: floppy, hard disk, network, disc or memory; the icons
// are drawn in code, not the desktop's), which the caller destroys.
// Anything else, and a path on no volume, answers 0 with hIcon nullptr.
DWORD_PTR SHGetFileInfo(LPCSTR path, DWORD fileAttributes, SHFILEINFO* info, UINT infoSize, UINT flags);

// ---- dropped files ----

// One drop of files from the desktop: the names and the point, as
// WM_DROPFILES hands it to a window that accepts files (wParam).
struct HDROP__;
using HDROP = HDROP__*;

// Sets or clears WS_EX_ACCEPTFILES: only such windows get WM_DROPFILES.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// Index 0xFFFFFFFF: the number of names. A null buffer: the length of name
// Index in bytes. Otherwise the name copied, cut to size - 1 bytes at a
// character boundary and ended by a zero, and the bytes copied.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
// The drop point in the client coordinates of the window it went to; TRUE
// when it fell in the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Releases the drop.
void DragFinish(HDROP drop);
