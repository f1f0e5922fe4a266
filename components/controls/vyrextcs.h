// Unit vyrextcs: four decorative controls. An edge (a system edge, a
// diagonal or a library frame), a bevelled area painted by a fill with a
// caption, a label whose letters are filled with a fill's pattern, and a
// panel whose own background bitmap is painted by a fill, so that its
// transparent children show the fill behind them; the status bar with its
// panels and the information label; the wizard; and the lists built on the
// library's combo and list boxes: colours, images, fonts, font sizes,
// printers and drives.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs_color.h"
#include "fontenum.h"
#include "hintwindow.h"
#include "palette.h"
#include "sets.h"
#include "stdctrls_listbox.h"
#include "tcollection.h"
#include "tstrings.h"
#include "unitstartup.h"
#include "vyrbtn.h"
#include "vyrcctrl_imagelink.h"
#include "vyrcombo.h"
#include "vyrctrl.h"
#include "vyrgraph.h"
#include "vyrstdcs.h"
#include "vyrsysin.h"

namespace Vyrextcs {

using Vyrgraph::TVyrAlignment;
using Vyrgraph::TVyrBorderStyle;
using Vyrgraph::TVyrEdgeStyle;
using Vyrgraph::TVyrFrameSide;
using Vyrgraph::TVyrFrameSides;

enum class TVyrDiagonalStyle { dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight };
enum class TVyrDrawEdgeStyle { esEdge, esDiagonal, esStandard };

// The DrawEdge edge of an edge style (the BDR_ and EDGE_ values).
unsigned VyrEdgeStyleEdge(TVyrEdgeStyle Style);
// The DrawEdge flags of a side set, and of a diagonal (BF_DIAGONAL with the
// corner it ends in).
unsigned VyrFrameSidesFlags(TVyrFrameSides Sides);
unsigned VyrDiagonalFlags(TVyrDiagonalStyle Style);

// A window-less edge over the whole client area.
class TVyrDrawEdge : public Vyrctrl::TVyrBaseGraphicControl {
  MORVANT_COMPONENT(TVyrDrawEdge, Vyrctrl::TVyrBaseGraphicControl)
 public:
  explicit TVyrDrawEdge(TComponent* AOwner);

  TVyrDiagonalStyle GetDiagonalStyle() const { return diagonalStyle_; }
  void SetDiagonalStyle(TVyrDiagonalStyle Value);
  TVyrEdgeStyle GetEdgeStyle() const { return edgeStyle_; }
  void SetEdgeStyle(TVyrEdgeStyle Value);
  bool GetFilled() const { return filled_; }
  void SetFilled(bool Value);
  TVyrFrameSides GetFrameSides() const { return frameSides_; }
  void SetFrameSides(TVyrFrameSides Value);
  TVyrBorderStyle GetStandardStyle() const { return standardStyle_; }
  void SetStandardStyle(TVyrBorderStyle Value);
  bool GetSoft() const { return soft_; }
  void SetSoft(bool Value);
  TVyrDrawEdgeStyle GetStyle() const { return style_; }
  void SetStyle(TVyrDrawEdgeStyle Value);

  // The flags the paint hands to DrawEdge or the standard frame.
  unsigned PaintFlags() const;

 protected:
  void Paint() override;

 private:
  template <class T>
  void Store(T& Field, T Value);

  TVyrDiagonalStyle diagonalStyle_ = TVyrDiagonalStyle::dsEndBottomLeft;
  TVyrEdgeStyle edgeStyle_ = TVyrEdgeStyle::etEtched;
  bool filled_ = false;
  TVyrFrameSides frameSides_{TVyrFrameSide::fsBottom, TVyrFrameSide::fsLeft, TVyrFrameSide::fsRight,
                             TVyrFrameSide::fsTop};
  TVyrBorderStyle standardStyle_ = TVyrBorderStyle::lsSingleLowered;
  bool soft_ = false;
  TVyrDrawEdgeStyle style_ = TVyrDrawEdgeStyle::esEdge;
};

// A bevelled area filled by a fill object, with a caption over it. It lets
// the background through exactly where the fill does.
class TVyrFill : public Vyrctrl::TVyrGraphicControl {
  MORVANT_COMPONENT(TVyrFill, Vyrctrl::TVyrGraphicControl)
 public:
  explicit TVyrFill(TComponent* AOwner);
  ~TVyrFill() override;

  Vyrgraph::TVyrCaption* GetCaptionObject() const { return caption_.get(); }
  void SetCaptionObject(Vyrgraph::TVyrCaption* Value) { caption_->Assign(Value); }
  Vyrgraph::TVyrFillObject* GetFillObject() const { return fillObject_.get(); }
  void SetFillObject(Vyrgraph::TVyrFillObject* Value) { fillObject_->Assign(Value); }
  HPALETTE GetPalette() const { return fillObject_->GetPalette(); }

  void GetChange(TObject* Sender) override;
  bool GetEmpty() override;
  void GetIMLChange(TObject* Sender) override;

 protected:
  void Paint() override;

 private:
  std::unique_ptr<Vyrgraph::TVyrCaption> caption_;
  std::unique_ptr<Vyrgraph::TVyrFillObject> fillObject_;
};

// A label whose letters are painted with a fill's pattern; empty fill or
// disabled, it is a plain label.
class TVyrCustomLabelFill : public Vyrstdcs::TVyrCustomLabel {
  MORVANT_PUBLISHED(TVyrCustomLabelFill, Vyrstdcs::TVyrCustomLabel)
 public:
  explicit TVyrCustomLabelFill(TComponent* AOwner);
  ~TVyrCustomLabelFill() override;

  TColor GetBrushBackColor() const { return brushBackColor_; }
  void SetBrushBack(TColor Value);
  Vyrgraph::TVyrFillObject* GetFillObject() const { return fillObject_.get(); }
  void SetFillObject(Vyrgraph::TVyrFillObject* Value) { fillObject_->Assign(Value); }
  HPALETTE GetPalette() const { return fillObject_->GetPalette(); }

  void GetChange(TObject* Sender) override;
  void GetIMLChange(TObject* Sender) override;

