/*
 * Tests the global printer on the headless host. With no printers it still gives a single device
 * context, at 96 dots per inch vertically, on which fonts enumerate. SetPrintersForTesting
 * installs named printers with their own device faces, and such a face shows up only on the
 * printer DC once its printer is chosen. FreePrinter drops the object, and Printer() makes a new
 * one.
 */
#include "printers.h"

#include <gtest/gtest.h>

#include <vector>

#include "dc.h"
#include "fontenum.h"
#include "headless_host_helper.h"

TEST(PrinterTest, NoPrintersButADeviceContextForFonts) {
  InstallHeadlessHost();
  TPrinter* printer = Printer();
  EXPECT_EQ(printer->GetPrinters()->GetCount(), 0);
  EXPECT_EQ(printer->GetPrinterIndex(), -1);
  HDC dc = printer->GetHandle();
  ASSERT_NE(dc, nullptr);
  // A second GetHandle returns the same DC.
  EXPECT_EQ(printer->GetHandle(), dc);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  int faces = 0;
  EnumFonts(
      dc, nullptr,
      [](const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data) -> int {
        // Counts each face through the int passed as LPARAM and returns 1 so the enumeration goes
        // on.
        ++*reinterpret_cast<int*>(data);
        return 1;
      },
      reinterpret_cast<LPARAM>(&faces));
  EXPECT_GT(faces, 0);
  FreePrinter();
  EXPECT_NE(Printer(), nullptr);  // made anew on demand
  FreePrinter();
}

TEST(PrinterTest, ATestsPrintersCanBeSelectedAndTheirFacesAreOnTheirDcOnly) {
  InstallHeadlessHost();
  TPrinter* printer = Printer();
  HDC dc = printer->GetHandle();
  // "Tinte" has no faces of its own; "Laser" brings LaserSans.
  SetPrintersForTesting({{"Tinte", {}}, {"Laser", {"LaserSans"}}});
  ASSERT_EQ(printer->GetPrinters()->GetCount(), 2);
  EXPECT_EQ(printer->GetPrinters()->GetStrings(1), "Laser");
  EXPECT_EQ(printer->GetPrinterIndex(), -1);
  auto types = [](HDC on) {
    std::vector<DWORD> seen;
    EnumFontFamilies(
        on, "LaserSans",
        [](const LOGFONT*, const TEXTMETRIC*, DWORD type, LPARAM data) -> int {
          reinterpret_cast<std::vector<DWORD>*>(data)->push_back(type);
          return 1;
        },
        reinterpret_cast<LPARAM>(&seen));
    return seen;
  };
  EXPECT_TRUE(types(dc).empty());
  printer->SetPrinterIndex(1);
  EXPECT_EQ(types(dc), std::vector<DWORD>{DEVICE_FONTTYPE});
  // A null DC is not the printer's, so it does not see LaserSans.
  EXPECT_TRUE(types(nullptr).empty());
  // Within the list only.
  printer->SetPrinterIndex(0);
  EXPECT_EQ(printer->GetPrinterIndex(), 0);
  EXPECT_TRUE(types(dc).empty());
  // 5, 2 and -2 lie outside 0..1 and leave the index at 0.
  for (int outside : {5, 2, -2}) {
    printer->SetPrinterIndex(outside);
    EXPECT_EQ(printer->GetPrinterIndex(), 0) << outside;
  }
  // Emptying the list resets the index to -1.
  SetPrintersForTesting({});
  EXPECT_EQ(printer->GetPrinters()->GetCount(), 0);
  EXPECT_EQ(printer->GetPrinterIndex(), -1);
  FreePrinter();
}
