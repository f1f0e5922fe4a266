// TVyrSysMenu: entries of its own in the form's system menu from a string
// list, and the report of their choice.
#include "application.h"
#include "forms.h"
#include "menu.h"
#include "messages.h"
#include "sysmenu.h"
#include "vyrforma.h"

namespace Vyrforma {

// InsertFrom starts at -1. ShowEntries starts with all seven standard entries shown, as in the
// constructor.
void TVyrSysMenu::Publish(TPublisher<TVyrSysMenu>& P) {
  P.Strings("Items", &TVyrSysMenu::GetItems);
  P.Integer("InsertFrom", &TVyrSysMenu::GetInsertFrom, &TVyrSysMenu::SetInsertFrom, -1);
  P.Component("Menu", &TVyrSysMenu::GetMenu, &TVyrSysMenu::SetMenu);
  P.Enum("Mode", &TVyrSysMenu::GetMode, &TVyrSysMenu::SetMode, {"mmItems", "mmMenu"}, 0);
  P.Set("ShowEntries", &TVyrSysMenu::GetShowEntries, &TVyrSysMenu::SetShowEntries,
        {"smRestore", "smMove", "smSize", "smMinimize", "smMaximize", "smClose", "smSwitch"}, 0x7F);
  P.Event("OnClick", &TVyrSysMenu::GetOnClick, &TVyrSysMenu::SetOnClick);
  P.Event("OnChange", &TVyrSysMenu::GetOnChange, &TVyrSysMenu::SetOnChange);
}

// inserted_ is the snapshot of items_ taken at activation. Command IDs, clicks and the state
// getters all index this snapshot, so later edits to items_ shift nothing until the next
// activation.
TVyrSysMenu::TVyrSysMenu(TComponent* AOwner)
    : TVyrWndProcComponent(AOwner),
      inserted_(std::make_unique<TStringList>()),
      items_(std::make_unique<TStringList>()),
      showEntries_{TVyrSysMenuEntry::smRestore, TVyrSysMenuEntry::smMove, TVyrSysMenuEntry::smSize,
                   TVyrSysMenuEntry::smMinimize, TVyrSysMenuEntry::smMaximize, TVyrSysMenuEntry::smClose,
                   TVyrSysMenuEntry::smSwitch} {
  SetUseFormHandle(true);
  items_->OnChange = TNotifyEvent(this, &TVyrSysMenu::ItemsChanged);
}

// The free notification is removed, so the menu no longer reports to a destroyed component.
TVyrSysMenu::~TVyrSysMenu() {
  items_->OnChange = TNotifyEvent();
  if (menu_) menu_->RemoveFreeNotification(this);
}

void TVyrSysMenu::AfterConstruction() {
  TVyrWndProcComponent::AfterConstruction();
  if (Designing() && Vyrclass::VyrCheckForSameClass(GetOwner(), ClassType(), false))
    throw Vyrclass::VyrEOneInstError(ClassName(), 0);
}

// The value is kept only in the range -1 to 15, and anything else becomes -1, so 20 gives -1.
// Position -1 makes InsertMenu append at the end.
void TVyrSysMenu::SetInsertFrom(int Value) { insertFrom_ = Value < -1 || Value > 15 ? -1 : Value; }

void TVyrSysMenu::SetShowEntries(TVyrSysMenuEntries Value) { showEntries_ = Value; }

void TVyrSysMenu::SetMode(TVyrSysMenuMode Value) {
  // Mode changes only at design time or while loading. At run time the call is ignored.
  if (Designing() || GetComponentState().Contains(csLoading)) mode_ = Value;
}

void TVyrSysMenu::SetMenu(TPopupMenu* Value) {
  if (menu_ == Value) return;
  // The old menu's entries go first: the new one must not stand beside them.
  const bool rebuild = mode_ == TVyrSysMenuMode::mmMenu && active_ && !Designing();
  if (rebuild) DeActivateMenu(false);
  if (menu_) menu_->RemoveFreeNotification(this);
  menu_ = Value;
  if (menu_) menu_->FreeNotification(this);
  if (rebuild) ActivatePopUpMenu();
}

void TVyrSysMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TVyrWndProcComponent::Notification(AComponent, Operation);
  // A freed menu clears both pointers. In menu mode its copied entries leave the system menu too,
  // unless this component is itself being destroyed.
  if (Operation == opRemove && AComponent == menu_) {
    menu_ = nullptr;
    lastFound_ = nullptr;
    if (mode_ == TVyrSysMenuMode::mmMenu && !Designing() && !GetComponentState().Contains(csDestroying))
      RestoreState();
  }
}

