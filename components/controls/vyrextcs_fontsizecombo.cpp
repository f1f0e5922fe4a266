// The font-size list: the sizes of a face, the checked size, the key filter
// of its field, and the link to a font list.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "controlmessages.h"
#include "dc.h"
#include "paint.h"
#include "printers.h"
#include "shell.h"
#include "sysutils.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextcs {

namespace {

// These are the sizes offered for a scalable face. Raster faces get only their own sizes.
constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kMaxSize = 999;

// Any font type other than RASTER_FONTTYPE counts as scalable.
bool Scalable(DWORD Type) { return Type != RASTER_FONTTYPE; }

// The point size of a raster size: its character height at the DC's
// resolution, halves rounded to even.
int PointSize(const TEXTMETRIC& Metric, int PixelsPerInch) {
  // For example, with tmHeight 16, internal leading 3 and 96 per inch, 13 × 72 / 96 is 9.75, which
  // rounds to 10. A result of 13.5 rounds to 14, while 10.5 stays 10.
  const double points = (Metric.tmHeight - Metric.tmInternalLeading) * 72.0 / PixelsPerInch;
  double whole = std::floor(points);
  const double rest = points - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<int>(whole);
}

// The number a text stands for; false for anything else.
bool TextToInt(const AnsiString& Text, int& Value) {
  const std::string s = Text.str();
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  // strtol would skip leading spaces and stop at trailing characters, so both cases are rejected
  // here. "+12" is still accepted as 12.
  if (*end != 0 || errno == ERANGE || v < INT32_MIN || v > INT32_MAX || std::isspace(static_cast<unsigned char>(s[0])))
    return false;
  Value = static_cast<int>(v);
  return true;
}

}  // namespace

TVyrFontSizeComboBox::TVyrFontSizeComboBox(TComponent* AOwner) : Vyrcombo::TVyrCustomComboBox(AOwner) {
  // This stops the field from taking the component's name as its text.
  controlStyle_.Exclude(csSetCaption);
  SetSorted(false);
  SetStyle(csDropDown);
  SetItemHeight(16);
}

TVyrFontSizeComboBox::~TVyrFontSizeComboBox() {
  // The font list must not call a box that is gone.
  if (FFontCombo) {
    // The font list is told to drop its change link and its free notification before this box goes
    // away.
    FFontCombo->SetChangeLink(TNotifyEvent());
    FFontCombo->RemoveFreeNotification(this);
  }
}

// ---- the sizes ----

void TVyrFontSizeComboBox::EnumerateFace(FONTENUMPROC Proc) {
  // FFound tells EnumerateFace whether the screen knew the face at all.
  FFound = false;
  if (FFontName.IsEmpty()) return;
  HDC dc = GetDC(nullptr);
  FPixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
  // A zero or failed resolution falls back to 96, so PointSize never divides by zero.
  if (FPixelsPerInch <= 0) FPixelsPerInch = 96;
  EnumFontFamilies(dc, FFontName.c_str(), Proc, reinterpret_cast<LPARAM>(this));
  ReleaseDC(nullptr, dc);
  if (FFound) return;
  // A printer's own face is known to its DC only.
  HDC printer = Printer()->GetHandle();
  FPixelsPerInch = GetDeviceCaps(printer, LOGPIXELSY);
  if (FPixelsPerInch <= 0) FPixelsPerInch = 96;
  EnumFontFamilies(printer, FFontName.c_str(), Proc, reinterpret_cast<LPARAM>(this));
}

int TVyrFontSizeComboBox::AddSizes(const LOGFONT*, const TEXTMETRIC* Metric, DWORD Type, LPARAM Data) {
  auto* box = reinterpret_cast<TVyrFontSizeComboBox*>(Data);
  TStrings* items = box->GetItems();
  box->FFound = true;
  if (Scalable(Type)) {
    for (int size : kStandardSizes) items->Add(IntToStr(size));
    // Returning 0 stops the enumeration, so a scalable face adds the standard list once.
    return 0;
  }
  const int size = PointSize(*Metric, box->FPixelsPerInch);
  // A size already listed is skipped. Otherwise the size is inserted after every size not larger
  // than it, which keeps the raster sizes ascending.
  if (items->IndexOf(IntToStr(size)) >= 0) return 1;
  int at = 0;
  while (at < items->GetCount() && StrToIntDef(items->GetStrings(at), 0) <= size) ++at;
  items->Insert(at, IntToStr(size));
  return 1;
}

