// The published properties of the track bar and the unit's start-up row.
// The class library's standard properties come from TControl and
// TWinControl; declared here are the bar's own and the defaults its
// constructor changes.
#include "classregistry.h"
#include "colors.h"
#include "vyrcont.h"
#include "vyrextca.h"

namespace Vyrextca {

void TVyrCustomTrackBar::Publish(TPublisher<TVyrCustomTrackBar>& P) {
  using B = TVyrCustomTrackBar;
  // Color is written only while ParentColor is off; the default is clBtnFace.
  P.Color("Color", &TControl::GetColor, &TControl::SetColor, clBtnFace).Stored([](TControl* c) {
    return !c->GetParentColor();
  });
  P.Bool("ParentColor", &TControl::GetParentColor, &TControl::SetParentColor, false);
  P.Color("FocusColor", &B::GetFocusColor, &B::SetFocusColor, clGray);
  P.Enum("FocusStyle", &B::GetFocusStyle, &B::SetFocusStyle, {"tbFocus", "tbInvisibleFocus", "tbNoFocus"}, 0);
  // A list of the global container goes as "Internal" instead.
  P.Component("ImageList", &Vyrcctrl::TVyrCustomControl::GetImageList, &Vyrcctrl::TVyrCustomControl::SetImageList)
      .Stored([](Vyrcctrl::TVyrCustomControl* c) { return c->GetImageLink().ImageListStored(); });
  // With ListIndex, selects the image-list item that GetIMLChange copies into the thumb.
  P.Integer("ImageIndex", &B::GetImageIndex, &B::SetImageIndex, 0);
  P.Integer("ListIndex", &B::GetListIndex, &B::SetListIndex, 0);
  // LineSize and PageSize are the steps of the arrow and page keys in KeyDown.
  P.Integer("LineSize", &B::GetLineSize, &B::SetLineSize, 1);
  P.Integer("Margin", &B::GetMargin, &B::SetMargin, 1);
  // MaxValue and MinValue default to 10 and 0; Loaded repairs them when a stream leaves the
  // maximum not above the minimum.
  P.Integer("MaxValue", &B::GetMaxValue, &B::SetMaxValue, 10);
  P.Integer("MinValue", &B::GetMinValue, &B::SetMinValue, 0);
  P.Enum("Orientation", &B::GetOrientation, &B::SetOrientation, {"toHorizontal", "toVertical"}, 0);
  P.Integer("PageSize", &B::GetPageSize, &B::SetPageSize, 2);
  P.Bool("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop, true);
  P.Enum("ThumbStyle", &B::GetThumbStyle, &B::SetThumbStyle, {"tsStandard", "tsCustom"}, 0);
  // Written only for a custom thumb; GetThumb itself hides image-list thumbs.
  P.Object("Thumb", &B::GetThumb).Stored([](B* b) { return b->IsCustom(); });
  P.Color("ThumbColor", &B::GetThumbColor, &B::SetThumbColor, clBtnFace);
  P.Color("TickColor", &B::GetTickColor, &B::SetTickColor, clBlack);
  // -1 is also the lowest value SetTickGap accepts.
  P.Integer("TickGap", &B::GetTickGap, &B::SetTickGap, -1);
  P.Integer("TickLength", &B::GetTickLength, &B::SetTickLength, 6);
  // The default, index 1, is tmBottomRight.
  P.Enum("TickMarks", &B::GetTickMarks, &B::SetTickMarks, {"tmBoth", "tmBottomRight", "tmTopLeft"}, 1);
  P.Enum("TickStyle", &B::GetTickStyle, &B::SetTickStyle, {"tsAuto", "tsOwnerDraw", "tsNone"}, 0);
  P.Integer("TrackBorder", &B::GetTrackBorder, &B::SetTrackBorder, 0);
  // The default, index 7, is lsLoweredExt in this name list.
  P.Enum("TrackBorderStyle", &B::GetTrackBorderStyle, &B::SetTrackBorderStyle,
         {"lsNone", "lsSingle", "lsLowered", "lsRaised", "lsRaisedspb", "lsLoweredspb", "lsRaisedExt", "lsLoweredExt",
          "lsFrameInset", "lsFrameOffset", "lsWindowBorder", "lsSingleRaised", "lsSingleLowered", "lsDoubleRaised",
          "lsDoubleLowered"},
         7);
  P.Color("TrackColor", &B::GetTrackColor, &B::SetTrackColor, clWhite);
  P.Object("TrackFillObject", &B::GetTrackFillObject);
  P.Bool("TrackTransparent", &B::GetTrackTransparent, &B::SetTrackTransparent, false);
  // The default 10 is above the minimum of 3 that SetTrackWidth accepts.
  P.Integer("TrackWidth", &B::GetTrackWidth, &B::SetTrackWidth, 10);
  P.Bool("Transparent", &Vyrcctrl::TVyrCustomControl::GetTransparent, &Vyrcctrl::TVyrCustomControl::SetTransparent,
         false);
  P.Bool("UseFocusColor", &B::GetUseFocusColor, &B::SetUseFocusColor, false);
  P.Event("OnChange", &B::OnChange);
  P.Event("OnDrawTick", &B::OnDrawTick);
}

void TVyrTrackBar::Publish(TPublisher<TVyrTrackBar>& P) {
  // Position is published only on the concrete class, default 0, and SetPosition clamps it to the
  // bounds.
  P.Integer("Position", &TVyrTrackBar::GetPositionValue, &TVyrTrackBar::SetPosition, 0);
}

void Initialize() {
  // The registered classes can be created by name when a form stream is read.
  RegisterClasses({TVyrTrackBar::StaticClass()});
  RegisterClasses({TVyrProgressFill::StaticClass(), TVyrShadowFill::StaticClass()});
  RegisterClasses({TVyrScrollText::StaticClass()});
  RegisterClasses({TVyrGraphicLabel::StaticClass(), TVyrTechnicalLine::StaticClass()});
  RegisterClasses({TVyrFormTabControl::StaticClass()});
}

// Nothing to undo at shutdown.
void Finalize() {}

}  // namespace Vyrextca
