// Components that change how their owner form behaves or looks by putting
// their own window procedure in front of the form's: the background
// painters, which answer the form's erase with a picture, a fill or the
// owner's own drawing; the form component, with size limits, stored
// placement, window messages as events and docking to the screen edges;
// the drop shadow, the gradient title bar and the system-menu entries.
#pragma once

#include <memory>
#include <vector>

#include "bitmap_class.h"
#include "canvas.h"
#include "menus.h"
#include "messages.h"
#include "shell.h"
#include "stdctrls_types.h"
#include "tstrings.h"
#include "unitstartup.h"
#include "vyrclass.h"
#include "vyrgraph.h"
#include "vyrprocs.h"

namespace Vyrcont {
class TVyrCustomImageList;
class TVyrChangeLink;
}  // namespace Vyrcont

namespace Vyrforma {

enum class TVyrPaintMode { pcNone, pcControl, pcOwnerDraw };

// The owner-draw hook: paint Dest (the client area) on aCanvas.
using TVyrPaintEvent = TClosure<void(TObject* Sender, TCanvas* aCanvas, const TRect& Dest)>;

// The common base: owner draw, the image-list link and when to repaint.
class TVyrCustomFormFill : public Vyrclass::TVyrWndProcComponent {
  MORVANT_PUBLISHED(TVyrCustomFormFill, Vyrclass::TVyrWndProcComponent)
 public:
  explicit TVyrCustomFormFill(TComponent* AOwner);
  ~TVyrCustomFormFill() override;
  void BeforeDestruction() override;

  Vyrcont::TVyrCustomImageList* GetImageList() const { return imageList_; }
  void SetImageList(Vyrcont::TVyrCustomImageList* Value);
  int GetImageIndex() const { return imageIndex_; }
  int GetListIndex() const { return listIndex_; }
  // Index 0 ImageIndex, 1 ListIndex; a negative value is refused.
  void SetIndex(int Index, int Value);
  void SetImageIndex(int Value) { SetIndex(0, Value); }
  void SetListIndex(int Value) { SetIndex(1, Value); }
  bool GetDefaultFill() const { return defaultFill_; }
  void SetDefaultFill(bool Value) { defaultFill_ = Value; }
  TVyrPaintMode GetPaintMode() const { return paintMode_; }
  void SetPaintMode(TVyrPaintMode Value);
  TVyrPaintEvent GetOnPaint() const { return onPaint_; }
  void SetOnPaint(TVyrPaintEvent Value) { onPaint_ = Value; }

  // The whole form, with erase.
  void Invalidate();
  // No image list, or no such item in it.
  bool IMLEmpty() const;
  // Receiver of the settings' changes: marks the cached picture stale and
  // repaints (at run time, when enabled).
  virtual void GetChange(TObject* Sender);

 protected:
  void DefineProperties(TFiler* Filer) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& Message) override;

  virtual void GetIMLChange(TObject* Sender);
  // Paints the client area on DC; true when it did.
  virtual bool PaintClientArea(HDC DC);

  bool Designing() const { return GetComponentState().Contains(csDesigning); }
  bool GetCacheStale() const { return cacheStale_; }
  void SetCacheStale(bool Value) { cacheStale_ = Value; }
  bool GetEraseOnSize() const { return eraseOnSize_; }
  void SetEraseOnSize(bool Value) { eraseOnSize_ = Value; }

 private:
  void ReadIdent(TReader* Reader);
  void WriteIdent(TWriter* Writer);
  void ImageListChanged(TObject* Sender) { GetIMLChange(Sender); }

  Vyrcont::TVyrCustomImageList* imageList_ = nullptr;
  int imageIndex_ = 0;
  int listIndex_ = 0;
  // Made and freed here; the list it registers with is not owned.
  Vyrcont::TVyrChangeLink* changeLink_ = nullptr;
  bool defaultFill_ = true;
  TVyrPaintMode paintMode_ = TVyrPaintMode::pcControl;
  TVyrPaintEvent onPaint_;
  bool cacheStale_ = false;
  bool eraseOnSize_ = false;

};

