// Pictures the demo forms draw for themselves rather than store.
#pragma once

#include <memory>

#include "bitmap_class.h"
#include "colors.h"

// A disc of Colour on Ground, Size pixels across.
std::unique_ptr<TBitmap> DemoDisc(int Size, TColor Colour, TColor Ground);