 protected:
  void Paint() override;
  void CMEnabledChanged(TMessage& Message) override;

 private:
  void PaintFilledText(const AnsiString& Text, const TRect& Inner);

  TColor brushBackColor_ = clBtnFace;
  std::unique_ptr<Vyrgraph::TVyrFillObject> fillObject_;
};

class TVyrLabelFill : public TVyrCustomLabelFill {
  MORVANT_COMPONENT(TVyrLabelFill, TVyrCustomLabelFill)
 public:
  explicit TVyrLabelFill(TComponent* AOwner);
};

// A parent panel whose background bitmap is painted by a fill object in
// place of an image-list item; it draws an effect caption over it.
class TVyrCustomPanelFill : public Vyrctrl::TVyrCustomParentPanel {
  MORVANT_PUBLISHED(TVyrCustomPanelFill, Vyrctrl::TVyrCustomParentPanel)
 public:
  explicit TVyrCustomPanelFill(TComponent* AOwner);
  ~TVyrCustomPanelFill() override;

  TVyrAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TVyrAlignment Value);
  Vyrgraph::TVyrFxCaption* GetCaptionFx() const { return captionFx_.get(); }
  void SetCaptionFx(Vyrgraph::TVyrFxCaption* Value) { captionFx_->Assign(Value); }
  Vyrgraph::TVyrFillObject* GetFillObject() const { return fillObject_.get(); }
  void SetFillObject(Vyrgraph::TVyrFillObject* Value) { fillObject_->Assign(Value); }
  bool GetTransparentBorder() const { return transparentBorder_; }
  void SetTransparentBorder(bool Value);

  void CreateBack(bool Force) override;
  virtual void DrawCaption(const TRect& Rect, TVyrAlignment Alignment);

  void GetChange(TObject* Sender) override;
  bool GetEmpty() override;
  void GetIMLChange(TObject* Sender) override;
  HPALETTE GetPalette() override { return fillObject_->GetPalette(); }

 protected:
  void Loaded() override;
  void Paint() override;
  void Resize() override;
  void CMColorChanged(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;

 private:
  TVyrAlignment alignment_ = TVyrAlignment::agCenter;
  std::unique_ptr<Vyrgraph::TVyrFxCaption> captionFx_;
  std::unique_ptr<Vyrgraph::TVyrFillObject> fillObject_;
  bool transparentBorder_ = false;
};

class TVyrPanelFill : public TVyrCustomPanelFill {
  MORVANT_COMPONENT(TVyrPanelFill, TVyrCustomPanelFill)
 public:
  explicit TVyrPanelFill(TComponent* AOwner);
};

// The fill object's list bitmap from the control's image-list item, or
// cleared when the link holds none.
void VyrTakeListBitmap(Vyrgraph::TVyrFillObject* Fill, const Vyrcctrl::TVyrImageLink& Link);

// The colour letters take in a mask of ground Ground: the font's, unless
// it is the ground itself, where the letters would vanish; then the
// ground inverted.
TColor VyrMaskInk(TColor FontColor, TColor Ground);

// The texture Fill paints over Inner's size shows on Canvas where Mask
// (of that size, on Ground) holds Ink; the mask's other colours show as
// they are, its ground not at all. Mask becomes its own mask.
void VyrFillThroughMask(TCanvas* Canvas, const TRect& Inner, TBitmap* Mask, Vyrgraph::TVyrFillObject* Fill, TColor Ink,
                        TColor Ground, TColor FontColor);

// Registers the unit's published classes with the form streams.
// ---- the status bar ----

enum class TVyrStatusPanelStyle { spText, spOwnerDraw, spPanel };
using TVyrOwnerDrawPanel = TClosure<void(TObject* Sender, int Nr, const TRect& aRect, TCanvas* Canvas)>;
using TVyrOnPanelClick = TClosure<void(TObject* Sender, int Nr)>;

class TVyrStatusBar;
class TVyrStatusCustomPanel;

// One field of the bar: a text, a field its owner draws, or a field that
// hosts a panel control. Its identity ties a hosted control to it across
// a form stream.
class TVyrStatusPanel : public TCollectionItem {
  MORVANT_PUBLISHED(TVyrStatusPanel, TCollectionItem)
 public:
  explicit TVyrStatusPanel(TCollection* Collection);
  // Frees the hosted control.
  ~TVyrStatusPanel() override;
  void Assign(TPersistent* Source) override;

  TVyrAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TVyrAlignment Value);
  Vyrgraph::TVyrBevel* GetBevel() const { return bevel_.get(); }
  void SetBevel(Vyrgraph::TVyrBevel* Value);
  TFont* GetFont() const { return font_.get(); }
  void SetFont(TFont* Value);
  Vyrgraph::TVyr3DCaption* GetFont3D() const { return font3D_.get(); }
  void SetFont3D(Vyrgraph::TVyr3DCaption* Value);
  TVyrStatusPanelStyle GetStyle() const { return style_; }
  // spPanel makes the hosted control (not while the bar loads), leaving it
  // frees the control.
  void SetStyle(TVyrStatusPanelStyle Value);
  AnsiString GetText() const { return text_; }
  void SetText(const AnsiString& Value);
  // 0 the size, 1 the leading gap.
  int GetInteger(int Index) const { return Index == 0 ? size_ : gap_; }
  void SetInteger(int Index, int Value);
  int GetSize() const { return size_; }
  void SetSize(int Value) { SetInteger(0, Value); }
  int GetGap() const { return gap_; }

  int GetBarPanelId() const { return barPanelId_; }
  TVyrStatusCustomPanel* GetPanelControl() const { return control_; }
  TVyrStatusBar* GetBar() const;

 protected:
  void DefineProperties(TFiler* Filer) override;

 private:
  friend class TVyrStatusBar;
  friend class TVyrStatusCustomPanel;
  void BevelChanged(TObject* Sender);
  void CreatePanelControl();
  void FreePanelControl();

