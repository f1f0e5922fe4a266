/*
 * Tests of TListBox on a shown form. The fixture builds a list at 10,10, 120 wide, with a given
 * number of rows, and records the item index at each OnClick. The tests click, press keys, and
 * send scroll and paint messages, then read back the index, the top index and pixels. Rows in the
 * default style are 13 pixels high, and the client area is 4 pixels smaller than the bounds each
 * way (120 to 116, 97 to 93). The owner-drawn cases use a derived fixture that logs every draw
 * call and measures row i as 10 + 5i pixels.
 */
#include "stdctrls_listbox.h"

#include <string>
#include <vector>

#include "form_text.h"
#include "keyboard.h"
#include "stdctrls_fixture.h"

namespace {

// Scroll codes for the low word of WM_VSCROLL: a row down, a page down, thumb tracking (with the
// position in the high word), and the end of a scroll.
constexpr WORD kLineDown = 1, kPageDown = 3, kThumbTrack = 5, kEndScroll = 8;

class ListBoxTest : public StdCtrlsTest {
 public:
  // Builds a new form on each call and pumps once, so the list has its handle and layout before a
  // test reads it; the default height of 97 leaves a 93-pixel client area, room for 93 / 13 = 7
  // whole rows.
  TListBox* MakeList(int items, int height = 97) {
    form = ShownForm(300, 300);
    list = TObject::Create<TListBox>(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 120, height);
    for (int i = 0; i < items; ++i) list->GetItems()->Add(("Eintrag " + std::to_string(i)).c_str());
    // OnClick is bound after the items are added, so filling the list records no clicks.
    list->OnClick = TNotifyEvent(this, &ListBoxTest::Clicked);
    app.pump();
    return list;
  }
  // Stores the index current at each OnClick, so the tests check both the number and the order of
  // clicks.
  void Clicked(TObject*) { clicks.push_back(list->GetItemIndex()); }

  TForm* form = nullptr;
  TListBox* list = nullptr;
  std::vector<int> clicks;
};

TEST_F(ListBoxTest, AClickChoosesTheItemUnderThePointerAndFiresOnClickOnce) {
  MakeList(5);
  EXPECT_EQ(list->GetItemIndex(), -1);
  // y = 13 * 2 + 5 = 31 falls in row 2, which covers pixels 26 to 38.
  app.click(list, 20, 13 * 2 + 5);
  app.pump();
  EXPECT_EQ(list->GetItemIndex(), 2);
  EXPECT_EQ(clicks, std::vector<int>{2});
  EXPECT_TRUE(list->Focused());
  // The chosen row is highlighted.
  EXPECT_EQ(Pixel(list, 100, 13 * 2 + 6), Rgb(clHighlight));
  EXPECT_EQ(Pixel(list, 100, 13 * 1 + 6), Rgb(clWindow));
  // Below the last item nothing is chosen.
  app.click(list, 20, 13 * 6);
  app.pump();
  EXPECT_EQ(list->GetItemIndex(), 2);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ListBoxTest, NavigationKeysMoveTheChoiceKeepItVisibleAndFireOnClick) {
  // A page step here is 6 rows, one less than the 7 visible: from 0, Next gives 6 and then 12. The
  // first Down from -1 chooses row 0.
  MakeList(30);  // 7 rows fit in 93 pixels
  list->SetFocus();
  app.pump();
  struct Step {
    int key;
    int index;
  };
  const Step steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_END, 29}, {VK_HOME, 0}, {VK_NEXT, 6},
                        {VK_NEXT, 12}, {VK_PRIOR, 6}, {VK_UP, 5}, {VK_HOME, 0}, {VK_UP, 0}};
  std::vector<int> expectedClicks;
  int previous = -1;
  for (const Step& s : steps) {
    app.key(s.key);
    app.pump();
    EXPECT_EQ(list->GetItemIndex(), s.index) << "key " << s.key;
    const int top = list->GetTopIndex();
    // The top index must not pass the chosen row, and the row's bottom must lie within the client
    // area, so the choice stays in view.
    EXPECT_LE(top, s.index);
    EXPECT_LE(list->ItemRect(s.index).bottom, list->GetClientHeight());
    // A click is expected only when the index changed, so the final Up at row 0 adds none.
    if (s.index != previous) expectedClicks.push_back(s.index);
    previous = s.index;
  }
  EXPECT_EQ(clicks, expectedClicks);
}

TEST_F(ListBoxTest, ItemIndexFromCodeClampsAndScrollsWithoutOnClick) {
  MakeList(30);
  list->SetItemIndex(99);
  EXPECT_EQ(list->GetItemIndex(), 29);
  // Index 99 is clamped to 29, and scrolling it into view puts the top at 30 - 93 / 13 = 23, the
  // last full page.
  EXPECT_EQ(list->GetTopIndex(), list->GetCount() - 93 / 13);
  list->SetItemIndex(-5);
  EXPECT_EQ(list->GetItemIndex(), -1);
  EXPECT_TRUE(clicks.empty());
  // Deleting items before the choice keeps it on its item.
  list->SetItemIndex(10);
  // Deleting item 3 moves the choice from 10 to 9, so it stays on "Eintrag 10".
  list->GetItems()->Delete(3);
  EXPECT_EQ(list->GetItemIndex(), 9);
  EXPECT_EQ(list->GetItems()->GetStrings(9), "Eintrag 10");
  list->GetItems()->Clear();
  EXPECT_EQ(list->GetItemIndex(), -1);
}