void TVyrFontSizeComboBox::CreateFontSizeList() {
  if (GetComponentState().Contains(csDesigning)) return;
  TStrings* items = GetItems();
  items->BeginUpdate();
  try {
    items->Clear();
    EnumerateFace(&TVyrFontSizeComboBox::AddSizes);
  } catch (...) {
    items->EndUpdate();
    throw;
  }
  items->EndUpdate();
}

int TVyrFontSizeComboBox::FindNearest(const LOGFONT*, const TEXTMETRIC* Metric, DWORD Type, LPARAM Data) {
  auto* box = reinterpret_cast<TVyrFontSizeComboBox*>(Data);
  box->FFound = true;
  if (Scalable(Type)) {
    // A scalable face can take the wanted size exactly, so the search stops there.
    box->FBest = box->FWanted;
    return 0;
  }
  const int size = PointSize(*Metric, box->FPixelsPerInch);
  // The closest size wins, and a tie keeps the one found first: wanting 11 with sizes 10 and 12
  // gives 10.
  if (box->FBest == 0 || std::abs(size - box->FWanted) < std::abs(box->FBest - box->FWanted)) box->FBest = size;
  return 1;
}

int TVyrFontSizeComboBox::GetNearestValue(int Value) {
  FWanted = Value;
  FBest = 0;
  EnumerateFace(&TVyrFontSizeComboBox::FindNearest);
  // If the face reported no size, the value comes back unchanged.
  return FBest > 0 ? FBest : Value;
}

int TVyrFontSizeComboBox::CheckValue(int Value) {
  // A size outside 1 to 999, or any size while no face is set, becomes FDefaultSize before the
  // optional nearest-size check.
  int result = Value >= 1 && Value <= kMaxSize && !FFontName.IsEmpty() ? Value : FDefaultSize;
  if (FUseNearestSize) result = GetNearestValue(result);
  return result;
}

// ---- the size ----

int TVyrFontSizeComboBox::GetSelected() const {
  int value = -1;
  // Text that is not a whole number, including empty text, gives -1.
  return TextToInt(GetText(), value) ? value : -1;
}

void TVyrFontSizeComboBox::SetSelected(int Value) {
  if (FFontName.IsEmpty()) {
    SetItemIndex(-1);
    SetText(AnsiString());
    return;
  }
  // A size not in the list leaves the index at -1, but the text still shows the size.
  const AnsiString text = IntToStr(CheckValue(Value));
  SetItemIndex(GetItems()->IndexOf(text));
  SetText(text);
  Change();
}

void TVyrFontSizeComboBox::SetFontName(const AnsiString& Value) {
  if (FFontName == Value) return;
  // The old size is read before the face changes, then reapplied to the new face through
  // CheckValue. During loading, Loaded builds the list instead.
  const int selected = GetSelected();
  FFontName = Value;
  if (GetComponentState().Contains(csLoading)) return;
  CreateFontSizeList();
  if (selected > 0) SetSelected(selected);
}

void TVyrFontSizeComboBox::Loaded() {
  Vyrcombo::TVyrCustomComboBox::Loaded();
  CreateFontSizeList();
  if (!FLoadedText.IsEmpty()) {
    const int i = GetItems()->IndexOf(FLoadedText);
    // A loaded size with no row is kept as text only when the box has an edit field.
    if (i >= 0)
      SetItemIndex(i);
    else if (HasEdit())
      SetText(FLoadedText);
  }
  FLoadedText = AnsiString();
}

void TVyrFontSizeComboBox::SetText(const AnsiString& Value) {
  // During loading the list is still empty, so the text is kept for Loaded.
  if (GetComponentState().Contains(csLoading)) FLoadedText = Value;
  Vyrcombo::TVyrCustomComboBox::SetText(Value);
}

