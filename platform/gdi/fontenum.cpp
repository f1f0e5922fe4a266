/*
 * Builds the list of font families a DC offers and reports each one through a GDI-style callback.
 * When a test table is set it supplies the families; otherwise the installed faces are grouped by
 * family name, and our mapped Windows names are added. On a printer's DC, raster families are
 * dropped and the printer's device faces are added. Each entry becomes a LOGFONT, and a FontObject
 * built from that LOGFONT supplies the TEXTMETRIC. The table, its generation counter and the
 * printer faces live in one Hooks object guarded by a single mutex.
 */
#include "fontenum.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ansistring.h"
#include "dc.h"
#include "facemap.h"
#include "font_object.h"
#include "fontengine.h"

namespace {

// A scalable face is reported at the size of the default screen font.
constexpr int kEnumCellHeight = 16;
// The point sizes the classic bitmap faces were drawn for.
constexpr int kClassicPoints[] = {8, 10, 12, 14, 18, 24};

// One call of the callback.
struct EnumEntry {
  InstalledFace face;  // style, weight, slant, pitch
  // Negative for the classic bitmap names (an em height derived from points), a positive pixel
  // size for bitmap-only faces, and kEnumCellHeight otherwise.
  int height = kEnumCellHeight;  // the LOGFONT's: > 0 cell, < 0 em height
  // A test table's metrics of a raster size, which replace the measured ones.
  std::optional<FontTableSize> fixed;
};

// A face name with what it reports.
struct Family {
  std::string name;  // as reported: the installed family or our Windows name
  DWORD type = TRUETYPE_FONTTYPE;
  std::vector<EnumEntry> entries;
};

// Shared state for all enumeration. While `table` is set it replaces the installed faces.
// `generation` counts each set or reset of the table. `printers` marks DCs as printers' and holds
// their device faces.
struct Hooks {
  std::mutex lock;
  std::optional<std::vector<FontTableFace>> table;
  unsigned generation = 0;
  std::map<HDC, std::vector<std::string>> printers;
};

// A function-local static, so it is constructed once on first use, even when the first calls come
// from several threads.
Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

// Orders names byte by byte, ignoring case through std::tolower.
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return std::tolower(x) < std::tolower(y); });
}

// The style closest to a plain upright regular.
const InstalledFace* RegularOf(const std::vector<InstalledFace>& faces, std::size_t from, std::size_t to) {
  const InstalledFace* best = nullptr;
  for (std::size_t i = from; i < to; ++i) {
    const InstalledFace& f = faces[i];
    // The italic penalty of 1000 exceeds any weight distance for weights from 0 to 1000, so an
    // upright face always wins over an italic one. For example, Bold at 700 costs 300 while Italic
    // at 400 costs 1000.
    auto cost = [](const InstalledFace& x) { return std::abs(x.weight - FW_NORMAL) + (x.italic ? 1000 : 0); };
    // The comparison is strict, so on a tie the earlier face is kept.
    if (!best || cost(f) < cost(*best)) best = &f;
  }
  // Null only for an empty range. Every caller passes a range of at least one face, which
  // InstalledFamily then dereferences.
  return best;
}

// An installed family (faces[from, to)) under `name`. The classic bitmap
// names have their sizes at the DC's resolution; a bitmap-only family the
// pixel sizes of its files; any other family its styles.
Family InstalledFamily(const std::string& name, const std::vector<InstalledFace>& faces, std::size_t from,
                       std::size_t to, int dpi) {
  Family family{name, TRUETYPE_FONTTYPE, {}};
  const InstalledFace& regular = *RegularOf(faces, from, to);
  if (IsClassicBitmapFace(name)) {
    family.type = RASTER_FONTTYPE;
    for (int points : kClassicPoints)
      family.entries.push_back({regular, -static_cast<int>(std::lround(points * dpi / 72.0)), std::nullopt});
    return family;
  }
  if (!regular.scalable) {
    family.type = RASTER_FONTTYPE;
    for (std::size_t i = from; i < to; ++i) {
      const InstalledFace& f = faces[i];
      if (f.scalable || f.pixelSize <= 0) continue;
      // One entry per distinct pixel size; scalable faces and faces without a size are skipped.
      const bool known = std::any_of(family.entries.begin(), family.entries.end(),
                                     [&](const EnumEntry& e) { return e.height == f.pixelSize; });
      if (!known) family.entries.push_back({regular, f.pixelSize, std::nullopt});
    }
    std::sort(family.entries.begin(), family.entries.end(),
              [](const EnumEntry& a, const EnumEntry& b) { return a.height < b.height; });
    // A bitmap family with no usable pixel size is still reported once, at the default cell
    // height.
    if (family.entries.empty()) family.entries.push_back({regular, kEnumCellHeight, std::nullopt});
    return family;
  }
  // The regular first: a list of families takes the first entry.
  family.entries.push_back({regular, kEnumCellHeight, std::nullopt});
  for (std::size_t i = from; i < to; ++i)
    if (&faces[i] != &regular) family.entries.push_back({faces[i], kEnumCellHeight, std::nullopt});
  return family;
}

