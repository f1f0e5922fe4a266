// The wizard: its page list, the page change and the button row.
#include <algorithm>

#include "application.h"
#include "colors.h"
#include "drawedge.h"
#include "resourcestrings.h"
#include "scope_guard.h"
#include "vyrconst.h"
#include "vyrextcs.h"

namespace Vyrextcs {

namespace {

using B = TVyrInternalButtons;
using S = TVyrInternalButtonStrings;

// Indexes btns_ by the enum's underlying value.
constexpr std::size_t Slot(B Which) { return static_cast<std::size_t>(Which); }

// Sizes from a form are kept within what a screen can show: a huge margin
// or height would overflow the layout's arithmetic.
constexpr int kMaxButtonMeasure = 10000;

}  // namespace

// Makes five buttons, each given captions[i] as its tag so that AssignBtnCaptions can later find
// its text. Every click goes to OnBtnsClick, which tells the buttons apart by pointer.
TVyrAssist::TVyrAssist(TComponent* AOwner) : TCustomControl(AOwner), customStrings_(new TStringList) {
  // The pages are its only children; the buttons come with it.
  controlStyle_.Exclude(csAcceptsControls);
  SetAlign(alClient);
  // Any change to CustomStrings, whether made in code or read from a form, re-captions all the
  // buttons at once.
  customStrings_->OnChange = [this](TObject*) { AssignBtnCaptions(); };
  const S captions[] = {S::asCustom, S::asHelp, S::asPrev, S::asNext, S::asCancel};
  // Button i gets tab order i and the caption kind captions[i], so tab order and first captions
  // both follow that array.
  for (int i = 0; i < 5; ++i) {
    auto* button = TObject::Create<Vyrbtn::TVyrButton>(this);
    button->SetParent(this);
    button->SetTabOrder(i);
    button->SetTag(static_cast<int>(captions[i]));
    button->OnClick = TNotifyEvent(this, &TVyrAssist::OnBtnsClick);
    btns_[static_cast<std::size_t>(i)] = button;
  }
  // Custom and help start hidden; SetButtons shows them when Buttons asks for them.
  btns_[Slot(B::btnCustom)]->SetVisible(false);
  btns_[Slot(B::btnhelp)]->SetVisible(false);
  // Captions at once, not only after loading: a wizard built in code is
  // never loaded and would show blank buttons.
  AssignBtnProperties();
}

TVyrAssist::~TVyrAssist() {
  // The pages outlive the wizard's list only as long as the class library
  // takes to free them with it; they must not reach back into it.
  for (TVyrAssistPage* page : pages_) page->assist_ = nullptr;
  // With the list empty and every page's assist_ null, a page destructor run later returns at once
  // instead of calling Unlink or RemovePage.
  pages_.clear();
  activePage_ = nullptr;
  // Keeps the string list from calling AssignBtnCaptions while the wizard is being torn down.
  customStrings_->OnChange = nullptr;
}

// ---- the page list ----

TVyrAssistPage* TVyrAssist::GetPages(int Index) const {
  // An out-of-range index gives nullptr.
  return Index >= 0 && Index < GetCount() ? pages_[static_cast<std::size_t>(Index)] : nullptr;
}

// Gives -1 for a page that is not listed, including nullptr.
int TVyrAssist::IndexOfPage(const TVyrAssistPage* Page) const {
  const auto it = std::find(pages_.begin(), pages_.end(), Page);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

// Walks from Page one step at a time in the chosen direction, skipping pages that are not Included
// when IncludedOnly is set. For pages A, B (excluded), C with Page = A going forward, i becomes 1
// and then 2, and C is returned. An unlisted or null Page gives nullptr, which is why Back and
// Next turn off when nothing is active.
TVyrAssistPage* TVyrAssist::FindNextPage(TVyrAssistPage* Page, bool GoForward, bool IncludedOnly) const {
  const int index = IndexOfPage(Page);
  if (index < 0) return nullptr;
  const int step = GoForward ? 1 : -1;
  for (int i = index + step; i >= 0 && i < GetCount(); i += step) {
    TVyrAssistPage* candidate = pages_[static_cast<std::size_t>(i)];
    if (!IncludedOnly || candidate->GetIncluded()) return candidate;
  }
  return nullptr;
}

void TVyrAssist::InsertPage(TVyrAssistPage* Page) {
  if (!Page) return;
  // A page that is already listed keeps its place.
  if (IndexOfPage(Page) < 0) pages_.push_back(Page);
  Page->assist_ = this;
  Page->SetParent(this);
  // While loading, pages are not activated one by one; Loaded picks the first included page
  // instead.
  if (!Loading())
    SetActivePage(Page);
  else
    SetMoveBtnState();
}

void TVyrAssist::RemovePage(TVyrAssistPage* Page) {
  if (IndexOfPage(Page) < 0) return;
  // Before unlinking, the active role goes to a neighbour, with excluded pages counted too, so
  // some page still shows if any remain.
  if (Page == activePage_) {
    ReplaceActive(Page, false);
    // A page that leaves is never the active one, whatever OnChanging said.
    if (activePage_ == Page) SetActivePage(nullptr);
  }
  Unlink(Page);
  SetMoveBtnState();
}

// Drops Page without choosing a new active page or touching the buttons; the page destructor uses
// it when the wizard itself is being destroyed.
void TVyrAssist::Unlink(TVyrAssistPage* Page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), Page), pages_.end());
  Page->assist_ = nullptr;
  if (activePage_ == Page) activePage_ = nullptr;
}