// The background tiled from one image of an image list.
class TVyrBack : public TVyrCustomFormFill {
  MORVANT_COMPONENT(TVyrBack, TVyrCustomFormFill)
 public:
  explicit TVyrBack(TComponent* AOwner);

 protected:
  bool PaintClientArea(HDC DC) override;
};

// The background painted from a fill (brush, picture, gradient); a
// gradient is drawn once per size into a cached picture.
class TVyrFormFill : public TVyrCustomFormFill {
  MORVANT_COMPONENT(TVyrFormFill, TVyrCustomFormFill)
 public:
  explicit TVyrFormFill(TComponent* AOwner);
  ~TVyrFormFill() override;
  void AfterConstruction() override;

  Vyrgraph::TVyrFillObject* GetFillObject() const { return fillObject_.get(); }
  void SetFillObject(Vyrgraph::TVyrFillObject* Value) { fillObject_->Assign(Value); }
  // The cached gradient (empty for the other styles).
  TBitmap* GetCacheBitmap() const { return cache_.get(); }
  void GetChange(TObject* Sender) override;

 protected:
  void Loaded() override;
  bool PaintClientArea(HDC DC) override;
  void GetIMLChange(TObject* Sender) override;

 private:
  void SetEraseMode();

  std::unique_ptr<Vyrgraph::TVyrFillObject> fillObject_;
  std::unique_ptr<TBitmap> cache_;
};

// ---- the form component ----

enum class TVyrAutoDockSide { adLeft, adTop, adBottom, adRight };
using TVyrAutoDockSides = TSet<TVyrAutoDockSide>;
enum class TVyrCharCase { ccNormal, ccLowerCase, ccUpperCase };
enum class TVyrDlgEffect { deNone, deExplode, deExplodeExt };
enum class TVyrIniUse { ioUseLink, ioUseGlobal, ioNone };
enum class TVyrFormIniSaveOption { soColor, soFont, soPos, soSize, soState };
using TVyrFormIniSaveOptions = TSet<TVyrFormIniSaveOption>;
enum class TVyrFormOption { foAutoCenter, foAutoShow, foTryAdaptRes, foRestoreOnce };
using TVyrFormOptions = TSet<TVyrFormOption>;

// Width, height and the kind of change (WM_SIZE's size type, or the colour
// depth of a display change).
using TVyrSizingChangeEvent = TClosure<void(TObject* Sender, int Width, int Height, int SizeType)>;
using TVyrSendStringEvent = TClosure<void(TObject* Sender, const AnsiString& Value)>;
using TVyrSendIntegerEvent = TClosure<void(TObject* Sender, int Value)>;
// Cancel keeps the window where it is.
using TVyrMovingEvent = TClosure<void(TObject* Sender, int X, int Y, bool& Cancel)>;
using TVyrMaxInfoEvent = TClosure<void(TObject* Sender, LONG& PosX, LONG& PosY, LONG& Width, LONG& Height)>;
using TVyrTrackInfoEvent =
    TClosure<void(TObject* Sender, LONG& MaxWidth, LONG& MaxHeight, LONG& MinWidth, LONG& MinHeight)>;
// Count counts every dropped name; Files holds those short enough to use.
using TVyrFMDragDropEvent =
    TClosure<void(TObject* Sender, int Count, TStrings* Files, const TPoint& DropPoint)>;
// Flag set by the handler refuses what is asked (a suspension).
using TVyrStandardEvent = TClosure<void(TObject* Sender, bool& Flag)>;

