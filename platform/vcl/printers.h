// The printer: this program prints nothing, so there are no printers unless
// a test names some. What callers ask of it still answers sensibly: the list
// of printers, the selected one (-1 for none, as by default), and a device
// context (a memory one at 96 pixels per inch) on which fonts can be listed
// and measured: the scalable faces and the selected printer's own.
#pragma once

#include <string>
#include <vector>

#include "gdi_handles.h"
#include "tstrings.h"

class TPrinter : public TObject {
  MORVANT_CLASS(TPrinter, TObject)
 public:
  TPrinter();
  ~TPrinter() override;
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  TStrings* GetPrinters() const { return printers_; }
  // -1: none.
  int GetPrinterIndex() const { return index_; }
  // Taken within the list (or -1 for none); other values change nothing.
  void SetPrinterIndex(int Value);
  // Made on first need, kept until the printer goes; its fonts follow the
  // selected printer.
  HDC GetHandle();

  // The printers a test named (SetPrintersForTesting); none selected.
  void Refresh();

 private:
  void MarkHandle();

  TStringList* printers_;
  int index_ = -1;
  HDC handle_ = nullptr;
};

// The program's one printer object, made on first use.
TPrinter* Printer();
// Frees it (the unit's shut-down); a later Printer() makes a new one.
void FreePrinter();

// A test's printer: its name and its own font faces.
struct PrinterForTesting {
  std::string name;
  std::vector<std::string> deviceFaces;
};
// The printers the printer object lists from now on ({} for none again);
// the object that exists already lists them at once, none selected.
void SetPrintersForTesting(std::vector<PrinterForTesting> printers);