  TVyrAlignment alignment_ = TVyrAlignment::agTopLeft;
  std::unique_ptr<Vyrgraph::TVyrBevel> bevel_;
  TVyrStatusPanelStyle style_ = TVyrStatusPanelStyle::spText;
  AnsiString text_;
  int barPanelId_ = 0;
  int gap_ = 3;
  int size_ = 50;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<Vyrgraph::TVyr3DCaption> font3D_;
  TVyrStatusCustomPanel* control_ = nullptr;
};

class TVyrStatusPanels : public TCollection {
  MORVANT_CLASS(TVyrStatusPanels, TCollection)
 public:
  explicit TVyrStatusPanels(TVyrStatusBar* StatusBar);
  TVyrStatusPanel* Add() { return static_cast<TVyrStatusPanel*>(TCollection::Add()); }
  TVyrStatusPanel* GetItems(int Index) const { return static_cast<TVyrStatusPanel*>(TCollection::GetItems(Index)); }
  TVyrStatusBar* GetBar() const { return statusBar_; }

 protected:
  // nil repaints the bar, an item its field.
  void Update(TCollectionItem* Item) override;

 private:
  TVyrStatusBar* statusBar_;
};

// The control an spPanel field shows; its identity names the field of its
// bar it belongs to.
class TVyrStatusCustomPanel : public Vyrctrl::TVyrCustomPanel {
  MORVANT_COMPONENT(TVyrStatusCustomPanel, Vyrctrl::TVyrCustomPanel)
 public:
  explicit TVyrStatusCustomPanel(TComponent* AOwner);
  int GetBarPanelId() const { return barPanelId_; }
  void SetBarPanelId(int Value) { barPanelId_ = Value; }

 protected:
  void DefineProperties(TFiler* Filer) override;
  // Takes the field of its bar with the same identity.
  void ReadState(TReader* Reader) override;

 private:
  int barPanelId_ = 0;
};

// A bevelled bar at the bottom of its form: a row of fields, one simple
// text, or (OldStyle) a plain strip for labels; the size grip in the
// corner sizes the form.
class TVyrStatusBar : public Vyrctrl::TVyrCustomStatusBar {
  MORVANT_COMPONENT(TVyrStatusBar, Vyrctrl::TVyrCustomStatusBar)
 public:
  explicit TVyrStatusBar(TComponent* AOwner);
  ~TVyrStatusBar() override;
  void BeforeDestruction() override;

  TVyrAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TVyrAlignment Value);
  AnsiString GetSimpleText() const { return simpleText_; }
  void SetSimpleText(const AnsiString& Value);
  // 0 SimplePanel, 1 SizeGrip, 2 OldStyle, 3 AutoSizeLastPanel.
  bool GetBoolean(int Index) const;
  void SetBoolean(int Index, bool Value);
  bool GetSimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool Value) { SetBoolean(0, Value); }
  bool GetSizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool Value) { SetBoolean(1, Value); }
  bool GetOldStyle() const { return oldStyle_; }
  void SetOldStyle(bool Value) { SetBoolean(2, Value); }
  bool GetAutoSizeLastPanel() const { return autoSizeLastPanel_; }
  void SetAutoSizeLastPanel(bool Value) { SetBoolean(3, Value); }
  Vyrgraph::TVyr3DCaption* GetFont3D() const { return font3D_.get(); }
  void SetFont3D(Vyrgraph::TVyr3DCaption* Value);
  TVyrStatusPanels* GetPanels() const { return panels_.get(); }
  void SetPanels(TVyrStatusPanels* Value);
  // The gap the labels add, bounded (see ControlGap for the stored one).
  int GetControlGap() override;
  int GetGap() const { return controlGap_; }
  // The labels on the bar measure themselves again.
  void SetGap(int Value);

  // Repaints field Index (the last one: the whole bar).
  void UpdatePanel(int Index);
  // The field rectangle of panel Index in Area, as Paint lays it out.
  TRect PanelRect(int Index, const TRect& Area) const;
  // The area inside the bar's bevel the fields share.
  TRect PanelArea() const;
  // The panel under client point X, Y; -1 for none (a gap, past the last,
  // SimplePanel, OldStyle).
  int PanelAt(int X, int Y) const;
  // Where the grip shows (client coordinates); empty when none is drawn.
  TRect GripRect() const;
  // One more than the highest identity among the panels.
  int NextPanelId() const;

  TVyrOwnerDrawPanel OnOwnerDrawPanel;
  TVyrOnPanelClick OnPanelClick;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void WndProc(TMessage& Message) override;

 private:
  void PaintPanel(int Index, const TRect& Field, bool FillText);
  void DrawSizeGrip(const TRect& Client);
  bool OwnerZoomed() const;

  TVyrAlignment alignment_ = TVyrAlignment::agTopLeft;
  AnsiString simpleText_;
  bool autoSizeLastPanel_ = true;
  bool oldStyle_ = true;
  bool simplePanel_ = false;
  bool sizeGrip_ = true;
  std::unique_ptr<Vyrgraph::TVyr3DCaption> font3D_;
  std::unique_ptr<TVyrStatusPanels> panels_;
  int controlGap_ = 3;
  TRect area_;
};

// Digits under a mask of '0' places and literal characters, filled from
// the right: ("1234567", "0.000") gives "1234.567", ("5", "000") "005".
AnsiString ApplyNumberMask(const AnsiString& Digits, const AnsiString& Mask);

// One item of system information behind a caption; the lock keys and the
// clock refresh themselves from a pool timer.
class TVyrInformationLabel : public Vyrstdcs::TVyrBaseLabel {
  MORVANT_COMPONENT(TVyrInformationLabel, Vyrstdcs::TVyrBaseLabel)
 public:
  // EOutOfResources when the pool has no timer left.
  explicit TVyrInformationLabel(TComponent* AOwner);
  ~TVyrInformationLabel() override;