// Distances from the screen edges within which a moved form snaps to them.
class TVyrAutoDockObject : public Vyrclass::TVyrObject {
  MORVANT_PUBLISHED(TVyrAutoDockObject, Vyrclass::TVyrObject)
 public:
  TVyrAutoDockObject();
  ~TVyrAutoDockObject() override;
  void Assign(TPersistent* Source) override;

  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool Value) { enabled_ = Value; }
  TVyrAutoDockSides GetSides() const { return sides_; }
  void SetSides(TVyrAutoDockSides Value) { sides_ = Value; }
  int GetLeft() const { return left_; }
  void SetLeft(int Value) { left_ = Value; }
  int GetRight() const { return right_; }
  void SetRight(int Value) { right_ = Value; }
  int GetTop() const { return top_; }
  void SetTop(int Value) { top_ = Value; }
  int GetBottom() const { return bottom_; }
  void SetBottom(int Value) { bottom_ = Value; }

  // The position a window at Bounds takes on a screen of ScreenW x ScreenH.
  TPoint Docked(const TRect& Bounds, int ScreenW, int ScreenH) const;

 private:
  bool enabled_ = false;
  TVyrAutoDockSides sides_{TVyrAutoDockSide::adLeft, TVyrAutoDockSide::adTop, TVyrAutoDockSide::adBottom,
                           TVyrAutoDockSide::adRight};
  int left_ = 40, right_ = 40, top_ = 40, bottom_ = 40;
};

// The hooks put into the owner form's OnShow and OnDestroy; they outlive
// the component and then only hand on to the handlers they saved.
struct TVyrFormHookState;

// Turns the owner form's messages into events, keeps its size within
// limits, stores and restores its placement, colour and font, takes
// dropped files and docks it to the screen edges.
class TVyrForm : public Vyrclass::TVyrWndProcComponent {
  MORVANT_COMPONENT(TVyrForm, Vyrclass::TVyrWndProcComponent)
 public:
  // The indices of the limit setter.
  enum TLimit {
    lmTrackMaxHeight, lmTrackMaxWidth, lmTrackMinHeight, lmTrackMinWidth,
    lmMaximizedHeight, lmMaximizedWidth, lmMaximizedPosX, lmMaximizedPosY
  };

  explicit TVyrForm(TComponent* AOwner);
  ~TVyrForm() override;
  void AfterConstruction() override;

  TVyrCharCase GetCharCase() const { return charCase_; }
  void SetCharCase(TVyrCharCase Value) { charCase_ = Value; }
  Vyrclass::TVyrIniCtrl* GetIniLink() const { return iniLink_; }
  void SetIniLink(Vyrclass::TVyrIniCtrl* Value);
  TVyrIniUse GetIniUse() const { return iniUse_; }
  void SetIniUse(TVyrIniUse Value) { iniUse_ = Value; }
  AnsiString GetSection() const { return section_; }
  void SetSection(const AnsiString& Value) { section_ = Value; }
  AnsiString GetIniKey() const { return iniKey_; }
  void SetIniKey(const AnsiString& Value) { iniKey_ = Value; }
  TVyrFormIniSaveOptions GetIniSaveOptions() const { return iniSaveOptions_; }
  void SetIniSaveOptions(TVyrFormIniSaveOptions Value) { iniSaveOptions_ = Value; }
  TVyrAutoDockObject* GetAutoDock() const { return autoDock_.get(); }
  void SetAutoDock(TVyrAutoDockObject* Value) { autoDock_->Assign(Value); }
  bool GetAcceptFiles() const { return acceptFiles_; }
  void SetAcceptFiles(bool Value);
  TVyrDlgEffect GetEffect() const { return effect_; }
  void SetEffect(TVyrDlgEffect Value) { effect_ = Value; }
  TVyrFormOptions GetOptions() const { return options_; }
  void SetOptions(TVyrFormOptions Value) { options_ = Value; }
  int GetDesignPPI() const { return designPPI_; }
  // Below 1 is refused: the scaling divides by it.
  void SetDesignPPI(int Value);

  // The stored limit values (0 none, > 0 pixels, -100..-1 the screen
  // divided by the amount).
  int GetLimit(int Index) const;
  // Refuses a maximum under the minimum and a minimum over a positive
  // maximum, and values below -100; the working values follow.
  void SetLimit(int Index, int Value);
  void SetMaximizedRect(const TRect& R);
  void SetTrackMaxValues(const TPoint& P);
  void SetTrackMinValues(const TPoint& P);
  // The working values in pixels from the stored ones, for the screen now.
  void SetRunTimeValues();
  // Working value by the same index, in pixels.
  int GetWorkingLimit(int Index) const { return Index >= 0 && Index < 8 ? working_[Index] : 0; }

