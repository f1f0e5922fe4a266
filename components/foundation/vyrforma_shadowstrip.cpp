// The strip windows' class and procedure: a solid or checkered fill of the
// shadow colour, nothing else.
#include "brush.h"
#include "cursor.h"
#include "fill.h"
#include "window_pos.h"
#include "wndproc.h"
#include "paint.h"
#include "vyrclass_application.h"
#include "vyrforma_shadow.h"
#include "vyrgraph.h"
#include "vyrutils.h"
#include "windowclass.h"

namespace Vyrforma {

using Vyrgraph::TVyrShadowStyle;

LRESULT ShadowStripProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_SETFOCUS: return 0;
    case WM_ERASEBKGND: {
      const auto style = static_cast<TVyrShadowStyle>(GetWindowLong(Wnd, kShadowStyleOffset));
      const auto color = static_cast<TColor>(GetWindowLong(Wnd, kShadowColorOffset));
      const HDC dc = reinterpret_cast<HDC>(WParam);
      RECT r{};
      GetClientRect(Wnd, &r);
      const TRect area(r.left, r.top, r.right, r.bottom);
      if (style == TVyrShadowStyle::hssSolid) {
        HBRUSH brush = CreateSolidBrush(ColorToRGB(color));
        FillRect(dc, &r, brush);
        DeleteObject(brush);
      } else if (style == TVyrShadowStyle::hssTracing && Vyrclass::VyrApplication) {
        // The pattern is ANDed onto the strip: on white it leaves the
        // colour and white checkered, whatever lay there before.
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        Vyrutils::VyrFillPattern(dc, area, Vyrclass::VyrApplication->GetBrushBitmap(color));
      }
      return 1;
    }
    default: return DefWindowProc(Wnd, Msg, WParam, LParam);
  }
}

bool RegisterShadowClass() {
  WNDCLASS existing;
  if (GetClassInfo(nullptr, kShadowClassName, &existing)) return true;
  WNDCLASS wc;
  wc.style = CS_PARENTDC;
  wc.lpfnWndProc = &ShadowStripProc;
  wc.cbWndExtra = kShadowExtraBytes;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kShadowClassName;
  return RegisterClass(&wc) != 0;
}

void UnregisterShadowClass() { UnregisterClass(kShadowClassName, nullptr); }

}  // namespace Vyrforma