Family TableFamily(const FontTableFace& face) {
  Family family{face.name, face.type, {}};
  InstalledFace style;
  style.family = face.name;
  if (face.type == RASTER_FONTTYPE) {
    style.style = "Regular";
    // Each raster size carries its table metrics in `fixed`, and Report uses them in place of the
    // measured ones.
    for (const FontTableSize& size : face.sizes) family.entries.push_back({style, size.height, size});
    return family;
  }
  static const struct {
    const char* name;
    int weight;
    bool italic;
  } kStyles[] = {{"Regular", FW_NORMAL, false}, {"Bold", FW_BOLD, false}, {"Italic", FW_NORMAL, true},
                 {"Bold Italic", FW_BOLD, true}};
  // A styles count of 0 still gives Regular; a count of 3 gives Regular, Bold and Italic.
  const int styles = std::clamp(face.styles, 1, 4);
  for (int i = 0; i < styles; ++i) {
    style.style = kStyles[i].name;
    style.weight = kStyles[i].weight;
    style.italic = kStyles[i].italic;
    family.entries.push_back({style, kEnumCellHeight, std::nullopt});
  }
  return family;
}

Family DeviceFamily(const std::string& name) {
  InstalledFace style;
  style.family = name;
  style.style = "Regular";
  return Family{name, DEVICE_FONTTYPE, {{style, kEnumCellHeight, std::nullopt}}};
}

std::vector<Family> ScreenFamilies(int dpi) {
  std::vector<Family> families;
  {
    Hooks& hooks = TheHooks();
    std::lock_guard guard(hooks.lock);
    // The table returns under the lock. The inner scope releases the lock before fontconfig is
    // queried below.
    if (hooks.table) {
      for (const FontTableFace& face : *hooks.table) families.push_back(TableFamily(face));
      return families;
    }
  }
  const std::vector<InstalledFace> faces = ListInstalledFaces({});
  for (std::size_t i = 0; i < faces.size();) {
    std::size_t j = i;
    while (j < faces.size() && SameFaceName(faces[j].family, faces[i].family)) ++j;
    families.push_back(InstalledFamily(faces[i].family, faces, i, j, dpi));
    i = j;
  }
  // Our Windows names are faces a caller can ask for, so they are listed too.
  for (std::string_view name : MappedFaceNames()) {
    const std::vector<InstalledFace> styles = ListInstalledFaces(MappedFamily(name));
    // A mapped name is reported under the Windows name, with the styles of the family it maps to.
    if (!styles.empty()) families.push_back(InstalledFamily(std::string(name), styles, 0, styles.size(), dpi));
  }
  return families;
}

std::optional<Family> ScreenFamily(const std::string& name, int dpi) {
  {
    Hooks& hooks = TheHooks();
    std::lock_guard guard(hooks.lock);
    if (hooks.table) {
      for (const FontTableFace& face : *hooks.table)
        if (SameFaceName(face.name, name)) return TableFamily(face);
      return std::nullopt;
    }
  }
  const std::string_view mapped = MappedFamily(name);
  const std::vector<InstalledFace> styles = ListInstalledFaces(mapped.empty() ? std::string_view(name) : mapped);
  if (styles.empty()) return std::nullopt;
  // An unmapped name is reported in the installed family's own spelling; a mapped name keeps the
  // caller's.
  return InstalledFamily(mapped.empty() ? styles.front().family : name, styles, 0, styles.size(), dpi);
}