// The form's system menu comes first. The application window's menu is added when GetHandleApp is
// set. FALSE gets the copy that can be edited.
std::vector<HMENU> TVyrSysMenu::TargetMenus() const {
  std::vector<HMENU> menus;
  TForm* form = GetOwnerForm();
  if (form && form->HandleAllocated())
    if (HMENU m = GetSystemMenu(form->GetHandle(), FALSE)) menus.push_back(m);
  if (GetHandleApp() && Application && Application->GetHandle())
    if (HMENU m = GetSystemMenu(Application->GetHandle(), FALSE)) menus.push_back(m);
  return menus;
}

// Steps shared by both ways of filling: the previous entries out, the
// unwanted standard entries removed.
void TVyrSysMenu::FetchMenus() {
  if (active_) DeActivateMenu(false);
  const TVyrSysMenuEntries all{TVyrSysMenuEntry::smRestore, TVyrSysMenuEntry::smMove, TVyrSysMenuEntry::smSize,
                               TVyrSysMenuEntry::smMinimize, TVyrSysMenuEntry::smMaximize, TVyrSysMenuEntry::smClose,
                               TVyrSysMenuEntry::smSwitch};
  // The standard entries are touched only when ShowEntries hides at least one of them.
  if (showEntries_ != all)
    for (HMENU m : TargetMenus()) Vyrprocs::VyrCheckSystemMenu(showEntries_, m, false);
}

