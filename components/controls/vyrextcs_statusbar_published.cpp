// The published properties of the status bar, its fields and the
// information label.
#include "classregistry.h"
#include "colors.h"
#include "vyrextcs.h"

namespace Vyrextcs {

namespace {
// The nine alignment names shared by the bar's and each panel's Alignment property; both publish
// it with default 0, the first name in this list.
const std::initializer_list<const char*> kBarAlignments{"agTopLeft",    "agTopCenter",    "agTopRight",
                                                        "agCenterLeft", "agCenter",       "agCenterRight",
                                                        "agBottomLeft", "agBottomCenter", "agBottomRight"};
}  // namespace

void TVyrStatusPanel::Publish(TPublisher<TVyrStatusPanel>& P) {
  using S = TVyrStatusPanel;
  P.Enum("Alignment", &S::GetAlignment, &S::SetAlignment, kBarAlignments, 0);
  // Bevel's Mode carries its own default of bmStandard, passed as the enum's integer value.
  P.Object("Bevel", &S::GetBevel).NestedDefault("Mode", static_cast<Int64>(Vyrgraph::TVyrBevelMode::bmStandard));
  P.Object("Font", &S::GetFont);
  P.Object("Font3D", &S::GetFont3D);
  // The panel's Size defaults to 50.
  P.Integer("Size", &S::GetSize, &S::SetSize, 50);
  // Style defaults to index 0 of its list, spText.
  P.Enum("Style", &S::GetStyle, &S::SetStyle, {"spText", "spOwnerDraw", "spPanel"}, 0);
  P.String("Text", &S::GetText, &S::SetText);
}

void TVyrStatusCustomPanel::Publish(TPublisher<TVyrStatusCustomPanel>& P) {
  // The panel base gives the control its own colour.
  P.Color("Color", &TControl::GetColor, &TControl::SetColor, clBtnFace).Stored([](TControl* c) {
    return !c->GetParentColor();
  });
  // ParentColor defaults to false, which matches the panel base giving the control its own colour.
  P.Bool("ParentColor", &TControl::GetParentColor, &TControl::SetParentColor, false);
}

void TVyrStatusBar::Publish(TPublisher<TVyrStatusBar>& P) {
  using B = TVyrStatusBar;
  P.Enum("Align", &TControl::GetAlign, &TControl::SetAlign,
         {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, alBottom);
  P.Enum("Alignment", &B::GetAlignment, &B::SetAlignment, kBarAlignments, 0);
  // AutoSizeLastPanel, OldStyle and SizeGrip default to true; SimplePanel defaults to false.
  P.Bool("AutoSizeLastPanel", &B::GetAutoSizeLastPanel, &B::SetAutoSizeLastPanel, true);
  // No default: a gap of 0 is written too, so it survives a reload.
  P.Integer("ControlGap", &B::GetGap, &B::SetGap);
  P.Object("Font3D", &B::GetFont3D);
  P.Bool("OldStyle", &B::GetOldStyle, &B::SetOldStyle, true);
  // Panels is published as a collection, so its items are streamed with the bar.
  P.Collection("Panels", &B::GetPanels);
  P.Bool("SimplePanel", &B::GetSimplePanel, &B::SetSimplePanel, false);
  P.String("SimpleText", &B::GetSimpleText, &B::SetSimpleText);
  P.Bool("SizeGrip", &B::GetSizeGrip, &B::SetSizeGrip, true);
  // The two events are published without defaults, as closures of the bar.
  P.Event("OnOwnerDrawPanel", &B::OnOwnerDrawPanel);
  P.Event("OnPanelClick", &B::OnPanelClick);
}

void TVyrInformationLabel::Publish(TPublisher<TVyrInformationLabel>& P) {
  using L = TVyrInformationLabel;
  // The shared label-base properties come first, then the information label's own properties.
  Vyrstdcs::PublishLabelBase(P);
  P.Object("Bevel", &L::GetBevel);
  P.String("DateTimeFormat", &L::GetDateTimeFormat, &L::SetDateTimeFormat);
  P.Integer("DividerValue", &L::GetDividerValue, &L::SetDevide, 0);
  P.Object("Font3D", &L::GetFont3D);
  // Info defaults to 0, the first name, itUser.
  P.Enum("Info", &L::GetInfo, &L::SetInfo,
         {"itUser",           "itWinDir",         "itCurrentDir32",    "itCurrentDiskFree32", "itCurrentDiskSize32",
          "itSystemDir",      "itReg_Owner32",    "itReg_Company32",   "itVersion",           "itColorDepth",
          "itScreenSaverDelay", "itMemSize",      "itFreeSysRes",      "itFreeGDIRes",        "itFreeUserRes",
          "itComputerName32", "itMajorVerNr32",   "itBuildNr32",       "itMemLoaded32",       "itMemFree32",
          "itMemPageFree32",  "itMemPageTotal32", "itMemVirtFree32",   "itMemVirtTotal32",    "itPlatformID32",
          "itPlatform32",     "itProcessorCont32", "itProcessor32",    "itTempPath32",        "itDOSVersion",
          "itNumLock",        "itCapsLock",       "itScroll",          "itCurrentDateTime",   "itProgCompany",
          "itProgName",       "itProgVersion",    "itProgCopyright",   "itProgTrademark",     "itProgDescription",
          "itProgComments"},
         0);
  // InsertColon defaults to -1, unlike InsertTabs, which defaults to 1.
  P.Integer("InsertColon", &L::GetInsertColon, &L::SetDB, -1);
  P.Integer("InsertTabs", &L::GetInsertTabs, &L::SetTabs, 1);
  P.String("NumberFormat", &L::GetNumberFormat, &L::SetNumberFormat);
  P.Bool("UseStandardCaption", &L::GetUseStandardCaption, &L::SetStandartCaption, true);
}

}  // namespace Vyrextcs