  Vyrsysin::TVyrInfoType GetInfo() const { return info_; }
  void SetInfo(Vyrsysin::TVyrInfoType Value);
  int GetInsertColon() const { return insertColon_; }
  void SetDB(int Value);
  int GetInsertTabs() const { return insertTabs_; }
  void SetTabs(int Value);
  int GetDividerValue() const { return dividerValue_; }
  void SetDevide(int Value);
  bool GetUseStandardCaption() const { return useStandardCaption_; }
  void SetStandartCaption(bool Value);
  AnsiString GetDateTimeFormat() const { return dateTimeFormat_; }
  void SetDateTimeFormat(const AnsiString& Value);
  AnsiString GetNumberFormat() const { return numberFormat_; }
  void SetNumberFormat(const AnsiString& Value);
  Vyrgraph::TVyrBevel* GetBevel() const { return bevel_.get(); }
  void SetBevel(Vyrgraph::TVyrBevel* Value);
  Vyrgraph::TVyr3DCaption* GetFont3D() const { return font3D_.get(); }
  void SetFont3D(Vyrgraph::TVyr3DCaption* Value);
  Word GetTimerIdent() const { return timer_; }

  // The caption and the item's value in Text; false when a timer refresh
  // finds the value unchanged.
  bool ReturnCaption(AnsiString& Text);
  AnsiString GetLabelText() const override;
  void GetChange(TObject* Sender) override;
  void CorrectBounds() override;

 protected:
  void Paint() override;

 private:
  // Text's caption part (steps before the value), and the item's value.
  AnsiString CaptionPart() const;
  AnsiString ValueText() const;
  bool Numeric() const;
  void TimerTick(TObject* Sender);
  // Measures the label again and repaints it.
  void Remeasure();

  Vyrsysin::TVyrInfoType info_ = Vyrsysin::TVyrInfoType::itUser;
  std::unique_ptr<Vyrgraph::TVyr3DCaption> font3D_;
  int dividerValue_ = 0;
  AnsiString dateTimeFormat_;
  AnsiString numberFormat_;
  AnsiString lastValue_;
  bool refresh_ = false;
  bool useStandardCaption_ = true;
  std::unique_ptr<Vyrgraph::TVyrBevel> bevel_;
  std::int8_t insertColon_ = -1;
  std::int8_t insertTabs_ = 1;
  Word timer_ = 0;
};

// ---- the colour list ----

enum class TVyrColorCBOption { coDefaultColors, coSystemColors, coCustomColors, coAllowAnyColor, coAllowDialog };
using TVyrColorCBOptions = TSet<TVyrColorCBOption>;
enum class TVyrColorCBStyle { csColor, csText, csColorText, csColor3DText };
using TVyrOnColorDialogEvent = TClosure<void(TObject* Sender, TColorDialog* Dialog)>;

// A list of colours: the 16 standard ones, the system colours and the
// custom colours of the colour dialog ("$00BBGGRR"), each drawn as a swatch
// and/or its name. A right click opens the colour dialog (coAllowDialog);
// SelectedColor adds a colour that is not listed (coAllowAnyColor).
class TVyrCustomColorComboBox : public Vyrcombo::TVyrCustomComboBox {
  MORVANT_PUBLISHED(TVyrCustomColorComboBox, Vyrcombo::TVyrCustomComboBox)
 public:
  explicit TVyrCustomColorComboBox(TComponent* AOwner);
  ~TVyrCustomColorComboBox() override;

  // -1 for an empty text; EConvertError for a text that is no colour.
  TColor GetSelectedColor() const;
  // Selects the colour's item, adds it with coAllowAnyColor (not clNone),
  // else selects nothing; then Change.
  void SetSelectedColor(TColor Value);
  // Item Index as a colour; EConvertError for a text that is no colour.
  TColor GetColors(int Index) const;
  // The colour dialog over CustomColors; true when confirmed.
  bool Execute();
  // The colour dialog over List: confirmed, the dialog's custom colours go
  // back into List and its colour is selected.
  bool ExecuteEnh(TStrings* List);
  void LoadCustomColors(TObject* IniObject, const AnsiString& Section);
  void SaveCustomColors(TObject* IniObject, const AnsiString& Section);
  // Fills the items from the options and the custom colours, keeping the
  // selected colour.
  void CreateColorList();

  TStrings* GetCustomColors() const { return FCustomColors.get(); }
  // Copies the 16 keys' values that start with hexadecimal digits.
  void SetCustomColors(TStrings* Value);
  TVyrColorCBOptions GetOptions() const { return FOptions; }
  void SetOptions(TVyrColorCBOptions Value);
  TVyrColorCBStyle GetDisplayStyle() const { return FDisplayStyle; }
  void SetDisplayStyle(TVyrColorCBStyle Value);
  TColorDialogOptions GetDlgOptions() const { return FDlgOptions; }
  void SetDlgOptions(TColorDialogOptions Value) { FDlgOptions = Value; }
  int GetDlgHelpContext() const { return FDlgHelpContext; }
  void SetDlgHelpContext(int Value) { FDlgHelpContext = Value; }
  // The measured height of a row in the text styles.
  int GetTextItemHeight() const { return FItemHeight; }
  // A form's text is kept until the list is complete (Loaded).
  void SetText(const AnsiString& Value) override;

  TVyrOnColorDialogEvent OnBeforeDialogShow;
  TVyrOnColorDialogEvent OnAfterDialogShow;

 protected:
  // The colour shown while the box paints a copy of itself.
  virtual TColor GetColorValue() const { return clNone; }
  void Loaded() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void MeasureItem(int Index, int& Height) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void CMFontChanged(TMessage& Message) override;

 private:
  void AddColorName(const AnsiString& Name);
  void CustomColorsChanged(TObject* Sender);
  // Row and box heights for the display style and font; keeps the colour.
  void ApplySizeRule();

  int FCounter = 0;
  std::unique_ptr<TStringList> FCustomColors;
  TVyrColorCBOptions FOptions{TVyrColorCBOption::coDefaultColors, TVyrColorCBOption::coAllowAnyColor};
  TVyrColorCBStyle FDisplayStyle = TVyrColorCBStyle::csColorText;
  TColorDialogOptions FDlgOptions;
  int FItemHeight = 15;
  int FDlgHelpContext = 0;
  AnsiString FLoadedText;
};

