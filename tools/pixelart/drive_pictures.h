// The drive list's two pictures, 16 x 16 on white like the drive icons
// the list turns into bitmaps: a CD-ROM drive with its disc, and a memory
// module for a RAM disk.
#pragma once

#include "pixel_canvas.h"

namespace pixelart {

PixelCanvas CdRomDrive();
PixelCanvas RamDisk();

}  // namespace pixelart
