// The drive list: its rows from the volume table, the chosen drive, the
// drawing of a row with its picture or icon, and its published properties.
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "drives.h"
#include "folders.h"
#include "gdi.h"
#include "icon.h"
#include "icon_class.h"
#include "keyboard.h"
#include "messages.h"
#include "shell.h"
#include "vyrcombo.h"
#include "vyrextcs.h"
#include "vyrstdcs.h"
#include "vyrutils.h"

using namespace Vyrextcs;

namespace {

// Roots that exist (the volume's label is read through them) and hold no
// test's current folder.
Volume Drive(char Letter, const char* Root, UINT Type, const char* Label, const char* Remote = "", bool Ready = true) {
  // Every test volume reports the same file system, and only the remote path and readiness vary.
  return Volume{Letter, Root, Type, Label, "ext4", Remote, Ready};
}

// Type 7 gets no row while 0x83 does, as the first test shows. Drive e is not ready, and n alone
// has a remote path.
std::vector<Volume> Drives() {
  return {Drive('a', "/dev", DRIVE_REMOVABLE, "FLOPPY"),
          Drive('c', "/", DRIVE_FIXED, "SYSTEM"),
          Drive('d', "/proc", DRIVE_CDROM, "CD"),
          Drive('e', "/sys", DRIVE_FIXED, "LEER", "", false),
          Drive('f', "/etc", 0x83, "F"),
          Drive('m', "/usr", DRIVE_REMOTE, "M"),
          Drive('n', "/var", DRIVE_REMOTE, "N", "\\\\SRV\\Share"),
          Drive('r', "/bin", DRIVE_RAMDISK, "R"),
          Drive('x', "/lib", 7, "X")};
}

class DriveBoxTest : public ControlsTest {
 public:
  TUnitStartup units{{Vyrcombo::Unit, Vyrstdcs::Unit, Vyrextcs::Unit}};
  TForm* form = nullptr;
  TVyrDriveComboBox* box = nullptr;
  int changes = 0;

  // The volume table is set before the box is made, so its first rows come from it. TearDown
  // empties the table again.
  void SetUp() override {
    SetVolumeTableForTesting(Drives());
    form = NewForm(clWhite);
    box = Place<TVyrDriveComboBox>(form, 10, 10, 200, 0);
    box->OnChange = [this](TObject*) { ++changes; };
    app.pump();
  }
  void TearDown() override { SetVolumeTableForTesting({}); }

  std::vector<std::string> Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < box->GetItems()->GetCount(); ++i) out.push_back(box->GetItems()->GetStrings(i).c_str());
    return out;
  }
  COLORREF FieldPixel(int x, int y) {
    // Reads one pixel through the box window's own DC.
    HDC dc = GetDC(box->GetHandle());
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(box->GetHandle(), dc);
    return c;
  }
  // The 16 x 16 square the field shows its chosen row's picture in: the
  // row's rectangle starts 2 pixels in, the picture 2 further, centred in
  // the row's height (at least 16 here).
  bool FieldShows(TBitmap* picture) {
    // For example, a client height of 24 gives a row of 20, and the picture's top is 2 + (20 - 16)
    // / 2 = 4.
    const int rowHeight = box->GetClientHeight() - 4;
    EXPECT_GE(rowHeight, 16);
    const int top = 2 + (rowHeight - 16) / 2;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (FieldPixel(4 + x, top + y) != static_cast<COLORREF>(ColorToRGB(picture->GetCanvas()->GetPixels(x, y))))
          return false;
    return true;
  }
};

}  // namespace

TEST_F(DriveBoxTest, EveryDriveOfAKnownKindHasARowOfItsLetterAndName) {
  // The removable drive shows only its letter. A drive that is not ready shows its root in
  // brackets, and n shows its remote path in lower case. Type 7 has no row.
  EXPECT_EQ(Items(), (std::vector<std::string>{"a:", "c: [SYSTEM]", "d: [CD]", "e: [e:\\]", "f: [F]", "m: [M]",
                                               "n: \\\\srv\\share", "r: [R]"}));
  // The CD-ROM drive's row holds the picture; the others nothing.
  for (int i = 0; i < box->GetItems()->GetCount(); ++i)
    EXPECT_EQ(box->GetItems()->GetObjects(i), i == 2 ? box->GetCDROMBitmap() : nullptr) << i;
  for (TBitmap* picture : {box->GetCDROMBitmap(), box->GetRAMBitmap()}) {
    EXPECT_EQ(picture->GetWidth(), 16);
    EXPECT_EQ(picture->GetHeight(), 16);
  }
  // The test's folder lies under c's root "/".
  EXPECT_EQ(box->GetDrive(), 'c');
  EXPECT_EQ(box->GetText(), "c: [SYSTEM]");
}

