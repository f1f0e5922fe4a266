/*
 * Tests the drive emulation that maps drive letters onto mount points. With no table, only 'c:'
 * exists, as a fixed drive at the root. SetVolumeTableForTesting injects volumes given as letter,
 * root, type, label, file system, remote name and a readiness flag. Every query (drive strings,
 * bit mask, type, volume information, network connection, free space and the drive of a path) then
 * answers from that table. TearDown sets an empty table so that the next test starts from the
 * default.
 */
#include "drives.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>

#include "lasterror.h"

namespace {

class Drives : public ::testing::Test {
 protected:
  void TearDown() override { SetVolumeTableForTesting({}); }
};

TEST_F(Drives, DefaultIsOneFixedPseudoDriveForTheRoot) {
  char buf[16];
  // The count excludes the final NUL: "c:\" plus its terminator is 4 characters, followed by the
  // list's closing NUL.
  ASSERT_EQ(GetLogicalDriveStrings(sizeof buf, buf), 4u);
  EXPECT_EQ(std::string(buf, 5), std::string("c:\\\0\0", 5));
  // Bit n stands for the letter 'a' + n, so 'c' is bit 2.
  EXPECT_EQ(GetLogicalDrives(), 1u << 2);
  EXPECT_EQ(GetDriveType("c:\\"), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType("/usr/bin"), DRIVE_FIXED);
  // A null root is taken to mean the drive of the current directory.
  EXPECT_EQ(GetDriveType(nullptr), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType("q:\\"), DRIVE_NO_ROOT_DIR);
  char remote[64];
  DWORD len = sizeof remote;
  EXPECT_EQ(WNetGetConnection("c:", remote, &len), ERROR_NOT_CONNECTED);
}

TEST_F(Drives, InjectedTableAnswersEveryQuery) {
  Volume floppy{'a', "/media/floppy", DRIVE_REMOVABLE, "", "vfat", "", false};
  Volume home{'c', "/", DRIVE_FIXED, "SYSTEM", "ext4", "", true};
  Volume net{'n', "/tmp", DRIVE_REMOTE, "SHARE", "nfs", "\\\\server\\share", true};
  SetVolumeTableForTesting({floppy, home, net});

  char buf[32];
  // A 4-byte buffer is too small, so the size needed comes back: three entries of 4 characters
  // plus the closing NUL make 13. With room, 12 is returned, excluding that closing NUL.
  EXPECT_EQ(GetLogicalDriveStrings(4, buf), 13u) << "size needed";
  ASSERT_EQ(GetLogicalDriveStrings(sizeof buf, buf), 12u);
  EXPECT_EQ(std::string(buf, 13), std::string("a:\\\0c:\\\0n:\\\0\0", 13));
  // The bits are 0 for a, 2 for c and 13 for n.
  EXPECT_EQ(GetLogicalDrives(), (1u << 0) | (1u << 2) | (1u << 13));
  EXPECT_EQ(GetDriveType("N:\\"), DRIVE_REMOTE);
  EXPECT_EQ(GetDriveType("/tmp/x"), DRIVE_REMOTE) << "the longest root that holds the path";

  char label[32], fs[32];
  DWORD serial = 0, maxLen = 0, flags = 0;
  EXPECT_TRUE(GetVolumeInformation("n:\\", label, sizeof label, &serial, &maxLen, &flags, fs, sizeof fs));
  EXPECT_STREQ(label, "SHARE");
  EXPECT_STREQ(fs, "nfs");
  // The floppy's readiness flag is false, so the query fails with ERROR_NOT_READY set.
  EXPECT_FALSE(GetVolumeInformation("a:\\", label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(GetLastError(), ERROR_NOT_READY);

  char remote[64];
  DWORD len = sizeof remote;
  EXPECT_EQ(WNetGetConnection("n:", remote, &len), NO_ERROR);
  EXPECT_STREQ(remote, "\\\\server\\share");
  len = 4;
  EXPECT_EQ(WNetGetConnection("n:", remote, &len), ERROR_MORE_DATA);
  // "\\server\share" is 14 characters; with its NUL the buffer needs 15, and that is what len
  // reports.
  EXPECT_EQ(len, 15u);
  EXPECT_EQ(WNetGetConnection("z:", remote, &len), ERROR_BAD_DEVICE);
}

TEST_F(Drives, DiskSpaceProductsFitIn32Bits) {
  DWORD spc = 0, bps = 0, freeClusters = 0, total = 0;
  ASSERT_TRUE(GetDiskFreeSpace("c:\\", &spc, &bps, &freeClusters, &total));
  EXPECT_GT(spc, 0u);
  EXPECT_EQ(bps, 512u);
  // Sectors per cluster times bytes per sector times total clusters must stay within 32 bits, so
  // the multiplied-out size never overflows a DWORD.
  EXPECT_LE(static_cast<unsigned long long>(spc) * bps * total, 0xFFFFFFFFull);
  EXPECT_LE(freeClusters, total);
  EXPECT_FALSE(GetDiskFreeSpace("q:\\", &spc, &bps, &freeClusters, &total));
}

TEST_F(Drives, DiskSpaceExGivesTheFullBytesOfTheVolumeBehindAFolder) {
  Volume home{'c', "/", DRIVE_FIXED, "", "ext4", "", true};
  Volume tmp{'t', "/tmp", DRIVE_FIXED, "", "tmpfs", "", true};
  Volume floppy{'a', "/media/floppy", DRIVE_REMOVABLE, "", "vfat", "", false};
  SetVolumeTableForTesting({home, tmp, floppy});

  struct statvfs st {};
  ASSERT_EQ(::statvfs("/tmp", &st), 0);
  // statvfs counts f_blocks in units of f_frsize, and f_bsize is used when that field is zero.
  const unsigned long long unit = st.f_frsize ? st.f_frsize : st.f_bsize;
  ULARGE_INTEGER avail{}, total{}, allFree{};
  ASSERT_TRUE(GetDiskFreeSpaceEx("t:\\", &avail, &total, &allFree));
  EXPECT_EQ(total.QuadPart, static_cast<unsigned long long>(st.f_blocks) * unit);
  EXPECT_LE(avail.QuadPart, allFree.QuadPart);
  EXPECT_LE(allFree.QuadPart, total.QuadPart);
  ULARGE_INTEGER viaFolder{};
  // A folder path is resolved to the volume whose root holds it; the pointers passed as null are
  // simply not filled.
  ASSERT_TRUE(GetDiskFreeSpaceEx("/tmp/somewhere/below", nullptr, &viaFolder, nullptr));
  EXPECT_EQ(viaFolder.QuadPart, total.QuadPart) << "a folder names the volume that holds it";

  EXPECT_FALSE(GetDiskFreeSpaceEx("a:\\", &avail, &total, &allFree));
  EXPECT_EQ(GetLastError(), ERROR_NOT_READY);
  EXPECT_FALSE(GetDiskFreeSpaceEx("q:\\", &avail, &total, &allFree));
  // An unknown letter gives ERROR_PATH_NOT_FOUND, while a known but unready one gives
  // ERROR_NOT_READY.
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(Drives, APathBelongsToTheDriveNamedOrToTheVolumeWithTheLongestRootHoldingIt) {
  SetVolumeTableForTesting({Volume{'c', "/", DRIVE_FIXED, "", "ext4", "", true},
                            Volume{'d', "/tmp", DRIVE_CDROM, "", "iso9660", "", true}});
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  // Relative paths resolve against the current directory, so the expected drive depends on whether
  // the directory lies under /tmp.
  const char inCwd = std::string(cwd).rfind("/tmp", 0) == 0 ? 'd' : 'c';
  const struct {
    const char* Path;
    char Drive;
  } cases[] = {{"/usr/bin", 'c'}, {"/tmp/x/y", 'd'}, {"/tmpfile", 'c'}, {"D:\\sub", 'd'}, {"c:", 'c'},
               {"q:\\", 0},      {"", 0},           {"relative/x", inCwd}};
  // "/tmpfile" maps to 'c', not 'd': a root holds a path only at a component boundary, not by a
  // bare string prefix.
  for (const auto& c : cases) EXPECT_EQ(DriveOfPath(c.Path), c.Drive) << c.Path;
  // No volume's root holds the path: no drive, and "/" is no letter.
  SetVolumeTableForTesting({Volume{'c', "/no/such/root", DRIVE_FIXED, "", "ext4", "", true}});
  EXPECT_EQ(DriveOfPath("/usr"), 0);
  EXPECT_EQ(DriveOfPath("/"), 0);
}

TEST_F(Drives, ErrorModeReadsBackWhatWasSet) {
  // SetErrorMode returns the previous mode, so setting the old mode back returns the mode set just
  // before.
  const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
  EXPECT_EQ(SetErrorMode(old), SEM_FAILCRITICALERRORS);
}

}  // namespace
