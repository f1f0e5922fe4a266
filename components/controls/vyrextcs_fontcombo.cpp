// The font list: its faces, their rows with the type symbols, and the
// example window beside the open list.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "canvas.h"
#include "colors.h"
#include "controlmessages.h"
#include "dc.h"
#include "paint.h"
#include "printers.h"
#include "tscreen.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextcs {

namespace {

// The flag value is passed straight to VyrBmpDrawExt for both symbols in DrawItem; the same call
// also receives the strip's transparent colour as the key.
constexpr int kSymbolFlags = 72;  // centred, transparent by the bitmap's key
// This is the widest the example window may be when CalcHintRect measures the sample text;
// ShowExampleFor asks for this width on every call.
constexpr int kExampleMaxWidth = 200;
// A sample larger than a screen helps nobody; a form's huge size would
// only make the glyphs cost memory.
constexpr int kExampleSizeLimit = 300;

// Stores a font type in a row's object slot as a plain integer. FontTypeOf reads it back with the
// same casts, so the slot holds a number rather than an object.
TObject* TypeObject(DWORD Type) { return reinterpret_cast<TObject*>(static_cast<std::intptr_t>(Type)); }

}  // namespace

TVyrFontComboBox::TVyrFontComboBox(TComponent* AOwner)
    : Vyrcombo::TVyrCustomComboBox(AOwner), FSymbols(std::make_unique<TBitmap>()) {
  // The strip holds two symbols side by side: DrawItem takes its left half for TrueType faces and
  // its right half for device faces.
  FSymbols->LoadFromResourceName(nullptr, "16547");
  // Sorting keeps the enumerated faces alphabetical, because AddFace only appends; the IndexOf
  // lookups search the same sorted list.
  SetSorted(true);
  SetStyle(csOwnerDrawFixed);
  SetItemHeight(15);
  // A box made in code is as usable as one from a form.
  CreateFontList();
}

TVyrFontComboBox::~TVyrFontComboBox() = default;

// ---- the faces ----

int TVyrFontComboBox::AddFace(const LOGFONT* Font, const TEXTMETRIC*, DWORD Type, LPARAM Data) {
  // Data is the box that CreateFontList passed as the LPARAM of EnumFonts.
  auto* box = reinterpret_cast<TVyrFontComboBox*>(Data);
  char name[LF_FACESIZE + 1] = {};
  // The face name may fill all LF_FACESIZE bytes with no terminator, so it is copied into a zeroed
  // buffer one byte longer.
  std::memcpy(name, Font->lfFaceName, LF_FACESIZE);
  const AnsiString face(name);
  TStrings* items = box->GetItems();
  // A face already listed, for example one found on both the screen and the printer, is added
  // once. Returning 1 lets the enumeration go on.
  if (items->IndexOf(face) >= 0) return 1;
  if (box->FOptions.Contains(TVyrFontCBOption::foTrueTypeOnly) && !(Type & TRUETYPE_FONTTYPE)) return 1;
  items->AddObject(face, TypeObject(Type));
  return 1;
}

void TVyrFontComboBox::CreateFontList() {
  // At design time the list stays empty.
  if (GetComponentState().Contains(csDesigning)) return;
  TStrings* items = GetItems();
  items->BeginUpdate();
  try {
    items->Clear();
    if (FFastMode) {
      // The types are found when the rows are drawn.
      items->Assign(Screen->GetFonts());
      for (int i = 0; i < items->GetCount(); ++i) items->SetObjects(i, nullptr);
    } else {
      if (FOptions.Contains(TVyrFontCBOption::foScreenFonts)) {
        HDC dc = GetDC(nullptr);
        EnumFonts(dc, nullptr, &TVyrFontComboBox::AddFace, reinterpret_cast<LPARAM>(this));
        ReleaseDC(nullptr, dc);
      }
      // Printer faces are only enumerated when a printer exists and one is chosen, so the handle
      // is never asked for without one.
      TPrinter* printer = Printer();
      if (FOptions.Contains(TVyrFontCBOption::foPrinterFonts) && printer->GetPrinters()->GetCount() > 0 &&
          printer->GetPrinterIndex() >= 0)
        EnumFonts(printer->GetHandle(), nullptr, &TVyrFontComboBox::AddFace, reinterpret_cast<LPARAM>(this));
    }
  } catch (...) {
    // This keeps BeginUpdate and EndUpdate balanced before the failure goes on to the caller.
    items->EndUpdate();
    throw;
  }
  items->EndUpdate();
}

