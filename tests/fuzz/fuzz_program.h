// What the fuzz targets that read into whole forms share: the game's
// start-up table on the headless host, and the queue worked off after
// each input.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "exceptions.h"
#include "headless_host.h"
#include "message_queue.h"
#include "program_units.h"
#include "unitstartup.h"

namespace FuzzProgram {

inline void PumpUntilIdle() {
  MSG m;
  for (int n = 0; n < 2000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++n) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

// Painting and setters must not raise: whatever reaches the loop's
// catch-all is a finding.
inline bool Start() {
  InstallHeadlessHost();
  static TUnitStartup units(ProgramUnits());
  Application->OnException = [](TObject*, Exception* E) {
    std::fprintf(stderr, "exception out of a window procedure: %s\n", E->Message.c_str());
    std::abort();
  };
  return true;
}

}  // namespace FuzzProgram
