// Components that change how their owner form behaves or looks by putting
// their own window procedure in front of the form's. Here: the background
// painters, which answer the form's erase with a picture, a fill or the
// owner's own drawing.
#pragma once

#include <memory>

#include "bitmap_class.h"
#include "canvas.h"
#include "messages.h"
#include "shell.h"
#include "unitstartup.h"
#include "vyrclass.h"
#include "vyrgraph.h"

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

// Registers the fills and the form add-ons with the form streams.
void Initialize();
void Finalize();  // nothing to do
inline constexpr TUnitRow Unit{"Vyrforma", &Initialize, &Finalize};

}  // namespace Vyrforma
