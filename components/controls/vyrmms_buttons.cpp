// The picture buttons: the current face composed through its mask onto an
// off-screen bitmap, the up mask as the hit area, and the strip in the form
// stream.
#include <algorithm>

#include "bitmap_class.h"
#include "canvas.h"
#include "classregistry.h"
#include "colors.h"
#include "exceptions.h"
#include "pen.h"
#include "reader.h"
#include "streams.h"
#include "vyrcont.h"
#include "vyrmms_buttons.h"
#include "vyrutils.h"
#include "writer.h"

namespace Vyrmms {

using S = TVyrButtonState;

namespace {

// The three states that use the down face and the down mask, and draw the glyph and text one pixel
// lower and to the right.
bool Sunk(S State) { return State == S::bsOptionSet || State == S::bsDown || State == S::bsDropDownOpen; }

void Fill(TBitmap* Bitmap, TColor Colour) {
  Bitmap->GetCanvas()->GetBrush()->SetColor(Colour);
  Bitmap->GetCanvas()->FillRect(TRect(0, 0, Bitmap->GetWidth(), Bitmap->GetHeight()));
}

}  // namespace

TVyrCustom3DButton::TVyrCustom3DButton(TComponent* AOwner)
    : Vyrbtn::TVyrBaseGraphicButton(AOwner),
      buttonFace_(std::make_unique<Vyrbtn::TVyrButtonFace>()),
      clip_(std::make_unique<TVyrClip>()) {
  controlStyle_.Include(csOpaque);
  controlStyle_.Exclude(csClickEvents);
  // Gives the control a default size of 50 x 50.
  SetBounds(left_, top_, 50, 50);
}

TVyrCustom3DButton::~TVyrCustom3DButton() = default;

void TVyrCustom3DButton::SetQuickDraw(bool Value) {
  if (quickDraw_ == Value) return;
  quickDraw_ = Value;
  Invalidate();
}

void TVyrCustom3DButton::Set3DPics(TBitmap* UpFace, TBitmap* DownFace, TBitmap* DisabledFace, TBitmap* UpMask,
                                   TBitmap* DownMask, TBitmap* DisabledMask) {
  // Without an up face the clip is left untouched.
  if (!UpFace || UpFace->GetEmpty()) return;
  // With the clip now empty, the cell size is taken from the first picture that is set.
  clip_->Clear();
  TBitmap* pictures[] = {UpFace, DownFace, DisabledFace, UpMask, DownMask, DisabledMask};
  for (int i = 0; i < 6; ++i) clip_->SetCell(i, pictures[i]);
  // Missing pictures still count as cells.
  if (clip_->GetCount() < 6) {
    TBitmap blank;
    blank.SetSize(clip_->GetCellWidth(), clip_->GetCellHeight());
    Fill(&blank, clWhite);
    clip_->SetCell(5, &blank);
  }
  Invalidate();
}

void TVyrCustom3DButton::GetChange(TObject*) {
  // While loading, the repaint waits for the stored properties.
  if (!Loading()) Invalidate();
}

bool TVyrCustom3DButton::VerifyTransparency(int X, int Y) {
  TBitmap* strip = clip_->GetBitmap();
  // Without a strip, every point of the button answers the mouse.
  if (!strip) return true;
  if (X < 0 || X >= clip_->GetCellWidth() || Y < 0 || Y >= clip_->GetCellHeight()) return false;
  // Reads the up mask in cell 3. With a cell width of 40 and X 5, this is strip column 125, and
  // only a black pixel counts as a hit.
  const int x = 3 * clip_->GetCellWidth() + X;
  // The strip can be smaller than the cell count and cell width claim.
  if (x >= strip->GetWidth() || Y >= strip->GetHeight()) return false;
  return ColorToRGB(strip->GetCanvas()->GetPixels(x, Y)) == 0;
}

void TVyrCustom3DButton::Paint() {
  if (Loading()) return;
  TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  // Without pictures, the button shows a frame with the glyph and text inside it.
  if (clip_->IsEmpty()) {
    if (!GetTransparent()) FillControl();
    canvas->GetPen()->SetStyle(psSolid);
    canvas->GetPen()->SetColor(clBtnText);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, width_, height_);
    DrawGlyphAndText(canvas, client);
    return;
  }
  TBitmap back;
  back.SetSize(width_, height_);
  back.GetCanvas()->GetBrush()->SetColor(GetColor());
  // Uses the parent's background when the optimised path paints it, and otherwise fills with
  // Color.
  if (!(CheckOptimized() && PaintBackground(back.GetCanvas()))) Fill(&back, GetColor());

