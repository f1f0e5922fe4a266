// The drive list: its rows from the volume table, the chosen drive, the
// drawing of a row with its picture, and its published properties.
#include <algorithm>
#include <cctype>

#include "canvas.h"
#include "classregistry.h"
#include "dc.h"
#include "drives.h"
#include "exceptions.h"
#include "folders.h"
#include "icon_class.h"
#include "messages.h"
#include "module.h"
#include "shell.h"
#include "text.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextcs {

namespace {

constexpr int kPictureSide = 16;
constexpr int kPictureLeft = 2;
constexpr int kTextLeft = 22;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A picture of the module; empty when a program was linked without it, so
// that the rows show their text only.
std::unique_ptr<TBitmap> ModuleBitmap(const char* Name) {
  auto bitmap = std::make_unique<TBitmap>();
  try {
    bitmap->LoadFromResourceName(HInstance, Name);
  } catch (const EResNotFound&) {
  }
  return bitmap;
}

// "[label]" of the volume, or "[x:\]" when it cannot be read (no medium).
AnsiString VolumeName(const AnsiString& Root) {
  char label[256] = {};
  // No system box may ask for a missing medium.
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const bool read = GetVolumeInformation(Root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
  SetErrorMode(mode);
  return "[" + (read ? AnsiString(label) : Root) + "]";
}

AnsiString NetworkName(const AnsiString& Root) {
  char remote[256] = {};
  DWORD length = sizeof remote;
  if (WNetGetConnection(Root.SubString(1, 2).c_str(), remote, &length) != NO_ERROR) return VolumeName(Root);
  return AnsiLowerCase(AnsiString(remote));
}

}  // namespace

void TVyrDriveComboBox::Publish(TPublisher<TVyrDriveComboBox>& P) {
  Vyrcombo::PublishComboBase(P);
  // The rows, the chosen one and their height come from the drives.
  P.Enum("Style", &TCustomComboBox::GetStyle, &TCustomComboBox::SetStyle,
         {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}, csOwnerDrawFixed)
      .Stored(false);
  P.Integer("ItemHeight", &TCustomComboBox::GetItemHeight, &TCustomComboBox::SetItemHeight).Stored(false);
  P.Strings("Items", &TCustomComboBox::GetItems).Stored(false);
  P.Integer("ItemIndex", &TCustomComboBox::GetItemIndex, &TCustomComboBox::SetItemIndex).Stored(false);
  P.String("Text", &TCustomComboBox::GetText, &TCustomComboBox::SetText).Stored(false);
}

TVyrDriveComboBox::TVyrDriveComboBox(TComponent* AOwner)
    : Vyrcombo::TVyrCustomComboBox(AOwner), FCDROMBitmap(ModuleBitmap("16900")), FRAMBitmap(ModuleBitmap("RAM")) {
  SetStyle(csOwnerDrawFixed);
  // "/" is no drive letter: a folder on no volume gives none.
  FDrive = DriveOfPath(GetCurrentDir());
  SetItemHeight(Vyrutils::VyrGetFontHeight(GetFont()));
}

TVyrDriveComboBox::~TVyrDriveComboBox() = default;

// ---- the rows ----

void TVyrDriveComboBox::BuildList() {
  TStrings* items = GetItems();
  items->BeginUpdate();
  items->Clear();
  const DWORD drives = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (!(drives & (1u << i))) continue;
    const AnsiString letter(static_cast<char>('a' + i));
    const AnsiString root = letter + ":\\";
    switch (GetDriveType(root.c_str()) & 0x7F) {
      case DRIVE_REMOVABLE: items->Add(letter + ":"); break;
      case DRIVE_FIXED:
      case DRIVE_RAMDISK: items->Add(letter + ": " + VolumeName(root)); break;
      case DRIVE_REMOTE: items->Add(letter + ": " + NetworkName(root)); break;
      case DRIVE_CDROM: items->AddObject(letter + ": " + VolumeName(root), FCDROMBitmap.get()); break;
      default: break;
    }
  }
  items->EndUpdate();
}

