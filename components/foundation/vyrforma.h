// Components that change how their owner form behaves or looks by putting
// their own window procedure in front of the form's. Here: the background
// painters, which answer the form's erase with a picture, a fill or the
// owner's own drawing.
#pragma once

#include <memory>
#include <vector>

#include "bitmap_class.h"
#include "canvas.h"
#include "menus.h"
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
  using TVyrCustomFormFill::TVyrCustomFormFill;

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

// Registers the form add-ons with the form streams.
void Initialize();
void Finalize();  // nothing to do
inline constexpr TUnitRow Unit{"Vyrforma", &Initialize, &Finalize};

}  // namespace Vyrforma