// Prefers the following page, then the preceding one; with neither, SetActivePage(nullptr) hides
// the current page.
void TVyrAssist::ReplaceActive(TVyrAssistPage* Page, bool IncludedOnly) {
  TVyrAssistPage* next = FindNextPage(Page, true, IncludedOnly);
  if (!next) next = FindNextPage(Page, false, IncludedOnly);
  SetActivePage(next);
}

// Both indices must be valid and must differ. The page is erased first and then inserted at
// ToIndex in the shortened list, so moving 0 to 2 in A,B,C,D gives B,C,A,D.
void TVyrAssist::MovePage(int FromIndex, int ToIndex) {
  if (FromIndex < 0 || FromIndex >= GetCount() || ToIndex < 0 || ToIndex >= GetCount() || FromIndex == ToIndex) return;
  TVyrAssistPage* page = pages_[static_cast<std::size_t>(FromIndex)];
  pages_.erase(pages_.begin() + FromIndex);
  pages_.insert(pages_.begin() + ToIndex, page);
  // The active page may now have new neighbours, so Back, Next and Next's caption are worked out
  // again.
  SetMoveBtnState();
}

// ---- the page change ----

void TVyrAssist::SetActivePage(TVyrAssistPage* Page) {
  if (Page == activePage_) return;
  // Clearing hides the old page after its OnAfterShowPage, with no OnChanging or OnChange.
  if (!Page) {
    TVyrAssistPage* old = activePage_;
    activePage_ = nullptr;
    if (old->OnAfterShowPage) old->OnAfterShowPage(old);
    old->Hide();
    SetMoveBtnState();
    return;
  }
  // A page of another list is ignored; OnChanging may still veto the switch by setting cancel.
  if (IndexOfPage(Page) < 0) return;
  bool cancel = false;
  if (OnChanging) OnChanging(this, Page, cancel);
  if (cancel) return;

  // Alignment is held while the page is shown, brought to front and focused; if a step or page
  // event throws, the guard's EnableAlign still runs.
  Page->DisableAlign();
  TScopeGuard resume([Page] { Page->EnableAlign(); });
  // The new page shows before the old one hides, so there is no moment with no page visible.
  Page->Show();
  Page->BringToFront();
  // Focus goes to the first tab stop on the new page, except in the designer.
  if (!Designing() && Page->CanFocus()) Page->SelectNext(nullptr, true, true);
  if (TVyrAssistPage* old = activePage_) {
    if (old->OnAfterShowPage) old->OnAfterShowPage(old);
    old->Hide();
  }
  // OnBeforeShowPage runs before activePage_ changes, so inside it GetActivePage still returns the
  // old page.
  if (Page->OnBeforeShowPage) Page->OnBeforeShowPage(Page);
  activePage_ = Page;
  SetMoveBtnState();
  // Alignment is resumed by hand before OnChange, so the handler sees the page laid out.
  resume.Dismiss();
  Page->EnableAlign();
  if (OnChange) OnChange(this);
}

void TVyrAssist::NextPage() {
  // Does nothing on the last included page or when no page is active.
  if (TVyrAssistPage* page = FindNextPage(activePage_, true, true)) SetActivePage(page);
}

