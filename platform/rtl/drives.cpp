/*
 * Answers Win32 drive and volume queries from a volume table guarded by a mutex, with statvfs
 * supplying the live figures. FindVolume turns a drive spec, a Linux path or nothing (the current
 * folder) into a copy of one table entry. StatVolume adds the readiness check and statvfs on top
 * of it, setting the last error on failure. The public calls read copies of the table through
 * VolumeTable, so no lock is held while paths are resolved or the file system is queried.
 * SetErrorMode only stores and returns the mode.
 */
#include "drives.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <optional>

#include "lasterror.h"
#include "paths.h"

namespace {

struct Table {
  std::mutex mutex;
  // Holds one default Volume (drive c, root "/") until a test replaces the list.
  std::vector<Volume> volumes{Volume{}};
};

Table& TheTable() {
  static Table table;
  return table;
}

bool IsDriveSpec(LPCSTR root) {
  // True for any letter followed by a colon, such as "D:", "d:\" or "d:foo". Whatever follows the
  // colon is not looked at.
  return root && std::isalpha(static_cast<unsigned char>(root[0])) && root[1] == ':';
}

// The volume named by "x:..." or holding a Linux path.
std::optional<Volume> FindVolume(LPCSTR root) {
  // Letters are compared in lower case, so "D:\" finds the entry with Letter 'd'. An unknown
  // letter gives nullopt and does not fall back to a path lookup.
  const std::vector<Volume> volumes = VolumeTable();
  if (IsDriveSpec(root)) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(root[0])));
    for (const Volume& v : volumes)
      if (v.Letter == letter) return v;
    return std::nullopt;
  }
  std::string path;
  if (root && root[0]) {
    path = NativePath(root);
  } else {
    char cwd[4096];
    // A null or empty root means the current folder; if getcwd fails, "/" is used instead.
    path = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
  }
  const Volume* best = nullptr;
  for (const Volume& v : volumes) {
    // A root matches whole path components only. Root "/home" holds "/home" and "/home/x" but not
    // "/homework", and root "/" holds every absolute path because it ends in '/'.
    const bool contains = path.compare(0, v.Root.size(), v.Root) == 0 &&
                          (path.size() == v.Root.size() || v.Root.back() == '/' || path[v.Root.size()] == '/');
    // The longest matching root wins. With roots "/" and "/mnt/d", the path "/mnt/d/x" goes to
    // "/mnt/d".
    if (contains && (!best || v.Root.size() > best->Root.size())) best = &v;
  }
  return best ? std::optional<Volume>(*best) : std::nullopt;
}

// statvfs of the volume that holds root; FALSE with the last error set for
// no such volume or one without a medium.
std::optional<Volume> StatVolume(LPCSTR root, struct statvfs& st) {
  const std::optional<Volume> v = FindVolume(root);
  if (!v) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  // A drive whose Ready flag is off is reported as not ready without statvfs being called.
  if (!v->Ready || ::statvfs(v->Root.c_str(), &st) != 0) {
    SetLastError(ERROR_NOT_READY);
    return std::nullopt;
  }
  return v;
}

// Clamps to the largest DWORD rather than letting the high bits be dropped.
DWORD Saturated(unsigned long long v) { return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(v); }

// Atomic so that SetErrorMode's swap returns the previous mode even when threads race.
std::atomic<UINT> error_mode{0};

}  // namespace

void SetVolumeTableForTesting(const std::vector<Volume>& volumes) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  // An empty list restores the single default volume, so the table is never empty.
  t.volumes = volumes.empty() ? std::vector<Volume>{Volume{}} : volumes;
}

std::vector<Volume> VolumeTable() {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  return t.volumes;
}

std::string VolumeRootOfDrive(char letter) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (const Volume& v : VolumeTable())
    if (v.Letter == lower) return v.Root;
  return std::string();
}

// For drives c and d, all is "c:\", zero, "d:\", zero, which is 8 bytes. A size of 9 or more
// copies those 8 bytes, adds the closing zero and returns 8; a size of 8 or less, or a null
// buffer, returns 9 and writes nothing.
DWORD GetLogicalDriveStrings(DWORD size, LPSTR buffer) {
  std::string all;
  for (const Volume& v : VolumeTable()) {
    all += v.Letter;
    all += ":\\";
    all += '\0';
  }
  if (!buffer || all.size() + 1 > size) return static_cast<DWORD>(all.size() + 1);
  std::memcpy(buffer, all.data(), all.size());
  buffer[all.size()] = '\0';
  return static_cast<DWORD>(all.size());
}

DWORD GetLogicalDrives() {
  DWORD mask = 0;
  for (const Volume& v : VolumeTable())
    if (v.Letter >= 'a' && v.Letter <= 'z') mask |= 1u << (v.Letter - 'a');
  return mask;
}

UINT GetDriveType(LPCSTR root) {
  const std::optional<Volume> v = FindVolume(root);
  return v ? v->Type : DRIVE_NO_ROOT_DIR;
}

