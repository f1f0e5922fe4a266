// TVyrSysMenu from a popup menu: its visible items copied into the system
// menu, sub-menus as sub-menus, with their checked and enabled states.
#include "forms.h"
#include "menu.h"
#include "menus_shortcut.h"
#include "vyrforma.h"

namespace Vyrforma {

namespace {

// The copy recurses into sub-menus and skips hidden items. Leaf items carry their Command as the
// menu ID, so Select's FindItem finds them again. The shortcut text follows a tab.
void AppendItems(HMENU Target, TMenuItem* Parent) {
  for (int i = 0; i < Parent->GetCount(); ++i) {
    TMenuItem* item = Parent->GetItems(i);
    if (!item->GetVisible()) continue;
    const AnsiString caption = item->GetCaption();
    if (caption == "-") {
      AppendMenu(Target, MF_SEPARATOR, 0, nullptr);
    } else if (item->GetCount() > 0) {
      HMENU sub = CreatePopupMenu();
      AppendItems(sub, item);
      AppendMenu(Target, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
    } else {
      const AnsiString text = caption + "\t" + ShortCutToText(item->GetShortCut());
      AppendMenu(Target, MF_STRING, item->GetCommand(), text.c_str());
    }
  }
}

// The states are set by command ID on the top-level target, including for items inside sub-menus.
void CopyStates(HMENU Target, TMenuItem* Parent) {
  for (int i = 0; i < Parent->GetCount(); ++i) {
    TMenuItem* item = Parent->GetItems(i);
    if (!item->GetVisible() || item->GetCaption() == "-") continue;
    if (item->GetCount() > 0) {
      CopyStates(Target, item);
      continue;
    }
    CheckMenuItem(Target, item->GetCommand(), MF_BYCOMMAND | (item->GetChecked() ? MF_CHECKED : MF_UNCHECKED));
    EnableMenuItem(Target, item->GetCommand(), MF_BYCOMMAND | (item->GetEnabled() ? MF_ENABLED : MF_GRAYED));
  }
}

}  // namespace

void TVyrSysMenu::ActivatePopUpMenu() {
  TForm* form = GetOwnerForm();
  if (Designing() || !form || !form->HandleAllocated()) return;
  FetchMenus();
  if (menu_) {
    // AutoPopup is switched off. The menu is set as the form's popup menu only when the form has
    // none, and only that case is undone on deactivation.
    menu_->SetAutoPopup(false);
    for (HMENU m : TargetMenus()) AppendItems(m, menu_->GetItems());
  }
  active_ = true;
  UpdatePopUpMenu();
  if (mode_ == TVyrSysMenuMode::mmMenu && menu_ && !form->GetPopupMenu()) form->SetPopupMenu(menu_);
}

// Refreshes only the checked and enabled states of entries already copied, not their captions or
// structure.
void TVyrSysMenu::UpdatePopUpMenu() {
  if (!active_ || !menu_) return;
  for (HMENU m : TargetMenus()) CopyStates(m, menu_->GetItems());
}

}  // namespace Vyrforma
