// TVyrForm's stored settings: the placement text, colour and font in a
// settings store, and the adaptation to the screen's pixel density.
#include <algorithm>
#include <charconv>
#include <vector>

#include "forms.h"
#include "numbers.h"
#include "tscreen.h"
#include "vyrclass_application.h"
#include "vyrforma.h"
#include "vyrprocs.h"
#include "vyrutils.h"
#include "window_placement.h"
#include "window_pos.h"

namespace Vyrforma {

using Vyrclass::TVyrIniCtrl;

namespace {

constexpr int kFormatMark = 200;
constexpr int kLastShowCommand = 11;

// Text from outside: exactly seven decimal integers within 32 bits, the
// first the format mark and the show command a known one.
bool ParsePlacement(const AnsiString& Text, int (&Fields)[7]) {
  const std::string text(Text.c_str());
  std::size_t start = 0;
  int count = 0;
  for (;;) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    if (count == 7) return false;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    if (first == last) return false;
    int value = 0;
    const auto [ptr, error] = std::from_chars(first, last, value);
    if (error != std::errc() || ptr != last) return false;
    Fields[count++] = value;
    if (end == text.size()) break;
    start = end + 1;
  }
  return count == 7 && Fields[0] == kFormatMark && Fields[2] >= 0 && Fields[2] <= kLastShowCommand;
}

void Rescale(TWinControl* Parent, int DesignPPI, int FormPPI) {
  for (int i = 0; i < Parent->GetControlCount(); ++i) {
    TControl* c = Parent->GetControls(i);
    if (auto* window = dynamic_cast_object<TWinControl>(c)) Rescale(window, DesignPPI, FormPPI);
    c->SetBounds(MulDiv(c->GetLeft(), DesignPPI, FormPPI), MulDiv(c->GetTop(), DesignPPI, FormPPI),
                 MulDiv(c->GetWidth(), DesignPPI, FormPPI), MulDiv(c->GetHeight(), DesignPPI, FormPPI));
  }
}

}  // namespace

TVyrIniCtrl* TVyrForm::Store() const {
  switch (iniUse_) {
    case TVyrIniUse::ioUseLink: return iniLink_;
    case TVyrIniUse::ioUseGlobal: return Vyrclass::VyrApplication ? Vyrclass::VyrApplication->GetIniCtrl() : nullptr;
    case TVyrIniUse::ioNone: break;
  }
  return nullptr;
}

AnsiString TVyrForm::GetIniString() {
  TForm* form = GetOwnerForm();
  WINDOWPLACEMENT wp;
  if (!form || !GetWindowPlacement(form->GetHandle(), &wp)) return AnsiString();
  const int fields[7] = {kFormatMark,
                         static_cast<int>(wp.flags),
                         static_cast<int>(wp.showCmd),
                         wp.rcNormalPosition.left,
                         wp.rcNormalPosition.top,
                         wp.rcNormalPosition.right,
                         wp.rcNormalPosition.bottom};
  return Vyrprocs::VyrCodeInt(fields, 6, ',');
}