TEST_F(DriveBoxTest, TheCurrentDriveIsTheVolumeHoldingTheCurrentFolderOrNone) {
  // No root holds the current folder here, so no drive is chosen, though both volumes still get
  // rows.
  SetVolumeTableForTesting({Drive('c', "/no/such/root", DRIVE_FIXED, "SYSTEM"), Drive('d', "/proc", DRIVE_CDROM, "")});
  auto* other = Place<TVyrDriveComboBox>(form, 10, 50, 200, 0);
  app.pump();
  EXPECT_EQ(other->GetDrive(), 0);
  EXPECT_EQ(other->GetItemIndex(), -1);
  EXPECT_EQ(other->GetItems()->GetCount(), 2);
}

TEST_F(DriveBoxTest, DriveSelectsTheRowOfItsLetterAndTellsOfIt) {
  // An upper-case letter selects the lower-case drive, and choosing the same drive again raises no
  // change. Clearing with 0 and asking for a missing drive each raise a change, even though the
  // second finds the selection already empty.
  box->SetDrive('D');
  EXPECT_EQ(box->GetDrive(), 'd');
  EXPECT_EQ(box->GetText(), "d: [CD]");
  EXPECT_EQ(changes, 1);
  box->SetDrive('d');  // already chosen
  EXPECT_EQ(changes, 1);
  box->SetDrive(0);
  EXPECT_EQ(box->GetDrive(), 0);
  EXPECT_EQ(box->GetItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  box->SetDrive('q');  // no such drive: nothing chosen
  EXPECT_EQ(box->GetItemIndex(), -1);
  EXPECT_EQ(changes, 3);
  // The user's choice is the drive.
  box->SetDrive('m');
  box->SetFocus();
  app.pump();
  // Down moves from m to the next row, n, and the drive follows the user's choice.
  app.key(VK_DOWN);
  app.pump();
  EXPECT_EQ(box->GetText(), "n: \\\\srv\\share");
  EXPECT_EQ(box->GetDrive(), 'n');
}

TEST_F(DriveBoxTest, ADeviceChangeRebuildsTheRowsAndKeepsTheDrive) {
  box->SetDrive('d');
  // The table changes under the box, which keeps its eight old rows until WM_DEVICECHANGE. That
  // message returns 0, rebuilds the rows and keeps d chosen under its new label.
  SetVolumeTableForTesting({Drive('b', "/dev", DRIVE_REMOVABLE, ""), Drive('d', "/proc", DRIVE_CDROM, "NEU")});
  EXPECT_EQ(Items().size(), 8u);  // nothing tells the box by itself
  EXPECT_EQ(SendMessage(box->GetHandle(), WM_DEVICECHANGE, 0, 0), 0);
  EXPECT_EQ(Items(), (std::vector<std::string>{"b:", "d: [NEU]"}));
  EXPECT_EQ(box->GetText(), "d: [NEU]");
}

TEST_F(DriveBoxTest, ARowShowsItsPictureOrTheDrivesIconAndItsTextFrom22PixelsIn) {
  // A row height of 16 makes the picture fill the row exactly.
  box->SetItemHeight(16);
  app.pump();
  box->SetDrive('d');
  box->Repaint();
  EXPECT_TRUE(FieldShows(box->GetCDROMBitmap()));
  // The other rows show the shell's icon, on white.
  for (char drive : {'a', 'c', 'n', 'r'}) {
    box->SetDrive(drive);
    box->Repaint();
    SHFILEINFO info;
    const AnsiString root = AnsiString(drive) + ":\\";
    // The shell's small icon is drawn onto white, the way the box draws the drive's icon.
    ASSERT_NE(SHGetFileInfo(root.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON), 0u);
    TIcon icon;
    icon.SetHandle(info.hIcon);
    TBitmap expected;
    Vyrutils::VyrIcon2Bitmap(&expected, &icon, clWhite);
    EXPECT_TRUE(FieldShows(&expected)) << drive;
  }
  // The text starts at the row's left + 22: nothing between picture and it.
  auto inked = [&](int x0, int x1) {
    // Counts the pixels that differ from the window colour in columns x0 to x1, within the row's
    // height.
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 2; y < box->GetClientHeight() - 2; ++y) n += FieldPixel(x, y) != static_cast<COLORREF>(ColorToRGB(clWindow));
    return n;
  };
  // The picture covers 4 to 19, so columns 20 to 23 must stay empty. The text begins at 24, that
  // is 2 + 22.
  EXPECT_EQ(inked(2 + 18, 2 + 22), 0);
  EXPECT_GT(inked(2 + 22, 2 + 40), 0);
}

