// Hosting a form inside another window: a borderless child window, and the
// way back to a top-level one. Shared by the form display and the form tab
// control.
#include "focus.h"
#include "forms.h"
#include "vyrctrl.h"
#include "window.h"

namespace Vyrctrl {

void VyrFocusHostedForm(TCustomForm* AForm) {
  if (!AForm || !AForm->HandleAllocated() || !AForm->GetShowing()) return;
  TWinControl* target = AForm->GetActiveControl();
  if (!target || !target->CanFocus()) target = AForm->FindNextControl(nullptr, true, true, false);
  if (target) {
    target->SetFocus();
    return;
  }
  ::SetFocus(AForm->GetHandle());
}

void VyrUnhostForm(TCustomForm* AForm) {
  if (!AForm) return;
  AForm->SetAlign(alNone);
  AForm->Hide();
  if (AForm->GetParent()) {
    AForm->SetParent(nullptr);
  } else if (AForm->HandleAllocated() && (GetWindowLong(AForm->GetHandle(), GWL_STYLE) & WS_CHILD)) {
    // A child window without a class-library parent: the next Show makes
    // a top-level one.
    VyrFreeResources(AForm);
  }
}

}  // namespace Vyrctrl
