/*
 * Draws a row of classic raised tabs over a framed page and turns clicks and keys into tab
 * changes. Layout fills a cache of tab rectangles (tabRects_) measured in the control's font. Any
 * change to the tabs, TabWidth, TabHeight or the font clears layoutValid_, so the next TabRect,
 * IndexOfTabAt or Paint measures again. Clicks, arrow keys and Ctrl+Tab all go through
 * SelectNeighbour or SelectTab, which ask CanChange before SetTabIndex and then call Change.
 * TabsChanged keeps tabIndex_ inside the list whenever the tabs are edited.
 */
#include "comctrls_tabcontrol.h"

#include <algorithm>

#include "colors.h"
#include "dc.h"
#include "extctrls_bevel.h"
#include "forms.h"
#include "gdiobj.h"
#include "keyboard.h"
#include "text.h"

namespace {
// Also the first tab's left offset and the row's top offset, so that the selected tab, grown by
// this much, still fits in the client area.
constexpr int kRaise = 2;       // how much higher and wider the selected tab stands
constexpr int kTextPadding = 6;  // left and right of a tab's caption
constexpr int kPageInset = 4;    // from the page frame to DisplayRect

// Measured on a memory DC: the layout is asked for (by the alignment of
// children) before the control has a window to draw on.
TSize TextSize(TFont* Font, const AnsiString& Text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font->GetHandle());
  RECT r{};
  // DT_CALCRECT only measures: r grows from empty to the text's extent, and nothing is drawn.
  DrawText(dc, Text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  DeleteDC(dc);
  return TSize(r.right - r.left, r.bottom - r.top);
}
}  // namespace

// Each default given here matches the value the constructor or the field initialisers set, for
// example TabIndex -1, TabStop true and TabHeight 0.
void TCustomTabControl::Publish(TPublisher<TCustomTabControl>& P) {
  PublishOwnColor(P);
  P.Bool("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop, true);
  P.Strings("Tabs", &TCustomTabControl::GetTabs);
  P.Integer("TabIndex", &TCustomTabControl::GetTabIndex, &TCustomTabControl::SetTabIndex, -1);
  P.Event("OnChanging", &TCustomTabControl::OnChanging);
  P.Event("OnChange", &TCustomTabControl::OnChange);
  // ---- the stored tab properties ----
  using T = TCustomTabControl;
  P.Integer("TabHeight", &T::GetTabHeight, &T::SetTabHeight, 0);
  P.Integer("TabWidth", &T::GetTabWidth, &T::SetTabWidth, 0);
  P.Bool("HotTrack", &T::GetHotTrack, &T::SetHotTrack, false);
  P.Bool("MultiLine", &T::GetMultiLine, &T::SetMultiLine, false);
  P.Bool("ScrollOpposite", &T::GetScrollOpposite, &T::SetScrollOpposite, false);
  P.Enum("TabPosition", &T::GetTabPosition, &T::SetTabPosition, {"tpTop", "tpBottom", "tpLeft", "tpRight"}, tpTop);
  P.Enum("Style", &T::GetStyle, &T::SetStyle, {"tsTabs", "tsButtons", "tsFlatButtons"}, tsTabs);
  P.Component("Images", &T::GetImages, &T::SetImages);
  P.Event("OnDrawTab", &T::OnDrawTab);
  P.Event("OnGetImageIndex", &T::OnGetImageIndex);
}

// The list's OnChange is bound here, so every edit of Tabs reaches TabsChanged and clears the
// layout.
TCustomTabControl::TCustomTabControl(TComponent* AOwner) : TCustomControl(AOwner), tabs_(new TStringList) {
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  SetBounds(left_, top_, 289, 193);
  SetColor(clBtnFace);
  SetTabStop(true);
  tabs_->OnChange = TNotifyEvent(this, &TCustomTabControl::TabsChanged);
}

// Images drops its free notification first, and the list loses its OnChange before it is deleted,
// so it cannot call TabsChanged on a control that is being destroyed.
TCustomTabControl::~TCustomTabControl() {
  SetImages(nullptr);
  tabs_->OnChange = nullptr;
  delete tabs_;
}

void TCustomTabControl::TabsChanged(TObject*) {
  layoutValid_ = false;
  // A tab taken away may take the selection with it.
  if (tabIndex_ >= tabs_->GetCount()) tabIndex_ = tabs_->GetCount() - 1;
  // Loading sets TabIndex after the tabs, so the first tab waits for that.
  if (tabIndex_ < 0 && tabs_->GetCount() > 0 && !GetComponentState().Contains(csLoading)) tabIndex_ = 0;
  Invalidate();
}

void TCustomTabControl::SetTabIndex(int Value) {
  // While loading, only the lower bound is checked, because the tabs may not all be present yet.
  // Outside loading, an index of 3 with three tabs is ignored. Neither OnChanging nor OnChange is
  // fired.
  if (Value < -1 || (Value >= tabs_->GetCount() && !GetComponentState().Contains(csLoading))) return;
  if (tabIndex_ == Value) return;
  tabIndex_ = Value;
  Invalidate();
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

// Picking the tab that is already selected returns false without asking OnChanging.
bool TCustomTabControl::SelectTab(int Index) {
  if (Index < 0 || Index >= tabs_->GetCount() || Index == tabIndex_) return false;
  if (!CanChange()) return false;
  SetTabIndex(Index);
  Change();
  return true;
}

// For example, with 3 tabs, going forward from 2 gives (2+1)%3 = 0 and wraps around; going back
// from 0 gives (0+2)%3 = 2. Adding count-1 instead of subtracting 1 keeps the operand
// non-negative. With no selection, forward reaches tab 0 and back reaches the last tab.
void TCustomTabControl::SelectNeighbour(bool GoForward) {
  const int count = tabs_->GetCount();
  if (count == 0) return;
  const int from = tabIndex_ < 0 ? (GoForward ? -1 : 0) : tabIndex_;
  SelectTab((from + (GoForward ? 1 : count - 1)) % count);
}

// ---- geometry ----

int TCustomTabControl::TabRowHeight() const {
  // "Ag" covers both ascender and descender. A text height of 13 gives a row of 19.
  if (tabHeight_ > 0) return tabHeight_;
  return static_cast<int>(TextSize(GetFont(), "Ag").cy) + 6;
}

// A form may carry any number: the tabs stay within what a screen holds.
constexpr int kMaxTabMeasure = 10000;

// The row height moves DisplayRect, so the children are realigned. A width change leaves
// DisplayRect alone and only repaints.
void TCustomTabControl::SetTabHeight(int Value) {
  Value = std::clamp(Value, 0, kMaxTabMeasure);
  if (tabHeight_ == Value) return;
  tabHeight_ = Value;
  layoutValid_ = false;
  Realign();
  Invalidate();
}

void TCustomTabControl::SetTabWidth(int Value) {
  Value = std::clamp(Value, 0, kMaxTabMeasure);
  if (tabWidth_ == Value) return;
  tabWidth_ = Value;
  layoutValid_ = false;
  Invalidate();
}

// The free notification makes Notification clear images_ when that component is freed.
void TCustomTabControl::SetImages(TComponent* Value) {
  if (images_ == Value) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = Value;
  if (Value) Value->FreeNotification(this);
}

void TCustomTabControl::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == images_) images_ = nullptr;
}