  // The seven fields of the form window's placement.
  AnsiString GetIniString();
  // Applies stored placement text by IniSaveOptions; text that is no valid
  // placement leaves the window alone and fires OnNoRestoreData.
  void SetIniString(const AnsiString& Text);
  void ReadData();
  void WriteData();
  void AdaptResolution();

  TVyrStandardEvent OnAPMSuspendRequest;
  TNotifyEvent OnAPMResume;
  TNotifyEvent OnAPMCriticalResume;
  TVyrSendIntegerEvent OnCompacting;
  TNotifyEvent OnNoRestoreData;
  TVyrSendStringEvent OnDevModeChange;
  TVyrSizingChangeEvent OnDisplayChange;
  TVyrSendStringEvent OnIniChange;
  TVyrFMDragDropEvent OnFMDragDrop;
  TNotifyEvent OnFontChange;
  TVyrMaxInfoEvent OnMaximizeInfo;
  TNotifyEvent OnMove;
  TVyrMovingEvent OnMoving;
  TNotifyEvent OnPaintIcon;
  TVyrSizingChangeEvent OnSize;
  TVyrSendIntegerEvent OnSpoolerStatus;
  TNotifyEvent OnSysColorChange;
  TVyrTrackInfoEvent OnTrackInfo;
  TNotifyEvent OnTimeChange;

 protected:
  void ReadState(TReader* Reader) override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& Message) override;

 private:
  friend struct TVyrFormHookState;
  bool Designing() const { return GetComponentState().Contains(csDesigning); }
  // The store ReadData and WriteData use; nullptr for none.
  Vyrclass::TVyrIniCtrl* Store() const;
  // The show hook's work before the form's own OnShow.
  void FormShowing();
  // The destroy hook's work before the form's own OnDestroy.
  void FormDestroying();
  void LimitSize();
  void ApplyMinMaxInfo(MINMAXINFO& Info);
  void AutoDockNow();
  void FilesDropped(HDROP Drop);
  int ToPixels(int Index, int Value) const;
  template <int I>
  int LimitAt() const {
    return limits_[I];
  }
  template <int I>
  void SetLimitAt(int Value) {
    SetLimit(I, Value);
  }

  TVyrCharCase charCase_ = TVyrCharCase::ccNormal;
  Vyrclass::TVyrIniCtrl* iniLink_ = nullptr;
  TVyrIniUse iniUse_ = TVyrIniUse::ioNone;
  AnsiString section_ = "Common";
  AnsiString iniKey_;
  AnsiString defaultIniKey_;
  TVyrFormIniSaveOptions iniSaveOptions_{TVyrFormIniSaveOption::soPos, TVyrFormIniSaveOption::soSize,
                                         TVyrFormIniSaveOption::soState};
  std::unique_ptr<TVyrAutoDockObject> autoDock_;
  bool acceptFiles_ = false;
  TVyrDlgEffect effect_ = TVyrDlgEffect::deNone;
  TVyrFormOptions options_{TVyrFormOption::foAutoShow};
  int designPPI_ = 96;
  bool adapted_ = false;
  bool restored_ = false;
  int working_[8] = {};
  int limits_[8] = {};
  std::shared_ptr<TVyrFormHookState> hooks_;
};


// ---- shadow, styler and system menu ----
// A drop shadow along the form's right and bottom edges: two strip windows
// owned by the form that never take the activation.
class TVyrFormShadow : public Vyrclass::TVyrWndProcComponent {
  MORVANT_COMPONENT(TVyrFormShadow, Vyrclass::TVyrWndProcComponent)
 public:
  explicit TVyrFormShadow(TComponent* AOwner);
  ~TVyrFormShadow() override;
  void AfterConstruction() override;