  // An enabled state that is none of these keeps -1 and is drawn with the white cells.
  int face = -1, mask = -1;
  if (!GetEnabled()) {
    face = 2;
    mask = 5;
  } else if (state_ == S::bsUp || state_ == S::bsMouseOver) {
    face = 0;
    mask = 3;
  } else if (Sunk(state_)) {
    face = 1;
    mask = 4;
  }
  TBitmap faceCell, maskCell;
  faceCell.SetSize(clip_->GetCellWidth(), clip_->GetCellHeight());
  maskCell.SetSize(clip_->GetCellWidth(), clip_->GetCellHeight());
  // A state without a look draws nothing: a white mask hides everything.
  Fill(&faceCell, clWhite);
  Fill(&maskCell, clWhite);
  if (face >= 0) {
    clip_->GetCell(face, &faceCell);
    clip_->GetCell(mask, &maskCell);
  }
  if (!faceCell.GetEmpty() && !maskCell.GetEmpty()) {
    // Only the part where face and mask overlap is drawn.
    const TRect cell(0, 0, std::min(faceCell.GetWidth(), maskCell.GetWidth()),
                     std::min(faceCell.GetHeight(), maskCell.GetHeight()));
    // The masked draw ORs the face in where the mask is black: outside it
    // the face must be black, whatever the picture holds there.
    TBitmap inverse;
    inverse.SetSize(cell.Width(), cell.Height());
    // The inverse of the mask turns its black pixels white and its white pixels black, so ANDing
    // it into the face keeps the face where the mask is black and clears it everywhere else.
    inverse.GetCanvas()->SetCopyMode(cmNotSrcCopy);
    inverse.GetCanvas()->CopyRect(cell, maskCell.GetCanvas(), cell);
    faceCell.GetCanvas()->SetCopyMode(cmSrcAnd);
    faceCell.GetCanvas()->CopyRect(cell, inverse.GetCanvas(), cell);
    const TColor transparent = faceCell.GetCanvas()->GetPixels(0, height_ - 1);
    Vyrutils::VyrBmpDrawExt(back.GetCanvas(), client, faceCell.GetCanvas(), cell, 0x100, transparent,
                            clip_->GetPalette(), maskCell.GetCanvas());
  }
  TRect content = client;
  if (Sunk(state_)) OffsetRect(&content, 1, 1);
  DrawGlyphAndText(back.GetCanvas(), content);
  // Composed off-screen, the whole button reaches the screen in a single copy.
  canvas->SetCopyMode(cmSrcCopy);
  canvas->CopyRect(client, back.GetCanvas(), client);
}

// ---- the form stream ----

void TVyrCustom3DButton::ReadCount(TReader* Reader) {
  const Int64 value = Reader->ReadInt64();
  // The count must fit the clip's one-byte field. A value out of range raises EReadError before
  // anything in the clip changes.
  if (value < 0 || value > 255) throw EReadError("CellCount: ungültiger Wert");
  clip_->SetCount(static_cast<int>(value));
}

void TVyrCustom3DButton::WriteCount(TWriter* Writer) { Writer->WriteInteger(clip_->GetCount()); }

void TVyrCustom3DButton::ReadCellWidth(TReader* Reader) {
  const Int64 value = Reader->ReadInt64();
  // The cell width must fit the clip's 16-bit field.
  if (value < 0 || value > 0xFFFF) throw EReadError("CellWidth: ungültiger Wert");
  clip_->SetCellWidth(static_cast<int>(value));
}

void TVyrCustom3DButton::WriteCellWidth(TWriter* Writer) { Writer->WriteInteger(clip_->GetCellWidth()); }

