// What font enumeration reports on a DC: raster faces once per size on the
// screen, a printer's DC with its own faces and without raster ones, and a
// test's table in place of the installed faces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dc.h"
#include "fontenum.h"

namespace {

struct Report {
  std::string face;
  DWORD type;
  LONG weight;
  bool italic;
  LONG height;
  LONG internalLeading;
  bool trueTypeBit;
};

int Collect(const LOGFONT* lf, const TEXTMETRIC* tm, DWORD type, LPARAM data) {
  reinterpret_cast<std::vector<Report>*>(data)->push_back({lf->lfFaceName, type, lf->lfWeight, lf->lfItalic != 0,
                                                           tm->tmHeight, tm->tmInternalLeading,
                                                           (tm->tmPitchAndFamily & TMPF_TRUETYPE) != 0});
  return 1;
}

std::vector<Report> Enumerate(HDC dc, const char* face) {
  std::vector<Report> seen;
  EnumFontFamilies(dc, face, Collect, reinterpret_cast<LPARAM>(&seen));
  return seen;
}

std::vector<std::string> Faces(const std::vector<Report>& seen) {
  std::vector<std::string> out;
  for (const Report& r : seen) out.push_back(r.face);
  return out;
}

// The table and the printer marks go when the test does.
class FontTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFontTableForTesting({{"Arial", TRUETYPE_FONTTYPE, 4, {}},
                            {"Stufen", RASTER_FONTTYPE, 1, {{13, 2}, {16, 2}, {19, 3}}},
                            {"Vektor", 0, 1, {}}});
  }
  void TearDown() override {
    if (printer) {
      ForgetPrinterDC(printer);
      DeleteDC(printer);
    }
    ResetFontTableForTesting();
  }
  HDC printer = nullptr;
};

TEST(FontEnumerationOnTheScreen, AClassicRasterFaceComesOncePerSizeWithThatSizesMetrics) {
  const std::vector<Report> seen = Enumerate(nullptr, "MS Sans Serif");
  ASSERT_EQ(seen.size(), 6u);
  const int points[] = {8, 10, 12, 14, 18, 24};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].type, static_cast<DWORD>(RASTER_FONTTYPE));
    EXPECT_FALSE(seen[i].trueTypeBit);
    if (i > 0) {
      EXPECT_GT(seen[i].height, seen[i - 1].height);
    }
    // The character height is the size at 96 pixels per inch.
    EXPECT_EQ(std::lround((seen[i].height - seen[i].internalLeading) * 72.0 / 96), points[i]) << i;
  }
  // A scalable face still gives its styles at one size.
  const std::vector<Report> arial = Enumerate(nullptr, "Arial");
  ASSERT_GE(arial.size(), 2u);
  for (const Report& r : arial) EXPECT_EQ(r.height, arial.front().height);
}

TEST_F(FontTableTest, TheTableReplacesTheInstalledFaces) {
  const unsigned generation = FontTableGeneration();
  EXPECT_EQ(Faces(Enumerate(nullptr, nullptr)), (std::vector<std::string>{"Arial", "Stufen", "Vektor"}));
  const std::vector<Report> arial = Enumerate(nullptr, "arial");
  ASSERT_EQ(arial.size(), 4u);
  EXPECT_EQ(arial[1].weight, FW_BOLD);
  EXPECT_TRUE(arial[2].italic);
  EXPECT_TRUE(arial[0].trueTypeBit);
  const std::vector<Report> stufen = Enumerate(nullptr, "Stufen");
  ASSERT_EQ(stufen.size(), 3u);
  EXPECT_EQ(stufen[2].height, 19);
  EXPECT_EQ(stufen[2].internalLeading, 3);
  EXPECT_EQ(stufen[0].type, static_cast<DWORD>(RASTER_FONTTYPE));
  EXPECT_EQ(Enumerate(nullptr, "Vektor").at(0).type, 0u);
  EXPECT_TRUE(Enumerate(nullptr, "DejaVu Sans").empty());
  ResetFontTableForTesting();
  EXPECT_NE(FontTableGeneration(), generation);
  EXPECT_EQ(Enumerate(nullptr, "DejaVu Sans").empty(), false);
}

TEST_F(FontTableTest, APrintersDcHasItsOwnFacesAndNoRasterOnes) {
  printer = CreateCompatibleDC(nullptr);
  ASSERT_NE(printer, nullptr);
  SetPrinterDeviceFaces(printer, {"LaserSans"});
  const std::vector<Report> all = Enumerate(printer, nullptr);
  EXPECT_EQ(Faces(all), (std::vector<std::string>{"Arial", "LaserSans", "Vektor"}));
  EXPECT_EQ(all[1].type, static_cast<DWORD>(DEVICE_FONTTYPE));
  EXPECT_EQ(Enumerate(printer, "LaserSans").size(), 1u);
  EXPECT_TRUE(Enumerate(printer, "Stufen").empty());
  // The screen does not know the printer's face.
  EXPECT_TRUE(Enumerate(nullptr, "LaserSans").empty());
  ForgetPrinterDC(printer);
  EXPECT_EQ(Faces(Enumerate(printer, nullptr)), (std::vector<std::string>{"Arial", "Stufen", "Vektor"}));
}

}  // namespace