// Entry i gets command ID i + 1, so the first entry is ID 1. Separators ("-") get ID 0. With
// InsertFrom 2, the entries land at positions 2, 3, 4 in list order. With -1, each entry appends
// at the end, which keeps the same order.
void TVyrSysMenu::ActivateMenu(bool Redraw) {
  if (Designing() || !GetOwnerForm() || !GetOwnerForm()->HandleAllocated()) return;
  FetchMenus();
  if (items_->GetCount() > 0) {
    inserted_->Assign(items_.get());
    const std::vector<HMENU> menus = TargetMenus();
    int p = insertFrom_;
    for (int i = 0; i < inserted_->GetCount(); ++i) {
      const AnsiString text = inserted_->GetStrings(i);
      for (HMENU m : menus) {
        if (text == "-")
          InsertMenu(m, static_cast<UINT>(p), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        else
          InsertMenu(m, static_cast<UINT>(p), MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(i + 1), text.c_str());
      }
      if (p != -1) ++p;
    }
  }
  // Active even without entries: deactivating must still give back the
  // standard entries that ShowEntries took away.
  active_ = true;
  if (Redraw) {
    DrawMenuBar(GetOwnerForm()->GetHandle());
    if (GetHandleApp() && Application && Application->GetHandle()) DrawMenuBar(Application->GetHandle());
  }
}

// GetSystemMenu with TRUE drops the edited copy and returns to the default menu. This removes the
// inserted entries and brings back any hidden standard entries. The form's popup menu is cleared
// only when it is this component's menu.
void TVyrSysMenu::DeActivateMenu(bool Redraw) {
  TForm* form = GetOwnerForm();
  if (form && form->HandleAllocated()) GetSystemMenu(form->GetHandle(), TRUE);
  if (GetHandleApp() && Application && Application->GetHandle()) GetSystemMenu(Application->GetHandle(), TRUE);
  active_ = false;
  inserted_->Clear();
  if (Redraw && form && form->HandleAllocated()) {
    DrawMenuBar(form->GetHandle());
    if (GetHandleApp() && Application && Application->GetHandle()) DrawMenuBar(Application->GetHandle());
  }
  if (mode_ == TVyrSysMenuMode::mmMenu && form && menu_ && form->GetPopupMenu() == menu_) form->SetPopupMenu(nullptr);
}

// Items mode rebuilds every entry. Menu mode only refreshes the checked and enabled states of
// entries already copied.
void TVyrSysMenu::UpdateMenu() {
  if (mode_ == TVyrSysMenuMode::mmItems)
    ActivateMenu(true);
  else if (active_)
    UpdatePopUpMenu();
}

// A full rebuild picks up items added to or removed from the popup menu, which UpdatePopUpMenu
// cannot do.
void TVyrSysMenu::ForceUpdate() {
  if (!active_ || mode_ != TVyrSysMenuMode::mmMenu) return;
  RestoreState();
  ActivatePopUpMenu();
}

void TVyrSysMenu::GetChange(TObject*) {
  if (!Designing() && active_ && onChange_) onChange_(this);
}

void TVyrSysMenu::Init() {
  if (!GetEnabled() || Designing()) return;
  TVyrWndProcComponent::Init();
  if (mode_ == TVyrSysMenuMode::mmMenu)
    ActivatePopUpMenu();
  else
    ActivateMenu(true);
}

void TVyrSysMenu::RestoreState() {
  // No redraw is asked for while the component is being destroyed.
  DeActivateMenu(!GetComponentState().Contains(csDestroying));
  TVyrWndProcComponent::RestoreState();
}

void TVyrSysMenu::SetChecked(int Index, bool Value) {
  // Index is zero-based and checked against the snapshot. Index 0 reaches command ID 1 in every
  // target menu.
  if (!active_ || Index < 0 || Index >= inserted_->GetCount()) return;
  for (HMENU m : TargetMenus())
    CheckMenuItem(m, static_cast<UINT>(Index + 1), MF_BYCOMMAND | (Value ? MF_CHECKED : MF_UNCHECKED));
}

void TVyrSysMenu::SetEnabled(int Index, bool Value) {
  if (!active_ || Index < 0 || Index >= inserted_->GetCount()) return;
  for (HMENU m : TargetMenus())
    EnableMenuItem(m, static_cast<UINT>(Index + 1), MF_BYCOMMAND | (Value ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

// Returns nothing while inactive. The getters below query only the form's menu, not the
// application's.
HMENU TVyrSysMenu::GetSystemMenuHandle() const {
  TForm* form = GetOwnerForm();
  return active_ && form && form->HandleAllocated() ? GetSystemMenu(form->GetHandle(), FALSE) : nullptr;
}

bool TVyrSysMenu::GetChecked(int Index) const {
  const HMENU m = GetSystemMenuHandle();
  if (!m || Index < 0 || Index >= inserted_->GetCount()) return false;
  const UINT state = GetMenuState(m, static_cast<UINT>(Index + 1), MF_BYCOMMAND);
  // GetMenuState returns -1 for a missing ID, which counts as unchecked here, and as disabled in
  // GetEnabled.
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED);
}

bool TVyrSysMenu::GetEnabled(int Index) const {
  const HMENU m = GetSystemMenuHandle();
  if (!m || Index < 0 || Index >= inserted_->GetCount()) return false;
  const UINT state = GetMenuState(m, static_cast<UINT>(Index + 1), MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

AnsiString TVyrSysMenu::MenuString(int Index) const {
  const HMENU m = GetSystemMenuHandle();
  if (!m || Index < 0 || Index >= inserted_->GetCount()) return "";
  // The first call, with no buffer, only measures the text. For "Open" it gives 4, the buffer
  // holds 5 bytes for the terminator, and the resize trims back to 4.
  const int length = GetMenuString(m, static_cast<UINT>(Index + 1), nullptr, 0, MF_BYCOMMAND);
  if (length <= 0) return "";
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  GetMenuString(m, static_cast<UINT>(Index + 1), buffer.data(), length + 1, MF_BYCOMMAND);
  buffer.resize(static_cast<size_t>(length));
  return AnsiString(buffer.c_str());
}

int TVyrSysMenu::GetItemsCount() const { return inserted_->GetCount(); }

// In menu mode the command is looked up in the popup menu and clicked. An unknown command returns
// false, so the default handling still sees it. In items mode, command 3 reports index 2 and that
// entry's text from the snapshot.
bool TVyrSysMenu::Select(TMessage& Message) {
  const UINT command = LOWORD(Message.WParam);
  if (mode_ == TVyrSysMenuMode::mmMenu && menu_) {
    lastFound_ = menu_->FindItem(command, fkCommand);
    if (lastFound_) {
      lastFound_->Click();
      return true;
    }
    return false;
  }
  if (onClick_ && command >= 1 && static_cast<int>(command) <= inserted_->GetCount()) {
    const int index = static_cast<int>(command) - 1;
    onClick_(this, index, inserted_->GetStrings(index));
    Message.Result = 0;
    return true;
  }
  return false;
}

void TVyrSysMenu::WndProc(TMessage& Message) {
  bool handled = false;
  // Selection runs before the base handler. Result is forced to 0 afterwards because the base
  // handling may overwrite it.
  if (Message.Msg == WM_SYSCOMMAND && GetEnabled() && active_) handled = Select(Message);
  TVyrWndProcComponent::WndProc(Message);
  if (handled) Message.Result = 0;
}

// Returns true when the command was one of this component's entries.
bool TVyrSysMenu::AppWndProc(TMessage& Message) {
  if (Message.Msg == WM_SYSCOMMAND && GetEnabled() && active_) return Select(Message);
  return false;
}

}  // namespace Vyrforma