// The printer faces of a DC, or none when it is no printer's.
std::optional<std::vector<std::string>> PrinterFaces(HDC dc) {
  Hooks& hooks = TheHooks();
  std::lock_guard guard(hooks.lock);
  const auto it = hooks.printers.find(dc);
  if (it == hooks.printers.end()) return std::nullopt;
  return it->second;
}

int DpiOf(HDC dc) {
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
  // A null DC, or one that reports no vertical resolution, counts as 96 dpi.
  return dpi > 0 ? dpi : 96;
}

template <std::size_t N>
void CopyCut(BYTE (&dst)[N], std::string_view s) {
  std::memset(dst, 0, N);
  // The cut leaves room for the terminator and falls on a code point start, so no UTF-8 sequence
  // is split.
  if (s.size() > N - 1) s = s.substr(0, Utf8StartOfCodePoint(s, N - 1));
  std::memcpy(dst, s.data(), s.size());
}

int Report(const Family& family, const EnumEntry& e, FONTENUMPROC proc, LPARAM data) {
  ENUMLOGFONTEX elf;
  LOGFONT& lf = elf.elfLogFont;
  lf.lfHeight = e.height;
  lf.lfWeight = e.face.weight;
  lf.lfItalic = e.face.italic ? 1 : 0;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_STROKE_PRECIS;
  lf.lfClipPrecision = CLIP_STROKE_PRECIS;
  lf.lfQuality = DRAFT_QUALITY;
  lf.lfPitchAndFamily = (e.face.monospace ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS);
  CopyCut(reinterpret_cast<BYTE(&)[LF_FACESIZE]>(lf.lfFaceName), family.name);
  CopyCut(elf.elfFullName, family.name + (e.face.style.empty() ? "" : " " + e.face.style));
  CopyCut(elf.elfStyle, e.face.style);
  CopyCut(elf.elfScript, "Western");

  // The metrics are measured by building a logical font from this very LOGFONT.
  const FontObject font(lf);
  NEWTEXTMETRICEX ntm;
  TEXTMETRIC& tm = ntm.ntmTm;
  tm = font.TextMetrics();
  if (e.fixed) {
    tm.tmHeight = e.fixed->height;
    tm.tmInternalLeading = e.fixed->internalLeading;
    // The measured descent is capped at a quarter of the table height. With height 13 and a
    // measured descent of 4, descent becomes min(4, 3) = 3 and ascent 10.
    tm.tmDescent = std::min(tm.tmDescent, std::max(0, tm.tmHeight / 4));
    tm.tmAscent = tm.tmHeight - tm.tmDescent;
  }
  // The type decides, not the face that happens to stand in for the name.
  tm.tmPitchAndFamily &= static_cast<BYTE>(~(TMPF_TRUETYPE | TMPF_DEVICE | TMPF_VECTOR));
  if (family.type & TRUETYPE_FONTTYPE) tm.tmPitchAndFamily |= TMPF_TRUETYPE | TMPF_VECTOR;
  if (family.type & DEVICE_FONTTYPE) tm.tmPitchAndFamily |= TMPF_DEVICE | TMPF_VECTOR;
  // Type 0 is a vector face.
  if (family.type == 0) tm.tmPitchAndFamily |= TMPF_VECTOR;
  // A raster face is asked for by its cell, as its sizes are listed.
  if (family.type == RASTER_FONTTYPE) lf.lfHeight = tm.tmHeight;
  // FW_SEMIBOLD (600) and heavier count as bold.
  ntm.ntmTm.ntmFlags = (e.face.weight >= FW_SEMIBOLD ? NTM_BOLD : 0) | (e.face.italic ? NTM_ITALIC : 0);
  if (ntm.ntmTm.ntmFlags == 0) ntm.ntmTm.ntmFlags = NTM_REGULAR;
  ntm.ntmTm.ntmCellHeight = static_cast<UINT>(tm.tmHeight);
  // The em size is the cell height less the internal leading.
  ntm.ntmTm.ntmSizeEM = static_cast<UINT>(tm.tmHeight - tm.tmInternalLeading);
  ntm.ntmTm.ntmAvgWidth = static_cast<UINT>(tm.tmAveCharWidth);
  return proc(&elf.elfLogFont, &ntm.ntmTm, family.type, data);
}

