// The status bar's painting: bevel, fields or simple text, and the grip.
#include "brush_class.h"
#include "canvas.h"
#include "colors.h"
#include "font_class.h"
#include "paint.h"
#include "pen_class.h"
#include "text.h"
#include "vyrextcs.h"
#include "vyrutils.h"
#include "window.h"

namespace Vyrextcs {

using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrDrawTextStyles;

namespace {
// Must equal the grip size the hit test uses, so the painted grip is the one that answers as a
// corner.
constexpr int kGripSize = 13;
constexpr int kTextFlags = DT_NOPREFIX | DT_SINGLELINE | DT_EXPANDTABS;
}  // namespace

void TVyrStatusBar::Paint() {
  TCanvas* C = GetCanvas();
  const TRect client = GetClientRect();
  FillControl();
  TRect area;
  GetBevel()->PaintBevel(C, client, area, false);
  // In OldStyle the grip is cut from the area, the area shrinks by one pixel on every side and no
  // fields are painted.
  if (oldStyle_) {
    if (sizeGrip_) {
      DrawSizeGrip(client);
      area.right -= kGripSize;
    }
    area = TRect(area.left + 1, area.top + 1, area.right - 1, area.bottom - 1);
  }
  // UpdatePanel lays a single field out from this area without painting the whole bar.
  area_ = area;
  const TVyrDrawTextStyles style{GetEnabled() ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled};
  if (simplePanel_) {
    C->SetFont(GetFont());
    C->GetBrush()->SetColor(GetColor());
    Vyrutils::VyrDrawTextExt(C, simpleText_, font3D_.get(), area,
                             Vyrutils::VyrAlignmentDrawTextFlags(alignment_) | kTextFlags, style, nullptr);
  } else if (!oldStyle_) {
    // The fields follow PanelArea, which the hit test uses too.
    const TRect fields = PanelArea();
    for (int i = 0; i < panels_->GetCount(); ++i) PaintPanel(i, PanelRect(i, fields), false);
  }
  // Outside OldStyle the grip is painted after the fields, over them; it is left out for a simple
  // panel or a maximised frame.
  if (!simplePanel_ && !oldStyle_ && sizeGrip_ && !OwnerZoomed()) DrawSizeGrip(client);
}

void TVyrStatusBar::PaintPanel(int Index, const TRect& Field, bool FillText) {
  TVyrStatusPanel* panel = panels_->GetItems(Index);
  TCanvas* C = GetCanvas();
  // Paint passes false, since FillControl has already filled the whole bar.
  if (FillText && panel->GetStyle() == TVyrStatusPanelStyle::spText) {
    C->GetBrush()->SetStyle(bsSolid);
    C->GetBrush()->SetColor(GetColor());
    C->FillRect(Field);
  }
  TRect inner;
  panel->GetBevel()->PaintBevel(C, Field, inner, true);
  C->SetFont(panel->GetFont());
  switch (panel->GetStyle()) {
    case TVyrStatusPanelStyle::spText: {
      const TVyrDrawTextStyles style{GetEnabled() ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled};
      Vyrutils::VyrDrawTextExt(C, panel->GetText(), panel->GetFont3D(), inner,
                               Vyrutils::VyrAlignmentDrawTextFlags(panel->GetAlignment()) | kTextFlags, style,
                               nullptr);
      break;
    }
    case TVyrStatusPanelStyle::spOwnerDraw:
      if (OnOwnerDrawPanel) OnOwnerDrawPanel(this, Index, inner, C);
      break;
    case TVyrStatusPanelStyle::spPanel:
      if (TVyrStatusCustomPanel* control = panel->GetPanelControl()) {
        // Bounds are set only when they differ, so a paint does not move an already placed control
        // again; a hidden control is shown once it has its place.
        if (control->GetBoundsRect() != inner) control->SetBounds(inner.left, inner.top, inner.Width(), inner.Height());
        if (!control->GetVisible()) control->SetVisible(true);
      }
      break;
  }
}

void TVyrStatusBar::UpdatePanel(int Index) {
  if (oldStyle_ || Index < 0 || Index >= panels_->GetCount()) return;
  // The last field can grow to the bar's right edge, and without a handle there is no window to
  // mark, so the whole bar is invalidated.
  if (Index == panels_->GetCount() - 1 || !HandleAllocated()) {
    Invalidate();
    return;
  }
  // The field alone is painted again, from the area the last paint laid out.
  RECT r = PanelRect(Index, area_);
  // Only the field's rectangle is marked, without erasing its background.
  InvalidateRect(GetHandle(), &r, FALSE);
}

void TVyrStatusBar::DrawSizeGrip(const TRect& Client) {
  TCanvas* C = GetCanvas();
  const int R = Client.right, B = Client.bottom;
  TPen* pen = C->GetPen();
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  pen->SetColor(GetColor());
  C->GetBrush()->SetStyle(bsSolid);
  C->GetBrush()->SetColor(GetColor());
  // The grip's square is first filled with the bar's colour, covering whatever lay there.
  C->Rectangle(R - kGripSize, B - kGripSize, R, B);
  // Three ridges, four pixels apart: for k = 0 the first shadow line runs from (R-2, B-12) to
  // (R-12, B-2), for k = 2 from (R-2, B-4) to (R-4, B-2).
  for (int k = 0; k < 3; ++k) {
    // The shadow is two pixels wide. A pen of width 2 puts a diagonal's
    // pixels half a pixel up and left, under the white line drawn next, so
    // the two pixels are two lines side by side.
    pen->SetColor(clBtnShadow);
    C->MoveTo(R - 2, B - 12 + 4 * k);
    C->LineTo(R - 12 + 4 * k, B - 2);
    C->MoveTo(R - 2, B - 11 + 4 * k);
    C->LineTo(R - 11 + 4 * k, B - 2);
    pen->SetColor(clWhite);
    C->MoveTo(R - 2, B - 13 + 4 * k);
    C->LineTo(R - 14 + 4 * k, B - 1);
    pen->SetColor(GetColor());
    C->MoveTo(R - 1, B - 11 + 4 * k);
    C->LineTo(R - 11 + 4 * k, B - 1);
  }
  // With a bevel, the right and bottom edges under the grip are drawn again in button face.
  if (GetBevel()->GetBevelExtend() >= 1) {
    pen->SetColor(clBtnFace);
    C->MoveTo(R - 1, B - 13);
    C->LineTo(R - 1, B - 1);
    C->LineTo(R - 14, B - 1);
    C->SetPixels(R - 1, B - 1, clBtnFace);
  }
}

}  // namespace Vyrextcs