void TVyrAssist::PrevPage() {
  if (TVyrAssistPage* page = FindNextPage(activePage_, false, true)) SetActivePage(page);
}

void TVyrAssist::FirstPage() {
  // With no page included, the active page stays as it is.
  for (TVyrAssistPage* page : pages_)
    if (page->GetIncluded()) return SetActivePage(page);
}

void TVyrAssist::LastPage() {
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
    if ((*it)->GetIncluded()) return SetActivePage(*it);
}

// ---- the buttons ----

Vyrbtn::TVyrButton* TVyrAssist::GetButton(TVyrInternalButtons Which) const { return btns_[Slot(Which)]; }

AnsiString TVyrAssist::GetButtonCaption(TVyrInternalButtonStrings Index) const {
  const int line = static_cast<int>(Index);
  // A non-empty line of CustomStrings at the caption kind's index wins over the resource string.
  // asCustom has no resource text, so without its line the custom button is blank.
  if (line < customStrings_->GetCount() && !customStrings_->GetStrings(line).IsEmpty()) return customStrings_->GetStrings(line);
  switch (Index) {
    case S::asHelp: return LoadStr(Vyrconst::IDS_HELP);
    case S::asPrev: return LoadStr(Vyrconst::IDS_BACK);
    case S::asNext: return LoadStr(Vyrconst::IDS_NEXT);
    case S::asCancel: return LoadStr(Vyrconst::IDS_CANCEL);
    case S::asFinish: return LoadStr(Vyrconst::IDS_FINISH);
    case S::asClose: return LoadStr(Vyrconst::IDS_CLOSE);
    case S::asCustom: break;
  }
  return AnsiString();
}

void TVyrAssist::SetButtonCaption(Vyrbtn::TVyrButton* Button, TVyrInternalButtonStrings Index) {
  Button->SetTag(static_cast<int>(Index));
  Button->SetCaption(GetButtonCaption(Index));
}

void TVyrAssist::AssignBtnCaptions() {
  // Each button is re-captioned from its Tag, so it keeps the caption kind it was last given, such
  // as Next showing Finish.
  for (Vyrbtn::TVyrButton* button : btns_) {
    if (!button) return;  // still being made
    // The tag is clamped so that a stray value still casts to a listed kind.
    const int tag = std::clamp(button->GetTag(), 0, static_cast<int>(S::asClose));
    SetButtonCaption(button, static_cast<S>(tag));
  }
}

// Resets sizes, caption kinds, default and cancel roles to the unfinished layout, then lays the
// finished state over them and works out Back and Next again.
void TVyrAssist::AssignBtnProperties() {
  for (Vyrbtn::TVyrButton* button : btns_) {
    button->SetWidth(btnWidth_);
    button->SetHeight(btnHeight_);
  }
  btns_[Slot(B::btnhelp)]->SetTag(static_cast<int>(S::asHelp));
  btns_[Slot(B::btnPrev)]->SetTag(static_cast<int>(S::asPrev));
  Vyrbtn::TVyrButton* next = btns_[Slot(B::btnNext)];
  next->SetTag(static_cast<int>(S::asNext));
  next->SetDefault(true);
  Vyrbtn::TVyrButton* cancel = btns_[Slot(B::btnCancel)];
  cancel->SetTag(static_cast<int>(S::asCancel));
  cancel->SetCancel(true);
  cancel->SetDefault(false);
  cancel->SetModalResult(mrCancel);
  AssignBtnCaptions();
  // A finished wizard keeps its finished buttons.
  if (finished_) ApplyFinished();
  SetMoveBtnState();
}

void TVyrAssist::SetMoveBtnState() {
  const bool enabled = GetEnabled();
  Vyrbtn::TVyrButton* back = btns_[Slot(B::btnPrev)];
  Vyrbtn::TVyrButton* next = btns_[Slot(B::btnNext)];
  // Back needs an enabled, unfinished wizard and an included page before the active one.
  back->SetEnabled(enabled && !finished_ && FindNextPage(activePage_, false, true) != nullptr);
  // Next needs an active page whose OnCompleted does not cancel, so that event fires each time
  // this runs. Once the wizard is finished with Cancel shown, Next stays off because Cancel has
  // become Close.
  next->SetEnabled(enabled && activePage_ && !(finished_ && buttons_.Contains(TVyrAssistButton::abCancel)) &&
                   activePage_->CheckCompleted());
  // A finished wizard shows its own caption on next.
  if (!finished_)
    SetButtonCaption(next, FindNextPage(activePage_, true, true) ? S::asNext : S::asFinish);
}