  Vyrgraph::TVyrShadow* GetShadow() const { return shadow_.get(); }
  void SetShadow(Vyrgraph::TVyrShadow* Value) { shadow_->Assign(Value); }
  bool GetShowInActive() const { return showInActive_; }
  void SetShowInActive(bool Value) { showInActive_ = Value; }

  void MoveShadow();
  void ShowShadow(int ShowCommand);
  void DestroyShadow();
  // Writes the style and colour into the strip's window data.
  void SetShadowParams(HWND Window);
  // Iconic, zoomed, hidden, or neither an MDI frame nor the active form.
  bool IsNoShadow() const;
  HWND GetRightStrip() const { return right_; }
  HWND GetBottomStrip() const { return bottom_; }
  virtual void GetChange(TObject* Sender);

 protected:
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& Message) override;

 private:
  // The owner is a form that may carry the strips: a top-level, non-MDI
  // child form, and this the first shadow on it.
  bool OwnerAccepted() const;
  void EndDrag();

  bool dragging_ = false;
  HWND right_ = nullptr;
  HWND bottom_ = nullptr;
  Vyrgraph::TVyrShadowStyle savedStyle_ = Vyrgraph::TVyrShadowStyle::hssSolid;
  std::unique_ptr<Vyrgraph::TVyrShadow> shadow_;
  bool showInActive_ = true;
};

enum class TVyrFormStyleOption {
  fsAdjustRect, fsUseDefaultFont, fsUseFontColor, fsInactiveGradient, fsDrawCaptionEvent, fsUseFormCaption,
  fsCheckSystemGradient
};
using TVyrFormStyleOptions = TSet<TVyrFormStyleOption>;

// Paints the caption bar as a gradient from black to the caption colour,
// with its own caption text.
class TVyrFormStyler : public Vyrclass::TVyrWndProcComponent {
  MORVANT_COMPONENT(TVyrFormStyler, Vyrclass::TVyrWndProcComponent)
 public:
  explicit TVyrFormStyler(TComponent* AOwner);
  ~TVyrFormStyler() override;
  void AfterConstruction() override;

  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment Value);
  int GetColors() const { return colors_; }
  void SetColors(int Value);
  TFont* GetFont() const { return font_.get(); }
  void SetFont(TFont* Value) { font_->Assign(Value); }
  Vyrgraph::TVyr3DCaption* GetFont3D() const { return font3D_.get(); }
  void SetFont3D(Vyrgraph::TVyr3DCaption* Value) { font3D_->Assign(Value); }
  TVyrPaintMode GetPaintMode() const { return paintMode_; }
  void SetPaintMode(TVyrPaintMode Value);
  TVyrFormStyleOptions GetOptions() const { return options_; }
  void SetOptions(TVyrFormStyleOptions Value);
  TVyrPaintEvent GetOnPaint() const { return onPaint_; }
  void SetOnPaint(TVyrPaintEvent Value) { onPaint_ = Value; }
  TVyrPaintEvent GetOnCaptionPaint() const { return onCaptionPaint_; }
  void SetOnCaptionPaint(TVyrPaintEvent Value) { onCaptionPaint_ = Value; }
  AnsiString GetCaption() const { return caption_; }
  void SetCaption(const AnsiString& Value);
  bool GetSmallCaption() const { return smallCaption_; }

  void PaintTitleBar(bool Active);
  void NCPaint();
  void ForceNCPaint();
  virtual void GetChange(TObject* Sender);

 protected:
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& Message) override;

 private:
  bool Designing() const { return GetComponentState().Contains(csDesigning); }
  void PaintFont(bool Small);
  void Repaint(bool Active);

  TAlignment alignment_ = taLeftJustify;
  std::uint8_t colors_ = 32;
  TCanvas canvas_;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<Vyrgraph::TVyr3DCaption> font3D_;
  bool active_ = false;
  TVyrPaintMode paintMode_ = TVyrPaintMode::pcControl;
  TVyrFormStyleOptions options_{TVyrFormStyleOption::fsAdjustRect, TVyrFormStyleOption::fsUseDefaultFont,
                                TVyrFormStyleOption::fsUseFormCaption, TVyrFormStyleOption::fsCheckSystemGradient};
  bool smallCaption_ = false;
  TVyrPaintEvent onPaint_;
  TVyrPaintEvent onCaptionPaint_;
  AnsiString caption_;
  std::unique_ptr<TBitmap> icon_;
  bool painting_ = false;
};

