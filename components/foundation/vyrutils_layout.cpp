// A glyph and a caption laid out together in a rectangle.
#include <algorithm>

#include "text.h"
#include "vyrutils.h"

namespace Vyrutils {

using Vyrgraph::TVyrAlignment;
using Vyrgraph::TVyrArrowPosition;
using Vyrgraph::TVyrButtonLayout;
using Vyrgraph::TVyrDrawTextStyle;
using Vyrgraph::TVyrGlyphTextLayout;
using Vyrgraph::TVyrTextArrange;

// Indexes the table by the alignment's ordinal, so the ordinal must lie from 0 to 8, the table's
// nine entries.
int VyrAlignmentDrawTextFlags(TVyrAlignment Alignment) {
  static constexpr int flags[] = {0x0, 0x1, 0x2, 0x4, 0x5, 0x6, 0x8, 0x9, 0xA};
  return flags[static_cast<int>(Alignment)];
}

TRect VyrAlignTextRect(TVyrAlignment Alignment, const AnsiString& Text, TVyr3DCaption* Caption, const TRect& Rect,
                       TFont* Font, bool MultiLine, bool ShowAccelChar, int Flags) {
  // The measuring box starts at Rect's top-left but is one pixel narrower. VyrAlignRect then
  // positions the measured box inside the full Rect by Alignment.
  TRect measured(Rect.left, Rect.top, Rect.right - 1, Rect.bottom);
  VyrDrawTextCalc(Text, Caption, measured, Font, MultiLine, ShowAccelChar, 0, Flags);
  return VyrAlignRect(Alignment, measured, Rect);
}

// Bounds a caller-supplied spacing or offset to ±1048576 (2^20), so 2,000,000 becomes 1048576.
// This keeps sums such as textW + spacing + glyphW far from int overflow.
int VyrWithinLayoutReach(int Value) {
  constexpr int kReach = 1 << 20;
  return std::clamp(Value, -kReach, kReach);
}

namespace {

TRect Moved(const TRect& R, int dx, int dy) { return TRect(R.left + dx, R.top + dy, R.right + dx, R.bottom + dy); }
// A negative `by` shrinks the rect: Grown on (0,0,10,10) with -1 gives (1,1,9,9).
TRect Grown(const TRect& R, int by) { return TRect(R.left - by, R.top - by, R.right + by, R.bottom + by); }

}  // namespace

// Measures the text, widens the text or glyph piece for an optional arrow, and arranges both
// pieces in one block. Unless auto-sizing, the block is aligned inside Rect; then it is offset and
// drawn. GlyphRect is in-out: it comes in as the glyph's source rect in GlyphCanvas and goes out
// as the focus rect.
void VyrDrawTextAndGlyphExt(TCanvas* Canvas, const AnsiString& Text, TVyr3DCaption* Caption, const TRect& Rect,
                            TCanvas* GlyphCanvas, TRect& GlyphRect, TCanvas* MaskCanvas, TColor TransparentColor,
                            TVyrGlyphTextLayout* Layout, bool MultiLine, bool ShowAccelChar, bool Transparent,
                            TVyrDrawTextStyles Styles, int Flags) {
  const bool hasGlyph = GlyphCanvas && GlyphRect.Width() > 0 && GlyphRect.Height() > 0;
  const bool hasText = !Text.IsEmpty();
  // Spacing applies only when both pieces or neither are present; with text alone or a glyph alone
  // it is 0.
  const int spacing = hasGlyph == hasText ? VyrWithinLayoutReach(Layout->GetSpacing()) : 0;

  TRect text;
  if (hasText) {
    // Measured from the origin with Rect's width as the wrap width and zero height, so only the
    // measured size matters.
    text = TRect(0, 0, std::abs(Rect.Width()), 0);
    VyrDrawTextCalc(Text, Caption, text, Canvas->GetFont(), MultiLine, ShowAccelChar, 0, Flags);
  }
  int textW = text.Width(), textH = text.Height();
  int glyphW = hasGlyph ? GlyphRect.Width() : 0, glyphH = hasGlyph ? GlyphRect.Height() : 0;
  // Calculating forces dtRectGlyphText, so the returned rect covers both pieces.
  if (Styles.Contains(TVyrDrawTextStyle::dtCalculate)) Styles.Include(TVyrDrawTextStyle::dtRectGlyphText);
  const bool drawing = !Styles.Contains(TVyrDrawTextStyle::dtCalculate);

  auto* button = dynamic_cast<TVyrButtonLayout*>(Layout);
  const bool arrow = button && button->GetArrow();
  // For example, an arrow size of 4 gives AW = 7.
  const int AW = arrow ? button->GetArrowSize() * 2 - 1 : 0;
  const TVyrArrowPosition arrowAt = arrow ? button->GetArrowPosition() : TVyrArrowPosition::apRightText;
  const bool arrowOnGlyph = arrowAt == TVyrArrowPosition::apRightGlyph || arrowAt == TVyrArrowPosition::apLeftGlyph;
  // The arrow's room (AW plus indent) is counted into whichever piece it sits beside; size 4 with
  // indent 2 adds 9.
  if (arrow) (arrowOnGlyph ? glyphW : textW) += AW + button->GetArrowIndent();

  // The block and each piece inside it.
  const TVyrTextArrange arrange = Layout->GetAlignText2Glyph();
  // Relies on enum order: ordinals up to taRightTop are the side-by-side arrangements, the rest
  // stacked.
  const bool sideBySide = static_cast<int>(arrange) <= static_cast<int>(TVyrTextArrange::taRightTop);
  TPoint G, T;
  int blockW, blockH;
  if (sideBySide) {
    blockW = textW + spacing + glyphW;
    blockH = std::max(textH, glyphH);
    // Centering offsets: with blockH 20 and textH 13, cText is 3.
    const int cText = (blockH - textH) / 2, cGlyph = (blockH - glyphH) / 2;
    switch (arrange) {
      case TVyrTextArrange::taLeft: G = TPoint(textW + spacing, cGlyph), T = TPoint(0, cText); break;
      case TVyrTextArrange::taLeftTop: G = TPoint(textW + spacing, 0), T = TPoint(0, cText); break;
      case TVyrTextArrange::taRight: G = TPoint(0, cGlyph), T = TPoint(glyphW + spacing, cText); break;
      // taRightTop: the glyph sits at the block's top-left and the text to its right.
      default: G = TPoint(0, 0), T = TPoint(glyphW + spacing, cText); break;
    }
  } else {
    blockH = textH + spacing + glyphH;
    blockW = std::max(textW, glyphW);
    const int cText = (blockW - textW) / 2, cGlyph = (blockW - glyphW) / 2;
    switch (arrange) {
      case TVyrTextArrange::taTop: G = TPoint(cGlyph, textH + spacing), T = TPoint(cText, 0); break;
      case TVyrTextArrange::taTopLeft: G = TPoint(0, textH + spacing), T = TPoint(cText, 0); break;
      case TVyrTextArrange::taBottom: G = TPoint(cGlyph, 0), T = TPoint(cText, glyphH + spacing); break;
      // The remaining stacked arrangement puts the glyph at the top-left and the text below it.
      default: G = TPoint(0, 0), T = TPoint(cText, glyphH + spacing); break;
    }
  }
  TRect textRect = Bounds(T.x, T.y, textW, textH);
  TRect glyphRect = Bounds(G.x, G.y, glyphW, glyphH);
  if (!Styles.Contains(TVyrDrawTextStyle::dtAutoSize)) {
    const TRect placed = VyrAlignRect(Layout->GetAlignment(), TRect(0, 0, blockW, blockH), Rect);
    // The text piece lands one pixel right of and below the glyph's alignment.
    textRect = Moved(textRect, placed.left + 1, placed.top + 1);
    glyphRect = Moved(glyphRect, placed.left, placed.top);
  }
  // The arrow room counted in textW stays on the left, so the text moves right past it.
  if (arrow && arrowAt == TVyrArrowPosition::apLeftText) textRect = Moved(textRect, button->GetArrowIndent() + AW, 0);

  Canvas->GetBrush()->SetStyle(bsClear);
  Flags |= DT_EXPANDTABS | DT_WORDBREAK;
  // Only multi-line text takes the alignment's flags.
  if (MultiLine) Flags |= VyrAlignmentDrawTextFlags(Layout->GetAlignment());
  const int offsetX = VyrWithinLayoutReach(Layout->GetOffsetX()), offsetY = VyrWithinLayoutReach(Layout->GetOffsetY());
  textRect = Moved(textRect, offsetX, offsetY);
  glyphRect = Moved(glyphRect, offsetX, offsetY);
  const bool enabled = Styles.Contains(TVyrDrawTextStyle::dtEnabled);
  // Nothing is drawn while calculating; only rects are computed.
  if (drawing && hasText) VyrDrawTextExt(Canvas, Text, Caption, textRect, Flags, Styles, nullptr);

  if (arrow && drawing) {
    const int size = button->GetArrowSize();
    const TColor color = button->GetArrowColor();
    // Centers the triangle on the text: top 10, bottom 30 and size 4 give 18.
    const int textY = (textRect.top + textRect.bottom) / 2 - size / 2;
    if (arrowAt == TVyrArrowPosition::apRightText)
      VyrDrawTriangle(Canvas, MultiLine ? textRect.right - (size + 1) : textRect.right - AW - 1, textY, size, color, true,
                      enabled);
    else if (arrowAt == TVyrArrowPosition::apLeftText)
      VyrDrawTriangle(Canvas, textRect.left - (button->GetArrowIndent() + AW), textY, size, color, true, enabled);
  }
  // Moves the glyph right past the arrow room on its left.
  if (arrow && arrowAt == TVyrArrowPosition::apLeftGlyph) glyphRect = Moved(glyphRect, button->GetArrowIndent() + AW, 0);
  // The glyph's own part of its piece, without the arrow's room.
  TRect glyphImage = glyphRect;
  // Drops the arrow room so the bitmap is drawn only in its own part.
  if (arrow && arrowOnGlyph) glyphImage.right -= AW + button->GetArrowIndent();
  if (hasGlyph && drawing) {
    // Picks the VyrBmpDrawExt mode from Transparent and from whether a mask canvas is given.
    const std::uint16_t flags = !Transparent ? 0 : MaskCanvas ? 0x0100 : 0x0040;
    VyrBmpDrawExt(Canvas, glyphImage, GlyphCanvas, GlyphRect, flags, TransparentColor, nullptr, MaskCanvas);
  }
  if (arrow && drawing && arrowOnGlyph) {
    const int size = button->GetArrowSize();
    const int y = (glyphRect.top + glyphRect.bottom) / 2 - size / 2;
    const int x = arrowAt == TVyrArrowPosition::apRightGlyph ? glyphRect.right - AW
                                                             : glyphRect.left - (button->GetArrowIndent() + AW);
    VyrDrawTriangle(Canvas, x, y, size, button->GetArrowColor(), true, enabled);
  }

  TRect focus = Rect;
  // Rect minus the text rect is kept only by the final else branch; every other branch replaces
  // it.
  if (!Styles.Contains(TVyrDrawTextStyle::dtAutoSize)) SubtractRect(&focus, &Rect, &textRect);
  if (Styles.Contains(TVyrDrawTextStyle::dtRectText)) {
    focus = Grown(textRect, 1);
  } else if (Styles.Contains(TVyrDrawTextStyle::dtRectGlyph) && hasGlyph) {
    focus = glyphRect;
  } else if (Styles.Contains(TVyrDrawTextStyle::dtRectGlyphText)) {
    UnionRect(&focus, &textRect, &glyphRect);
    focus = Grown(focus, 1);
  } else {
    focus = Grown(focus, -1);
  }
  // With dtCalculate the union is grown twice, by 2 pixels in all.
  if (Styles.Contains(TVyrDrawTextStyle::dtCalculate)) focus = Grown(focus, 1);
  // The focus rect goes back through GlyphRect.
  GlyphRect = focus;
}

void VyrDrawTextAndGlyph(TCanvas* Canvas, const AnsiString& Text, TVyr3DCaption* Caption, const TRect& Rect,
                         TBitmap* Glyph, TBitmap* Mask, TVyrGlyphTextLayout* Layout, bool MultiLine, bool ShowAccelChar,
                         bool Transparent, TVyrDrawTextStyles Styles, int Flags) {
  // A null or empty bitmap passes a null canvas and clNone, so the Ext call sees no glyph;
  // otherwise the whole bitmap is the source rect.
  const bool hasGlyph = Glyph && !Glyph->GetEmpty();
  TRect glyphRect = hasGlyph ? TRect(0, 0, Glyph->GetWidth(), Glyph->GetHeight()) : TRect();
  VyrDrawTextAndGlyphExt(Canvas, Text, Caption, Rect, hasGlyph ? Glyph->GetCanvas() : nullptr, glyphRect,
                         Mask ? Mask->GetCanvas() : nullptr, hasGlyph ? Glyph->GetTransparentColor() : clNone, Layout,
                         MultiLine, ShowAccelChar, Transparent, Styles, Flags);
}

}  // namespace Vyrutils