char DriveOfPath(const AnsiString& path) {
  if (path.IsEmpty()) return 0;
  std::string full = path.str();
  // A relative path is joined to the current folder before the lookup. Drive specs and absolute
  // paths are looked up as given.
  if (!IsDriveSpec(full.c_str()) && NativePath(path).compare(0, 1, "/") != 0) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return 0;
    full = std::string(cwd) + "/" + NativePath(path);
  }
  const std::optional<Volume> v = FindVolume(full.c_str());
  return v ? v->Letter : 0;
}

BOOL GetDiskFreeSpace(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                      LPDWORD totalClusters) {
  struct statvfs st {};
  if (!StatVolume(root, st)) return FALSE;
  constexpr unsigned long long kSector = 512;
  // statvfs counts blocks in f_frsize units; if f_frsize is 0, f_bsize is used instead.
  const unsigned long long unit = st.f_frsize ? st.f_frsize : st.f_bsize;
  // Clusters are the unit size counted in 512-byte sectors. A 4096-byte unit gives 8 sectors per
  // cluster, while a unit smaller than 512 still counts as one sector.
  const unsigned long long sectors = unit >= kSector ? unit / kSector : 1;
  const unsigned long long clusterBytes = sectors * kSector;
  // With 4096-byte clusters this cap is 1048575, so 10 GiB free (2621440 clusters) is reported as
  // 1048575 clusters, keeping clusters × 4096 below 4 GiB.
  const unsigned long long maxClusters = 0xFFFFFFFFull / clusterBytes;
  const unsigned long long freeBytes = static_cast<unsigned long long>(st.f_bavail) * unit;
  const unsigned long long totalBytes = static_cast<unsigned long long>(st.f_blocks) * unit;
  if (sectorsPerCluster) *sectorsPerCluster = Saturated(sectors);
  if (bytesPerSector) *bytesPerSector = static_cast<DWORD>(kSector);
  if (freeClusters) *freeClusters = static_cast<DWORD>(std::min(freeBytes / clusterBytes, maxClusters));
  if (totalClusters) *totalClusters = static_cast<DWORD>(std::min(totalBytes / clusterBytes, maxClusters));
  return TRUE;
}

BOOL GetDiskFreeSpaceEx(LPCSTR directory, PULARGE_INTEGER freeBytesAvailable, PULARGE_INTEGER totalBytes,
                        PULARGE_INTEGER totalFreeBytes) {
  struct statvfs st {};
  if (!StatVolume(directory, st)) return FALSE;
  // Unlike GetDiskFreeSpace, these byte counts are not capped; each is a block count times the
  // unit.
  const unsigned long long unit = st.f_frsize ? st.f_frsize : st.f_bsize;
  if (freeBytesAvailable) freeBytesAvailable->QuadPart = static_cast<ULONGLONG>(st.f_bavail) * unit;
  if (totalBytes) totalBytes->QuadPart = static_cast<ULONGLONG>(st.f_blocks) * unit;
  if (totalFreeBytes) totalFreeBytes->QuadPart = static_cast<ULONGLONG>(st.f_bfree) * unit;
  return TRUE;
}

BOOL GetVolumeInformation(LPCSTR root, LPSTR volumeName, DWORD volumeNameSize, LPDWORD serialNumber,
                          LPDWORD maxComponentLength, LPDWORD fileSystemFlags, LPSTR fileSystemName,
                          DWORD fileSystemNameSize) {
  struct statvfs st {};
  const std::optional<Volume> v = StatVolume(root, st);
  if (!v) return FALSE;
  // A CopyToBuffer result larger than the string's length is taken as a short buffer, which fails
  // the whole call with ERROR_MORE_DATA before any other output is written.
  if ((volumeName && CopyToBuffer(v->Label, volumeName, volumeNameSize) > v->Label.size()) ||
      (fileSystemName && CopyToBuffer(v->FileSystem, fileSystemName, fileSystemNameSize) > v->FileSystem.size())) {
    SetLastError(ERROR_MORE_DATA);
    return FALSE;
  }
  // The host's file-system id is cut down to 32 bits by the cast.
  if (serialNumber) *serialNumber = static_cast<DWORD>(st.f_fsid);
  if (maxComponentLength) *maxComponentLength = static_cast<DWORD>(st.f_namemax);
  if (fileSystemFlags) *fileSystemFlags = 0;
  return TRUE;
}

UINT SetErrorMode(UINT mode) { return error_mode.exchange(mode); }

DWORD WNetGetConnection(LPCSTR localName, LPSTR remoteName, LPDWORD length) {
  // Only a drive spec is looked up here; a Linux path or a null name gives ERROR_BAD_DEVICE.
  const std::optional<Volume> v = IsDriveSpec(localName) ? FindVolume(localName) : std::nullopt;
  if (!v) return ERROR_BAD_DEVICE;
  // A local drive is reported as not connected before length is checked, so a null length is
  // accepted for it.
  if (v->RemoteName.empty()) return ERROR_NOT_CONNECTED;
  if (!length) return ERROR_INVALID_PARAMETER;
  const DWORD copied = CopyToBuffer(v->RemoteName, remoteName, *length);
  // On a short buffer, *length receives CopyToBuffer's result, which is the size the caller needs.
  if (copied > v->RemoteName.size()) {
    *length = copied;
    return ERROR_MORE_DATA;
  }
  return NO_ERROR;
}