class TVyrColorComboBox : public TVyrCustomColorComboBox {
  MORVANT_COMPONENT(TVyrColorComboBox, TVyrCustomColorComboBox)
 public:
  explicit TVyrColorComboBox(TComponent* AOwner);
};
void Initialize();
void Finalize();  // nothing to do
inline constexpr TUnitRow Unit{"Vyrextcs", &Initialize, &Finalize};

// ---- the image boxes ----

enum class TVyrImageBoxOption { lboImageListOrder, lboCheckImageNr, lboCalcHeight, lboTransparentImages };
using TVyrImageBoxOptions = TSet<TVyrImageBoxOption>;

// An image item is its text, the delimiter and the number of its image
// ("Apple|3"). The text: the part before the first Delimiter, or the whole
// item.
AnsiString ImageItemText(const AnsiString& Item, char Delimiter);
// The image number's text: the part after the first Delimiter (at most 255
// characters), or the whole item.
AnsiString ImageItemIndexText(const AnsiString& Item, char Delimiter);

// A list box whose rows show an image of a library image list beside their
// text: the image of the number after the delimiter, or row i image i
// (lboImageListOrder), or the rows are the images alone (ImagesOnly). With
// Transparent it shows a parent's background bitmap behind its rows. An
// image number that is no number shows no image.
class TVyrCustomImageListBox : public TCustomListBox {
  MORVANT_PUBLISHED(TVyrCustomImageListBox, TCustomListBox)
 public:
  explicit TVyrCustomImageListBox(TComponent* AOwner);
  ~TVyrCustomImageListBox() override;

  // The image row Index shows; -1 for none.
  int GetImageIndex(int Index);
  // Row Index becomes its text, the delimiter and Value.
  void SetImageIndex(int Index, int Value);
  // The text of row Index before the delimiter; empty past the end.
  AnsiString GetStringValue(int Index) const;

  Vyrcont::TVyrCustomImageList* GetImageList() const { return FImageLink.GetImageList(); }
  void SetImageList(Vyrcont::TVyrCustomImageList* Value);
  int GetListIndex() const { return FImageLink.GetListIndex(); }
  // Which list of a multi-list; negative values are ignored.
  void SetIndex(int Value);
  int GetDefaultItem() const { return FDefaultItem; }
  void SetDefaultItem(int Value);
  char GetDelimiter() const { return FDelimiter; }
  void SetDelimiter(char Value);
  bool GetMultiline() const { return FMultiline; }
  void SetMultiline(bool Value);
  TVyrImageBoxOptions GetOptions() const { return FOptions; }
  // lboCalcHeight makes the rows variable (measured).
  void SetOptions(TVyrImageBoxOptions Value);
  Vyrgraph::TVyr3DCaption* GetFont3D() const { return FFont3D.get(); }
  void SetFont3D(Vyrgraph::TVyr3DCaption* Value) { FFont3D->Assign(Value); }
  Vyrgraph::TVyrGlyphTextLayout* GetLayout() const { return FLayout.get(); }
  void SetLayout(Vyrgraph::TVyrGlyphTextLayout* Value) { FLayout->Assign(Value); }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  bool GetImagesOnly() const { return FImagesOnly; }
  // True: one empty row per image; False: no rows.
  void SetImagesOnly(bool Value);
  // One empty row per image of the list (ImagesOnly, not while loading).
  void UpdateEmptyList();
  // Transparent, and the parent (or the form's shape) serves a background.
  bool CheckOptimized();

  // The image shown while the box paints a copy of itself; -1 for none.
  virtual int GetFieldValue();
  virtual void GetIMLChange(TObject* Sender);

 protected:
  void DefineProperties(TFiler* Filer) override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void MeasureItem(int Index, int& Height) override;
  // The whole row: its background (the parent's where transparent), the
  // row, and a focus rectangle unless scrolling.
  void CNDrawItem(TMessage& Message) override;
  void WndProc(TMessage& Message) override;

 private:
  void SettingsChanged(TObject* Sender);
  // Copies the parent's background behind Rect (client coordinates).
  bool CopyBack(TCanvas* Canvas, const TRect& Rect);
  // Paints the whole list now into a window DC.
  void RepaintInto();
  void DrawEmpty();

  bool FMultiline = false;
  Vyrcctrl::TVyrImageLink FImageLink;
  int FDefaultItem = -1;
  TVyrImageBoxOptions FOptions{TVyrImageBoxOption::lboImageListOrder, TVyrImageBoxOption::lboCheckImageNr};
  std::unique_ptr<Vyrgraph::TVyr3DCaption> FFont3D;
  std::unique_ptr<Vyrgraph::TVyrGlyphTextLayout> FLayout;
  char FDelimiter = '|';
  int FLastScrollPos = -1;
  bool FTransparent = false;
  bool FScrolling = false;
  bool FImagesOnly = false;
};

class TVyrImageListBox : public TVyrCustomImageListBox {
  MORVANT_COMPONENT(TVyrImageListBox, TVyrCustomImageListBox)
 public:
  explicit TVyrImageListBox(TComponent* AOwner);
};

// The combo-box twin of the image list box (without transparency).
class TVyrCustomImageComboBox : public Vyrcombo::TVyrCustomComboBox {
  MORVANT_PUBLISHED(TVyrCustomImageComboBox, Vyrcombo::TVyrCustomComboBox)
 public:
  explicit TVyrCustomImageComboBox(TComponent* AOwner);
  ~TVyrCustomImageComboBox() override;

  int GetImageIndex(int Index);
  void SetImageIndex(int Index, int Value);
  AnsiString GetStringValue(int Index) const;