void TVyrForm::SetIniString(const AnsiString& Text) {
  TForm* form = GetOwnerForm();
  if (!form) return;
  const bool pos = iniSaveOptions_.Contains(TVyrFormIniSaveOption::soPos);
  const bool size = iniSaveOptions_.Contains(TVyrFormIniSaveOption::soSize);
  const bool state = iniSaveOptions_.Contains(TVyrFormIniSaveOption::soState);
  if (!pos && !size && !state && form->GetPosition() != poScreenCenter) return;
  const HWND window = form->GetHandle();
  WINDOWPLACEMENT wp;
  int f[7] = {};
  if (!window || !GetWindowPlacement(window, &wp) || !ParsePlacement(Text, f)) {
    if (options_.Contains(TVyrFormOption::foAutoCenter)) Vyrutils::VyrCenterForm(form);
    if (OnNoRestoreData) OnNoRestoreData(this);
    return;
  }
  // Settings read again never hide or show the form: its state changes
  // only by a stored state it is asked to show.
  if (state && options_.Contains(TVyrFormOption::foAutoShow)) {
    wp.flags = static_cast<UINT>(f[1]);
    wp.showCmd = static_cast<UINT>(f[2]);
  } else {
    wp.flags = 0;
    if (!IsWindowVisible(window)) wp.showCmd = SW_HIDE;
  }
  if (pos || size) {
    // Far beyond any screen, and so small that no sum below overflows.
    constexpr int kFar = 1 << 24;
    const TRect stored(std::clamp(f[3], -kFar, kFar), std::clamp(f[4], -kFar, kFar), std::clamp(f[5], -kFar, kFar),
                       std::clamp(f[6], -kFar, kFar));
    TRect r;
    if (pos) {
      r = TRect(stored.left, stored.top, stored.left + form->GetWidth(), stored.top + form->GetHeight());
      if (size) r.right = stored.right, r.bottom = stored.bottom;
    } else {
      r = TRect(form->GetLeft(), form->GetTop(), form->GetLeft() + stored.Width(), form->GetTop() + stored.Height());
    }
    // A stored size that is none (right left of left) keeps the form's own.
    if (r.Width() <= 0) r.right = r.left + form->GetWidth();
    if (r.Height() <= 0) r.bottom = r.top + form->GetHeight();
    const int screenW = Screen ? Screen->GetWidth() : r.Width(), screenH = Screen ? Screen->GetHeight() : r.Height();
    // Never larger than the screen, nor past its right or bottom edge, nor
    // off the desktop on the left or top.
    const int w = std::clamp(r.Width(), 0, std::max(screenW, 0)), h = std::clamp(r.Height(), 0, std::max(screenH, 0));
    r.right = r.left + w, r.bottom = r.top + h;
    if (r.right > screenW) r = TRect(screenW - w, r.top, screenW, r.bottom);
    if (r.bottom > screenH) r = TRect(r.left, screenH - h, r.right, screenH);
    const int deskLeft = Screen ? Screen->GetDesktopLeft() : 0, deskTop = Screen ? Screen->GetDesktopTop() : 0;
    if (r.left < deskLeft) r = TRect(deskLeft, r.top, deskLeft + w, r.bottom);
    if (r.top < deskTop) r = TRect(r.left, deskTop, r.right, deskTop + h);
    wp.rcNormalPosition = r;
  }
  SetWindowPlacement(window, &wp);
}

void TVyrForm::ReadData() {
  TVyrIniCtrl* store = Store();
  TForm* form = GetOwnerForm();
  if (!store || !form) return;
  SetIniString(store->ReadString(section_, iniKey_, ""));
  // A stored colour or font that does not convert is left alone: damaged
  // settings never keep a form from showing.
  if (iniSaveOptions_.Contains(TVyrFormIniSaveOption::soColor)) {
    const AnsiString text = store->ReadString(section_, iniKey_ + "Color", "");
    if (!text.IsEmpty()) {
      try {
        form->SetColor(StringToColor(text));
      } catch (const Exception&) {
      }
    }
  }
  if (iniSaveOptions_.Contains(TVyrFormIniSaveOption::soFont)) {
    const AnsiString text = store->ReadString(section_, iniKey_ + "Font", "");
    if (!text.IsEmpty()) {
      try {
        Vyrutils::VyrStringToFont(text, form->GetFont());
      } catch (const Exception&) {
      }
    }
  }
}

void TVyrForm::WriteData() {
  TVyrIniCtrl* store = Store();
  TForm* form = GetOwnerForm();
  if (!store || !form) return;
  store->WriteString(section_, iniKey_, GetIniString());
  if (iniSaveOptions_.Contains(TVyrFormIniSaveOption::soColor))
    store->WriteString(section_, iniKey_ + "Color", ColorToString(form->GetColor()));
  else
    store->DeleteKey(section_, iniKey_ + "Color");
  if (iniSaveOptions_.Contains(TVyrFormIniSaveOption::soFont))
    store->WriteString(section_, iniKey_ + "Font", Vyrutils::VyrFontToString(form->GetFont()));
  else
    store->DeleteKey(section_, iniKey_ + "Font");
}

void TVyrForm::AdaptResolution() {
  TForm* form = GetOwnerForm();
  if (adapted_ || !form || !form->GetScaled()) return;
  adapted_ = true;
  form->SetPixelsPerInch(Screen ? Screen->GetPixelsPerInch() : 96);
  if (form->GetPixelsPerInch() != designPPI_) Rescale(form, designPPI_, form->GetPixelsPerInch());
}

}  // namespace Vyrforma
