// The wizard's and its pages' published properties.
#include "vyrextcs.h"

namespace Vyrextcs {

namespace {

template <class C>
void PublishClientAlign(TPublisher<C>& P) {
  P.Enum("Align", &TControl::GetAlign, &TControl::SetAlign, {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"},
         alClient);
}

}  // namespace

void TVyrAssistPage::Publish(TPublisher<TVyrAssistPage>& P) {
  using G = TVyrAssistPage;
  PublishClientAlign(P);
  // A page waits hidden until the wizard shows it.
  P.Bool("Visible", &TControl::GetVisible, &TControl::SetVisible, false);
  P.Bool("Included", &G::GetIncluded, &G::SetInclude, true);
  // The order of the pages in the form text is their order in the wizard.
  P.Integer("PageIndex", &G::GetPageIndex, &G::SetPageIndex).Stored(false);
  P.Event("OnCompleted", &G::OnCompleted);
  P.Event("OnBeforeShowPage", &G::OnBeforeShowPage);
  P.Event("OnAfterShowPage", &G::OnAfterShowPage);
}

void TVyrAssist::Publish(TPublisher<TVyrAssist>& P) {
  using A = TVyrAssist;
  PublishClientAlign(P);
  P.Set("Buttons", &A::GetButtons, &A::SetButtons, {"abCustom", "abHelp", "abCancel"}, 4);
  P.Bool("ShowLine", &A::GetShowLine, [](A* a, bool v) { a->SetBoolean(1, v); }, true);
  P.Strings("CustomStrings", &A::GetCustomStrings);
  P.Integer("BtnGap", &A::GetBtnGap, [](A* a, int v) { a->SetInteger(0, v); }, 8);
  P.Integer("BtnHeight", &A::GetBtnHeight, [](A* a, int v) { a->SetInteger(1, v); }, 25);
  P.Integer("BtnMargin", &A::GetBtnMargin, [](A* a, int v) { a->SetInteger(2, v); }, 12);
  P.Integer("BtnWidth", &A::GetBtnWidth, [](A* a, int v) { a->SetInteger(3, v); }, 75);
  P.Event("OnCancelClick", &A::OnCancelClick);
  P.Event("OnChange", &A::OnChange);
  P.Event("OnCustomClick", &A::OnCustomClick);
  P.Event("OnCompleted", &A::OnCompleted);
  P.Event("OnChanging", &A::OnChanging);
}

}  // namespace Vyrextcs
