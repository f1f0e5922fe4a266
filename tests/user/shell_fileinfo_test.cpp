// The shell's small drive icons: one of its own for each kind of drive,
// new on every call, for the caller to destroy.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bitmap.h"
#include "dc.h"
#include "drives.h"
#include "fill.h"
#include "gdiobj.h"
#include "icon.h"
#include "shell.h"

namespace {

// Every test runs against a fixed volume table of seven drives, set in SetUp and emptied in
// TearDown so that no other test sees it.
class ShellFileInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    auto drive = [](char letter, const char* root, UINT type) { return Volume{letter, root, type, "", "", "", true}; };
    SetVolumeTableForTesting({drive('a', "/media/a", DRIVE_REMOVABLE), drive('c', "/", DRIVE_FIXED),
                              drive('n', "/net", DRIVE_REMOTE), drive('d', "/media/cd", DRIVE_CDROM),
                              drive('r', "/dev/shm", DRIVE_RAMDISK), drive('x', "/media/x", 7),
                              drive('f', "/media/f", 0x83)});
  }
  void TearDown() override { SetVolumeTableForTesting({}); }

  // The icon drawn over a red ground, pixel by pixel.
  static std::vector<COLORREF> Drawn(HICON icon) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) SetPixel(dc, x, y, RGB(255, 0, 0));
    DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) pixels.push_back(GetPixel(dc, x, y));
    // The old bitmap is selected back in before the bitmap is deleted, because a bitmap still
    // selected into a DC should not be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
  }
};

TEST_F(ShellFileInfo, EachKindOfDriveHasItsOwnSmallIconThatTheCallerDestroys) {
  // Every icon this test makes must be destroyed, so the live count has to come back to this
  // starting value.
  const int live = LiveIconCount();
  // The set drops equal pixel vectors, so a final size of 5 shows that all five drive kinds look
  // different.
  std::set<std::vector<COLORREF>> looks;
  for (const char* root : {"a:\\", "c:\\", "n:\\", "d:\\", "r:\\"}) {
    SHFILEINFO info;
    ASSERT_NE(SHGetFileInfo(root, 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON), 0u) << root;
    int w = 0, h = 0;
    ASSERT_TRUE(GetIconSize(info.hIcon, &w, &h)) << root;
    EXPECT_EQ(w, 16) << root;
    EXPECT_EQ(h, 16) << root;
    const std::vector<COLORREF> pixels = Drawn(info.hIcon);
    int ground = 0;
    for (COLORREF c : pixels) ground += c == RGB(255, 0, 0);
    // Something is drawn, and the ground shows around it.
    EXPECT_GT(ground, 0) << root;
    // An icon that covered all 256 pixels would leave no red ground. The limit of 200 requires
    // some ground to show around the drawing.
    EXPECT_LT(ground, 200) << root;
    looks.insert(pixels);
    // Each call makes a new icon.
    SHFILEINFO again;
    SHGetFileInfo(root, 0, &again, sizeof again, SHGFI_ICON | SHGFI_SMALLICON);
    EXPECT_NE(again.hIcon, info.hIcon);
    // Two calls made two separate icons, and both are live until the caller destroys them.
    EXPECT_EQ(LiveIconCount(), live + 2);
    EXPECT_TRUE(DestroyIcon(info.hIcon));
    EXPECT_TRUE(DestroyIcon(again.hIcon));
    EXPECT_EQ(LiveIconCount(), live);
  }
  EXPECT_EQ(looks.size(), 5u);
  // A path inside a drive's folder, and a kind with flags above it.
  SHFILEINFO info;
  // A path below the root "/media/cd" is matched to that drive's CD-ROM entry.
  ASSERT_NE(SHGetFileInfo("/media/cd/track", 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON), 0u);
  DestroyIcon(info.hIcon);
  ASSERT_NE(SHGetFileInfo("f:\\", 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON), 0u);
  DestroyIcon(info.hIcon);
  EXPECT_EQ(LiveIconCount(), live);
}

TEST_F(ShellFileInfo, NoIconForAnUnknownKindANonDriveOrAnotherRequest) {
  const int live = LiveIconCount();
  const struct {
    const char* Path;
    UINT Flags;
  } cases[] = {{"x:\\", SHGFI_ICON | SHGFI_SMALLICON},
               {"q:\\", SHGFI_ICON | SHGFI_SMALLICON},
               {"", SHGFI_ICON | SHGFI_SMALLICON},
               {"c:\\", SHGFI_ICON},
               {"c:\\", SHGFI_SMALLICON}};
  for (const auto& c : cases) {
    SHFILEINFO info;
    // The handle is preset to a non-null value so the check below shows that a failing call clears
    // it.
    info.hIcon = reinterpret_cast<HICON>(1);
    EXPECT_EQ(SHGetFileInfo(c.Path, 0, &info, sizeof info, c.Flags), 0u) << c.Path << " " << c.Flags;
    EXPECT_EQ(info.hIcon, nullptr) << c.Path;
  }
  SHFILEINFO info;
  // An info size one byte short is refused, and so is a null info pointer.
  EXPECT_EQ(SHGetFileInfo("c:\\", 0, &info, sizeof info - 1, SHGFI_ICON | SHGFI_SMALLICON), 0u);
  EXPECT_EQ(SHGetFileInfo("c:\\", 0, nullptr, sizeof info, SHGFI_ICON | SHGFI_SMALLICON), 0u);
  // None of the refused requests left an icon behind.
  EXPECT_EQ(LiveIconCount(), live);
}

}  // namespace