  Vyrcont::TVyrCustomImageList* GetImageList() const { return FImageLink.GetImageList(); }
  void SetImageList(Vyrcont::TVyrCustomImageList* Value);
  int GetListIndex() const { return FImageLink.GetListIndex(); }
  void SetIndex(int Value);
  int GetDefaultItem() const { return FDefaultItem; }
  void SetDefaultItem(int Value);
  char GetDelimiter() const { return FDelimiter; }
  void SetDelimiter(char Value);
  bool GetMultiline() const { return FMultiline; }
  void SetMultiline(bool Value);
  TVyrImageBoxOptions GetOptions() const { return FOptions; }
  void SetOptions(TVyrImageBoxOptions Value);
  Vyrgraph::TVyr3DCaption* GetFont3D() const { return FFont3D.get(); }
  void SetFont3D(Vyrgraph::TVyr3DCaption* Value) { FFont3D->Assign(Value); }
  Vyrgraph::TVyrGlyphTextLayout* GetLayout() const { return FLayout.get(); }
  void SetLayout(Vyrgraph::TVyrGlyphTextLayout* Value) { FLayout->Assign(Value); }
  bool GetImagesOnly() const { return FImagesOnly; }
  void SetImagesOnly(bool Value);
  void UpdateEmptyList();

  virtual int GetFieldValue();
  virtual void GetIMLChange(TObject* Sender);

 protected:
  void DefineProperties(TFiler* Filer) override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void MeasureItem(int Index, int& Height) override;
  // The whole row with its focus rectangle.
  void CNDrawItem(TMessage& Message) override;

 private:
  void SettingsChanged(TObject* Sender);

  bool FMultiline = false;
  Vyrcctrl::TVyrImageLink FImageLink;
  int FDefaultItem = -1;
  TVyrImageBoxOptions FOptions{TVyrImageBoxOption::lboImageListOrder, TVyrImageBoxOption::lboCheckImageNr};
  std::unique_ptr<Vyrgraph::TVyr3DCaption> FFont3D;
  std::unique_ptr<Vyrgraph::TVyrGlyphTextLayout> FLayout;
  char FDelimiter = '|';
  bool FImagesOnly = false;
};

class TVyrImageComboBox : public TVyrCustomImageComboBox {
  MORVANT_COMPONENT(TVyrImageComboBox, TVyrCustomImageComboBox)
 public:
  explicit TVyrImageComboBox(TComponent* AOwner);
};

// ---- the font, font-size and printer lists ----

enum class TVyrFontCBOption { foPrinterFonts, foScreenFonts, foTrueTypeOnly, foDisplayFont, foDisplaySymbol };
using TVyrFontCBOptions = TSet<TVyrFontCBOption>;
enum class TVyrFontComboExampleAlign { eaComboBox, eaDropDownList };
enum class TVyrPrinterCBOption { poDisplaySymbol, poActivatePrinter };
using TVyrPrinterCBOptions = TSet<TVyrPrinterCBOption>;

// The font faces of the screen and of the selected printer, each once and
// sorted, with a symbol for scalable and printer faces. With ShowExample
// the highlighted face of the open list shows a sample beside the box.
// Here the faces are fontconfig's and our Windows names for them; there
// are no printers but a test's.
class TVyrFontComboBox : public Vyrcombo::TVyrCustomComboBox {
  MORVANT_COMPONENT(TVyrFontComboBox, Vyrcombo::TVyrCustomComboBox)
 public:
  explicit TVyrFontComboBox(TComponent* AOwner);
  ~TVyrFontComboBox() override;

  // The box's text.
  AnsiString GetSelectedFont() const { return GetText(); }
  // Selects the face (without regard to case), or nothing; then Change.
  void SetSelectedFont(const AnsiString& Value);
  // Lists the faces by the options (FastMode: the screen's font list, types
  // found when drawn); not at design time.
  void CreateFontList();
  // The row height from the font; the window is made again.
  void Init();
  // The type bits (4 scalable, 2 printer, 1 raster) of item Index.
  int FontTypeOf(int Index) const;

  TVyrFontCBOptions GetOptions() const { return FOptions; }
  void SetOptions(TVyrFontCBOptions Value);
  bool GetShowExample() const { return FShowExample; }
  void SetShowExample(bool Value);
  bool GetFastMode() const { return FFastMode; }
  void SetFastMode(bool Value);
  int GetExampleFontSize() const { return FExampleFontSize; }
  void SetExampleFontSize(int Value) { FExampleFontSize = Value; }
  AnsiString GetExampleText() const { return FExampleText; }
  void SetExampleText(const AnsiString& Value) { FExampleText = Value; }
  TVyrFontComboExampleAlign GetExampleAlign() const { return FExampleAlign; }
  void SetExampleAlign(TVyrFontComboExampleAlign Value) { FExampleAlign = Value; }
  // Told of every change before OnChange: the linked size box.
  void SetChangeLink(TNotifyEvent Link) { FChangeLink = Link; }
  // The example window while it shows, else nullptr.
  THintWindow* GetExampleWindow() const;
  // A form's text is kept until the list is complete (Loaded).
  void SetText(const AnsiString& Value) override;

 protected:
  void Loaded() override;
  void Change() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void CNCommand(TMessage& Message) override;
  void WndProc(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;

 private:
  static int AddFace(const LOGFONT* Font, const TEXTMETRIC* Metric, DWORD Type, LPARAM Data);
  // The list by the mode, the chosen face kept.
  void RebuildKeepingChoice();
  void ShowExampleFor(const AnsiString& Face);
  void HideExample();

  std::unique_ptr<TBitmap> FSymbols;
  TVyrFontCBOptions FOptions{TVyrFontCBOption::foScreenFonts, TVyrFontCBOption::foDisplaySymbol};
  TNotifyEvent FChangeLink;
  bool FShowExample = false;
  bool FFastMode = false;
  TOwnedObject<THintWindow> FExample;
  int FExampleFontSize = 12;
  AnsiString FExampleText = "Abc";
  TVyrFontComboExampleAlign FExampleAlign = TVyrFontComboExampleAlign::eaComboBox;
  AnsiString FLoadedText;
};

// The point sizes of a face: the standard ones of a scalable face, those a
// raster face has. The field takes a number; keys other than digits, '+'
// and '-' are refused with a beep, and leaving the field applies it.
// Linked to a font box it follows that box's face.
class TVyrFontSizeComboBox : public Vyrcombo::TVyrCustomComboBox {
  MORVANT_COMPONENT(TVyrFontSizeComboBox, Vyrcombo::TVyrCustomComboBox)
 public:
  explicit TVyrFontSizeComboBox(TComponent* AOwner);
  ~TVyrFontSizeComboBox() override;