// Finished with Cancel shown: Cancel becomes a default Close button returning mrOk, and Next,
// reading Finish, is disabled. Finished without Cancel: Next becomes Close and stays enabled.
void TVyrAssist::ApplyFinished() {
  Vyrbtn::TVyrButton* next = btns_[Slot(B::btnNext)];
  Vyrbtn::TVyrButton* cancel = btns_[Slot(B::btnCancel)];
  if (finished_) {
    btns_[Slot(B::btnPrev)]->SetEnabled(false);
    const bool withCancel = buttons_.Contains(TVyrAssistButton::abCancel);
    next->SetEnabled(GetEnabled() && !withCancel);
    if (withCancel) {
      SetButtonCaption(cancel, S::asClose);
      cancel->SetCancel(false);
      cancel->SetDefault(true);
      cancel->SetModalResult(mrOk);
      SetButtonCaption(next, S::asFinish);
    } else {
      SetButtonCaption(next, S::asClose);
    }
    return;
  }
  // Leaving the finished state: SetMoveBtnState restores Back, Next and Next's caption, and then
  // Cancel gets its role back.
  SetMoveBtnState();
  SetButtonCaption(cancel, S::asCancel);
  cancel->SetCancel(true);
  cancel->SetDefault(false);
  cancel->SetModalResult(mrCancel);
}

// Only custom, help and cancel are shown or hidden here; Realign lays the visible buttons out
// again.
void TVyrAssist::SetButtons(TVyrAssistButtons Value) {
  buttons_ = Value;
  btns_[Slot(B::btnCustom)]->SetVisible(Value.Contains(TVyrAssistButton::abCustom));
  btns_[Slot(B::btnhelp)]->SetVisible(Value.Contains(TVyrAssistButton::abHelp));
  btns_[Slot(B::btnCancel)]->SetVisible(Value.Contains(TVyrAssistButton::abCancel));
  Realign();
}

void TVyrAssist::SetBoolean(int Index, bool Value) {
  // Index 0 is the finished state, which NextClicked sets; index 1 is ShowLine. Any other index
  // does nothing.
  if (Index == 0) {
    if (finished_ == Value) return;
    finished_ = Value;
    ApplyFinished();
  } else if (Index == 1) {
    if (showLine_ == Value) return;
    showLine_ = Value;
    Invalidate();
  }
}

void TVyrAssist::SetInteger(int Index, int Value) {
  // Values are clamped to 0..10000 before the index is checked. Index 0 is the gap, 1 the height,
  // 2 the margin and 3 the width. While loading only the field changes, and Loaded applies them
  // all at once.
  Value = std::clamp(Value, 0, kMaxButtonMeasure);
  switch (Index) {
    case 0: btnGap_ = Value; break;
    case 1: btnHeight_ = Value; break;
    case 2: btnMargin_ = Value; break;
    case 3: btnWidth_ = Value; break;
    default: return;
  }
  if (Loading()) return;
  AssignBtnProperties();
  Invalidate();
  Realign();
}

void TVyrAssist::SetCustomStrings(TStrings* Value) { customStrings_->Assign(Value); }

void TVyrAssist::OnBtnsClick(TObject* Sender) {
  if (Sender == btns_[Slot(B::btnhelp)]) {
    ShowHelp();
  } else if (Sender == btns_[Slot(B::btnPrev)]) {
    PrevPage();
  } else if (Sender == btns_[Slot(B::btnNext)]) {
    NextClicked();
  } else if (Sender == btns_[Slot(B::btnCancel)]) {
    if (OnCancelClick) OnCancelClick(this);
  } else if (Sender == btns_[Slot(B::btnCustom)]) {
    if (OnCustomClick) OnCustomClick(this);
  }
}

// On an unfinished wizard, Next asks the page's OnCompleted first and moves on if an included page
// follows. On the last page, or once finished, the wizard's OnCompleted decides: leaving cancel
// false sets the finished state and setting it true clears it.
void TVyrAssist::NextClicked() {
  if (!activePage_) return;
  if (!finished_) {
    if (!activePage_->CheckCompleted()) return;
    if (FindNextPage(activePage_, true, true)) return NextPage();
  }
  bool cancel = false;
  if (OnCompleted) OnCompleted(this, cancel);
  SetBoolean(0, !cancel);
}

