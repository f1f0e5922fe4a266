// TVyrForm's window procedure: the form's messages as events, dropped
// files and docking to the screen edges.
#include "sysutils.h"
#include "tstrings.h"
#include "forms.h"
#include "tscreen.h"
#include "vyrforma.h"
#include "vyrutils.h"
#include "window_pos.h"

namespace Vyrforma {

namespace {
// WM_WININICHANGE and WM_DEVMODECHANGE carry a text pointer in LParam; a null pointer gives an
// empty string.
AnsiString TextAt(LPARAM L) { return L ? AnsiString(reinterpret_cast<const char*>(L)) : AnsiString(); }

// Code points of a UTF-8 name.
int Characters(const AnsiString& S) {
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). A two-byte "é" counts 1.
  int n = 0;
  for (int i = 1; i <= S.Length(); ++i)
    if ((static_cast<unsigned char>(S[i]) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

// While disabled, messages go straight to the base. Otherwise events fire first and the message
// then passes on, except in the cases that return on their own.
void TVyrForm::WndProc(TMessage& Message) {
  if (!GetEnabled()) {
    TVyrWndProcComponent::WndProc(Message);
    return;
  }
  switch (Message.Msg) {
    case WM_MOVE:
      // Docking runs before OnMove, so the handler sees the docked place.
      if (autoDock_->GetEnabled()) AutoDockNow();
      if (OnMove) OnMove(this);
      break;
    case WM_SIZE:
      // The low and high words of LParam carry the new client width and height; WParam carries the
      // kind of resize.
      if (OnSize) OnSize(this, LOWORD(Message.LParam), HIWORD(Message.LParam), LOWORD(Message.WParam));
      break;
    case WM_SYSCOLORCHANGE:
      if (OnSysColorChange) OnSysColorChange(this);
      break;
    case WM_SHOWWINDOW:
      // A nonzero WParam means shown, and a zero LParam means the show came from a ShowWindow call
      // rather than a parent or a minimise.
      if (Message.WParam != 0 && Message.LParam == 0) {
        if (effect_ == TVyrDlgEffect::deExplode) Vyrutils::VyrExplodeForm(GetOwnerForm());
        else if (effect_ == TVyrDlgEffect::deExplodeExt) Vyrutils::VyrExplodeForm2(GetOwnerForm());
      }
      break;
    case WM_WININICHANGE:
      if (OnIniChange) OnIniChange(this, TextAt(Message.LParam));
      break;
    case WM_DEVMODECHANGE:
      if (OnDevModeChange) OnDevModeChange(this, TextAt(Message.LParam));
      break;
    case WM_FONTCHANGE:
      if (OnFontChange) OnFontChange(this);
      break;
    case WM_TIMECHANGE:
      if (OnTimeChange) OnTimeChange(this);
      break;
    case WM_PAINTICON:
      if (OnPaintIcon) OnPaintIcon(this);
      break;
    case WM_SPOOLERSTATUS:
      if (OnSpoolerStatus) OnSpoolerStatus(this, LOWORD(Message.LParam));
      break;
    case WM_COMPACTING:
      if (OnCompacting) OnCompacting(this, static_cast<int>(Message.WParam));
      break;
    case WM_WINDOWPOSCHANGING:
      // Only a real move asks: a size, order or show change keeps the place.
      if (OnMoving && Message.LParam) {
        auto* wp = reinterpret_cast<WINDOWPOS*>(Message.LParam);
        RECT r{};
        TForm* form = GetOwnerForm();
        // The new place is compared with the window's present rectangle. A cancel adds SWP_NOMOVE,
        // so size and order changes still go through.
        if (!(wp->flags & SWP_NOMOVE) && form && GetWindowRect(form->GetHandle(), &r) &&
            (wp->x != r.left || wp->y != r.top)) {
          bool cancel = false;
          OnMoving(this, wp->x, wp->y, cancel);
          if (cancel) wp->flags |= SWP_NOMOVE;
        }
      }
      break;
    case WM_GETMINMAXINFO:
      // The limits are filled in before the base procedure sees the structure; a result of 0 marks
      // it as handled.
      if (Message.LParam) ApplyMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(Message.LParam));
      TVyrWndProcComponent::WndProc(Message);
      Message.Result = 0;
      return;
    case WM_POWER: {
      // deny stays false unless OnAPMSuspendRequest sets it.
      bool deny = false;
      if (Message.WParam == PWR_SUSPENDREQUEST) {
        if (OnAPMSuspendRequest) OnAPMSuspendRequest(this, deny);
      } else if (Message.WParam == PWR_SUSPENDRESUME) {
        if (OnAPMResume) OnAPMResume(this);
      } else if (Message.WParam == PWR_CRITICALRESUME) {
        if (OnAPMCriticalResume) OnAPMCriticalResume(this);
      }
      TVyrWndProcComponent::WndProc(Message);
      // After the pass-on, which would answer over it.
      if (deny) Message.Result = -1;
      return;
    }
    case WM_DISPLAYCHANGE:
      // The working limits are recomputed before OnDisplayChange, so the handler already sees them
      // for the new screen.
      SetRunTimeValues();
      if (OnDisplayChange)
        OnDisplayChange(this, LOWORD(Message.LParam), HIWORD(Message.LParam), static_cast<int>(Message.WParam));
      break;
    case WM_DROPFILES:
      if (OnFMDragDrop) {
        HDROP drop = reinterpret_cast<HDROP>(Message.WParam);
        // FilesDropped ends with DragFinish, so the handle is released once this returns.
        FilesDropped(drop);
        // The form's own procedure gets no handle that is gone.
        Message.WParam = 0;
      }
      break;
    default: break;
  }
  TVyrWndProcComponent::WndProc(Message);
}

void TVyrForm::FilesDropped(HDROP Drop) {
  // An index of 0xFFFFFFFF asks DragQueryFile for the number of dropped files.
  const int count = static_cast<int>(DragQueryFile(Drop, 0xFFFFFFFFu, nullptr, 0));
  if (count > 0) {
    POINT point{};
    DragQueryPoint(Drop, &point);
    TStringList files;
    for (int i = 0; i < count; ++i) {
      // The first call returns the length without the terminator; the second copies into a buffer
      // one longer.
      const UINT length = DragQueryFile(Drop, static_cast<UINT>(i), nullptr, 0);
      std::string buffer(length + 1, '\0');
      DragQueryFile(Drop, static_cast<UINT>(i), buffer.data(), length + 1);
      AnsiString name(buffer.c_str());
      // A name of 255 code points or more is skipped, but count remains the number dropped, so it
      // can be larger than the list.
      if (Characters(name) >= 255) continue;
      if (charCase_ == TVyrCharCase::ccLowerCase) name = AnsiLowerCase(name);
      else if (charCase_ == TVyrCharCase::ccUpperCase) name = AnsiUpperCase(name);
      files.Add(name);
    }
    // files lives on this stack frame, so the pointer is valid only during the handler call.
    OnFMDragDrop(this, count, &files, TPoint(point.x, point.y));
  }
  // The drop handle is released even when it holds no files.
  DragFinish(Drop);
}

// From where the window is now: the form's own fields may not have caught
// up with the move yet.
void TVyrForm::AutoDockNow() {
  TForm* form = GetOwnerForm();
  // Nothing docks before a handle exists or while the form is minimised or maximised.
  if (!form || !form->HandleAllocated() || !Screen || IsIconic(form->GetHandle()) || IsZoomed(form->GetHandle()))
    return;
  RECT r{};
  if (!GetWindowRect(form->GetHandle(), &r)) return;
  const TRect bounds(r);
  const TPoint p = autoDock_->Docked(bounds, Screen->GetWidth(), Screen->GetHeight());
  // The form moves only when Docked shifts the corner; its size stays.
  if (p.x != bounds.left || p.y != bounds.top) form->SetBounds(p.x, p.y, bounds.Width(), bounds.Height());
}

}  // namespace Vyrforma
