/*
 * Builds a 16 × 16 icon for a drive type from a colour bitmap and a monochrome mask. Each pixel
 * comes from a letter picture chosen by the type, or, for CD-ROM, from DiscAt's geometry. The
 * pixels are drawn through memory DCs and the bitmaps are handed to CreateIconIndirect, which
 * copies them. This code then deletes its own bitmaps and returns the new icon, which the caller
 * must pass to DestroyIcon. Unknown drive types get no icon.
 */
#include "drive_icons.h"

#include <cmath>

#include "bitmap.h"
#include "dc.h"
#include "drives.h"
#include "fill.h"
#include "gdiobj.h"
#include "icon.h"

namespace {

constexpr int kSize = 16;

// One row per line, one letter per pixel; '.' lets the ground through.
using Picture = const char* [kSize];

const Picture kFloppy = {
    "................", ".kkkkkkkkkkkkkk.", ".knnkggggggknnk.", ".knnkgddgggknnk.", ".knnkgddgggknnk.",
    ".knnkgddgggknnk.", ".knnkggggggknnk.", ".knnnkkkkkknnnk.", ".knnnnnnnnnnnnk.", ".knnwwwwwwwwnnk.",
    ".knnwddddddwnnk.", ".knnwwwwwwwwnnk.", ".knnwddddddwnnk.", ".knnwwwwwwwwnnk.", ".kkkkkkkkkkkkkk.",
    "................"};

const Picture kHardDisk = {
    "................", "................", "................", "................", "................",
    "...kkkkkkkkkkkk.", "..kwwwwwwwwwwgk.", ".kwwwwwwwwwwgdk.", "kkkkkkkkkkkkkddk", "kggggggggggggkdk",
    "kgddddddddLLgkdk", "kggggggggggggkk.", "kkkkkkkkkkkkkk..", "................", "................",
    "................"};

const Picture kNetworkDisk = {
    "................", "................", "...kkkkkkkkkkkk.", "..kwwwwwwwwwwgk.", ".kwwwwwwwwwwgdk.",
    "kkkkkkkkkkkkkddk", "kggggggggggggkdk", "kgddddddddLLgkdk", "kggggggggggggkk.", "kkkkkkkkkkkkkk..",
    "......kk........", "......kk........", "..kkkkkkkkkkkk..", "..kkkkkkkkkkkk..", "................",
    "................"};

const Picture kMemory = {
    "................", "................", "................", "................", "kkkkkkkkkkkkkkkk",
    "kGGGGGGGGGGGGGGk", "kGkkkGGkkkGGkkkk", "kGkkkGGkkkGGkkkk", "kGkkkGGkkkGGkkkk", "kGGGGGGGGGGGGGGk",
    "kGGGGGGGGGGGGGGk", "kyGyGyGyGyGyGyGk", "kyGyGyGyGyGyGyGk", "kkkkkkkkkkkkkkkk", "................",
    "................"};

// Letters not listed here fall back to the default colour.
COLORREF Ink(char c) {
  switch (c) {
    case 'k': return RGB(0, 0, 0);
    case 'w': return RGB(255, 255, 255);
    case 'g': return RGB(192, 192, 192);
    case 'd': return RGB(128, 128, 128);
    case 'n': return RGB(0, 0, 128);
    case 'L': return RGB(0, 255, 0);
    case 'G': return RGB(0, 128, 0);
    case 'y': return RGB(255, 204, 0);
    default: return RGB(255, 0, 255);
  }
}

// The disc is round, so it is measured rather than spelt: a silver face
// with a coloured sheen, a dark rim and a hole through the middle.
char DiscAt(int x, int y, COLORREF& colour) {
  // Distances are measured from the centre of the 16 × 16 grid at (7.5, 7.5). Pixel (7,7) is about
  // 0.71 from it and so falls in the hole, while pixel (0,7) is about 7.52 away and lands in the
  // dark rim.
  const double dx = x - 7.5, dy = y - 7.5, r = std::sqrt(dx * dx + dy * dy);
  if (r > 7.6 || r < 1.6) return '.';
  if (r > 6.7 || r < 2.5) {
    colour = RGB(64, 64, 64);
    return 'k';
  }
  // Light runs across the face from top left to bottom right.
  const double angle = std::atan2(dy, dx);
  // Taking the absolute value keeps sheen between 0 and 1, so base ranges from 176 to 240.
  const double sheen = std::fabs(std::sin(angle * 2 + 0.8));
  const int base = 176 + static_cast<int>(64 * sheen);
  // Above 0.85, a fixed tint replaces the grey.
  colour = sheen > 0.85 ? RGB(200, 220, 255) : RGB(base, base, base);
  return 'w';
}

}  // namespace

HICON CreateDriveIcon(UINT driveType) {
  const Picture* picture = nullptr;
  switch (driveType) {
    case DRIVE_REMOVABLE: picture = &kFloppy; break;
    case DRIVE_FIXED: picture = &kHardDisk; break;
    case DRIVE_REMOTE: picture = &kNetworkDisk; break;
    // CD-ROM leaves picture null, which sends every pixel through DiscAt.
    case DRIVE_CDROM: break;
    case DRIVE_RAMDISK: picture = &kMemory; break;
    default: return nullptr;
  }
  HBITMAP colour = CreateBitmap(kSize, kSize, 1, 32, nullptr);
  HBITMAP mask = CreateBitmap(kSize, kSize, 1, 1, nullptr);
  HDC colourDc = CreateCompatibleDC(nullptr), maskDc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldColour = SelectObject(colourDc, colour), oldMask = SelectObject(maskDc, mask);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      COLORREF ink = 0;
      // DiscAt fills ink itself; for a picture the colour is looked up from the letter afterwards.
      const char c = picture ? (*picture)[y][x] : DiscAt(x, y, ink);
      if (picture) ink = Ink(c);
      // Where the ground shows, the image is black and the mask white, so
      // that AND-ing the mask and XOR-ing the image leave it alone.
      const bool ground = c == '.';
      SetPixel(colourDc, x, y, ground ? RGB(0, 0, 0) : ink);
      SetPixel(maskDc, x, y, ground ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
  // The bitmaps are put back out of the DCs before the DCs are deleted, so they survive until
  // CreateIconIndirect has copied them.
  SelectObject(colourDc, oldColour);
  SelectObject(maskDc, oldMask);
  DeleteDC(colourDc);
  DeleteDC(maskDc);
  ICONINFO info;
  info.hbmColor = colour;
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect keeps copies, so the bitmaps made here are deleted whether or not the icon
  // was created.
  DeleteObject(colour);
  DeleteObject(mask);
  return icon;
}
