// TCustomTabControl and TTabControl: a row of tabs over a page area, in the
// classic look (raised tabs, the selected one bigger and joined to the
// page). The control holds no pages itself: its children sit in
// DisplayRect, and the program shows what belongs to TabIndex.
//
// A change of tab by the user (a click, Ctrl+Tab, Ctrl+Shift+Tab, the arrow
// keys while the control has the focus) first asks CanChange (OnChanging),
// which may refuse it, and then calls Change (OnChange). Setting TabIndex
// from the program asks nobody.
#pragma once

#include <vector>

#include "customcontrol.h"
#include "tstrings.h"

using TTabChangingEvent = TClosure<void(TObject* Sender, bool& AllowChange)>;

// ---- the stored tab properties ----
// Where the tabs stand and how they look. Only tpTop and tsTabs are drawn:
// the other values are stored and read back, and the control keeps its
// tabs on top in the classic look.
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
class TCustomTabControl;
// Stored only: the control draws its tabs itself and never calls these.
using TDrawTabEvent = TClosure<void(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active)>;
using TTabGetImageEvent = TClosure<void(TObject* Sender, int TabIndex, int& ImageIndex)>;

class TCustomTabControl : public TCustomControl {
  MORVANT_PUBLISHED(TCustomTabControl, TCustomControl)
 public:
  explicit TCustomTabControl(TComponent* AOwner);
  ~TCustomTabControl() override;

  TStrings* GetTabs() const { return tabs_; }
  void SetTabs(TStrings* Value) { tabs_->Assign(Value); }
  // -1: no tab selected; an index past the tabs is refused.
  int GetTabIndex() const { return tabIndex_; }
  void SetTabIndex(int Value);

  // ---- the stored tab properties ----
  // The height of the tab row; 0: by the font.
  int GetTabHeight() const { return tabHeight_; }
  void SetTabHeight(int Value);
  // The width of every tab; 0: each by its caption.
  int GetTabWidth() const { return tabWidth_; }
  void SetTabWidth(int Value);
  // Stored only (see TTabPosition): no hot look, one row, no scrolling.
  bool GetHotTrack() const { return hotTrack_; }
  void SetHotTrack(bool Value) { hotTrack_ = Value; }
  bool GetMultiLine() const { return multiLine_; }
  void SetMultiLine(bool Value) { multiLine_ = Value; }
  bool GetScrollOpposite() const { return scrollOpposite_; }
  void SetScrollOpposite(bool Value) { scrollOpposite_ = Value; }
  TTabPosition GetTabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition Value) { tabPosition_ = Value; }
  TTabStyle GetStyle() const { return style_; }
  void SetStyle(TTabStyle Value) { style_ = Value; }
  // Any component, as an action list's images; forgotten when freed. The
  // tabs show no images here.
  TComponent* GetImages() const { return images_; }
  void SetImages(TComponent* Value);
  TDrawTabEvent OnDrawTab;
  TTabGetImageEvent OnGetImageIndex;

  // The page area inside the frame, below the tabs (client coordinates).
  TRect DisplayRect() const;
  // The rectangle of tab Index as drawn when not selected; empty for a
  // bad index.
  TRect TabRect(int Index) const;
  // The tab at a client point; -1 when none.
  int IndexOfTabAt(int X, int Y) const;

  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  virtual bool CanChange();
  virtual void Change();
  void Paint() override;
  void AdjustClientRect(TRect& Rect) const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void CMDialogKey(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // The user's choice of a tab: asks, selects, reports; false if refused.
  bool SelectTab(int Index);
  void SelectNeighbour(bool GoForward);
  void TabsChanged(TObject* Sender);
  // The tabs' left edges and widths, measured in the control's font.
  void Layout() const;
  int TabRowHeight() const;
  void PaintTab(int Index, bool Selected);

  TStringList* tabs_;
  int tabIndex_ = -1;
  mutable std::vector<TRect> tabRects_;
  mutable bool layoutValid_ = false;
  int tabHeight_ = 0;
  int tabWidth_ = 0;
  bool hotTrack_ = false;
  bool multiLine_ = false;
  bool scrollOpposite_ = false;
  TTabPosition tabPosition_ = tpTop;
  TTabStyle style_ = tsTabs;
  TComponent* images_ = nullptr;
};

class TTabControl : public TCustomTabControl {
  MORVANT_COMPONENT(TTabControl, TCustomTabControl)
 public:
  explicit TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}
};
inline void TTabControl::Publish(TPublisher<TTabControl>&) {}
