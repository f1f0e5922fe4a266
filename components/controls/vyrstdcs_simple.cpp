// The link label: a 3D font, and a click that opens a document, an
// address or a program through the shell.
#include <cstdint>

#include "application.h"
#include "brush_class.h"
#include "canvas.h"
#include "font_class.h"
#include "reader.h"
#include "shell.h"
#include "sysutils.h"
#include "vyrstdcs.h"
#include "vyrutils.h"
#include "window_pos.h"

namespace Vyrstdcs {

using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrDrawTextStyles;

namespace {
// The hand cursor the library's application object registers.
constexpr TCursor kHandCursor = -255;

// Only the underline bit is toggled; the other font styles are kept.
void Underline(TFont* Font, bool On) {
  TFontStyles style = Font->GetStyle();
  if (On)
    style.Include(fsUnderline);
  else
    style.Exclude(fsUnderline);
  Font->SetStyle(style);
}
}  // namespace

TVyrCustomSimpleLabel::TVyrCustomSimpleLabel(TComponent* AOwner)
    : TVyrBaseLabel(AOwner), FFont3D(std::make_unique<Vyrgraph::TVyr3DCaption>()) {
  // A change to the 3D font goes through FontChange, so the label remeasures and repaints.
  FFont3D->SetOnChange(TNotifyEvent([this](TObject* Sender) { FontChange(Sender); }));
}

TVyrCustomSimpleLabel::~TVyrCustomSimpleLabel() { FFont3D->SetOnChange(nullptr); }

void TVyrCustomSimpleLabel::SetColorValue(int Index, TColor Value) {
  // Index 0 is the active color and is only stored, because MouseDown applies it. Any other index
  // is the inactive color, which is shown at once when FUseAsJump is set.
  if (Index == 0) {
    FActiveColor = Value;
    return;
  }
  FInActiveColor = Value;
  if (FUseAsJump) GetFont()->SetColor(Value);
}

void TVyrCustomSimpleLabel::SetJumpUnderLine(bool Value) {
  if (FJumpUnderline == Value) return;
  FJumpUnderline = Value;
  // An old link label shows its underline as the property says, both ways.
  if (FUseAsJump) Underline(GetFont(), Value);
}

void TVyrCustomSimpleLabel::SetJumpMode(TVyrJumpModes Value) {
  if (FJumpMode == Value) return;
  FJumpMode = Value;
  // While loading, the mode is stored and the streamed font is left untouched. Otherwise the
  // default cursor (not at design time), a black font and, if the label uses an underline, its
  // removal restore a plain label.
  if (Value == TVyrJumpModes::jmNone) {
    if (Loading()) return;
    if (!Designing()) SetCursor(crDefault);
    GetFont()->SetColor(clBlack);
    if (FJumpUnderline) Underline(GetFont(), false);
    return;
  }
  // Any other mode starts from the inactive look, with the hand cursor outside the designer.
  ResetCounter();
  if (!Designing()) SetCursor(kHandCursor);
}

void TVyrCustomSimpleLabel::ResetCounter() {
  // The click counter goes back to zero, and the inactive color and underline are applied.
  FCounter = 0;
  GetFont()->SetColor(FInActiveColor);
  if (FJumpUnderline) Underline(GetFont(), true);
}

void TVyrCustomSimpleLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Each left press in a jump mode counts and shows the active color before the base handler runs.
  if (FJumpMode != TVyrJumpModes::jmNone && Button == mbLeft) {
    ++FCounter;
    GetFont()->SetColor(FActiveColor);
  }
  TVyrBaseLabel::MouseDown(Button, Shift, X, Y);
}

void TVyrCustomSimpleLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The inactive color comes back on release only when FUseAsJump is set.
  if (FUseAsJump && Button == mbLeft) GetFont()->SetColor(FInActiveColor);
  TVyrBaseLabel::MouseUp(Button, Shift, X, Y);
}