enum class TVyrSysMenuMode { mmItems, mmMenu };
using Vyrprocs::TVyrSysMenuEntries;
using Vyrprocs::TVyrSysMenuEntry;
using TVyrSysMenuClickEvent = TClosure<void(TObject* Sender, int Index, const AnsiString& Text)>;

// Entries of its own in the form's system menu, from a string list or a
// popup menu; a choice is reported or clicks the menu's item.
class TVyrSysMenu : public Vyrclass::TVyrWndProcComponent {
  MORVANT_COMPONENT(TVyrSysMenu, Vyrclass::TVyrWndProcComponent)
 public:
  explicit TVyrSysMenu(TComponent* AOwner);
  ~TVyrSysMenu() override;
  void AfterConstruction() override;

  int GetInsertFrom() const { return insertFrom_; }
  // Outside -1..15 becomes -1 (append).
  void SetInsertFrom(int Value);
  TStrings* GetItems() const { return items_.get(); }
  void SetItems(TStrings* Value) { items_->Assign(Value); }
  TVyrSysMenuEntries GetShowEntries() const { return showEntries_; }
  void SetShowEntries(TVyrSysMenuEntries Value);
  TPopupMenu* GetMenu() const { return menu_; }
  void SetMenu(TPopupMenu* Value);
  TVyrSysMenuMode GetMode() const { return mode_; }
  // Only at design time or while loading.
  void SetMode(TVyrSysMenuMode Value);
  TVyrSysMenuClickEvent GetOnClick() const { return onClick_; }
  void SetOnClick(TVyrSysMenuClickEvent Value) { onClick_ = Value; }
  TNotifyEvent GetOnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent Value) { onChange_ = Value; }

  void ActivateMenu(bool Redraw);
  void ActivatePopUpMenu();
  void DeActivateMenu(bool Redraw);
  void UpdatePopUpMenu();
  void UpdateMenu();
  void ForceUpdate();
  // The entry states beside the component's own Enabled.
  using Vyrclass::TVyrWndProcComponent::GetEnabled;
  using Vyrclass::TVyrWndProcComponent::SetEnabled;
  void SetChecked(int Index, bool Value);
  void SetEnabled(int Index, bool Value);
  bool GetChecked(int Index) const;
  bool GetEnabled(int Index) const;
  AnsiString MenuString(int Index) const;
  HMENU GetSystemMenuHandle() const;
  int GetItemsCount() const;
  bool GetActive() const { return active_; }
  virtual void GetChange(TObject* Sender);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& Message) override;
  bool AppWndProc(TMessage& Message) override;

 private:
  bool Designing() const { return GetComponentState().Contains(csDesigning); }
  // The form's system menu and, with HandleApp, the application window's.
  std::vector<HMENU> TargetMenus() const;
  void FetchMenus();
  bool Select(TMessage& Message);
  void ItemsChanged(TObject* Sender) { GetChange(Sender); }

  int insertFrom_ = -1;
  bool active_ = false;
  std::unique_ptr<TStringList> inserted_;
  std::unique_ptr<TStringList> items_;
  TVyrSysMenuEntries showEntries_;
  TPopupMenu* menu_ = nullptr;
  TMenuItem* lastFound_ = nullptr;
  TVyrSysMenuMode mode_ = TVyrSysMenuMode::mmItems;
  TVyrSysMenuClickEvent onClick_;
  TNotifyEvent onChange_;
};

// Registers the fills and the form add-ons with the form streams.
void Initialize();
void Finalize();  // nothing to do
inline constexpr TUnitRow Unit{"Vyrforma", &Initialize, &Finalize};

}  // namespace Vyrforma