// The families a DC offers: the screen's, or on a printer's DC the scalable
// ones and the printer's own.
std::vector<Family> FamiliesOf(HDC dc) {
  std::vector<Family> families = ScreenFamilies(DpiOf(dc));
  if (const auto device = PrinterFaces(dc)) {
    // Printer DCs hide raster faces.
    std::erase_if(families, [](const Family& f) { return f.type == RASTER_FONTTYPE; });
    for (const std::string& name : *device) families.push_back(DeviceFamily(name));
  }
  // The stable sort keeps same-named families in insertion order, so screen families come before
  // device ones.
  std::stable_sort(families.begin(), families.end(),
                   [](const Family& a, const Family& b) { return LessNoCase(a.name, b.name); });
  return families;
}

std::optional<Family> FamilyOf(HDC dc, const std::string& name) {
  const auto device = PrinterFaces(dc);
  if (device) {
    // Device faces are checked first, so a printer face shadows a screen family with the same
    // name.
    for (const std::string& face : *device)
      if (SameFaceName(face, name)) return DeviceFamily(face);
  }
  std::optional<Family> family = ScreenFamily(name, DpiOf(dc));
  // On a printer's DC a raster family found by name is treated as absent.
  if (device && family && family->type == RASTER_FONTTYPE) return std::nullopt;
  return family;
}

}  // namespace

int EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC proc, LPARAM data) {
  if (!proc) return 0;
  int result = 1;
  if (family && *family) {
    const std::optional<Family> found = FamilyOf(dc, family);
    // An unknown family makes no callback and reports 1.
    if (!found) return 1;
    for (const EnumEntry& e : found->entries)
      if ((result = Report(*found, e, proc, data)) == 0) break;
    return result;
  }
  for (const Family& f : FamiliesOf(dc)) {
    if (f.entries.empty()) continue;
    // Only each family's first entry is reported; for installed families that entry is the
    // regular.
    if ((result = Report(f, f.entries.front(), proc, data)) == 0) break;
  }
  return result;
}

int EnumFonts(HDC dc, LPCSTR face, FONTENUMPROC proc, LPARAM data) { return EnumFontFamilies(dc, face, proc, data); }

int EnumFontFamiliesEx(HDC dc, LOGFONT* lf, FONTENUMPROC proc, LPARAM data, DWORD) {
  if (!lf) return 0;
  char face[LF_FACESIZE];
  std::memcpy(face, lf->lfFaceName, LF_FACESIZE);
  // Forces a terminator in case lfFaceName fills the whole array. The charset and flags are not
  // passed on.
  face[LF_FACESIZE - 1] = 0;
  return EnumFontFamilies(dc, face, proc, data);
}

void SetFontTableForTesting(std::vector<FontTableFace> faces) {
  Hooks& hooks = TheHooks();
  std::lock_guard guard(hooks.lock);
  hooks.table = std::move(faces);
  // Bumping the generation lets lists built from the old table be noticed as stale.
  ++hooks.generation;
}

void ResetFontTableForTesting() {
  Hooks& hooks = TheHooks();
  std::lock_guard guard(hooks.lock);
  hooks.table.reset();
  ++hooks.generation;
}

unsigned FontTableGeneration() {
  Hooks& hooks = TheHooks();
  std::lock_guard guard(hooks.lock);
  return hooks.generation;
}

void SetPrinterDeviceFaces(HDC dc, std::vector<std::string> faces) {
  Hooks& hooks = TheHooks();
  std::lock_guard guard(hooks.lock);
  // Replaces any faces set earlier for the same DC.
  hooks.printers[dc] = std::move(faces);
}

void ForgetPrinterDC(HDC dc) {
  Hooks& hooks = TheHooks();
  std::lock_guard guard(hooks.lock);
  hooks.printers.erase(dc);
}
