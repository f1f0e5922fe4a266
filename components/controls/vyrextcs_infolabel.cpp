// The information label: a caption, tabs and colon, and one item of the
// system information, kept current by a pool timer for the lock keys and
// the clock.
#include <cmath>

#include "brush_class.h"
#include "canvas.h"
#include "datetime.h"
#include "exceptions.h"
#include "font_class.h"
#include "resourcestrings.h"
#include "sysutils.h"
#include "text.h"
#include "vyrclass_application.h"
#include "vyrextcs.h"
#include "vyrutils.h"

namespace Vyrextcs {

using Vyrclass::VyrApplication;
using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrDrawTextStyles;
using Vyrsysin::TVyrInfoType;

// Works from the mask's right end: each '0' takes one digit from the right, or puts a leading '0'
// in front once the digits run out; any other character goes in at p. Digits beyond the mask stay
// in front. For "1234567" and "0.000" the result is "1234.567"; for "5" and "0.00" it is "0.05".
AnsiString ApplyNumberMask(const AnsiString& Digits, const AnsiString& Mask) {
  std::string result(Digits.c_str());
  const std::string mask(Mask.c_str());
  // p: the position behind the digits not yet taken; what the mask puts
  // goes in at p, so the digits left of p stay in front.
  std::size_t p = result.size();
  for (std::size_t i = mask.size(); i-- > 0;) {
    if (mask[i] == '0') {
      if (p > 0)
        --p;
      else
        result.insert(result.begin(), '0');
    } else {
      result.insert(p, 1, mask[i]);
    }
  }
  return AnsiString(result.c_str());
}

namespace {

// The three lock key items, which the timer polls.
bool LockItem(TVyrInfoType Info) {
  return Info == TVyrInfoType::itNumLock || Info == TVyrInfoType::itCapsLock || Info == TVyrInfoType::itScroll;
}

// The whole-number part of a numeric value, if the text is one.
bool WholeNumber(const AnsiString& Text, Int64& Value) {
  // strtoll skips a sign and reads digits up to the first other character, so "12.7" and "12 MB"
  // both give 12. Text without leading digits, or beyond the range of long long, gives false and
  // leaves Value as it was.
  const std::string s(Text.Trim().c_str());
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long whole = std::strtoll(s.c_str(), &end, 10);
  if (end == s.c_str() || errno == ERANGE) return false;
  Value = whole;
  return true;
}

}  // namespace

TVyrInformationLabel::TVyrInformationLabel(TComponent* AOwner)
    : Vyrstdcs::TVyrBaseLabel(AOwner),
      font3D_(std::make_unique<Vyrgraph::TVyr3DCaption>()),
      dateTimeFormat_(AnsiString(ShortDateFormat)),
      bevel_(std::make_unique<Vyrgraph::TVyrBevel>()) {
  // The timer first: a label the pool cannot serve is not made.
  timer_ = VyrApplication
               ? VyrApplication->AddTimerExt(1000, -1, false, TNotifyEvent(this, &TVyrInformationLabel::TimerTick))
               : 0;
  if (timer_ == 0) throw EOutOfResources(LoadStr(SNoTimers));
  // Caption changes go to FontChange, and bevel changes to a remeasure.
  font3D_->SetOnChange(TNotifyEvent([this](TObject* Sender) { FontChange(Sender); }));
  bevel_->SetOnChange(TNotifyEvent([this](TObject* Sender) { GetChange(Sender); }));
}

TVyrInformationLabel::~TVyrInformationLabel() {
  font3D_->SetOnChange(nullptr);
  bevel_->SetOnChange(nullptr);
  // The timer is disabled and its handler cleared before it is removed, so no tick can land in the
  // label being freed.
  if (VyrApplication && timer_) {
    if (Vyrclass::TVyrTimerItem* item = VyrApplication->GetTimer(timer_)) {
      item->SetEnabled(false);
      item->OnTimer = TNotifyEvent();
    }
    VyrApplication->RemoveTimer(timer_);
  }
}

bool TVyrInformationLabel::Numeric() const {
  using enum TVyrInfoType;
  // The ranges follow the declaration order of TVyrInfoType, both ends included; a reordered enum
  // changes which items count as numeric.
  const int i = static_cast<int>(info_);
  auto within = [i](TVyrInfoType a, TVyrInfoType b) { return i >= static_cast<int>(a) && i <= static_cast<int>(b); };
  return info_ == itCurrentDiskFree32 || info_ == itCurrentDiskSize32 || within(itVersion, itFreeUserRes) ||
         within(itMajorVerNr32, itPlatformID32) || info_ == itProcessorCont32 || info_ == itDOSVersion;
}

AnsiString TVyrInformationLabel::CaptionPart() const {
  // hasText is taken before any colon is added, so an empty caption with no tabs gives ":" without
  // the trailing space.
  AnsiString text = useStandardCaption_ ? Vyrsysin::VyrSIInfoToString(info_) : GetCaption();
  const bool hasText = !text.IsEmpty();
  // A colon position of 0 puts the colon right after the text. Position k puts it after the k-th
  // tab, and a position beyond the tab count puts none. For "Free" with 2 tabs and colon 1 the
  // part is "Free\t:\t".
  if (insertColon_ == 0) text += ":";
  for (int k = 1; k <= insertTabs_; ++k) {
    text += "\t";
    if (k == insertColon_) text += ":";
  }
  if (insertTabs_ == 0 && hasText) text += " ";
  return text;
}

AnsiString TVyrInformationLabel::ValueText() const {
  if (info_ == TVyrInfoType::itCurrentDateTime)
    return FormatDateTime(dateTimeFormat_.IsEmpty() ? AnsiString("c") : dateTimeFormat_, Now());
  AnsiString value = Vyrsysin::GetSystemInfoString(info_);
  if (!Numeric()) return value;
  Int64 whole = 0;
  // Integer division of the whole part: "2048" with divider 1024 gives "2", "1500" gives "1". A
  // divider of 0 or less, or a value that is not a number, leaves the text as it is.
  if (dividerValue_ > 0 && WholeNumber(value, whole)) value = IntToStr(whole / dividerValue_);
  // The mask applies to the value text whether or not it was divided.
  if (!numberFormat_.IsEmpty()) value = ApplyNumberMask(value, numberFormat_);
  return value;
}

bool TVyrInformationLabel::ReturnCaption(AnsiString& Text) {
  Text = CaptionPart();
  const AnsiString value = ValueText();
  bool changed = true;
  // "Unchanged" is reported only for a timer refresh of a lock key or clock whose text equals the
  // last one. A call from Paint, with refresh_ false, always counts as changed.
  if (refresh_ && (LockItem(info_) || info_ == TVyrInfoType::itCurrentDateTime) && value == lastValue_)
    changed = false;
  // The last value and the refresh flag are updated on every call, whatever the result.
  lastValue_ = value;
  Text += value;
  refresh_ = false;
  return changed;
}

// The same text as ReturnCaption builds, but it leaves lastValue_ and refresh_ alone.
AnsiString TVyrInformationLabel::GetLabelText() const { return CaptionPart() + ValueText(); }

void TVyrInformationLabel::TimerTick(TObject*) {
  refresh_ = true;
  AnsiString text;
  // An unchanged lock key or clock value costs neither a resize nor a repaint.
  if (!ReturnCaption(text)) return;
  CorrectBounds();
  InvalidateControl();
}

void TVyrInformationLabel::Remeasure() {
  CorrectBounds();
  InvalidateControl();
}

void TVyrInformationLabel::GetChange(TObject*) { Remeasure(); }

void TVyrInformationLabel::SetInfo(TVyrInfoType Value) {
  info_ = Value;
  if (VyrApplication && timer_) {
    if (Vyrclass::TVyrTimerItem* item = VyrApplication->GetTimer(timer_)) {
      const bool clock = Value == TVyrInfoType::itCurrentDateTime;
      // Only the lock keys (every 250 ms) and the clock (every 1000 ms) are polled, through the
      // pool's interval. Any other item disables the timer and is read when it is painted.
      if (LockItem(Value) || clock) {
        item->SetInterval(Vyrclass::VyrPoolInterval(clock ? 1000 : 250));
        item->SetEnabled(true);
      } else {
        item->SetEnabled(false);
      }
    }
  }
  Remeasure();
}

void TVyrInformationLabel::SetDB(int Value) {
  // The colon position CaptionPart counts in tabs, 0 meaning right after the text.
  insertColon_ = static_cast<std::int8_t>(Value);
  Remeasure();
}

void TVyrInformationLabel::SetTabs(int Value) {
  insertTabs_ = static_cast<std::int8_t>(Value);
  Remeasure();
}

// A value of 0 or less turns the division off in ValueText.
void TVyrInformationLabel::SetDevide(int Value) {
  dividerValue_ = Value;
  Remeasure();
}

void TVyrInformationLabel::SetStandartCaption(bool Value) {
  useStandardCaption_ = Value;
  Remeasure();
}

void TVyrInformationLabel::SetDateTimeFormat(const AnsiString& Value) {
  dateTimeFormat_ = Value;
  // A format change is visible only on the clock, so only then is the label remeasured.
  if (info_ == TVyrInfoType::itCurrentDateTime) Remeasure();
}

void TVyrInformationLabel::SetNumberFormat(const AnsiString& Value) {
  numberFormat_ = Value;
  // The mask is used only for numeric items, so the label is remeasured only for those.
  if (Numeric()) Remeasure();
}

// Copies the settings into the label's own bevel, whose change handler then remeasures.
void TVyrInformationLabel::SetBevel(Vyrgraph::TVyrBevel* Value) { bevel_->Assign(Value); }

void TVyrInformationLabel::SetFont3D(Vyrgraph::TVyr3DCaption* Value) { font3D_->Assign(Value); }

void TVyrInformationLabel::CorrectBounds() {
  // The label is resized only with AutoSize, and not while it is read or loaded.
  if (!GetAutoSize() || GetComponentState().Contains(csReading) || Loading()) return;
  TRect R = MeasureText(font3D_.get(), bevel_->GetBevelExtend());
  // Inside a status bar the width gains the bar's control gap, which Paint leaves free on the
  // left.
  if (auto* bar = dynamic_cast_object<Vyrctrl::TVyrCustomStatusBar>(GetParent())) R.right += bar->GetControlGap();
  SetBounds(GetLeft(), GetTop(), R.right, R.bottom);
}

void TVyrInformationLabel::Paint() {
  // FPainting keeps a paint started from inside the drawing from running again.
  if (FPainting || Loading()) return;
  AnsiString text;
  // Also records the value, so the next timer tick compares against what is on screen.
  ReturnCaption(text);
  FPainting = true;
  TCanvas* C = GetCanvas();
  if (!GetTransparent())
    FillControl();
  else
    PaintBackground();
  TRect R = GetClientRect();
  if (auto* bar = dynamic_cast_object<Vyrctrl::TVyrCustomStatusBar>(GetParent())) R.left += bar->GetControlGap();
  TRect inner = R;
  // The bevel is painted in R and narrows inner to the area left for the text.
  if (bevel_->GetBevelExtend() != 0) bevel_->PaintBevel(C, R, inner, GetTransparent());
  const int bidi = static_cast<int>(DrawTextBiDiModeFlags(0));
  const int lineFlags = GetMultiLine() ? 0 : DT_SINGLELINE;
  // Multi-line text with an alignment at or past agCenterLeft, in enum order, has its rectangle
  // moved to match that alignment before drawing.
  if (GetMultiLine() && static_cast<int>(GetAlignment()) >= static_cast<int>(TVyrAlignment::agCenterLeft))
    inner = Vyrutils::VyrAlignTextRect(GetAlignment(), text, font3D_.get(), inner, GetFont(), true,
                                       GetShowAccelChar(), bidi);
  // DT_EXPANDTABS expands the tabs that CaptionPart inserted.
  const int flags = TextFlags(bidi | lineFlags | DT_WORDBREAK | DT_EXPANDTABS);
  const TVyrDrawTextStyles style{GetEnabled() ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled};
  C->GetBrush()->SetColor(GetColor());
  C->GetFont()->SetColor(GetFont()->GetColor());
  Vyrutils::VyrDrawTextExt(C, text, font3D_.get(), inner, flags, style, nullptr);
  FPainting = false;
}

}  // namespace Vyrextcs
