/*
 * Draws a filled disc pixel by pixel on a square bitmap, which the caller then owns.
 */
#include "demo_pictures.h"

#include <cmath>

#include "canvas.h"

std::unique_ptr<TBitmap> DemoDisc(int Size, TColor Colour, TColor Ground) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(Size, Size);
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetBrush()->SetColor(Ground);
  canvas->FillRect(TRect(0, 0, Size, Size));
  // A pixel is set when its centre lies within r of the middle; for Size 20, r is 9.
  const double r = Size / 2.0 - 1;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x)
      if (std::hypot(x + 0.5 - Size / 2.0, y + 0.5 - Size / 2.0) <= r) canvas->SetPixels(x, y, Colour);
  return bitmap;
}
