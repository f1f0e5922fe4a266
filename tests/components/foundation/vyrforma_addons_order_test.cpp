/*
 * Creates a form with shadow, styler, system-menu and fill add-ons, then frees them in each of the
 * 24 orders. After each free, a probe message sent to the form must still reach the form's
 * procedure as it was before the add-ons were made. CountProbes sits between that procedure and
 * the window, so four frees must count four probes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "messages.h"
#include "vyrforma_addons_fixture.h"
#include "wndproc.h"

using namespace Vyrforma;

namespace {

constexpr UINT kProbe = WM_USER + 21;
int probesSeen = 0;
// A WNDPROC cannot capture state, so the saved procedure and the count are globals, renewed for
// each form.
WNDPROC formProc = nullptr;
LRESULT CountProbes(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == kProbe) ++probesSeen;
  return CallWindowProc(formProc, h, msg, w, l);
}

class AddOnOrderTest : public AddOnTest {};

// The shadow, the styler, the system menu and a fill, freed in every order:
// whatever is left passes each message down to the form's own procedure.
TEST_F(AddOnOrderTest, AddOnsFreedInAnyOrderLeaveTheFormsProcedureReached) {
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    TForm* form = MakeForm("");
    formProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(form->GetHandle(), GWLP_WNDPROC));
    SetWindowLongPtr(form->GetHandle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountProbes));
    std::vector<Vyrclass::TVyrWndProcComponent*> addOns = {
        TObject::Create<TVyrFormShadow>(form), TObject::Create<TVyrFormStyler>(form),
        TObject::Create<TVyrSysMenu>(form), TObject::Create<TVyrFormFill>(form)};
    for (auto* a : addOns) {
      // Each add-on is switched off and on once before the form is shown.
      a->SetEnabled(false);
      a->SetEnabled(true);
    }
    ShowActive(form);
    probesSeen = 0;
    for (int i : order) {
      addOns[static_cast<size_t>(i)]->Free();
      SendMessage(form->GetHandle(), kProbe, 0, 0);
    }
    EXPECT_EQ(probesSeen, 4);
    form->Free();
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
