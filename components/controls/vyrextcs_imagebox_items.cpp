// The image boxes' rows: the text and image number of an item, which image
// a row shows, and how a row is drawn and measured.
#include <algorithm>

#include "sysutils.h"
#include "text.h"
#include "vyrextcs_imagebox_parts.h"
#include "vyrutils.h"

namespace Vyrextcs {

namespace {

// The image number's text is cut here, so that a hostile item converts in
// bounded time.
constexpr int kMaxIndexText = 255;

// The 1-based position of the first Delimiter in Item, or 0 when Item holds none; the callers
// below rely on that 0 meaning "no delimiter".
int DelimiterAt(const AnsiString& Item, char Delimiter) { return Item.Pos(AnsiString(Delimiter)); }

}  // namespace

// Only the part before the first delimiter, so "Open|3" gives "Open"; an item without a delimiter
// is returned whole.
AnsiString ImageItemText(const AnsiString& Item, char Delimiter) {
  const int at = DelimiterAt(Item, Delimiter);
  return at > 0 ? Item.SubString(1, at - 1) : Item;
}

// The part after the first delimiter, at most kMaxIndexText characters: "Open|3" gives at = 5 and
// SubString(6, 255) = "3". A second delimiter stays in, so "a|b|3" gives "b|3", which does not
// convert. Without a delimiter the whole item comes back.
AnsiString ImageItemIndexText(const AnsiString& Item, char Delimiter) {
  const int at = DelimiterAt(Item, Delimiter);
  return at > 0 ? Item.SubString(at + 1, kMaxIndexText) : Item;
}

namespace ImageBoxParts {

namespace {

// A bitmap list keeps one bitmap per entry, so image n is entry n with item 0; any other list
// holds image n as item n of strip ListIndex. Every function below switches on this.
bool IsBitmapList(Vyrcont::TVyrCustomImageList* List) {
  return dynamic_cast_object<Vyrcont::TVyrBitmapList>(List) != nullptr;
}

}  // namespace

// A bitmap list counts its entries and ignores ListIndex; for any other list a negative count from
// ItemCount becomes 0, so callers can loop up to the result without a guard.
int ImageCount(Vyrcont::TVyrCustomImageList* List, int ListIndex) {
  if (!List) return 0;
  if (IsBitmapList(List)) return List->GetCount();
  return std::max(0, List->ItemCount(ListIndex));
}

int ImageIndexOf(const TImageSource& Source, TStrings* Items, int Index) {
  const int images = ImageCount(Source.List, Source.ListIndex);
  // No images or a row out of range gives -1 before DefaultItem or the row's number is looked at.
  if (images == 0 || Index < 0 || Index >= Items->GetCount()) return -1;
  // With lboImageListOrder the row's text is ignored: row i shows image i, so with 3 images row 4
  // shows none.
  if (Source.Options.Contains(TVyrImageBoxOption::lboImageListOrder)) return Index < images ? Index : -1;
  const AnsiString item = Items->GetStrings(Index);
  // A row without a delimiter shows DefaultItem, unchecked here; DrawRow and MeasureRow skip it
  // when ImageExists rejects it.
  if (DelimiterAt(item, Source.Delimiter) == 0) return Source.DefaultItem;
  // A number that does not convert counts as none: a row never raises
  // while it is drawn or measured.
  return StrToIntDef(ImageItemIndexText(item, Source.Delimiter), -1);
}

// With lboCheckImageNr only the text before the delimiter is shown; without it the delimiter and
// number are shown as part of the text.
AnsiString RowText(const TImageSource& Source, TStrings* Items, int Index) {
  if (Index < 0 || Index >= Items->GetCount()) return AnsiString();
  const AnsiString item = Items->GetStrings(Index);
  return Source.Options.Contains(TVyrImageBoxOption::lboCheckImageNr) ? ImageItemText(item, Source.Delimiter) : item;
}

bool ImageExists(const TImageSource& Source, int Image) {
  if (!Source.List || Image < 0) return false;
  // Same split as IsBitmapList: entry Image with item 0 for bitmaps, else strip ListIndex with
  // item Image.
  return IsBitmapList(Source.List) ? Source.List->IsValidItem(Image, 0)
                                   : Source.List->IsValidItem(Source.ListIndex, Image);
}

TPoint ImageSize(const TImageSource& Source, int Image) {
  // A missing or negative image measures 0 by 0.
  if (!ImageExists(Source, Image)) return TPoint(0, 0);
  const int list = IsBitmapList(Source.List) ? Image : Source.ListIndex;
  return TPoint(Source.List->Dimensions(list, 0), Source.List->Dimensions(list, 1));
}

void DrawRow(TCanvas* Canvas, const TImageSource& Source, const TRowLook& Look, const AnsiString& Text, int Image,
             const TRect& Rect) {
  using Vyrgraph::TVyrDrawTextStyle;
  // The text keeps 2 pixels off each side and 1 off the bottom: Rect (0,0,100,18) gives
  // (2,0,98,17).
  const TRect textRect(Rect.left + 2, Rect.top, Rect.right - 2, Rect.bottom - 1);
  const Vyrgraph::TVyrDrawTextStyles styles{Look.Enabled ? TVyrDrawTextStyle::dtEnabled : TVyrDrawTextStyle::dtDisabled,
                                            TVyrDrawTextStyle::dt3DDisabled};
  // Without an existing image these stay null, empty and clNone, and only the text is drawn.
  TCanvas* glyphCanvas = nullptr;
  TRect glyphRect;
  TColor transparentColor = clNone;
  if (ImageExists(Source, Image)) {
    const bool bitmaps = IsBitmapList(Source.List);
    const int list = bitmaps ? Image : Source.ListIndex;
    const int item = bitmaps ? 0 : Image;
    glyphCanvas = Source.List->BmpCanvas(list);
    glyphRect = Source.List->ItemRect(list, item);
    transparentColor = Source.List->TransparentColor(list, item);
  }
  const bool transparent = Source.Options.Contains(TVyrImageBoxOption::lboTransparentImages);
  Vyrutils::VyrDrawTextAndGlyphExt(Canvas, Text, Look.Font3D, textRect, glyphCanvas, glyphRect, nullptr,
                                   transparentColor, Look.Layout, Look.Multiline, false, transparent, styles,
                                   Look.BiDiFlags);
  // The caller gets the canvas back with a solid brush, whatever style the drawing left.
  Canvas->GetBrush()->SetStyle(bsSolid);
}

int MeasureRow(TFont* Font, const TImageSource& Source, const TRowLook& Look, const AnsiString& Text, int Image,
               int TextRoom, int ItemHeight) {
  // -1 so that a row with neither an image nor multi-line text falls back to ItemHeight.
  int h = -1;
  int imageRoom = 0;
  if (ImageExists(Source, Image)) {
    const TPoint size = ImageSize(Source, Image);
    // A 16-pixel image gives 18; the width room is the image's width, the layout spacing as passed
    // through VyrWithinLayoutReach, and 2 more.
    h = size.y + 2;
    imageRoom = size.x + Vyrutils::VyrWithinLayoutReach(Look.Layout->GetSpacing()) + 2;
  }
  if (Look.Multiline && !Text.IsEmpty()) {
    // The wrap width is TextRoom less the image's room, at least 1: TextRoom 100 with 22 of image
    // room wraps at 78. The calculation fills in the rectangle's height.
    TRect r(0, 0, std::max(1, TextRoom - imageRoom), 0);
    Vyrutils::VyrDrawTextCalc(Text, Look.Font3D, r, Font, true, false, 0, DT_WORDBREAK | Look.BiDiFlags);
    h = std::max(h, r.Height());
  }
  // A row is never lower than ItemHeight: an 18-pixel need with ItemHeight 20 gives 20, a 26-pixel
  // one gives 26.
  return h > ItemHeight ? h : ItemHeight;
}

// Walks the owner chain from the box upward; true as soon as any of them has csDestroying set.
bool Going(const TComponent* Box) {
  for (const TComponent* c = Box; c; c = c->GetOwner())
    if (c->GetComponentState().Contains(csDestroying)) return true;
  return false;
}

// The rows are replaced in one update: all old rows go, and one empty row per image comes in, none
// when there is no list.
void FillEmptyRows(TStrings* Items, const TImageSource& Source) {
  const int images = ImageCount(Source.List, Source.ListIndex);
  Items->BeginUpdate();
  Items->Clear();
  for (int i = 0; i < images; ++i) Items->Add(AnsiString());
  Items->EndUpdate();
}

// Keeps the text before the first delimiter and replaces everything after it: "Open|3" with 7
// becomes "Open|7", "Open" becomes "Open|7".
bool StoreImageIndex(TStrings* Items, int Index, char Delimiter, int Value) {
  if (Index < 0 || Index >= Items->GetCount()) return false;
  Items->SetStrings(Index, ImageItemText(Items->GetStrings(Index), Delimiter) + AnsiString(Delimiter) + IntToStr(Value));
  return true;
}

}  // namespace ImageBoxParts

}  // namespace Vyrextcs