void TVyrFontComboBox::RebuildKeepingChoice() {
  // The face is read before the rebuild, because Clear drops the index. A face that has gone
  // leaves IndexOf at -1, which clears the choice.
  const AnsiString face = GetText();
  CreateFontList();
  SetItemIndex(face.IsEmpty() ? -1 : GetItems()->IndexOf(face));
}

int TVyrFontComboBox::FontTypeOf(int Index) const {
  // Returns 0 for an index out of range, and for a row whose type is not known yet in fast mode.
  if (Index < 0 || Index >= GetItems()->GetCount()) return 0;
  return static_cast<int>(reinterpret_cast<std::intptr_t>(GetItems()->GetObjects(Index)));
}

void TVyrFontComboBox::Loaded() {
  Vyrcombo::TVyrCustomComboBox::Loaded();
  CreateFontList();
  // FLoadedText was set by SetText during loading. The list is built only now, with the loaded
  // options, so the text can only be matched to a row at this point.
  if (!FLoadedText.IsEmpty()) SetItemIndex(GetItems()->IndexOf(FLoadedText));
  FLoadedText = AnsiString();
}

void TVyrFontComboBox::SetText(const AnsiString& Value) {
  if (GetComponentState().Contains(csLoading)) FLoadedText = Value;
  Vyrcombo::TVyrCustomComboBox::SetText(Value);
}

void TVyrFontComboBox::SetOptions(TVyrFontCBOptions Value) {
  if (FOptions == Value) return;
  FOptions = Value;
  if (GetComponentState().Contains(csLoading)) return;
  // In fast mode the rows do not depend on the options, only their drawing does, so a repaint is
  // enough.
  if (FFastMode)
    Invalidate();
  else
    RebuildKeepingChoice();
}

void TVyrFontComboBox::SetFastMode(bool Value) {
  if (FFastMode == Value) return;
  FFastMode = Value;
  if (!GetComponentState().Contains(csLoading)) RebuildKeepingChoice();
}

void TVyrFontComboBox::SetSelectedFont(const AnsiString& Value) {
  // An unknown or empty face clears the choice. Change still fires, so a linked size list follows
  // either way.
  SetItemIndex(Value.IsEmpty() ? -1 : GetItems()->IndexOf(Value));
  Change();
}

void TVyrFontComboBox::Change() {
  // The linked size list hears of the change before the base class's Change runs.
  if (FChangeLink) FChangeLink(this);
  Vyrcombo::TVyrCustomComboBox::Change();
}

void TVyrFontComboBox::WndProc(TMessage& Message) {
  // The system's fonts changed: the faces again, the choice kept.
  if (Message.Msg == CM_FONTCHANGE) {
    RebuildKeepingChoice();
    Message.Result = 0;
    return;
  }
  Vyrcombo::TVyrCustomComboBox::WndProc(Message);
}

// ---- size and drawing ----

void TVyrFontComboBox::Init() {
  const int height = Vyrutils::VyrGetFontHeight(GetFont());
  // Rows are the font height plus one, but never under 10: height 8 gives 10, and height 13 gives
  // 14.
  SetItemHeight(height < 10 ? 10 : height + 1);
  RecreateWnd();
}

void TVyrFontComboBox::CMFontChanged(TMessage& Message) {
  Vyrcombo::TVyrCustomComboBox::CMFontChanged(Message);
  Init();
}

void TVyrFontComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = GetCanvas();
  if (!State.Contains(odSelected) && !GetEnabled()) canvas->GetFont()->SetColor(clInactiveCaption);
  canvas->FillRect(Rect);
  if (Index < 0 || Index >= GetItems()->GetCount()) return;
  const AnsiString face = GetItems()->GetStrings(Index);
  int type = FontTypeOf(Index);
  // The canvas font is switched to the face only long enough to test it, then restored. Only a
  // TrueType result is stored, so any other face is tested again on every draw.
  if (FFastMode && type == 0) {
    // The type of a face from the screen's list is found on first sight.
    const AnsiString boxFace = canvas->GetFont()->GetName();
    canvas->GetFont()->SetName(face);
    type = Vyrutils::VyrIsTrueTypeFontCheck(canvas) ? TRUETYPE_FONTTYPE : 0;
    canvas->GetFont()->SetName(boxFace);
    if (type) GetItems()->SetObjects(Index, TypeObject(static_cast<DWORD>(type)));
  }
  int x = Rect.left + 3;
  if (FOptions.Contains(TVyrFontCBOption::foDisplaySymbol) && !FSymbols->GetEmpty()) {
    // The symbol slot is half the strip wide plus 4. For a 24-pixel strip, half is 12 and the text
    // starts at Rect.left + 22. Raster faces get no symbol but keep the same space, so the names
    // line up.
    const int half = FSymbols->GetWidth() / 2;
    const int height = FSymbols->GetHeight();
    const TRect place(Rect.left + 2, Rect.top, Rect.left + 2 + half + 4, Rect.bottom);
    const TColor key = static_cast<TColor>(ColorToRGB(FSymbols->GetTransparentColor()));
    if (type & TRUETYPE_FONTTYPE)
      Vyrutils::VyrBmpDrawExt(canvas, place, FSymbols->GetCanvas(), TRect(0, 0, half, height), kSymbolFlags, key,
                              nullptr, nullptr);
    else if (type & DEVICE_FONTTYPE)
      Vyrutils::VyrBmpDrawExt(canvas, place, FSymbols->GetCanvas(), TRect(half + 1, 0, 2 * half, height),
                              kSymbolFlags, key, nullptr, nullptr);
    x = Rect.left + half + 10;
  }
  // With foDisplayFont, each name is drawn in its own face.
  if (FOptions.Contains(TVyrFontCBOption::foDisplayFont)) canvas->GetFont()->SetName(face);
  // Clipped from x on: the opaque text rectangle would cover the symbol.
  canvas->TextRect(TRect(x, Rect.top, Rect.right, Rect.bottom), x, Rect.top + 1, face);
  // The example follows the highlighted row of the open list only, not the edit part.
  if (State.Contains(odSelected) && !State.Contains(odComboBoxEdit) && GetDroppedDown() && FShowExample)
    ShowExampleFor(face);
}

// ---- the example window ----

void TVyrFontComboBox::SetShowExample(bool Value) {
  FShowExample = Value;
  // Turning the example off also hides a window that is already open.
  if (!Value) HideExample();
}

THintWindow* TVyrFontComboBox::GetExampleWindow() const {
  return FExample && FExample->IsShown() ? FExample.get() : nullptr;
}

void TVyrFontComboBox::ShowExampleFor(const AnsiString& Face) {
  if (GetComponentState().Contains(csDesigning)) return;
  // The example window is made on first use with no owner; FExample alone holds it.
  if (!FExample) FExample.reset(TObject::Create<THintWindow>(static_cast<TComponent*>(nullptr)));
  THintWindow* window = FExample.get();
  window->SetColor(clWhite);
  window->GetFont()->SetName(Face);
  // The size is clamped, so a size of 0 or less draws at 1 and 500 draws at 300.
  window->GetFont()->SetSize(std::clamp(FExampleFontSize, 1, kExampleSizeLimit));
  TRect rect = window->CalcHintRect(kExampleMaxWidth, FExampleText, nullptr);
  // With eaComboBox the window starts at the box's top right corner. Otherwise it starts below the
  // box, at the right edge of whichever is wider, the open list or the box. Both points are turned
  // into screen coordinates.
  const TPoint corner = FExampleAlign == TVyrFontComboExampleAlign::eaComboBox
                            ? TPoint(GetWidth(), 0)
                            : TPoint(std::max(GetDropDownWidth(), GetWidth()), GetHeight());
  const TPoint origin = ClientToScreen(corner);
  OffsetRect(&rect, origin.x, origin.y);
  window->ActivateHint(rect, FExampleText);
}

void TVyrFontComboBox::HideExample() {
  // ReleaseHandle takes the window off the screen while the object is kept for the next example.
  if (FExample && FExample->IsShown()) FExample->ReleaseHandle();
}

void TVyrFontComboBox::CNCommand(TMessage& Message) {
  // Closing the list hides the example window.
  if (Message.WParamHi() == CBN_CLOSEUP) HideExample();
  Vyrcombo::TVyrCustomComboBox::CNCommand(Message);
}

}  // namespace Vyrextcs
