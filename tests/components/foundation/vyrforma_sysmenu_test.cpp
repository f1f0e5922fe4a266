/*
 * Tests a system-menu component that puts text items or a copied popup menu into a form's system
 * menu. The fixture loads a form holding three items (About, a separator and Help), wires clicks
 * to a TClickLog and shows the form. Tests read the native menu back through GetSystemMenu and
 * drive it with WM_SYSCOMMAND or posted keys. They check the reported clicks, the bounds of the
 * item index, insertion past the end, and that disabling the component restores the standard menu.
 */
#include <gtest/gtest.h>

#include <vector>

#include "keyboard.h"
#include "menu.h"
#include "menus.h"
#include "menus_shortcut.h"
#include "messages.h"
#include "sysmenu.h"
#include "vyrforma_addons_fixture.h"

using namespace Vyrforma;

namespace {

// Keeps each reported click as (index, text) in arrival order, so tests can check both how many
// clicks came and which entry each one was.
struct TClickLog : TObject {
  std::vector<std::pair<int, AnsiString>> clicks;
  void Click(TObject*, int Index, const AnsiString& Text) { clicks.emplace_back(Index, Text); }
};

// Item indices: 0 is 'About', 1 is the separator '-', 2 is 'Help'.
constexpr const char* kItems =
    "  object VyrSysMenu1: TVyrSysMenu\n"
    "    Items.Strings = (\n      'About'\n      '-'\n      'Help')\n";

class SysMenuTest : public AddOnTest {
 protected:
  // InsertFrom 0 by default puts the entries first. The click handler is wired before the form is
  // shown, so no click can arrive unlogged.
  TVyrSysMenu* Menued(TForm*& form, const std::string& Extra = "    InsertFrom = 0\n") {
    form = MakeForm(std::string(kItems) + Extra + "  end\n", "  BorderIcons = [biSystemMenu, biMinimize, biMaximize]\n");
    auto* menu = dynamic_cast_object<TVyrSysMenu>(form->FindComponent("VyrSysMenu1"));
    menu->SetOnClick(TVyrSysMenuClickEvent(&log, &TClickLog::Click));
    ShowActive(form);
    return menu;
  }
  // The buffer is zeroed, so a failed lookup yields an empty string; at most 63 characters come
  // back.
  static AnsiString Text(HMENU m, int Position) {
    char buffer[64] = {};
    GetMenuString(m, static_cast<UINT>(Position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
  }
  // The log lives in the fixture so that it outlives every form a test frees; loops must clear it
  // themselves.
  TClickLog log;
};

TEST_F(SysMenuTest, ItemsAtInsertFromZeroLeadTheMenuAndReportTheirChoice) {
  TForm* form = nullptr;
  TVyrSysMenu* menu = Menued(form);
  const HMENU m = GetSystemMenu(form->GetHandle(), FALSE);
  EXPECT_EQ(Text(m, 0), "About");
  EXPECT_TRUE(GetMenuState(m, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(Text(m, 2), "Help");
  const int withEntries = GetMenuItemCount(m);
  EXPECT_EQ(menu->GetItemsCount(), 3);

  // Command 3 is answered with 0 and reported once as index 2, 'Help'.
  EXPECT_EQ(SendMessage(form->GetHandle(), WM_SYSCOMMAND, 3, 0), 0);
  ASSERT_EQ(log.clicks.size(), 1u);
  EXPECT_EQ(log.clicks[0], std::make_pair(2, AnsiString("Help")));

  // Deactivated: the standard entries alone, as before.
  menu->SetEnabled(false);
  const HMENU restored = GetSystemMenu(form->GetHandle(), FALSE);
  // All three added entries go, the separator included, leaving only the standard ones.
  EXPECT_EQ(GetMenuItemCount(restored), withEntries - 3);
  EXPECT_EQ(Text(restored, 0), "&Wiederherstellen");
  form->Free();
}

TEST_F(SysMenuTest, InsertFromOutOfRangeAppends) {
  TForm* form = nullptr;
  // 16 lies past the end of the system menu, so the component keeps -1 and appends, which leaves
  // 'Help' as the last entry.
  TVyrSysMenu* menu = Menued(form, "    InsertFrom = 16\n");
  EXPECT_EQ(menu->GetInsertFrom(), -1);
  const HMENU m = GetSystemMenu(form->GetHandle(), FALSE);
  EXPECT_EQ(Text(m, GetMenuItemCount(m) - 1), "Help");
  form->Free();
}

TEST_F(SysMenuTest, EntryStatesRoundTripWhileActiveAndInRange) {
  TForm* form = nullptr;
  TVyrSysMenu* menu = Menued(form);
  menu->SetChecked(0, true);
  menu->SetEnabled(2, false);
  EXPECT_TRUE(menu->GetChecked(0));
  EXPECT_FALSE(menu->GetEnabled(2));
  EXPECT_TRUE(menu->GetEnabled(0));
  EXPECT_EQ(menu->MenuString(2), "Help");
  // With three items, -1 and 3 are the first indices out of range on each side; every query there
  // gives false or an empty string.
  for (int bad : {-1, 3}) {
    EXPECT_FALSE(menu->GetChecked(bad));
    EXPECT_FALSE(menu->GetEnabled(bad));
    EXPECT_EQ(menu->MenuString(bad), "");
  }
  // Once disabled, even valid indices answer false or empty, and no menu handle is kept.
  menu->SetEnabled(false);
  EXPECT_FALSE(menu->GetEnabled(0));
  EXPECT_EQ(menu->MenuString(0), "");
  EXPECT_EQ(menu->GetSystemMenuHandle(), nullptr);
  form->Free();
}

TEST_F(SysMenuTest, APopupMenuIsCopiedWithItsSubMenusAndStates) {
  auto* form = TObject::Create<TForm>(Application);
  auto* popup = TObject::Create<TPopupMenu>(form);
  auto* file = TObject::Create<TMenuItem>(form);
  file->SetCaption("Datei");
  auto* neu = TObject::Create<TMenuItem>(form);
  neu->SetCaption("Neu");
  neu->SetShortCut(ShortCut('N', TShiftState{ssCtrl}));
  neu->SetChecked(true);
  auto* ende = TObject::Create<TMenuItem>(form);
  ende->SetCaption("Ende");
  ende->SetEnabled(false);
  file->Add(neu);
  file->Add(ende);
  popup->GetItems()->Add(file);
  int clicks = 0;
  struct TCounter : TObject {
    int* n;
    void Click(TObject*) { ++*n; }
  } counter;
  counter.n = &clicks;
  neu->OnClick = TNotifyEvent(&counter, &TCounter::Click);

  auto* menu = TObject::Create<TVyrSysMenu>(form);
  // Enabling comes last, after the mode has been loaded and the popup assigned.
  menu->SetEnabled(false);
  // Mode is a design-time choice: set while loading.
  TestSupport::ReadFormText("object VyrSysMenu1: TVyrSysMenu\n  Mode = mmMenu\n  Enabled = False\nend\n", menu);
  menu->SetMenu(popup);
  menu->SetEnabled(true);
  const HMENU m = GetSystemMenu(form->GetHandle(), FALSE);
  const int last = GetMenuItemCount(m) - 1;
  const HMENU sub = GetSubMenu(m, last);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(Text(m, last), "Datei");
  // Each copied item carries a tab and its shortcut text; an item without a shortcut keeps a bare
  // trailing tab.
  EXPECT_EQ(Text(sub, 0), "Neu\tStrg+N");
  EXPECT_EQ(Text(sub, 1), "Ende\t");
  EXPECT_TRUE(GetMenuState(sub, 0, MF_BYPOSITION) & MF_CHECKED);
  EXPECT_TRUE(GetMenuState(sub, 1, MF_BYPOSITION) & MF_GRAYED);
  // While active, the popup no longer opens on its own and is set as the form's popup menu;
  // disabling clears the form's popup menu again.
  EXPECT_FALSE(popup->GetAutoPopup());
  EXPECT_EQ(form->GetPopupMenu(), popup);
  // The menu item's own command id, sent as a system command, runs that item's OnClick.
  SendMessage(form->GetHandle(), WM_SYSCOMMAND, neu->GetCommand(), 0);
  EXPECT_EQ(clicks, 1);
  menu->SetEnabled(false);
  EXPECT_EQ(form->GetPopupMenu(), nullptr);
  form->Free();
}

TEST_F(SysMenuTest, AltSpaceAndF10WithoutABarReachTheEntriesByKeys) {
  for (bool f10 : {false, true}) {
    SCOPED_TRACE(f10);
    // The fixture's log is shared by both passes, so it is emptied first.
    log.clicks.clear();
    TForm* form = nullptr;
    Menued(form);
    // Nothing is highlighted at first: Down reaches "About", Down "Help".
    if (f10) {
      app.host().PostKey(VK_F10);
    } else {
      app.host().PostKeyDown(VK_MENU, 0);
      app.host().PostKey(VK_SPACE, Backend::modAlt, " ");
      app.host().PostKeyUp(VK_MENU, 0);
    }
    app.host().PostKey(VK_DOWN);
    app.host().PostKey(VK_DOWN);
    app.host().PostKey(VK_RETURN);
    Pump();
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(log.clicks[0].second, "Help");
    form->Free();
  }
}

}  // namespace