TEST_F(ListBoxTest, TheScrollBarAppearsWhenTheItemsDoNotFitAndScrollsByBarMessagesAndWheel) {
  MakeList(5);
  EXPECT_FALSE(list->ScrollBarShown());
  // Without a bar the client width is 120 less 4 for the frame; once the items overflow, the bar
  // takes 16 more.
  EXPECT_EQ(list->GetClientWidth(), 120 - 4);
  for (int i = 5; i < 30; ++i) list->GetItems()->Add("mehr");
  app.pump();
  EXPECT_TRUE(list->ScrollBarShown());
  EXPECT_EQ(list->GetClientWidth(), 120 - 4 - 16);
  // The bar is drawn in the frame: an arrow button's face at the top right.
  const TPoint barTop = list->ClientToScreen(TPoint(list->GetClientWidth() + 3, 3));
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, barTop.x, barTop.y), Rgb(clBtnFace));
  ReleaseDC(nullptr, screen);

  SendMessage(list->GetHandle(), WM_VSCROLL, kLineDown, 0);
  EXPECT_EQ(list->GetTopIndex(), 1);
  SendMessage(list->GetHandle(), WM_VSCROLL, kPageDown, 0);
  // A page scroll moves 6 rows, so the top goes from 1 to 7.
  EXPECT_EQ(list->GetTopIndex(), 1 + 6);
  SendMessage(list->GetHandle(), WM_VSCROLL, MAKEWPARAM(kThumbTrack, 20), 0);
  SendMessage(list->GetHandle(), WM_VSCROLL, kEndScroll, 0);
  EXPECT_EQ(list->GetTopIndex(), 20);
  // Tracking to 500 is clamped to the last full page, 30 - 7 = 23.
  SendMessage(list->GetHandle(), WM_VSCROLL, MAKEWPARAM(kThumbTrack, 500), 0);
  EXPECT_EQ(list->GetTopIndex(), 30 - 7);
  // The wheel: three rows a notch.
  list->SetFocus();
  app.pump();
  // A positive WHEEL_DELTA is one notch up, three rows: 23 becomes 20.
  SendMessage(list->GetHandle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(WHEEL_DELTA)), 0);
  EXPECT_EQ(list->GetTopIndex(), 30 - 7 - 3);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, ClicksOnTheBarsArrowsScrollByARow) {
  MakeList(30);
  // Eight pixels past the client edge is inside the 16-pixel bar; 5 pixels from the bottom hits
  // the down arrow and 5 from the top the up arrow.
  const int barX = list->GetClientWidth() + 8;
  const TPoint down = list->ClientToScreen(TPoint(barX, list->GetClientHeight() - 5));
  app.host().PostClick(down.x, down.y, 1);
  app.pump();
  EXPECT_EQ(list->GetTopIndex(), 1);
  const TPoint up = list->ClientToScreen(TPoint(barX, 5));
  app.host().PostClick(up.x, up.y, 1);
  app.pump();
  EXPECT_EQ(list->GetTopIndex(), 0);
  // Clicks on the bar only scroll and never choose an item.
  EXPECT_EQ(list->GetItemIndex(), -1);
}

// The focus rectangle marks the caret's row: the first while nothing is
// selected, the selected one after, and none once the focus went.
TEST_F(ListBoxTest, TheFocusRectangleMarksTheCaretRowAlsoWithoutASelection) {
  MakeList(3);
  auto* other = TObject::Create<TLoggingControl>(form, nullptr);
  other->SetParent(form);
  other->SetBounds(150, 10, 50, 20);
  // The dotted rectangle's left edge, down a row's 13 pixels, over the row's
  // own colour.
  auto marked = [&](int row, TColor background = clWindow) {
    // Looks in pixel column 0 of the row's 13-pixel band for anything other than the background,
    // where the dotted left edge would show.
    return CountOtherThan(list, TRect(0, 13 * row, 1, 13 * row + 13), background) > 0;
  };
  app.pump();
  // The list has no focus yet, so no row is marked.
  EXPECT_FALSE(marked(0));
  list->SetFocus();
  app.pump();
  ASSERT_EQ(list->GetItemIndex(), -1);
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  // 116 x 39 covers all three rows, and none of it is highlighted while the index is -1.
  EXPECT_EQ(CountPixels(list, TRect(0, 0, 116, 39), clHighlight), 0);  // nothing looks chosen
  list->SetItemIndex(2);
  app.pump();
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(2, clHighlight));
  list->SetItemIndex(-1);
  app.pump();
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(2));
  // The focus moves to the other control, and the rectangle goes with it.
  other->SetFocus();
  app.pump();
  EXPECT_FALSE(marked(0));
}

