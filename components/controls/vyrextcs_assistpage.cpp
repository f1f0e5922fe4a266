// The wizard's page: its membership in the wizard's list, its place in the
// sequence, and its design-time frame.
#include "colors.h"
#include "reader.h"
#include "vyrextcs.h"

namespace Vyrextcs {

TVyrAssistPage::TVyrAssistPage(TComponent* AOwner) : Vyrcctrl::TVyrCustomControl(AOwner) {
  controlStyle_.Include(csAcceptsControls);
  controlStyle_.Include(csDoubleClicks);
  SetAlign(alClient);
  SetVisible(false);
}

TVyrAssistPage::~TVyrAssistPage() {
  if (!assist_) return;
  // A wizard going away with its form shows nothing more; otherwise the
  // sequence goes on without this page.
  if (assist_->GetComponentState().Contains(csDestroying))
    assist_->Unlink(this);
  else
    assist_->RemovePage(this);
}

void TVyrAssistPage::SetAssistControl(TVyrAssist* Value) {
  if (assist_ == Value) return;
  if (assist_) assist_->RemovePage(this);
  if (Value) Value->InsertPage(this);
}

void TVyrAssistPage::SetInclude(bool Value) {
  if (included_ == Value) return;
  included_ = Value;
  if (!assist_ || Loading()) return;
  if (!Value && assist_->GetActivePage() == this) assist_->ReplaceActive(this, true);
  assist_->SetMoveBtnState();
}

int TVyrAssistPage::GetPageIndex() const { return assist_ ? assist_->IndexOfPage(this) : -1; }

void TVyrAssistPage::SetPageIndex(int Value) {
  if (assist_) assist_->MovePage(GetPageIndex(), Value);
}

bool TVyrAssistPage::CheckCompleted() {
  bool cancel = false;
  if (OnCompleted) OnCompleted(this, cancel);
  return !cancel;
}

void TVyrAssistPage::ReadState(TReader* Reader) {
  // The reader gave the page its parent already: a page read inside a
  // wizard joins it before its own properties, in the order of the text.
  if (auto* wizard = dynamic_cast_object<TVyrAssist>(GetParent())) SetAssistControl(wizard);
  Vyrcctrl::TVyrCustomControl::ReadState(Reader);
}

void TVyrAssistPage::CreateParams(TCreateParams& Params) {
  Vyrcctrl::TVyrCustomControl::CreateParams(Params);
  Params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

void TVyrAssistPage::Paint() {
  Vyrcctrl::TVyrCustomControl::Paint();
  if (Designing() && !GetEmpty()) DrawDashedFrame();
}

}  // namespace Vyrextcs
