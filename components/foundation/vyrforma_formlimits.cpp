// TVyrForm's size limits: the stored values, their pixels on the screen of
// now, WM_GETMINMAXINFO and the size a form shows in.
#include <algorithm>

#include "forms.h"
#include "tscreen.h"
#include "vyrforma.h"

namespace Vyrforma {

namespace {
// These four limits are shares of the screen height; the other four are shares of the width. So
// lmMaximizedPosY at -2 is half the screen height.
bool IsHeight(int Index) {
  return Index == TVyrForm::lmTrackMaxHeight || Index == TVyrForm::lmTrackMinHeight ||
         Index == TVyrForm::lmMaximizedHeight || Index == TVyrForm::lmMaximizedPosY;
}
}  // namespace

// An out-of-range index reads 0, which throughout means no limit.
int TVyrForm::GetLimit(int Index) const { return Index >= 0 && Index < 8 ? limits_[Index] : 0; }

// A negative value is a share of the screen: -2 half of it.
int TVyrForm::ToPixels(int Index, int Value) const {
  if (Value >= 0) return Value;
  const int screen = Screen ? (IsHeight(Index) ? Screen->GetHeight() : Screen->GetWidth()) : 0;
  // -Value lies between 1 and 100, because SetLimit rejects anything below -100. For example, -4
  // on a 1080-pixel-high screen gives 270. With no Screen the result is 0.
  return screen / -Value;
}

// Rejects an out-of-range index, a value below -100, a maximum below its minimum, or a minimum
// above a nonzero maximum. The comparison is in pixels, so shares and absolute values mix: with a
// minimum width of 400, -4 on a 1280-wide screen (320) is refused as the maximum. Zero always
// passes.
void TVyrForm::SetLimit(int Index, int Value) {
  if (Index < 0 || Index > 7 || Value < -100) return;
  const int pixels = ToPixels(Index, Value);
  // The other limit is compared by its stored value converted on the present screen.
  auto pixelsOf = [this](int i) { return ToPixels(i, limits_[i]); };
  switch (Index) {
    case lmTrackMaxHeight:
    case lmTrackMaxWidth: {
      const int minimum = pixelsOf(Index == lmTrackMaxHeight ? lmTrackMinHeight : lmTrackMinWidth);
      if (pixels != 0 && pixels < minimum) return;
      break;
    }
    case lmTrackMinHeight:
    case lmTrackMinWidth: {
      const int maximum = pixelsOf(Index == lmTrackMinHeight ? lmTrackMaxHeight : lmTrackMaxWidth);
      if (pixels != 0 && maximum > 0 && pixels > maximum) return;
      break;
    }
    default: break;
  }
  limits_[Index] = Value;
  // The working values follow at once, not only at the next display change.
  SetRunTimeValues();
}

// Each part goes through SetLimit alone, so each is checked on its own and SetRunTimeValues runs
// four times.
void TVyrForm::SetMaximizedRect(const TRect& R) {
  SetLimit(lmMaximizedHeight, R.bottom);
  SetLimit(lmMaximizedWidth, R.right);
  SetLimit(lmMaximizedPosX, R.left);
  SetLimit(lmMaximizedPosY, R.top);
}

void TVyrForm::SetTrackMaxValues(const TPoint& P) {
  // The height goes in before the width; each is checked against the minimum stored at that
  // moment.
  SetLimit(lmTrackMaxHeight, P.y);
  SetLimit(lmTrackMaxWidth, P.x);
}

void TVyrForm::SetTrackMinValues(const TPoint& P) {
  SetLimit(lmTrackMinHeight, P.y);
  SetLimit(lmTrackMinWidth, P.x);
}

// Recomputes working_ from limits_ for the present screen. It runs on each SetLimit, in Init and
// on WM_DISPLAYCHANGE.
void TVyrForm::SetRunTimeValues() {
  for (int i = 0; i < 8; ++i) working_[i] = ToPixels(i, limits_[i]);
  const int screenW = Screen ? Screen->GetWidth() : 0, screenH = Screen ? Screen->GetHeight() : 0;
  // The minimum with 0 stays 0, so an unset limit stays unset.
  if (screenW > 0) working_[lmTrackMaxWidth] = std::min(working_[lmTrackMaxWidth], screenW);
  if (screenH > 0) working_[lmTrackMaxHeight] = std::min(working_[lmTrackMaxHeight], screenH);
  // A maximised form larger than the screen would reach where no one sees
  // it: no larger than the screen either.
  if (screenW > 0) working_[lmMaximizedWidth] = std::min(working_[lmMaximizedWidth], screenW);
  if (screenH > 0) working_[lmMaximizedHeight] = std::min(working_[lmMaximizedHeight], screenH);
  auto lower = [this](int maxIndex, int minIndex) {
    if (working_[maxIndex] != 0 && working_[maxIndex] < working_[minIndex]) working_[minIndex] = working_[maxIndex];
  };
  // If a maximum cut to the screen falls below its minimum, the minimum drops to it: a maximum of
  // 1024 wide with a minimum of 1200 gives a minimum of 1024.
  lower(lmTrackMaxWidth, lmTrackMinWidth);
  lower(lmTrackMaxHeight, lmTrackMinHeight);
}

// A handler takes over its whole group of fields. Without one, only positive working values
// replace what the system proposed.
void TVyrForm::ApplyMinMaxInfo(MINMAXINFO& Info) {
  auto take = [](LONG& field, int value) {
    if (value > 0) field = value;
  };
  if (OnTrackInfo) {
    OnTrackInfo(this, Info.ptMaxTrackSize.x, Info.ptMaxTrackSize.y, Info.ptMinTrackSize.x, Info.ptMinTrackSize.y);
  } else {
    take(Info.ptMaxTrackSize.x, working_[lmTrackMaxWidth]);
    take(Info.ptMaxTrackSize.y, working_[lmTrackMaxHeight]);
    take(Info.ptMinTrackSize.x, working_[lmTrackMinWidth]);
    take(Info.ptMinTrackSize.y, working_[lmTrackMinHeight]);
  }
  if (OnMaximizeInfo) {
    OnMaximizeInfo(this, Info.ptMaxPosition.x, Info.ptMaxPosition.y, Info.ptMaxSize.x, Info.ptMaxSize.y);
  } else {
    take(Info.ptMaxPosition.x, working_[lmMaximizedPosX]);
    take(Info.ptMaxPosition.y, working_[lmMaximizedPosY]);
    take(Info.ptMaxSize.x, working_[lmMaximizedWidth]);
    take(Info.ptMaxSize.y, working_[lmMaximizedHeight]);
  }
}

// The size the form shows in, by its state.
void TVyrForm::LimitSize() {
  TForm* form = GetOwnerForm();
  if (!form) return;
  switch (form->GetWindowState()) {
    case wsNormal: {
      int w = form->GetWidth(), h = form->GetHeight();
      // The maximum is applied before the minimum, but SetRunTimeValues has already kept each
      // minimum at or below a nonzero maximum.
      if (working_[lmTrackMaxWidth] > 0) w = std::min(w, working_[lmTrackMaxWidth]);
      if (working_[lmTrackMaxHeight] > 0) h = std::min(h, working_[lmTrackMaxHeight]);
      if (working_[lmTrackMinWidth] > 0) w = std::max(w, working_[lmTrackMinWidth]);
      if (working_[lmTrackMinHeight] > 0) h = std::max(h, working_[lmTrackMinHeight]);
      // The form is resized only when a limit changed its size.
      if (w != form->GetWidth() || h != form->GetHeight()) form->SetBounds(form->GetLeft(), form->GetTop(), w, h);
      break;
    }
    case wsMaximized: {
      int x = form->GetLeft(), y = form->GetTop(), w = form->GetWidth(), h = form->GetHeight();
      // Positive values replace the form's bounds. SetBounds runs even when none does.
      if (working_[lmMaximizedPosX] > 0) x = working_[lmMaximizedPosX];
      if (working_[lmMaximizedPosY] > 0) y = working_[lmMaximizedPosY];
      if (working_[lmMaximizedWidth] > 0) w = working_[lmMaximizedWidth];
      if (working_[lmMaximizedHeight] > 0) h = working_[lmMaximizedHeight];
      form->SetBounds(x, y, w, h);
      break;
    }
    case wsMinimized: break;
  }
}

}  // namespace Vyrforma