  // -1 for an empty text or one that is no number.
  int GetSelected() const;
  // With a face: the checked size, its item (or none), its text; Change.
  // Without one the text is cleared.
  void SetSelected(int Value);
  // Value within 1 to 999 with a face, else DefaultSize; with
  // UseNearestSize then the nearest size the face has.
  int CheckValue(int Value);
  // The size of the face nearest to Value (Value itself for a scalable
  // face; unchanged when the face has none).
  int GetNearestValue(int Value);
  void CreateFontSizeList();
  // The row height from the font; the window is made again.
  void Init();

  AnsiString GetFontName() const { return FFontName; }
  // A new face lists its sizes; the chosen size stays.
  void SetFontName(const AnsiString& Value);
  TVyrFontComboBox* GetFontCombo() const { return FFontCombo; }
  void SetFontCombo(TVyrFontComboBox* Value);
  bool GetEditorEnabled() const { return FEditorEnabled; }
  // Switches between an editable field and a list only.
  void SetEditorEnabled(bool Value);
  bool GetUseNearestSize() const { return FUseNearestSize; }
  void SetUseNearestSize(bool Value) { FUseNearestSize = Value; }
  int GetDefaultSize() const { return FDefaultSize; }
  void SetDefaultSize(int Value) { FDefaultSize = Value; }
  // A form's text is kept until the list is complete (Loaded).
  void SetText(const AnsiString& Value) override;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void KeyPress(char& Key) override;
  void DoExit() override;
  void WndProc(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;

 private:
  static int AddSizes(const LOGFONT* Font, const TEXTMETRIC* Metric, DWORD Type, LPARAM Data);
  static int FindNearest(const LOGFONT* Font, const TEXTMETRIC* Metric, DWORD Type, LPARAM Data);
  void FontComboChanged(TObject* Sender);
  // Enumerates FontName on the screen, then on the printer's DC when the
  // screen had nothing; Proc's Data is this box.
  void EnumerateFace(FONTENUMPROC Proc);
  void Reject(char& Key);

  AnsiString FFontName;
  TVyrFontComboBox* FFontCombo = nullptr;
  bool FEditorEnabled = true;
  bool FUseNearestSize = false;
  int FDefaultSize = 10;
  // The running enumeration: the DC's pixels per inch, the wanted size, the
  // best size found (0 for none), and whether anything was found.
  int FPixelsPerInch = 96;
  int FWanted = 0;
  int FBest = 0;
  bool FFound = false;
  AnsiString FLoadedText;
};

// The installed printers, sorted. There are none here but a test's.
class TVyrPrinterComboBox : public Vyrcombo::TVyrCustomComboBox {
  MORVANT_COMPONENT(TVyrPrinterComboBox, Vyrcombo::TVyrCustomComboBox)
 public:
  explicit TVyrPrinterComboBox(TComponent* AOwner);
  ~TVyrPrinterComboBox() override;

  AnsiString GetSelectedPrinter() const { return GetText(); }
  // Selects the printer (without regard to case), or nothing; then Change.
  void SetSelectedPrinter(const AnsiString& Value);
  // The row height from the font; the window is made again.
  void Init();
  // Lists the printers, the chosen one kept.
  void CreatePrinterList();

  TVyrPrinterCBOptions GetOptions() const { return FOptions; }
  // Stored only: the symbol is not drawn and no printer is activated.
  void SetOptions(TVyrPrinterCBOptions Value);
  void SetText(const AnsiString& Value) override;

 protected:
  void Loaded() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void CMFontChanged(TMessage& Message) override;

 private:
  std::unique_ptr<TBitmap> FSymbols;
  TVyrPrinterCBOptions FOptions{TVyrPrinterCBOption::poDisplaySymbol};
  AnsiString FLoadedText;
};

// ---- the drive list ----

// The drives of the volume table (here: by default one fixed drive "c" for
// "/"), one row each: the letter and the volume's label in brackets, a
// network drive's remote name, a removable drive the letter alone. A row
// shows a CD-ROM drive's picture or the shell's small icon of its kind
// (drawn in code here, not the desktop's). The list is made with the
// window and again on WM_DEVICECHANGE; Drive is the chosen letter, first
// the one of the volume holding the current folder.
class TVyrDriveComboBox : public Vyrcombo::TVyrCustomComboBox {
  MORVANT_COMPONENT(TVyrDriveComboBox, Vyrcombo::TVyrCustomComboBox)
 public:
  explicit TVyrDriveComboBox(TComponent* AOwner);
  ~TVyrDriveComboBox() override;

  // The chosen drive's letter in lower case, 0 for none.
  char GetDrive() const { return FDrive; }
  // Selects the first row of the letter (any case) and calls Change;
  // 0 selects none.
  void SetDrive(char Value);
  // One row for each drive of a known kind, in letter order.
  virtual void BuildList();
  // The pictures: the CD-ROM drive's (rows of CD-ROM drives hold it) and
  // the RAM disk's, loaded but not drawn.
  TBitmap* GetCDROMBitmap() const { return FCDROMBitmap.get(); }
  TBitmap* GetRAMBitmap() const { return FRAMBitmap.get(); }

 protected:
  void CreateWnd() override;
  void WndProc(TMessage& Message) override;
  void Click() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void CMFontChanged(TMessage& Message) override;

 private:
  // The row of FDrive selected again, after the rows were made anew.
  void SelectDrive();