void TVyrAssist::ShowHelp() {
  int context = 0;
  // Uses the first non-zero HelpContext found going up from the active page, or from the wizard
  // itself, through the parents; 0 if none has one.
  for (TControl* c = activePage_ ? static_cast<TControl*>(activePage_) : this; c; c = c->GetParent())
    if (c->GetHelpContext() != 0) {
      context = c->GetHelpContext();
      break;
    }
  Application->HelpContext(context);
}

// ---- the frame ----

void TVyrAssist::Loaded() {
  TCustomControl::Loaded();
  AssignBtnProperties();
  // Applies the button visibility that was read while loading.
  SetButtons(buttons_);
  if (!Designing()) {
    FirstPage();
    // A page written while it was shown comes back visible: only the
    // active one may show.
    for (TVyrAssistPage* page : pages_)
      if (page != activePage_) page->SetVisible(false);
    SetMoveBtnState();
  }
}

void TVyrAssist::AlignControls(TControl* AControl, TRect& Rect) {
  // Each button made in the constructor realigns before the next exists.
  if (!btns_.back()) return;
  const TRect client = Rect;
  // The page area is the client inset 2 on each side, minus a strip of twice the margin plus the
  // button height. With margin 12, height 25 and a client 400 high, it ends at 351.
  pageArea_ = TRect(client.left + 2, client.top + 2, client.right - 2,
                    client.bottom - (2 * btnMargin_ + btnHeight_));
  // In that example the buttons run from 351+1+12+2=366 down to 400-12+2=390, which makes them 24
  // high.
  const int top = pageArea_.bottom + 1 + btnMargin_ + 2;
  const int bottom = client.bottom - btnMargin_ + 2;
  // From the right; back and next stand together.
  int x = client.right - 6;
  // Buttons are placed right to left: cancel, next, back, help, custom. With right edge 500, width
  // 75 and gap 8, Cancel spans 419..494, Next 336..411 and Back 261..336, touching Next because no
  // gap follows Next.
  for (B which : {B::btnCancel, B::btnNext, B::btnPrev, B::btnhelp, B::btnCustom}) {
    Vyrbtn::TVyrButton* button = btns_[Slot(which)];
    if (!button->GetVisible()) {
      // A hidden button is parked just off the left edge with no height and takes no room.
      button->SetBounds(-20, 0, 20, 0);
      continue;
    }
    button->SetBounds(x - btnWidth_, top, btnWidth_, bottom - top);
    x -= btnWidth_;
    if (which != B::btnNext) x -= btnGap_;
  }
  // Pages align within the page area only, never over the button strip.
  TRect pages = pageArea_;
  TCustomControl::AlignControls(AControl, pages);
}

void TVyrAssist::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // Painting the wizard's line then leaves the areas of pages and buttons alone.
  Params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

void TVyrAssist::Paint() {
  // The background is the erase's, in Color.
  if (!showLine_) return;
  TCanvas* canvas = GetCanvas();
  // The etched line lies just below the page area, inset 4 from its sides.
  RECT line = TRect(pageArea_.left + 4, pageArea_.bottom + 1, pageArea_.right - 4, pageArea_.bottom + 3);
  DrawEdge(canvas->GetHandle(), &line, EDGE_ETCHED, BF_TOP);
}

void TVyrAssist::GetChildren(TGetChildProc Proc, TComponent*) {
  // The pages in their order in the sequence: read back, they join in it.
  for (TVyrAssistPage* page : pages_) Proc(page);
}

// Pages that are read back are owned by the wizard's owner rather than by the wizard.
TComponent* TVyrAssist::GetChildOwner() { return GetOwner(); }

void TVyrAssist::CMEnabledChanged(TMessage& Message) {
  TCustomControl::CMEnabledChanged(Message);
  const bool enabled = GetEnabled();
  // Cancel, help and custom follow Enabled directly. Back and Next also depend on the page and on
  // the finished state, so they are worked out again.
  for (B which : {B::btnCancel, B::btnhelp, B::btnCustom}) btns_[Slot(which)]->SetEnabled(enabled);
  if (finished_)
    ApplyFinished();
  else
    SetMoveBtnState();
}

}  // namespace Vyrextcs
