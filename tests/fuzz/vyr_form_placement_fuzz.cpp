// fuzz-libs: morvant_game morvant_backend_headless
// Stored placement text from a settings store is outside data: the input is
// handed to a form component's reader of it on a shown form. It must end
// with the window where it was, or placed whole on the screen (never
// larger than it, never off the desktop to the left or top).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "application.h"
#include "exceptions.h"
#include "fuzz_program.h"
#include "forms.h"
#include "headless_host.h"
#include "message_queue.h"
#include "program_units.h"
#include "tscreen.h"
#include "unitstartup.h"
#include "vyrforma.h"
#include "window_pos.h"

namespace {

using FuzzProgram::PumpUntilIdle;
using FuzzProgram::Start;

TRect RectOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return TRect(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = Start();
  (void)started;
  if (size < 1) return 0;
  // The first byte picks the save options (any of the five) and the form
  // options; the rest is the text.
  auto* form = TObject::Create<TForm>(Application);
  form->SetBounds(100, 80, 200, 150);
  auto* component = TObject::Create<Vyrforma::TVyrForm>(form);
  component->SetIniSaveOptions(Vyrforma::TVyrFormIniSaveOptions::FromBits(data[0] & 0x1F));
  component->SetOptions(Vyrforma::TVyrFormOptions::FromBits((data[0] >> 5) & 0x0F));
  form->Show();
  PumpUntilIdle();
  const TRect before = RectOf(form->GetHandle());
  const std::string text(reinterpret_cast<const char*>(data + 1), std::min<std::size_t>(size - 1, 256));
  component->SetIniString(AnsiString(text.c_str()));
  PumpUntilIdle();
  const TRect after = RectOf(form->GetHandle());
  const bool maximised = IsZoomed(form->GetHandle()) || IsIconic(form->GetHandle());
  const bool placed = after.left >= Screen->GetDesktopLeft() && after.top >= Screen->GetDesktopTop() &&
                      after.Width() <= Screen->GetWidth() && after.Height() <= Screen->GetHeight();
  if (!maximised && after != before && !placed) {
    std::fprintf(stderr, "placed off the screen: %d,%d,%d,%d\n", after.left, after.top, after.right, after.bottom);
    std::abort();
  }
  form->Free();
  PumpUntilIdle();
  return 0;
}