  char FDrive = 0;
  std::unique_ptr<TBitmap> FCDROMBitmap;
  std::unique_ptr<TBitmap> FRAMBitmap;
};

// ---- the wizard ----

// Sender, and whether what it is asked about is to be stopped.
using TVyrStandardEvent = TClosure<void(TObject* Sender, bool& Cancel)>;

enum class TVyrAssistButton { abCustom, abHelp, abCancel };
using TVyrAssistButtons = TSet<TVyrAssistButton>;
// The wizard's five buttons, from left to right.
enum class TVyrInternalButtons { btnCustom, btnhelp, btnPrev, btnNext, btnCancel };
// The captions a button can show; a button's Tag holds the one it shows.
enum class TVyrInternalButtonStrings { asCustom, asHelp, asPrev, asNext, asCancel, asFinish, asClose };

class TVyrAssist;
class TVyrAssistPage;
using TVyrAssistPageChangeEvent = TClosure<void(TObject* Sender, TVyrAssistPage* NewPage, bool& Cancel)>;

// One page of a wizard: a client-aligned container shown while it is the
// wizard's active page. A page left out of the sequence (Included false)
// is skipped by the buttons.
class TVyrAssistPage : public Vyrcctrl::TVyrCustomControl {
  MORVANT_COMPONENT(TVyrAssistPage, Vyrcctrl::TVyrCustomControl)
 public:
  explicit TVyrAssistPage(TComponent* AOwner);
  ~TVyrAssistPage() override;

  TVyrAssist* GetAssistControl() const { return assist_; }
  // Leaves the old wizard and joins the end of the new one (nullptr: none).
  void SetAssistControl(TVyrAssist* Value);
  bool GetIncluded() const { return included_; }
  void SetInclude(bool Value);
  // The position in the wizard's page list; -1 without a wizard.
  int GetPageIndex() const;
  void SetPageIndex(int Value);
  // Complete unless OnCompleted cancels.
  bool CheckCompleted();

  TVyrStandardEvent OnCompleted;
  TNotifyEvent OnBeforeShowPage;
  TNotifyEvent OnAfterShowPage;

 protected:
  void ReadState(TReader* Reader) override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  friend class TVyrAssist;
  TVyrAssist* assist_ = nullptr;
  bool included_ = true;
};

// A wizard: its pages, one shown at a time, over an etched line and a row
// of buttons (custom, help, back, next or finish, cancel or close).
class TVyrAssist : public TCustomControl {
  MORVANT_COMPONENT(TVyrAssist, TCustomControl)
 public:
  explicit TVyrAssist(TComponent* AOwner);
  ~TVyrAssist() override;

  TVyrAssistPage* GetActivePage() const { return activePage_; }
  // Shows Page (one of the list) after OnChanging allowed it; nullptr
  // leaves the active page and shows none.
  void SetActivePage(TVyrAssistPage* Page);
  void NextPage();
  void PrevPage();
  void FirstPage();
  void LastPage();
  void InsertPage(TVyrAssistPage* Page);
  void RemovePage(TVyrAssistPage* Page);
  void MovePage(int FromIndex, int ToIndex);
  // The page after (GoForward) or before Page, only among included pages
  // when IncludedOnly; nullptr when there is none or Page is not listed.
  TVyrAssistPage* FindNextPage(TVyrAssistPage* Page, bool GoForward, bool IncludedOnly) const;
  TVyrAssistPage* GetPages(int Index) const;
  int GetCount() const { return static_cast<int>(pages_.size()); }
  int IndexOfPage(const TVyrAssistPage* Page) const;

  Vyrbtn::TVyrButton* GetButton(TVyrInternalButtons Which) const;
  // The button states from the active page.
  void VerifyNext() { SetMoveBtnState(); }
  void SetMoveBtnState();
  TVyrAssistButtons GetButtons() const { return buttons_; }
  void SetButtons(TVyrAssistButtons Value);
  bool GetFinished() const { return finished_; }
  bool GetShowLine() const { return showLine_; }
  // Index 0: the finished flag, 1: ShowLine.
  void SetBoolean(int Index, bool Value);
  int GetBtnGap() const { return btnGap_; }
  int GetBtnHeight() const { return btnHeight_; }
  int GetBtnMargin() const { return btnMargin_; }
  int GetBtnWidth() const { return btnWidth_; }
  // Index 0: BtnGap, 1: BtnHeight, 2: BtnMargin, 3: BtnWidth.
  void SetInteger(int Index, int Value);
  TStrings* GetCustomStrings() const { return customStrings_.get(); }
  void SetCustomStrings(TStrings* Value);
  // Line Index of CustomStrings when there is one and it is not empty,
  // else the library's text (none for asCustom).
  AnsiString GetButtonCaption(TVyrInternalButtonStrings Index) const;
  void SetButtonCaption(Vyrbtn::TVyrButton* Button, TVyrInternalButtonStrings Index);
  // Every button's caption again from its Tag.
  void AssignBtnCaptions();
  void AssignBtnProperties();
  // The pages' area, as the last alignment laid it out.
  TRect GetPageArea() const { return pageArea_; }

  TNotifyEvent OnCancelClick;
  TNotifyEvent OnChange;
  TNotifyEvent OnCustomClick;
  TVyrStandardEvent OnCompleted;
  TVyrAssistPageChangeEvent OnChanging;

 protected:
  void Loaded() override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  TComponent* GetChildOwner() override;
  void CMEnabledChanged(TMessage& Message) override;

 private:
  friend class TVyrAssistPage;
  void OnBtnsClick(TObject* Sender);
  void NextClicked();
  void ShowHelp();
  // The finished flag's look: back, next and cancel as a finished wizard
  // (or a running one) shows them.
  void ApplyFinished();
  // A page leaving the sequence or the wizard: another is shown in its
  // place, or none.
  void ReplaceActive(TVyrAssistPage* Page, bool IncludedOnly);
  void Unlink(TVyrAssistPage* Page);
  bool Loading() const { return GetComponentState().Contains(csLoading); }
  bool Designing() const { return GetComponentState().Contains(csDesigning); }

  TVyrAssistPage* activePage_ = nullptr;
  TVyrAssistButtons buttons_{TVyrAssistButton::abCancel};
  std::array<Vyrbtn::TVyrButton*, 5> btns_{};
  bool finished_ = false;
  bool showLine_ = true;
  std::unique_ptr<TStringList> customStrings_;
  int btnWidth_ = 75;
  int btnGap_ = 8;
  int btnMargin_ = 12;
  int btnHeight_ = 25;
  std::vector<TVyrAssistPage*> pages_;
  TRect pageArea_;
};

}  // namespace Vyrextcs