void TVyrDriveComboBox::SelectDrive() {
  int found = -1;
  for (int i = 0; FDrive && found < 0 && i < GetItems()->GetCount(); ++i) {
    const AnsiString item = GetItems()->GetStrings(i);
    if (item.Length() >= 2 && Lower(item[1]) == FDrive && item[2] == ':') found = i;
  }
  SetItemIndex(found);
}

void TVyrDriveComboBox::SetDrive(char Value) {
  Value = Lower(Value);
  if (Value && Value == FDrive && GetItemIndex() >= 0) return;
  FDrive = Value;
  SelectDrive();
  Change();
}

void TVyrDriveComboBox::Click() {
  const int index = GetItemIndex();
  if (index >= 0) {
    const AnsiString item = GetItems()->GetStrings(index);
    if (!item.IsEmpty()) FDrive = Lower(item[1]);
  }
  Vyrcombo::TVyrCustomComboBox::Click();
}

void TVyrDriveComboBox::CreateWnd() {
  Vyrcombo::TVyrCustomComboBox::CreateWnd();
  BuildList();
  SelectDrive();
}

void TVyrDriveComboBox::WndProc(TMessage& Message) {
  if (Message.Msg == WM_DEVICECHANGE) {
    BuildList();
    // The chosen drive stays chosen while it is there.
    SelectDrive();
    Message.Result = 0;
    return;
  }
  Vyrcombo::TVyrCustomComboBox::WndProc(Message);
}

void TVyrDriveComboBox::CMFontChanged(TMessage& Message) {
  Vyrcombo::TVyrCustomComboBox::CMFontChanged(Message);
  SetItemHeight(Vyrutils::VyrGetFontHeight(GetFont()));
  RecreateWnd();
}

// ---- drawing ----

void TVyrDriveComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = GetCanvas();
  if (!State.Contains(odSelected) && !GetEnabled()) canvas->GetFont()->SetColor(clInactiveCaption);
  canvas->FillRect(Rect);
  if (Index < 0 || Index >= GetItems()->GetCount()) return;
  const AnsiString item = GetItems()->GetStrings(Index);
  // A 16-pixel square at the left, smaller in rows lower than that so that
  // it never reaches into the next row.
  const int side = std::max(0, std::min(kPictureSide, Rect.Height()));
  const int top = Rect.top + (Rect.Height() - side) / 2;
  const TRect square(Rect.left + kPictureLeft, top, Rect.left + kPictureLeft + side, top + side);
  // Only the box's own pictures are taken for one: an object someone else
  // put in a row is not looked into.
  TObject* object = GetItems()->GetObjects(Index);
  if (object && (object == FCDROMBitmap.get() || object == FRAMBitmap.get())) {
    auto* picture = static_cast<TBitmap*>(object);
    if (!picture->GetEmpty()) canvas->StretchDraw(square, picture);
  } else if (item.Length() >= 2) {
    const AnsiString root = item.SubString(1, 2) + "\\";
    SHFILEINFO info;
    if (SHGetFileInfo(root.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON) && info.hIcon) {
      // The icon is the row's to destroy: the TIcon does, once it is a
      // bitmap.
      TBitmap shown;
      {
        TIcon icon;
        icon.SetHandle(info.hIcon);
        Vyrutils::VyrIcon2Bitmap(&shown, &icon, clWhite);
      }
      canvas->StretchDraw(square, &shown);
    }
  }
  TRect text = Rect;
  text.left += kTextLeft;
  HDC dc = canvas->GetHandle();
  const int mode = SetBkMode(dc, TRANSPARENT);
  RECT r = text;
  DrawText(dc, item.c_str(), item.Length(), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SetBkMode(dc, mode);
}

}  // namespace Vyrextcs