AnsiString TVyrCustomSimpleLabel::JumpTarget() const {
  // Only the internet and application modes have a target. A non-blank FJump wins; otherwise the
  // caption is used, and in internet mode a caption containing @ gets the mailto: prefix.
  if (FJumpMode != TVyrJumpModes::jmInternet && FJumpMode != TVyrJumpModes::jmApplication) return AnsiString();
  if (!Trim(FJump).IsEmpty()) return FJump;
  const AnsiString text = GetLabelText();
  if (FJumpMode == TVyrJumpModes::jmInternet && text.Pos("@") > 0) return AnsiString("mailto:") + text;
  return text;
}

void TVyrCustomSimpleLabel::Click() {
  // The base click runs first; an empty target then stops here.
  TVyrBaseLabel::Click();
  const AnsiString target = JumpTarget();
  if (target.IsEmpty()) return;
  HWND owner = Application ? Application->GetHandle() : nullptr;
  const auto result =
      reinterpret_cast<std::intptr_t>(ShellExecute(owner, nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // A link the desktop cannot open goes dead; the disabled label is the
  // report, no box interrupts the player.
  if (FJumpMode == TVyrJumpModes::jmInternet && result < 33) {
    FJumpMode = TVyrJumpModes::jmNone;
    SetEnabled(false);
  }
}

void TVyrCustomSimpleLabel::ReadUseAsJump(TReader* Reader) { FUseAsJump = Reader->ReadBoolean(); }

void TVyrCustomSimpleLabel::DefineProperties(TFiler* Filer) {
  TVyrBaseLabel::DefineProperties(Filer);
  // The writer is nullptr and HasData is false, so UseAsJump is only read and never written.
  Filer->DefineProperty("UseAsJump", TReaderProc(this, &TVyrCustomSimpleLabel::ReadUseAsJump), nullptr, false);
}

void TVyrCustomSimpleLabel::Loaded() {
  TVyrBaseLabel::Loaded();
  // This assigns the field directly, so the cursor and colors that SetJumpMode applies are not set
  // here.
  if (FUseAsJump) FJumpMode = TVyrJumpModes::jmInternet;
}

void TVyrCustomSimpleLabel::CorrectBounds() {
  if (!GetAutoSize() || Loading()) return;
  // The text is measured with the 3D caption and no border.
  const TRect R = MeasureText(FFont3D.get(), 0);
  SetBounds(GetLeft(), GetTop(), R.right, R.bottom);
}

void TVyrCustomSimpleLabel::Paint() {
  if (FPainting || Loading()) return;
  if (GetEmpty()) {
    Vyrctrl::TVyrBaseGraphicControl::Paint();
    return;
  }
  const AnsiString text = GetLabelText();
  FPainting = true;
  TCanvas* C = GetCanvas();
  TRect R = GetClientRect();
  if (!GetTransparent())
    FillControl();
  else
    PaintBackground();
  int f = static_cast<int>(DrawTextBiDiModeFlags(0));
  // A multi-line label realigns its text rect only for alignment values of 3 and above; a
  // single-line label gets an extra flag bit instead.
  if (GetMultiLine() && static_cast<int>(GetAlignment()) >= 3)
    R = Vyrutils::VyrAlignTextRect(GetAlignment(), text, FFont3D.get(), R, GetFont(), true, GetShowAccelChar(), f);
  if (!GetMultiLine()) f |= 0x20;
  C->GetBrush()->SetColor(GetColor());
  C->GetFont()->SetColor(GetFont()->GetColor());
  TVyrDrawTextStyles style{GetEnabled() ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled};
  Vyrutils::VyrDrawTextExt(C, text, FFont3D.get(), R, TextFlags(f), style, nullptr);
  FPainting = false;
}

TVyrSimpleLabel::TVyrSimpleLabel(TComponent* AOwner) : TVyrCustomSimpleLabel(AOwner) {}

}  // namespace Vyrstdcs