TEST_F(ListBoxTest, MultipleSelectionIsStoredAndStreamedButTheListStillChoosesOneItem) {
  MakeList(4);
  auto* host = app.create_form<TForm>();
  TestSupport::ReadFormText(R"(object Host: TForm
  object Set: TListBox
    MultiSelect = True
    ExtendedSelect = False
    TabWidth = 24
  end
  object Plain: TListBox
  end
end
)",
                            host);
  // The Set list was read with non-default values, which are checked here.
  auto* set = dynamic_cast_object<TListBox>(host->FindComponent("Set"));
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->GetMultiSelect());
  EXPECT_FALSE(set->GetExtendedSelect());
  EXPECT_EQ(set->GetTabWidth(), 24);
  // Set is freed before writing, so only Plain, left at its defaults, is written.
  set->Free();
  // Left at their defaults, they are not written.
  const std::string plain = TestSupport::WrittenFormText(host);
  for (const char* name : {"MultiSelect", "ExtendedSelect", "TabWidth"})
    EXPECT_EQ(plain.find(name), std::string::npos) << name;
  list->SetMultiSelect(true);
  // A negative tab width is stored as 0.
  list->SetTabWidth(-5);
  EXPECT_EQ(list->GetTabWidth(), 0);
  // A click, and Down with Shift held, move the one choice.
  list->SetFocus();
  // y = 6 is in row 0, and Shift+Down then moves to row 1, so two clicks come: 0, then 1.
  app.click(list, 20, 6);
  app.pump();
  app.key(VK_DOWN, Backend::modShift);
  app.pump();
  EXPECT_EQ(list->GetItemIndex(), 1);
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
  // Row 0 shows no highlight after the move, because only one item is ever chosen.
  EXPECT_EQ(CountPixels(list, TRect(0, 0, 116, 13), clHighlight), 0);
}

// One OnDrawItem call: the index, the rectangle, and whether the state held odSelected and
// odFocused.
struct DrawCall {
  int index;
  TRect rect;
  bool selected, focused;
};

class OwnerDrawnList : public ListBoxTest {
 public:
  // Records the call, then fills the rectangle with the canvas's current brush so the row still
  // gets painted.
  void Draw(TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    draws.push_back({Index, Rect, State.Contains(odSelected), State.Contains(odFocused)});
    list->GetCanvas()->FillRect(Rect);
  }
  // Row i is measured at 10 + 5i pixels: 10, 15, 20, 25.
  void Measure(TWinControl*, int Index, int& Height) { Height = 10 + Index * 5; }
  std::vector<DrawCall> draws;
};

TEST_F(OwnerDrawnList, VariableItemsAreMeasuredAndDrawnInTheirRectanglesWithTheirState) {
  MakeList(0);
  list->SetStyle(lbOwnerDrawVariable);
  list->OnMeasureItem = TMeasureItemEvent(this, &OwnerDrawnList::Measure);
  list->OnDrawItem = TDrawItemEvent(this, &OwnerDrawnList::Draw);
  for (int i = 0; i < 4; ++i) list->GetItems()->Add("x");
  list->SetFocus();
  list->SetItemIndex(1);
  // The draws from setup are dropped, so only the repaint caused by Invalidate is compared.
  draws.clear();
  list->Invalidate();
  app.pump();
  // Heights 10, 15, 20, 25 stacked from the top, full width.
  const std::vector<DrawCall> want = {{0, TRect(0, 0, 116, 10), false, false},
                                      {1, TRect(0, 10, 116, 25), true, true},
                                      {2, TRect(0, 25, 116, 45), false, false},
                                      {3, TRect(0, 45, 116, 70), false, false}};
  ASSERT_EQ(draws.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(draws[i].index, want[i].index);
    EXPECT_EQ(draws[i].rect, want[i].rect) << i;
    EXPECT_EQ(draws[i].selected, want[i].selected) << i;
    EXPECT_EQ(draws[i].focused, want[i].focused) << i;
  }
  // y = 30 lies in row 2 (25 to 45); y = 80 is below the last row, which ends at 70, so true gives
  // -1 and false gives the count, 4.
  EXPECT_EQ(list->ItemAtPos(TPoint(5, 30), true), 2);
  EXPECT_EQ(list->ItemAtPos(TPoint(5, 80), true), -1);
  EXPECT_EQ(list->ItemAtPos(TPoint(5, 80), false), 4);
}

TEST_F(OwnerDrawnList, PaintingIntoASuppliedDeviceContextDrawsTheItemsThere) {
  MakeList(3);
  list->SetStyle(lbOwnerDrawFixed);
  list->OnDrawItem = TDrawItemEvent(this, &OwnerDrawnList::Draw);
  app.pump();
  draws.clear();
  HDC dc = GetDC(list->GetHandle());
  // The DC goes in wParam, and the items must be drawn through it; in fixed 13-pixel rows, row 2
  // spans 26 to 39.
  SendMessage(list->GetHandle(), WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  ReleaseDC(list->GetHandle(), dc);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[2].rect, TRect(0, 26, 116, 39));
}

}  // namespace
