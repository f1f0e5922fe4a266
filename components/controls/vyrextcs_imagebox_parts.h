// What the image list box and the image combo box share: which image a row
// shows, how large it is, and how a row is drawn and measured. Not part of
// the unit's interface.
#pragma once

#include "canvas.h"
#include "tstrings.h"
#include "vyrcont.h"
#include "vyrextcs.h"
#include "vyrgraph.h"

namespace Vyrextcs::ImageBoxParts {

// The settings of a box that decide a row's image.
struct TImageSource {
  Vyrcont::TVyrCustomImageList* List;
  int ListIndex;
  int DefaultItem;
  TVyrImageBoxOptions Options;
  char Delimiter;
};

// The images a box can show: a bitmap list's bitmaps, or the images of
// strip ListIndex of an image list; 0 without a list.
int ImageCount(Vyrcont::TVyrCustomImageList* List, int ListIndex);
// The image row Index of Items shows; -1 for none (also for a number that
// does not convert).
int ImageIndexOf(const TImageSource& Source, TStrings* Items, int Index);
// The text a row shows.
AnsiString RowText(const TImageSource& Source, TStrings* Items, int Index);
// Whether Image exists in the list, and its size.
bool ImageExists(const TImageSource& Source, int Image);
TPoint ImageSize(const TImageSource& Source, int Image);

// The look of a row besides its image and text.
struct TRowLook {
  Vyrgraph::TVyr3DCaption* Font3D;
  Vyrgraph::TVyrGlyphTextLayout* Layout;
  bool Multiline;
  bool Enabled;
  int BiDiFlags;
};

// Text and image (none for -1 or a missing image) in the row's rectangle,
// on the canvas's font and brush.
void DrawRow(TCanvas* Canvas, const TImageSource& Source, const TRowLook& Look, const AnsiString& Text, int Image,
             const TRect& Rect);
// The height of a row: the image's height + 2 and, multi-line, the text's
// in TextRoom less the image's room; ItemHeight when that is not lower.
int MeasureRow(TFont* Font, const TImageSource& Source, const TRowLook& Look, const AnsiString& Text, int Image,
               int TextRoom, int ItemHeight);
// The box or the form holding it is being freed.
bool Going(const TComponent* Box);
// ImagesOnly: one empty row per image.
void FillEmptyRows(TStrings* Items, const TImageSource& Source);
// Row Index becomes its text, the delimiter and Value; false past the end.
bool StoreImageIndex(TStrings* Items, int Index, char Delimiter, int Value);

}  // namespace Vyrextcs::ImageBoxParts
