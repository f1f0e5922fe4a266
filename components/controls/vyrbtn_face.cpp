// The image-face button: a picture of an image list per button state, a
// fixed fall-back order between them, and a hit test against the colour
// that counts as the face's background.
#include <algorithm>
#include <cstdint>

#include "bitmap_class.h"
#include "canvas.h"
#include "classregistry.h"
#include "colors.h"
#include "exceptions.h"
#include "reader.h"
#include "streams.h"
#include "vyrbtn.h"
#include "vyrcont.h"
#include "vyrutils.h"

namespace Vyrbtn {

using S = TVyrButtonState;
using Vyrctrla::TVyrBitmapStyle;

namespace {

// The states a form stream carries faces for (bsDisabledDown has none).
constexpr int kStreamedStates = 7;
// The index block holds a list index and an image index for each of the seven streamed states,
// each as a 32-bit value: 2 × 7 × 4 = 56 bytes. Both readers and WriteIndices use this exact size.
constexpr LongInt kIndicesSize = 2 * kStreamedStates * 4;
constexpr LongInt kTransColSize = 4;
// The side an empty face counts as when the button sizes itself to it.
constexpr int kEmptyFaceSide = 20;

// FallBack names the state whose face stands in when a state has none of its own. Hover, drag-over
// and disabled-up borrow bsUp's face, and the sunk states and bsDisabledDown borrow bsDown's.
// ChosenFace falls back only one step, so a bsDown with no face of its own stays blank and does
// not go on to bsUp.
S FallBack(S State) {
  switch (State) {
    case S::bsDisabledUp:
    case S::bsMouseOver:
    case S::bsDragOver: return S::bsUp;
    case S::bsOptionSet:
    case S::bsDown:
    case S::bsDropDownOpen:
    case S::bsDisabledDown: return S::bsDown;
    default: return S::bsUp;
  }
}

// Paint uses this to push the glyph and caption down by captionDown_ while the button is held or
// set.
bool Sunk(S State) { return State == S::bsOptionSet || State == S::bsDown || State == S::bsDropDownOpen; }

}  // namespace

// The link reports each change of the linked image list through GetButtonFaceIMLChange.
TVyrCustomMMButton::TVyrCustomMMButton(TComponent* AOwner)
    : TVyrBaseGraphicButton(AOwner), faceLink_(this, [this](TObject* Sender) { GetButtonFaceIMLChange(Sender); }) {
  controlStyle_.Exclude(csClickEvents);
  controlStyle_.Include(csOpaque);
  controlStyle_.Include(csReplicatable);
}

// ---- properties ----

void TVyrCustomMMButton::SetButtonFaceImageList(Vyrcont::TVyrCustomImageList* Value) {
  // Assigning the list that is already linked returns at once, so transColor_ is not recomputed.
  if (faceLink_.GetImageList() == Value) return;
  faceLink_.SetImageList(Value);
  // While loading, transColor_ keeps the value read from the stream. Otherwise it is taken from
  // the new list's bsUp face.
  if (Value && !Loading()) SetTransCol();
}

// Only the bsUp face decides transColor_, so only a change there recomputes it. A repaint is
// needed only when the changed state is the one on show.
void TVyrCustomMMButton::SetButtonFaceIndex(S State, TVyrButtonFaceIndex Value) {
  TVyrButtonFaceIndex& face = faces_[static_cast<int>(State)];
  if (face == Value) return;
  face = Value;
  if (State == S::bsUp && !Loading()) SetTransCol();
  if (State == state_) Invalidate();
}

// Replaces every face at once. transColor_ is not recomputed here.
void TVyrCustomMMButton::SetButtonFaceIndices(const TVyrButtonFaceIndices& Value) {
  faces_ = Value;
  if (!Loading()) Invalidate();
}

// A face is empty when no list is linked or when IsValidItem rejects its index pair. The test
// covers the state's own face only, without fall-back.
bool TVyrCustomMMButton::ButtonFaceIMLEmpty(S State) const {
  Vyrcont::TVyrCustomImageList* list = faceLink_.GetImageList();
  const TVyrButtonFaceIndex& face = faces_[static_cast<int>(State)];
  return !list || !list->IsValidItem(face.ListIndex, face.ImageIndex);
}

// transColor_ is left as it was when there is no list or bsUp has no valid face.
void TVyrCustomMMButton::SetTransCol() {
  Vyrcont::TVyrCustomImageList* list = faceLink_.GetImageList();
  if (!list || ButtonFaceIMLEmpty(S::bsUp)) return;
  const TVyrButtonFaceIndex& up = faces_[static_cast<int>(S::bsUp)];
  auto colour = static_cast<std::uint32_t>(list->TransparentColor(up.ListIndex, up.ImageIndex));
  // The list marks a colour it answers for itself with the palette bit.
  if (colour >= 0x2000000u) colour -= 0x2000000u;
  // Example: 0x020000FF becomes 0x000000FF, while a value below the palette bit passes through
  // unchanged.
  transColor_ = static_cast<TColor>(colour);
}

void TVyrCustomMMButton::SetForceTransparent(bool Value) {
  if (forceTransparent_ == Value) return;
  forceTransparent_ = Value;
  Invalidate();
}

void TVyrCustomMMButton::SetQuickDraw(bool Value) {
  if (quickDraw_ == Value) return;
  quickDraw_ = Value;
  Invalidate();
}

void TVyrCustomMMButton::SetButtonFaceStyle(TVyrBitmapStyle Value) {
  if (faceStyle_ == Value) return;
  faceStyle_ = Value;
  Invalidate();
}

// Uses the list index of the current state's own face, even when that face is empty and Paint
// draws the fall-back face instead.
HPALETTE TVyrCustomMMButton::GetPalette() const {
  Vyrcont::TVyrCustomImageList* list = faceLink_.GetImageList();
  return list ? list->Palette(faces_[static_cast<int>(state_)].ListIndex) : nullptr;
}

// Every removed component is passed to the link, so it can drop its list when that list is the one
// removed.
void TVyrCustomMMButton::Notification(TComponent* AComponent, TOperation Operation) {
  TVyrBaseGraphicButton::Notification(AComponent, Operation);
  if (Operation == opRemove) faceLink_.Removed(AComponent);
}

// ---- the face ----

bool TVyrCustomMMButton::ChosenFace(TVyrButtonFaceIndex& Face) const {
  // With no list, the method returns false and leaves Face untouched. Otherwise it tries the
  // current state's face first, then the one FallBack names.
  if (!faceLink_.GetImageList()) return false;
  S state = state_;
  if (ButtonFaceIMLEmpty(state)) {
    // Nothing below bsUp to fall back on.
    if (state == S::bsUp) return false;
    state = FallBack(state);
    if (ButtonFaceIMLEmpty(state)) return false;
  }
  Face = faces_[static_cast<int>(state)];
  return true;
}

// Builds the flags for DrawExt from quickDraw_ and the face style. For example, sbStretch with
// quickDraw_ off gives 0x1000 | 0x10 = 0x1010. Styles not listed, such as sbAutosize, add nothing.
std::uint16_t TVyrCustomMMButton::FaceFlags() const {
  std::uint16_t flags = quickDraw_ ? 0 : 0x1000;
  switch (faceStyle_) {
    case TVyrBitmapStyle::sbCenter: flags |= 0x08; break;
    case TVyrBitmapStyle::sbStretch: flags |= 0x10; break;
    case TVyrBitmapStyle::sbTile: flags |= 0x20; break;
    case TVyrBitmapStyle::sbKeepAspRatio: flags |= 0x610; break;
    case TVyrBitmapStyle::sbKeepWidth: flags |= 0x210; break;
    case TVyrBitmapStyle::sbKeepHeight: flags |= 0x410; break;
    default: break;
  }
  return flags;
}

// Everything is drawn into an off-screen bitmap that is copied to the control once at the end.
// faceRect_ is cleared first, so VerifyTransparency sees an empty rect whenever no face gets
// drawn.
void TVyrCustomMMButton::Paint() {
  if (Loading()) return;
  faceRect_ = TRect();
  Vyrcont::TVyrCustomImageList* list = faceLink_.GetImageList();
  // With no list there is no face to draw. An opaque button is filled with its colour, and at
  // design time a dashed frame marks its bounds.
  if (!list) {
    if (!GetTransparent()) FillControl();
    if (Designing()) DrawDashedFrame();
    return;
  }
  TVyrButtonFaceIndex face;
  const bool hasFace = ChosenFace(face);
  // sbAutosize sizes the control to the chosen face's dimensions. Any side that is missing or not
  // positive counts as 20, so a face 32 wide and 0 high gives 32 × 20.
  if (faceStyle_ == TVyrBitmapStyle::sbAutosize) {
    const int w = hasFace ? list->Dimensions(face.ListIndex, 0) : 0;
    const int h = hasFace ? list->Dimensions(face.ListIndex, 1) : 0;
    const int width = w > 0 ? w : kEmptyFaceSide;
    const int height = h > 0 ? h : kEmptyFaceSide;
    if (width != width_ || height != height_) {
      // The resize repaints.
      SetBounds(left_, top_, width, height);
      return;
    }
  }

  // The bitmap has the control's full size, so each step below draws over the one before it and
  // nothing flickers on screen.
  TBitmap off;
  off.SetSize(width_, height_);
  TCanvas* canvas = off.GetCanvas();
  const TRect client = GetClientRect();
  // The colour the bitmap was filled with when nothing lies behind it yet:
  // it is what the output leaves out.
  TColor fill = GetColor();
  bool ready = true;
  // An opaque button is filled with Color, and the bitmap is ready to copy. A transparent button
  // is also ready when CheckOptimized allows PaintBackground to paint what lies behind it. In
  // every other case the bitmap is filled with the face's transparent colour (or Color when there
  // is no face), and ready becomes false.
  if (!GetTransparent()) {
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(client);
  } else if (!(CheckOptimized() && PaintBackground(canvas))) {
    ready = false;
    if (hasFace) fill = list->TransparentColor(face.ListIndex, face.ImageIndex);
    canvas->GetBrush()->SetColor(fill);
    canvas->FillRect(client);
  }

  if (hasFace) {
    std::uint16_t flags = FaceFlags();
    // Transparent and ForceTransparent both add 0x40. The rect DrawExt returns is the one
    // VerifyTransparency hit-tests against.
    if (GetTransparent() || forceTransparent_) flags |= 0x40;
    faceRect_ = list->DrawExt(canvas, client, flags, face.ListIndex, face.ImageIndex);
    // Tiles cover the whole control, not only the first one.
    if (faceStyle_ == TVyrBitmapStyle::sbTile && !IsRectEmpty(&faceRect_)) faceRect_ = client;
  }

  // For example, a captionDown_ of 1 moves the content rect from (0,0) to (1,1).
  TRect content = client;
  if (Sunk(state_)) OffsetRect(&content, captionDown_, captionDown_);
  DrawGlyphAndText(canvas, content);

  // Only the not-ready branch uses the palette.
  HPALETTE palette = hasFace ? list->Palette(face.ListIndex) : nullptr;
  // A ready bitmap is copied as it stands. Otherwise VyrBmpDrawExt receives the fill colour and
  // the face's palette.
  if (ready) {
    GetCanvas()->CopyRect(client, canvas, client);
  } else {
    Vyrutils::VyrBmpDrawExt(GetCanvas(), client, canvas, client, 0x1040, fill, palette, nullptr);
  }
}

// Returns true only when (X, Y) lies inside faceRect_, with right and bottom excluded, and the
// face's pixel there differs from transColor_ once both are converted to RGB. Without a face, with
// an empty face rect, or with item sides that are not positive, it returns false.
bool TVyrCustomMMButton::VerifyTransparency(int X, int Y) {
  TVyrButtonFaceIndex face;
  if (!ChosenFace(face) || IsRectEmpty(&faceRect_)) return false;
  if (X < faceRect_.left || X >= faceRect_.right || Y < faceRect_.top || Y >= faceRect_.bottom) return false;
  Vyrcont::TVyrCustomImageList* list = faceLink_.GetImageList();
  const int itemWidth = list->Dimensions(face.ListIndex, 0);
  const int itemHeight = list->Dimensions(face.ListIndex, 1);
  if (itemWidth <= 0 || itemHeight <= 0) return false;
  int x = X - faceRect_.left, y = Y - faceRect_.top;
  // Maps the offset into the item's own pixels. Tiles wrap: x = 70 on 32-wide items gives 6.
  // Scaled styles scale back: x = 50 in a 100-wide rect showing a 32-wide item gives 16. sbCenter
  // and the other styles keep the offset unchanged.
  switch (faceStyle_) {
    case TVyrBitmapStyle::sbTile:
      x %= itemWidth;
      y %= itemHeight;
      break;
    case TVyrBitmapStyle::sbStretch:
    case TVyrBitmapStyle::sbKeepAspRatio:
    case TVyrBitmapStyle::sbKeepWidth:
    case TVyrBitmapStyle::sbKeepHeight:
      // Back from the drawn size to the item's pixels.
      x = static_cast<int>(static_cast<long long>(x) * itemWidth / faceRect_.Width());
      y = static_cast<int>(static_cast<long long>(y) * itemHeight / faceRect_.Height());
      break;
    default: break;
  }
  // An offset beyond the item's size can occur with styles that keep it unchanged. There is no
  // pixel there, so the result is false.
  if (x >= itemWidth || y >= itemHeight) return false;
  const TColor colour = list->GetColorAtPoint(TPoint(x, y), face.ListIndex, face.ImageIndex);
  return ColorToRGB(colour) != ColorToRGB(transColor_);
}

// ---- the form stream ----

void TVyrCustomMMButton::ReadIndices(TStream* Stream) {
  // Any block size other than 56 bytes throws EReadError. The first seven values are list indices
  // and the next seven are image indices, one per streamed state in order.
  if (Stream->GetSize() != kIndicesSize) throw EReadError("ButtonFaceIndicesNew: ungültige Länge");
  std::int32_t values[2 * kStreamedStates];
  Stream->ReadBuffer(values, kIndicesSize);
  for (int i = 0; i < kStreamedStates; ++i) faces_[i] = VyrFaceIndex(values[i], values[kStreamedStates + i]);
  // bsDisabledDown is never streamed, so every read resets it to a default-constructed index.
  faces_[static_cast<int>(S::bsDisabledDown)] = TVyrButtonFaceIndex();
}

// Writes the layout ReadIndices expects: all seven list indices, then all seven image indices.
void TVyrCustomMMButton::WriteIndices(TStream* Stream) {
  std::int32_t values[2 * kStreamedStates];
  for (int i = 0; i < kStreamedStates; ++i) {
    values[i] = faces_[i].ListIndex;
    values[kStreamedStates + i] = faces_[i].ImageIndex;
  }
  Stream->WriteBuffer(values, kIndicesSize);
}

// The colour block must be exactly 4 bytes. Any other size throws.
void TVyrCustomMMButton::ReadTransCol(TStream* Stream) {
  if (Stream->GetSize() != kTransColSize) throw EReadError("ButtonFaceTransColNew: ungültige Länge");
  std::int32_t value = 0;
  Stream->ReadBuffer(&value, kTransColSize);
  transColor_ = static_cast<TColor>(value);
}

void TVyrCustomMMButton::WriteTransCol(TStream* Stream) {
  const auto value = static_cast<std::int32_t>(transColor_);
  Stream->WriteBuffer(&value, kTransColSize);
}

// Older forms wrote the pairs one after the other as raw bytes.
void TVyrCustomMMButton::ReadLegacyIndices(TReader* Reader) {
  // The legacy layout interleaves the pairs, so values[4] and values[5] give the face of state 2.
  // The length is not checked here.
  std::int32_t values[2 * kStreamedStates];
  Reader->Read(values, kIndicesSize);
  for (int i = 0; i < kStreamedStates; ++i) faces_[i] = VyrFaceIndex(values[2 * i], values[2 * i + 1]);
  faces_[static_cast<int>(S::bsDisabledDown)] = TVyrButtonFaceIndex();
}

void TVyrCustomMMButton::ReadLegacyTransCol(TReader* Reader) {
  std::int32_t value = 0;
  Reader->Read(&value, kTransColSize);
  transColor_ = static_cast<TColor>(value);
}

// The old names have a reader but no writer and store false, while the new names are both read and
// written. A form loaded in the old layout is therefore saved in the new one. The link defines its
// own data under ButtonFace.
void TVyrCustomMMButton::DefineProperties(TFiler* Filer) {
  TVyrBaseGraphicButton::DefineProperties(Filer);
  faceLink_.DefineInternal(Filer, "ButtonFace");
  Filer->DefineProperty("ButtonFaceIndices", TReaderProc(this, &TVyrCustomMMButton::ReadLegacyIndices), nullptr,
                        false);
  Filer->DefineBinaryProperty("ButtonFaceIndicesNew", TStreamProc(this, &TVyrCustomMMButton::ReadIndices),
                              TStreamProc(this, &TVyrCustomMMButton::WriteIndices), true);
  Filer->DefineProperty("ButtonFaceTransCol", TReaderProc(this, &TVyrCustomMMButton::ReadLegacyTransCol), nullptr,
                        false);
  Filer->DefineBinaryProperty("ButtonFaceTransColNew", TStreamProc(this, &TVyrCustomMMButton::ReadTransCol),
                              TStreamProc(this, &TVyrCustomMMButton::WriteTransCol), true);
}

TVyrMMButton::TVyrMMButton(TComponent* AOwner) : TVyrCustomMMButton(AOwner) {}

}  // namespace Vyrbtn