void TVyrCustom3DButton::ReadStrip(TStream* Stream) {
  Byte compressed = 0;
  // A one-byte flag comes first and tells which format the bitmap after it uses. WriteStrip writes
  // them in the same order.
  Stream->ReadBuffer(&compressed, 1);
  // Into a bitmap of its own: a strip that fails to read leaves the clip
  // as it was.
  auto strip = std::make_unique<TBitmap>();
  Vyrutils::stReadBitmap(Stream, strip.get(), compressed != 0);
  // The flag is only taken over after the bitmap has been read.
  compressed_ = compressed != 0;
  clip_->TakeStrip(std::move(strip));
}

void TVyrCustom3DButton::WriteStrip(TStream* Stream) {
  const Byte compressed = compressed_ ? 1 : 0;
  Stream->WriteBuffer(&compressed, 1);
  // The bitmap is saved with the colour count of the chosen PixelFormat.
  Vyrutils::stWriteBitmap(Stream, clip_->GetBitmap(), compressed_, Vyrcont::VyrSavePixelFormatColors(pixelFormat_));
}

void TVyrCustom3DButton::DefineProperties(TFiler* Filer) {
  Vyrbtn::TVyrBaseGraphicButton::DefineProperties(Filer);
  // A clip with no cells writes none of the three properties, and the strip is written only when
  // its bitmap is there and not empty.
  const bool cells = clip_->GetCount() > 0;
  Filer->DefineProperty("CellCount", TReaderProc(this, &TVyrCustom3DButton::ReadCount),
                        TWriterProc(this, &TVyrCustom3DButton::WriteCount), cells);
  Filer->DefineProperty("CellWidth", TReaderProc(this, &TVyrCustom3DButton::ReadCellWidth),
                        TWriterProc(this, &TVyrCustom3DButton::WriteCellWidth), cells);
  Filer->DefineBinaryProperty("CellBitmap", TStreamProc(this, &TVyrCustom3DButton::ReadStrip),
                              TStreamProc(this, &TVyrCustom3DButton::WriteStrip),
                              cells && clip_->GetBitmap() && !clip_->GetBitmap()->GetEmpty());
}

// This button turns QuickDraw off, while the base class default is on.
TVyr3DEffectButton::TVyr3DEffectButton(TComponent* AOwner) : TVyrCustom3DButton(AOwner) { SetQuickDraw(false); }

// ---- published ----

void TVyrCustom3DButton::Publish(TPublisher<TVyrCustom3DButton>& P) {
  using B = TVyrCustom3DButton;
  // Written always, whatever its value.
  P.Bool("AllowTransparency", &B::GetAllowTransparency, &B::SetAllowTransparency);
  P.Object("ButtonFace", &B::GetButtonFace);
  P.Bool("Compressed", &B::GetCompressed, &B::SetCompressed, false);
  P.Integer("GroupIndex", &B::GetGroupIndex, &B::SetGroupIndex, 0);
  P.Bool("Pressed", &B::GetPressed, &B::SetPressed, false);
  P.Component("DropDownMenu", &B::GetDropDownMenu, &B::SetDropDownMenu);
  P.Integer("DropDownIndent", &B::GetDropDownIndent, &B::SetDropDownIndent, 0);
  P.Bool("DropDownRight", &B::GetDropDownRight, &B::SetDropDownRight, false);
  P.Enum("PixelFormat", &B::GetPixelFormat, &B::SetPixelFormat, {"spfDefault", "spfMono", "spf4bit", "spf8bit"}, 0);
  P.Bool("Transparent", &B::GetTransparent, &B::SetTransparent, false);
}

void TVyr3DEffectButton::Publish(TPublisher<TVyr3DEffectButton>& P) {
  P.Bool("QuickDraw", &TVyr3DEffectButton::GetQuickDraw, &TVyr3DEffectButton::SetQuickDraw, false);
}

void TVyr3DCaptionButton::Publish(TPublisher<TVyr3DCaptionButton>&) {}

void InitializeButtons() {
  // Registers only the two concrete buttons with the form streams.
  RegisterClasses({TVyr3DEffectButton::StaticClass(), TVyr3DCaptionButton::StaticClass()});
}

void FinalizeButtons() {}

TVyr3DCaptionButton::TVyr3DCaptionButton(TComponent* AOwner) : TVyrCustom3DButton(AOwner) {}

}  // namespace Vyrmms