// A const method that fills the mutable cache. The tabs run left to right in one row from x =
// kRaise and never wrap. For example, captions 40 and 60 wide with TabWidth 0 give widths 52 and
// 72, at x 2..54 and 54..126.
void TCustomTabControl::Layout() const {
  if (layoutValid_) return;
  const int height = TabRowHeight();
  tabRects_.clear();
  int x = kRaise;
  for (int i = 0; i < tabs_->GetCount(); ++i) {
    const int width = tabWidth_ > 0 ? tabWidth_
                                    : static_cast<int>(TextSize(GetFont(), tabs_->GetStrings(i)).cx) + 2 * kTextPadding;
    tabRects_.push_back(TRect(x, kRaise, x + width, kRaise + height));
    x += width;
  }
  layoutValid_ = true;
}

TRect TCustomTabControl::TabRect(int Index) const {
  Layout();
  if (Index < 0 || Index >= static_cast<int>(tabRects_.size())) return TRect();
  return tabRects_[static_cast<std::size_t>(Index)];
}

// All intervals are half-open. The selected tab's box is widened by kRaise on the left, the right
// and the top, as PaintTab draws it, so a click on its overhang does not pick a neighbour.
int TCustomTabControl::IndexOfTabAt(int X, int Y) const {
  Layout();
  // The selected tab stands out over its neighbours: it is hit first.
  if (tabIndex_ >= 0 && tabIndex_ < static_cast<int>(tabRects_.size())) {
    const TRect r = tabRects_[static_cast<std::size_t>(tabIndex_)];
    if (X >= r.left - kRaise && X < r.right + kRaise && Y >= r.top - kRaise && Y < r.bottom) return tabIndex_;
  }
  for (std::size_t i = 0; i < tabRects_.size(); ++i) {
    const TRect& r = tabRects_[i];
    if (X >= r.left && X < r.right && Y >= r.top && Y < r.bottom) return static_cast<int>(i);
  }
  return -1;
}

// The max calls keep right >= left and bottom >= top for a tiny control. For example, a 289x193
// client with a 19-pixel row gives (4, 25, 285, 189).
TRect TCustomTabControl::DisplayRect() const {
  const TRect c = GetClientRect();
  const int top = kRaise + TabRowHeight();
  return TRect(c.left + kPageInset, top + kPageInset, std::max(c.left + kPageInset, c.right - kPageInset),
               std::max(top + kPageInset, c.bottom - kPageInset));
}

// Aligned children therefore lay out inside the page frame, below the tabs.
void TCustomTabControl::AdjustClientRect(TRect& Rect) const { Rect = DisplayRect(); }

// ---- painting ----