TEST_F(DriveBoxTest, DrawingEveryRowLeavesNoIconBehind) {
  // The icon count taken before drawing must be unchanged after every row has been drawn twice.
  const int live = LiveIconCount();
  for (int round = 0; round < 2; ++round) {
    box->SetDroppedDown(true);
    app.pump();
    // UpdateWindow makes the dropped list paint all its rows at once.
    UpdateWindow(box->GetListHandle());
    box->SetDroppedDown(false);
    box->Repaint();
    app.pump();
  }
  EXPECT_EQ(LiveIconCount(), live);
}

TEST_F(DriveBoxTest, AFontChangeTakesItsHeightForTheRows) {
  box->GetFont()->SetSize(20);
  app.pump();
  // The row height follows the new font's height, and the chosen drive survives the change.
  EXPECT_EQ(box->GetItemHeight(), Vyrutils::VyrGetFontHeight(box->GetFont()));
  EXPECT_GT(box->GetItemHeight(), 20);
  EXPECT_EQ(box->GetText(), "c: [SYSTEM]");
}

TEST_F(DriveBoxTest, ThroughAFormWhatTheBoxComputesIsNotWrittenAndForeignRowsDoNoHarm) {
  auto* host = TObject::Create<TForm>(Application);
  // Odd carries an invalid row height, foreign items, an index out of range and free text, none of
  // which the box should keep.
  TestSupport::ReadFormText(R"(object Host: TForm
  object Box: TVyrDriveComboBox
    Left = 4
    Top = 5
    Width = 120
    DropDownCount = 5
    DropDownWidth = 300
    Flat = True
  end
  object Odd: TVyrDriveComboBox
    Left = 4
    Top = 40
    ItemHeight = -3
    Items.Strings = (
      'z'
      ''
      'c:\')
    ItemIndex = 99
    Text = 'irgendwas'
  end
end
)",
                            host);
  host->Show();
  app.pump();
  auto* read = dynamic_cast_object<TVyrDriveComboBox>(host->FindComponent("Box"));
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->GetFlat());
  EXPECT_EQ(read->GetDropDownWidth(), 300);
  // Once the window exists, the rows come from the volume table, eight of them, and c is chosen.
  EXPECT_EQ(read->GetItems()->GetCount(), 8);
  EXPECT_EQ(read->GetDrive(), 'c');
  auto* odd = dynamic_cast_object<TVyrDriveComboBox>(host->FindComponent("Odd"));
  ASSERT_NE(odd, nullptr);
  // The window made the rows anew.
  EXPECT_EQ(odd->GetItems()->GetCount(), 8);
  EXPECT_NO_THROW(odd->Repaint());
  // Only values set by hand are written. The rows, index, row height, style and text are computed
  // by the box and left out.
  const std::string written = TestSupport::WrittenFormText(host);
  for (const char* line : {"DropDownCount = 5", "DropDownWidth = 300", "Flat = True"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
  for (const char* absent : {"Items", "ItemIndex", "ItemHeight", " Style = ", "Text"})
    EXPECT_EQ(written.find(absent), std::string::npos) << absent;
  host->Free();
  auto* again = TObject::Create<TForm>(Application);
  TestSupport::ReadFormText(written, again);
  // Reading the written text and writing it again gives the same text.
  EXPECT_EQ(TestSupport::WrittenFormText(again), written);
}
