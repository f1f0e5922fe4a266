/*
 * Backs the global Screen object. Screen sizes are read from the monitor and desktop queries on
 * every call, while cursor handles, font names and forms are kept as state. The cursor table is
 * filled once in the constructor from the system shapes. GetCursors falls back to the crDefault
 * entry for any unset index, and SetCursors keeps that entry by refusing to change crDefault. The
 * font list is built on first use and rebuilt once the font table generation it came from has
 * moved on. Forms join and leave through AddForm and RemoveForm, which TCustomForm calls.
 */
#include "tscreen.h"

#include <algorithm>

#include "cursor.h"
#include "exceptions.h"
#include "fontenum.h"
#include "gdi.h"
#include "screen.h"
#include "sysutils.h"

TScreen* Screen = nullptr;

namespace {

// The first rectangle MonitorRects returns counts as the primary monitor; with no monitors
// reported, the whole desktop rectangle is used so Width and Height still give a size.
TRect PrimaryMonitor() {
  std::vector<TRect> monitors = MonitorRects();
  return monitors.empty() ? DesktopRect() : monitors.front();
}

// The shapes of the standard cursor indices.
struct StandardCursor {
  TCursor Index;
  LPCSTR Shape;
};

// Both crDefault and crDrag map to the arrow; crNone is absent here because the constructor stores
// a null handle for it separately.
const StandardCursor kStandardCursors[] = {
    {crDefault, IDC_ARROW}, {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},
    {crIBeam, IDC_IBEAM},   {crHourGlass, IDC_WAIT}, {crHandPoint, IDC_HAND},
    {crDrag, IDC_ARROW},    {crNoDrop, IDC_NO},
};

// Enumeration callback: data carries the TStringList, each family's face name is added, and
// returning 1 keeps the enumeration going.
int CollectFamily(const LOGFONT* lf, const TEXTMETRIC*, DWORD, LPARAM data) {
  reinterpret_cast<TStringList*>(data)->Add(AnsiString(lf->lfFaceName));
  return 1;
}

}  // namespace

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
  // Each shape is a shared system cursor loaded with a null instance; afterwards the map holds
  // crDefault, which GetCursors relies on through at().
  for (const StandardCursor& c : kStandardCursors) cursors_[c.Index] = LoadCursor(nullptr, c.Shape);
  // crNone is stored as a null handle so lookups find it and show no cursor instead of falling
  // back to the arrow.
  cursors_[crNone] = nullptr;
}

TScreen::~TScreen() = default;

int TScreen::GetWidth() const { return PrimaryMonitor().Width(); }
int TScreen::GetHeight() const { return PrimaryMonitor().Height(); }
int TScreen::GetDesktopLeft() const { return DesktopLeft(); }
int TScreen::GetDesktopTop() const { return DesktopTop(); }
int TScreen::GetDesktopWidth() const { return DesktopWidth(); }
int TScreen::GetDesktopHeight() const { return DesktopHeight(); }

HCURSOR TScreen::GetCursors(int Index) const {
  auto it = cursors_.find(Index);
  // An unset index gives the crDefault handle, e.g. GetCursors(crDrag + 100) returns the arrow.
  return it == cursors_.end() ? cursors_.at(crDefault) : it->second;
}

// crDefault stays the arrow; no cursor drops the index back to it.
void TScreen::SetCursors(int Index, HCURSOR Value) {
  if (Index == crDefault) return;
  if (Value)
    cursors_[Index] = Value;
  else
    cursors_.erase(Index);
}

void TScreen::SetCursor(TCursor Value) {
  // An unchanged value returns early, so setting the same cursor again does not re-apply the
  // shape.
  if (cursor_ == Value) return;
  cursor_ = Value;
  // At once: a long step that sets the hourglass pumps no mouse moves.
  ::SetCursor(GetCursors(Value));
}

TStrings* TScreen::GetFonts() {
  // A list built from an older font table generation is dropped, so the block below rebuilds it.
  if (fonts_ && fontsGeneration_ != FontTableGeneration()) fonts_.reset();
  if (!fonts_) {
    fontsGeneration_ = FontTableGeneration();
    fonts_ = std::make_unique<TStringList>();
    // dupIgnore with sorting on drops family names the enumeration reports more than once.
    fonts_->SetDuplicates(dupIgnore);
    fonts_->SetSorted(true);
    HDC dc = CreateCompatibleDC(nullptr);
    EnumFontFamilies(dc, nullptr, &CollectFamily, reinterpret_cast<LPARAM>(fonts_.get()));
    if (dc) DeleteDC(dc);
  }
  return fonts_.get();
}

TCustomForm* TScreen::GetForms(int Index) const {
  // Valid indices run from 0 to GetFormCount()-1; with 2 forms, index 2 throws EListError.
  if (Index < 0 || Index >= GetFormCount()) throw EListError("Form index out of bounds (" + IntToStr(Index) + ")");
  return forms_[static_cast<std::size_t>(Index)];
}

void TScreen::RemoveForm(TCustomForm* Form) {
  // Every occurrence of Form is removed, and the active form is cleared if it was this one so it
  // does not point at the removed form.
  std::erase(forms_, Form);
  if (activeForm_ == Form) activeForm_ = nullptr;
}
