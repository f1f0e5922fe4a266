#include "drive_pictures.h"

#include <cmath>

namespace pixelart {

namespace {

constexpr int kSide = 16;

Colour Ink(char c) {
  switch (c) {
    case 'k': return Rgb(0, 0, 0);
    case 'g': return Rgb(192, 192, 192);
    case 'd': return Rgb(128, 128, 128);
    case 'L': return Rgb(0, 230, 0);
    case 'G': return Rgb(0, 112, 48);
    case 'y': return Rgb(230, 190, 40);
    case 'c': return Rgb(40, 40, 40);
    default: return kWhite;
  }
}

PixelCanvas FromRows(const char* const (&rows)[kSide]) {
  PixelCanvas canvas(kSide, kSide, kWhite);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) canvas.Put(x, y, Ink(rows[y][x]));
  return canvas;
}

}  // namespace

PixelCanvas CdRomDrive() {
  // The drive: a grey slab with its tray slot and busy light.
  const char* const rows[kSide] = {
      "................", "................", "................", "................", "................",
      "................", "................", "................", "................", "kkkkkkkkkkkkkkkk",
      "kggggggggggggggk", "kgkkkkkkkkkkgggk", "kggggggggggggLgk", "kddddddddddddddk", "kkkkkkkkkkkkkkkk",
      "................"};
  PixelCanvas canvas = FromRows(rows);
  // The disc above it, half out: a silver face with a sheen and a hole.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < kSide; ++x) {
      const double dx = x - 7.5, dy = y - 5.5, r = std::sqrt(dx * dx + dy * dy);
      if (r > 5.6 || r < 1.2) continue;
      if (r > 4.8 || r < 2.0) {
        canvas.Put(x, y, Rgb(64, 64, 64));
        continue;
      }
      const double sheen = std::fabs(std::sin(std::atan2(dy, dx) * 2 + 0.8));
      canvas.Put(x, y, sheen > 0.85 ? Rgb(200, 220, 255) : Shade(Rgb(176, 176, 176), 1 + 0.3 * sheen));
    }
  return canvas;
}

PixelCanvas RamDisk() {
  // A memory module: a green board with black chips and gold contacts.
  const char* const rows[kSide] = {
      "................", "................", "................", "kkkkkkkkkkkkkkkk", "kGGGGGGGGGGGGGGk",
      "kGcccGGcccGGcccG", "kGcccGGcccGGcccG", "kGcccGGcccGGcccG", "kGcccGGcccGGcccG", "kGGGGGGGGGGGGGGk",
      "kGGGGGGGGGGGGGGk", "kyGyGyGyGyGyGyGk", "kyGyGyGyGyGyGyGk", "kkkkkkkkkkkkkkkk", "................",
      "................"};
  return FromRows(rows);
}

}  // namespace pixelart
