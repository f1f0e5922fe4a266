/*
 * Keeps one TPrinter, made on first use, whose list holds the names of the printers a test set.
 * SetPrintersForTesting replaces that set and refills the list of any existing object. Whenever
 * the selection, the list or the memory DC changes, MarkHandle hands the selected printer's device
 * faces to the DC. FreePrinter deletes the object, and the next Printer() builds a new one from
 * the same set.
 */
#include "printers.h"

#include "dc.h"
#include "fontenum.h"

namespace {
// A plain pointer, not an object with a destructor: at exit the GDI tables
// may be gone before it, and its DC must not be freed into them.
TPrinter*& ThePrinter() {
  static TPrinter* printer = nullptr;
  return printer;
}

// Stays filled across FreePrinter, so a printer made afterwards lists the same names.
std::vector<PrinterForTesting>& TestPrinters() {
  static std::vector<PrinterForTesting> printers;
  return printers;
}
}  // namespace

TPrinter::TPrinter() : printers_(new TStringList) { Refresh(); }

TPrinter::~TPrinter() {
  if (handle_) {
    ForgetPrinterDC(handle_);
    DeleteDC(handle_);
  }
  delete printers_;
}

void TPrinter::Refresh() {
  printers_->Clear();
  for (const PrinterForTesting& p : TestPrinters()) printers_->Add(AnsiString(p.name));
  // A refreshed list has nothing selected, so the DC loses any device faces it had.
  index_ = -1;
  MarkHandle();
}

void TPrinter::SetPrinterIndex(int Value) {
  if (Value < -1 || Value >= printers_->GetCount()) return;
  index_ = Value;
  MarkHandle();
}

HDC TPrinter::GetHandle() {
  if (!handle_) {
    handle_ = CreateCompatibleDC(nullptr);
    MarkHandle();
  }
  return handle_;
}

void TPrinter::MarkHandle() {
  // Without a DC there is nothing to mark yet; GetHandle marks the DC as soon as it is made.
  if (!handle_) return;
  const std::vector<PrinterForTesting>& printers = TestPrinters();
  // Checked against the test set, since only it holds the faces; with nothing selected an empty
  // list of faces is handed over.
  const bool selected = index_ >= 0 && static_cast<std::size_t>(index_) < printers.size();
  SetPrinterDeviceFaces(handle_, selected ? printers[static_cast<std::size_t>(index_)].deviceFaces
                                          : std::vector<std::string>{});
}

TPrinter* Printer() {
  if (!ThePrinter()) ThePrinter() = new TPrinter;
  return ThePrinter();
}

void FreePrinter() {
  delete ThePrinter();
  ThePrinter() = nullptr;
}

void SetPrintersForTesting(std::vector<PrinterForTesting> printers) {
  TestPrinters() = std::move(printers);
  if (ThePrinter()) ThePrinter()->Refresh();
}