void TCustomTabControl::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect c = GetClientRect();
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(c);

  // The page: a raised frame below the tabs.
  const int pageTop = kRaise + TabRowHeight();
  TRect page(c.left, pageTop, c.right, c.bottom);
  Frame3D(canvas, page, clBtnHighlight, cl3DDkShadow, 1);
  Frame3D(canvas, page, GetColor(), clBtnShadow, 1);

  Layout();
  // The unselected tabs are drawn first; the selected one is drawn last, so it covers its
  // neighbours' edges.
  for (int i = 0; i < static_cast<int>(tabRects_.size()); ++i)
    if (i != tabIndex_) PaintTab(i, false);
  if (tabIndex_ >= 0 && tabIndex_ < static_cast<int>(tabRects_.size())) PaintTab(tabIndex_, true);
}

// A tab: highlight on the left and top (corners cut), shadows on the right.
// The selected one grows by kRaise and covers the page's top line below it.
void TCustomTabControl::PaintTab(int Index, bool Selected) {
  TCanvas* canvas = GetCanvas();
  TRect r = tabRects_[static_cast<std::size_t>(Index)];
  // The tab's bottom equals pageTop, so +1 paints over the page frame's top line beneath it, which
  // joins the tab to the page.
  if (Selected) r = TRect(r.left - kRaise, r.top - kRaise, r.right + kRaise, r.bottom + 1);
  TBrush* brush = canvas->GetBrush();
  brush->SetStyle(bsSolid);
  brush->SetColor(GetColor());
  // The face leaves one pixel on each side for the edges drawn below. The highlight's corner
  // pixels make the cut corners.
  canvas->FillRect(TRect(r.left + 1, r.top + 1, r.right - 1, r.bottom));
  brush->SetColor(clBtnHighlight);
  canvas->FillRect(TRect(r.left, r.top + 2, r.left + 1, r.bottom));
  canvas->FillRect(TRect(r.left + 1, r.top + 1, r.left + 2, r.top + 2));
  canvas->FillRect(TRect(r.left + 2, r.top, r.right - 2, r.top + 1));
  brush->SetColor(clBtnShadow);
  canvas->FillRect(TRect(r.right - 2, r.top + 1, r.right - 1, r.bottom));
  brush->SetColor(cl3DDkShadow);
  canvas->FillRect(TRect(r.right - 1, r.top + 2, r.right, r.bottom));
  canvas->FillRect(TRect(r.right - 2, r.top + 1, r.right - 1, r.top + 2));

  canvas->SetFont(GetFont());
  brush->SetStyle(bsClear);
  // The selected tab's caption ignores the extra bottom pixel, so the caption stays centred within
  // the tab proper.
  RECT text = TRect(r.left, r.top, r.right, Selected ? r.bottom - 1 : r.bottom);
  DrawText(canvas->GetHandle(), tabs_->GetStrings(Index).c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  brush->SetStyle(bsSolid);
  // The focus rectangle appears only on the selected tab. WMSetFocus and WMKillFocus repaint the
  // control so that it appears and disappears.
  if (Selected && Focused()) canvas->DrawFocusRect(TRect(r.left + 3, r.top + 3, r.right - 3, r.bottom - 3));
}

// ---- input ----

void TCustomTabControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    const int hit = IndexOfTabAt(X, Y);
    if (hit >= 0) {
      // Focus is taken before the change is asked, so a refused change still leaves the control
      // focused. The base call after this keeps the usual mouse events.
      if (CanFocus() && !Focused()) SetFocus();
      SelectTab(hit);
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomTabControl::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // With any modifier held the arrows do nothing here. Setting Key to 0 marks the key as used.
  if (Shift != TShiftState()) return;
  if (Key == VK_LEFT || Key == VK_RIGHT) {
    SelectNeighbour(Key == VK_RIGHT);
    Key = 0;
  }
}

// Ctrl+Tab reaches the form as a dialog key, which passes it down to us:
// it turns the pages while the focus is on the control or on its pages.
void TCustomTabControl::CMDialogKey(TMessage& Message) {
  // A negative GetKeyState means the key is down. Shift held turns the pages backwards. Result 1
  // tells the form that the key was taken; any other key goes on to the base.
  if (Message.WParam == static_cast<WPARAM>(VK_TAB) && GetKeyState(VK_CONTROL) < 0) {
    TCustomForm* form = GetParentForm(this);
    TWinControl* active = form ? form->GetActiveControl() : nullptr;
    if (active && ContainsControl(active)) {
      SelectNeighbour(GetKeyState(VK_SHIFT) >= 0);
      Message.Result = 1;
      return;
    }
  }
  TCustomControl::CMDialogKey(Message);
}

void TCustomTabControl::CMFontChanged(TMessage& Message) {
  // The cache is cleared before the base handles the font. The row height follows the font, so the
  // children are realigned after it.
  layoutValid_ = false;
  TCustomControl::CMFontChanged(Message);
  Realign();
}

void TCustomTabControl::WMSetFocus(TMessage& Message) {
  TCustomControl::WMSetFocus(Message);
  Invalidate();
}

void TCustomTabControl::WMKillFocus(TMessage& Message) {
  TCustomControl::WMKillFocus(Message);
  Invalidate();
}