void TVyrFontSizeComboBox::SetEditorEnabled(bool Value) {
  if (FEditorEnabled == Value) return;
  FEditorEnabled = Value;
  // Without the editor, the list-only style leaves no field to type into.
  SetStyle(Value ? csDropDown : csDropDownList);
}

// ---- the link to a font list ----

void TVyrFontSizeComboBox::SetFontCombo(TVyrFontComboBox* Value) {
  if (FFontCombo == Value) return;
  if (FFontCombo) {
    FFontCombo->SetChangeLink(TNotifyEvent());
    FFontCombo->RemoveFreeNotification(this);
  }
  FFontCombo = Value;
  if (!Value) return;
  // The font list holds one change link, so linking this box replaces whatever link it held. The
  // free notification lets Notification clear FFontCombo when the font list is destroyed.
  Value->SetChangeLink(TNotifyEvent(this, &TVyrFontSizeComboBox::FontComboChanged));
  Value->FreeNotification(this);
}

void TVyrFontSizeComboBox::FontComboChanged(TObject*) {
  if (FFontCombo) SetFontName(FFontCombo->GetSelectedFont());
}

void TVyrFontSizeComboBox::Notification(TComponent* AComponent, TOperation Operation) {
  Vyrcombo::TVyrCustomComboBox::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFontCombo) FFontCombo = nullptr;
}

// ---- the field ----

void TVyrFontSizeComboBox::Reject(char& Key) {
  MessageBeep(0);
  Key = 0;
}

void TVyrFontSizeComboBox::KeyPress(char& Key) {
  // Tab, Enter and Escape went to the form at key-down already: no second
  // offer, no beep. Enter ends here.
  if (Key == '\t' || Key == '\r' || Key == 27) {
    // Enter is passed on as 0; Tab and Escape are passed on unchanged.
    if (Key == '\r') Key = 0;
    Vyrcombo::TVyrCustomComboBox::KeyPress(Key);
    return;
  }
  const auto code = static_cast<unsigned char>(Key);
  const bool control = code < 32;
  // With the editor enabled, only control keys, signs and digits pass. Without it, only control
  // keys pass, and Backspace is not among them. With no face set, every remaining key is refused.
  bool allowed = FEditorEnabled ? control || Key == '+' || Key == '-' || (Key >= '0' && Key <= '9')
                                : control && Key != '\b';
  if (FFontName.IsEmpty()) allowed = false;
  if (!allowed) {
    Reject(Key);
    return;
  }
  Vyrcombo::TVyrCustomComboBox::KeyPress(Key);
}

void TVyrFontSizeComboBox::DoExit() {
  if (FEditorEnabled) {
    if (FFontName.IsEmpty())
      SetText(AnsiString());
    else
      SetSelected(GetSelected());
  }
  Vyrcombo::TVyrCustomComboBox::DoExit();
}

void TVyrFontSizeComboBox::WndProc(TMessage& Message) {
  // The system's fonts changed: the sizes again, the choice kept.
  if (Message.Msg == CM_FONTCHANGE) {
    const int selected = GetSelected();
    CreateFontSizeList();
    // A size that is not in the new list still stays as the text.
    SetItemIndex(selected > 0 ? GetItems()->IndexOf(IntToStr(selected)) : -1);
    if (selected > 0) SetText(IntToStr(selected));
    Message.Result = 0;
    return;
  }
  Vyrcombo::TVyrCustomComboBox::WndProc(Message);
}

void TVyrFontSizeComboBox::Init() {
  const int height = Vyrutils::VyrGetFontHeight(GetFont());
  // This uses the same row-height rule as the font list: never under 10, otherwise the font height
  // plus one.
  SetItemHeight(height < 10 ? 10 : height + 1);
  RecreateWnd();
}

void TVyrFontSizeComboBox::CMFontChanged(TMessage& Message) {
  Vyrcombo::TVyrCustomComboBox::CMFontChanged(Message);
  Init();
}

}  // namespace Vyrextcs
