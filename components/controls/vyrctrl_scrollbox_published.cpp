// The published properties of the scroll box and the form display.
#include "classregistry.h"
#include "forms.h"
#include "vyrctrl.h"

namespace Vyrctrl {

void TVyrCustomScrollBox::Publish(TPublisher<TVyrCustomScrollBox>& P) {
  using B = TVyrCustomScrollBox;
  // The constructor's window edge, so that a box set back to the bevel's
  // own defaults keeps them through a form.
  P.Object("Bevel", &B::GetBevel).NestedDefault("Mode", static_cast<Int64>(Vyrgraph::TVyrBevelMode::bmWindows));
  // Read and dropped: the bevel draws the frame.
  P.Enum("BorderStyle", &B::GetBorderStyle, &B::SetBorderStyle, {"bsNone", "bsSingle"}, bsNone);
  P.Bool("Transparent", &B::GetTransparent, &B::SetTransparent, false);
  P.Bool("InstantUpdate", &B::GetInstantUpdate, &B::SetInstantUpdate, true);
  P.Bool("MouseWheelSupport", &B::GetMouseWheelSupport, &B::SetMouseWheelSupport, false);
  P.Integer("Delta", &B::GetDelta, &B::SetDelta, 1);
  P.Event("OnPaint", &B::OnPaint);
}

TVyrScrollBox::TVyrScrollBox(TComponent* AOwner) : TVyrCustomScrollBox(AOwner) {}

void TVyrScrollBox::Publish(TPublisher<TVyrScrollBox>&) {}

void TVyrFormDisplay::Publish(TPublisher<TVyrFormDisplay>& P) {
  using D = TVyrFormDisplay;
  P.Object("Bevel", &TVyrCustomBevelPanel::GetBevel)
      .NestedDefault("Mode", static_cast<Int64>(Vyrgraph::TVyrBevelMode::bmWindows));
  P.String("FormName", &D::GetFormName, &D::SetFormName);
  P.Bool("UseResForms", &D::GetUseResForms, &D::SetUseResForms, false);
  P.Bool("SaveResources", &D::GetSaveResources, &D::SetSaveResources, false);
  P.Enum("Position", &D::GetPosition, &D::SetPosition,
         {"fdpTopLeft", "fdpTopCenter", "fdpTopRight", "fdpCenterLeft", "fdpCenter", "fdpCenterRight", "fdpBottomLeft",
          "fdpBottomCenter", "fdpBottomRight", "fdpClient"},
         static_cast<Int64>(TVyrFormDisplayPosition::fdpClient));
  P.Event("OnChange", &D::OnChange);
  P.Event("OnChanging", &D::OnChanging);
}

}  // namespace Vyrctrl
