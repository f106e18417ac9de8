// The navigation bar's items, clicks, hover fade and page windows, driven by messages.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "skin/controls/container_record.h"
#include "skin/controls/testing/registered_controls.h"
#include "skin/core/attached_pages.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/item_place_asking.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_rects.h"
#include "skin/custom/nav_bar_painting.h"
#include "skin/custom/testing/nav_bar_test_support.h"

namespace {

// Options for a plain item that has only a caption; a width or height left unset takes the bar's
// item size from Attach, as item 2 of ItemsAreLaidOutWithGaps shows with 60 against 85.
NavBarItemOptions Item(const char* caption, std::optional<int> width = std::nullopt,
                       std::optional<int> height = std::nullopt)
{
    NavBarItemOptions o;
    o.caption = caption;
    o.width = width;
    o.height = height;
    return o;
}

// Moves the pointer with real input and waits until the system has reported it there for a while
// (a move the display server has not caught up with yet can put it back). Without `dispatch` the
// mouse messages this causes are left in the queue, as a window that takes the pointer and closes
// before they are read would leave them.
void PutPointerAt(POINT screen, bool dispatch = true)
{
    // Times are DWORD tick counts, so the unsigned differences below stay right across the
    // counter's wrap; after 3000 ms without settling the function returns anyway, with the pointer
    // wherever it is.
    const DWORD start = GetTickCount();
    // The tick at which the pointer was first seen at the target in the current run of agreeing
    // readings; 0 means not seen yet.
    DWORD there = 0;
    MoveMouseTo(screen.x, screen.y);
    while (GetTickCount() - start < 3000) {
        POINT now = {};
        GetCursorPos(&now);
        // Any reading off the target restarts the 150 ms wait and moves the pointer again.
        if (now.x != screen.x || now.y != screen.y) {
            there = 0;
            MoveMouseTo(screen.x, screen.y);
        } else if (!there) {
            there = GetTickCount();
        } else if (GetTickCount() - there >= 150) {
            return;
        }
        // Sleeps up to 10 ms or until input arrives, so the loop does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        if (!dispatch) {
            // Peeking without removal leaves the mouse messages queued, so later code finds them
            // unread.
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
            continue;
        }
        // Dispatching lets the bar and the form see the moves as they happen, as they would with a
        // person at the mouse.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

class NavBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Cleared first, so each test's click lists start empty.
        ClearRecordedCallbacks();
        // The host is 390 by 80 at (10, 10) in a 600 by 400 form: room for four 85-pixel items
        // with their 5-pixel gaps, the fourth ending at 355.
        f_ = MakeBarTestForm(600, 400, RECT{10, 10, 400, 90});
        form_ = f_.form;
        host_ = f_.host;
        // The real pointer rests on the bar right of the fourth item: the bar asks where it is.
        PutPointerAt(ScreenPoint(host_, 385, 40));
    }
    void TearDown() override
    {
        // Some tests destroy the form themselves inside a callback, so it is destroyed here only
        // if it still exists.
        if (IsWindow(form_))
            DestroyWindow(form_);
        ClearRecordedCallbacks();
    }
    // A bar of `count` items 85 x 75 with callbacks.
    NavBarRecord* Attach(int count, bool pageMode = false, int vertical = 0)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void.
        EXPECT_GT(bar_.Attach(host_, 85, 75, std::nullopt, std::nullopt, std::nullopt, pageMode, vertical), 0);
        for (int i = 0; i < count; ++i)
            bar_.AddItem(Item("项"));
        bar_.SetClickCallback(RecordClick);
        bar_.SetSecondCallback(RecordSecond);
        // Looked up after the items are added, so the caller reads the bar as built.
        return FindNavBar(host_);
    }

    BarTestForm f_;
    HWND form_ = nullptr;
    HWND host_ = nullptr;
    SkinNavBar bar_;
};

// The x of item i's middle on a bar of 85-pixel items.
int MiddleOf(int item)
{
    // Items 85 wide with 5-pixel gaps repeat every 90 pixels, and each middle is 42 in: item 1 at
    // 42, item 3 at 2 * 90 + 42 = 222. This holds only for a horizontal bar of default-width
    // items.
    return (item - 1) * 90 + 42;
}

}  // namespace

TEST_F(NavBarTest, ItemsAreLaidOutWithGaps)
{
    bar_.Attach(host_, 85, 75);
    bar_.AddItem(Item("一"));
    bar_.AddItem(Item("二", 60));
    bar_.AddItem(Item("三"));
    // Item 1 fills 0..85; item 2 starts after the 5-pixel gap at 90 and takes its own width 60,
    // ending at 150; item 3 starts at 155.
    EXPECT_TRUE(SameRect(bar_.GetItemRect(1), RECT{0, 0, 85, 75}));
    EXPECT_TRUE(SameRect(bar_.GetItemRect(2), RECT{90, 0, 150, 75}));
    EXPECT_TRUE(SameRect(bar_.GetItemRect(3), RECT{155, 0, 240, 75}));
    // Numbers outside 1..count give an empty rectangle.
    EXPECT_TRUE(SameRect(bar_.GetItemRect(4), RECT{}));
    EXPECT_TRUE(SameRect(bar_.GetItemRect(0), RECT{}));

    // Hiding the middle one leaves its two gaps; showing it again restores its size.
    EXPECT_EQ(bar_.SetItemHidden(2), 1);
    EXPECT_EQ(bar_.IsItemHidden(2), 1);
    // Item 3 now starts at 85 + 5 + 0 + 5 = 95: the hidden item's empty rectangle keeps a gap on
    // each side.
    EXPECT_TRUE(SameRect(bar_.GetItemRect(3), RECT{95, 0, 180, 75}));
    // x 92 lies between 90 and 95, inside the two gaps, so no item is hit.
    EXPECT_EQ(HitTestNavItem(host_, MouseAt(92, 30)), 0);
    EXPECT_EQ(bar_.SetItemHidden(2, false), 1);
    // Showing the item again restores its width of 60 from savedWidth, so item 3 returns to 155.
    EXPECT_TRUE(SameRect(bar_.GetItemRect(2), RECT{90, 0, 150, 75}));
    EXPECT_TRUE(SameRect(bar_.GetItemRect(3), RECT{155, 0, 240, 75}));

    // A drop part: the divider 70 pixels in, 13 pixels wide.
    NavBarItemOptions dropping = Item("四");
    dropping.hasDropPart = true;
    bar_.AddItem(dropping);
    // The record is read directly; RecordAt counts from 1, like the bar's item numbers.
    const NavBarItem* fourth = RecordAt(FindNavBar(host_)->items, 4);
    EXPECT_EQ(fourth->splitOffset, 70);
    // 13 is the bar's default dropWidth, which is given to each item with a drop part.
    EXPECT_EQ(fourth->dropWidth, 13);
    NavBarItemOptions beyond = Item("五");
    beyond.position = 6;
    // With four items, 6 lies past the end.
    EXPECT_EQ(bar_.AddItem(beyond), 0) << "a position outside 1..count adds nothing";
    EXPECT_EQ(RecordCount(FindNavBar(host_)->items), 4);
}

TEST_F(NavBarTest, ItAnswersWhereAShownItemLiesByItsCaption)
{
    bar_.Attach(host_, 85, 75);
    bar_.AddItem(Item("一"));
    bar_.AddItem(Item("二", 60));
    bar_.AddItem(Item("三"));
    // Each entry is a caption, whether the bar should report it, and the rectangle expected; an
    // empty caption and "一二", which joins two captions, match no item.
    ExpectPlaces(host_, {{"一", true, {0, 0, 85, 75}}, {"二", true, {90, 0, 150, 75}}, {"三", true, {155, 0, 240, 75}},
                         {"四", false, {}}, {"", false, {}}, {"一二", false, {}}});
    // A hidden item shows nowhere; the items after it move up.
    bar_.SetItemHidden(2);
    // Item 3 moves to 95, as in ItemsAreLaidOutWithGaps.
    ExpectPlaces(host_, {{"二", false, {}}, {"三", true, {95, 0, 180, 75}}});

    // A name that does not end within the question names nothing.
    ItemPlaceQuestion unended = {};
    // Every byte of the name buffer is 0x01, so no terminator lies within it, and the bar answers
    // 0.
    std::fill(std::begin(unended.name), std::end(unended.name), '\x01');
    EXPECT_EQ(SendMessageA(host_, ItemPlaceMessage(), 0, reinterpret_cast<LPARAM>(&unended)), 0);
}

// What an outside tool reads of the page shown: the place of the item the bar shows as chosen, an empty
// place when it shows none; a hidden chosen item shows nowhere.
TEST_F(NavBarTest, ItAnswersWhereTheItemItShowsAsChosenLies)
{
    bar_.Attach(host_, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    for (const char* caption : {"一", "二", "三"})
        bar_.AddItem(Item(caption));
    // With no current item the checked-item name is still answered, with an empty rectangle.
    ExpectPlaces(host_, {{kCheckedItemName, true, {}}});
    EXPECT_EQ(bar_.SetCurrentItem(2), 1);
    // All three items are 85 wide here, so item 2 spans 90..175 and item 3 spans 180..265.
    ExpectPlaces(host_, {{kCheckedItemName, true, {90, 0, 175, 75}}});
    EXPECT_EQ(bar_.SetCurrentItem(3), 1);
    ExpectPlaces(host_, {{kCheckedItemName, true, {180, 0, 265, 75}}});
    bar_.SetItemHidden(3);
    // Hiding item 3 empties the place, though SetCurrentItem named it.
    ExpectPlaces(host_, {{kCheckedItemName, true, {}}});
    // 0 is accepted and clears the current item.
    EXPECT_EQ(bar_.SetCurrentItem(0), 1);
    ExpectPlaces(host_, {{kCheckedItemName, true, {}}});
}

TEST_F(NavBarTest, AVerticalBarStacksItsItems)
{
    // The helper adds no items here, only the callbacks; the items come below, on a vertical bar.
    Attach(0, false, 1);
    for (int i = 0; i < 3; ++i)
        bar_.AddItem(Item("项"));
    EXPECT_TRUE(SameRect(bar_.GetItemRect(1), RECT{0, 0, 85, 75}));
    // Vertically the stride is 75 + 5 = 80, so item 2 spans y 80..155 and item 3 spans 160..235.
    EXPECT_TRUE(SameRect(bar_.GetItemRect(2), RECT{0, 80, 85, 155}));
    EXPECT_TRUE(SameRect(bar_.GetItemRect(3), RECT{0, 160, 85, 235}));
    EXPECT_EQ(HitTestNavItem(host_, MouseAt(40, 80)), 2) << "the top edge is inside";
    // GetItemRect starts at x 0, yet x 0 hits nothing: the hit test leaves out the left edge while
    // it takes in the top one.
    EXPECT_EQ(HitTestNavItem(host_, MouseAt(0, 100)), 0) << "the left edge is outside";
    // y 157 lies between 155 and 160.
    EXPECT_EQ(HitTestNavItem(host_, MouseAt(40, 157)), 0) << "the gap";
}

TEST_F(NavBarTest, RemovalKeepsSeparatorsBelowTheNewCount)
{
    Attach(4);
    // Separators are item numbers after which a line is drawn.
    bar_.AddSeparator(1);
    bar_.AddSeparator(3);
    EXPECT_EQ(bar_.RemoveItem(2), 1);
    // With three items left, separator 3 is no longer below the count and goes; separator 1 stays
    // as it was and is not renumbered.
    EXPECT_EQ(FindNavBar(host_)->separators, std::vector<int>{1});
    // The old item 4 is now item 3 and sits in the third slot, 180..265.
    EXPECT_TRUE(SameRect(bar_.GetItemRect(3), RECT{180, 0, 265, 75}));
    // Only three items remain, so 4 is out of range; 0 is never an item.
    EXPECT_EQ(bar_.RemoveItem(4), 0);
    EXPECT_EQ(bar_.RemoveItem(0), 0);
}

TEST_F(NavBarTest, ToolKHoldsItemKAfterInsertsAndRemovals)
{
    bar_.Attach(host_, 85, 75);
    NavBarItemOptions a = Item("甲");
    a.tipText = "提示甲";
    NavBarItemOptions c = Item("丙");
    c.tipText = "提示丙";
    bar_.AddItem(a);
    bar_.AddItem(Item("乙"));
    bar_.AddItem(c);
    // The tools are read back from the tooltip window by id, which is the item number.
    HWND tip = FindNavBar(host_)->toolTip.tipWindow;
    // Checks tool `id`: it must be absent when text is null, and otherwise carry that text and an
    // 85 by 75 rectangle starting at `left`.
    auto expectTool = [&](int id, const char* text, int left) {
        const ToolReading tool = ReadTool(tip, host_, id);
        if (!text) {
            EXPECT_FALSE(tool.found) << "tool " << id;
            return;
        }
        ASSERT_TRUE(tool.found) << "tool " << id;
        EXPECT_EQ(tool.text, text) << "tool " << id;
        EXPECT_TRUE(SameRect(tool.rect, RECT{left, 0, left + 85, 75})) << "tool " << id << " at " << tool.rect.left;
    };
    expectTool(1, "提示甲", 0);
    // Item 2 has no tip text, so it has no tool.
    expectTool(2, nullptr, 0);
    expectTool(3, "提示丙", 180);

    NavBarItemOptions first = Item("新");
    first.tipText = "提示新";
    first.position = 1;
    // Inserting at 1 returns the new item's number and moves each later item and its tool up by
    // one id: 甲 goes to 2 at 90, 丙 to 4 at 270.
    ASSERT_EQ(bar_.AddItem(first), 1);
    expectTool(1, "提示新", 0);
    expectTool(2, "提示甲", 90);
    expectTool(3, nullptr, 0);
    expectTool(4, "提示丙", 270);

    // Removing 甲, now item 2, moves 丙 back to id 3 and its rectangle back to 180.
    bar_.RemoveItem(2);
    expectTool(1, "提示新", 0);
    expectTool(2, nullptr, 0);
    expectTool(3, "提示丙", 180);
    expectTool(4, nullptr, 0);
    // Two tools remain, one for each item with tip text.
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
}

TEST_F(NavBarTest, ThePressDrawsAndTheReleaseClicks)
{
    NavBarRecord* bar = Attach(3);
    UpdateWindow(host_);
    // The bar reads the real pointer (see SetUp), so the pointer is put where the release message
    // will claim it is.
    PutPointerAt(ScreenPoint(host_, MiddleOf(2), 30));  // where the button will go up
    Press(host_, MiddleOf(1), 30);
    EXPECT_EQ(bar->mouseItem, 1);
    EXPECT_TRUE(bar->buttonDown);
    // The press captures the mouse, so the release arrives even off the bar.
    EXPECT_EQ(GetCapture(), host_);
    Release(host_, MiddleOf(2), 30);
    EXPECT_TRUE(RecordedClicks().empty()) << "a press released over another item clicks neither";
    EXPECT_FALSE(bar->buttonDown);
    // Outside page mode currentItem is the item clicked last, and none has been clicked yet.
    EXPECT_EQ(bar->currentItem, 0);
    Press(host_, MiddleOf(2), 30);
    // (132, 60) is still inside item 2's rectangle of 90..175 by 0..75, so the release counts.
    Release(host_, MiddleOf(2) + 20, 60);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2}) << "released over the pressed item";
    EXPECT_FALSE(bar->buttonDown);
    EXPECT_EQ(bar->currentItem, 2);
    EXPECT_EQ(bar->hotItem, 2);
    EXPECT_EQ(bar->fadeIn.item, 2) << "a plain item fades its hover look in again";

    Release(host_, MiddleOf(3), 30);
    EXPECT_EQ(RecordedClicks().size(), 1u) << "a release without a press clicks nothing";
    // x 300 lies past item 3, which ends at 265.
    ClickAt(host_, 300, 30);
    bar_.SetItemDisabled(3);
    ClickAt(host_, MiddleOf(3), 30);
    EXPECT_EQ(RecordedClicks().size(), 1u) << "outside every item, or on a disabled one, nothing happens";
}

// The colours of the item's pixels in the bar's kept picture, as one text.
std::string ItemPixels(const NavBarRecord& bar, int item)
{
    // Item numbers start at 1 and itemRects at 0; the caller must pass a number in 1..count after
    // a full repaint has made memoryDC.
    const RectF& r = bar.itemRects[static_cast<size_t>(item) - 1];
    // GetPixel gives each colour as one number; two joined readings compare equal only if every
    // pixel matched.
    std::string pixels;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            pixels += std::to_string(GetPixel(bar.memoryDC, x, y)) + ",";
    return pixels;
}

TEST_F(NavBarTest, TheKeyboardMovesThroughTheItemsMarksTheFocusedOneAndOpensIt)
{
    // Four items in page mode, with item 3 disabled so that the moves below must pass over it.
    NavBarRecord* bar = Attach(4, true);
    bar_.SetItemDisabled(3);
    UpdateWindow(host_);
    EXPECT_TRUE(GetWindowLongPtrA(host_, GWL_STYLE) & WS_TABSTOP) << "the bar is a tab stop";
    // The MSG fields in order are hwnd, message, wParam, lParam, time and point; WM_GETDLGCODE
    // receives the MSG in lParam.
    MSG enter = {host_, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    MSG letter = {host_, WM_KEYDOWN, 'A', 0, 0, {}};
    // For Enter the bar asks for the message itself as well as the arrows; for a letter it asks
    // only for the arrows, so the dialog keeps other keys.
    EXPECT_EQ(SendMessageA(host_, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)),
              DLGC_WANTARROWS | DLGC_WANTMESSAGE);
    EXPECT_EQ(SendMessageA(host_, WM_GETDLGCODE, 'A', reinterpret_cast<LPARAM>(&letter)), DLGC_WANTARROWS);

    // Read before the focus comes, while no item is marked.
    const std::string unmarked = ItemPixels(*bar, 1);
    SetFocus(host_);
    ASSERT_EQ(GetFocus(), host_);
    EXPECT_EQ(bar->focusItem, 1) << "with no current item the keyboard starts on the first";
    const std::string marked = ItemPixels(*bar, 1);
    EXPECT_NE(marked, unmarked) << "the focused item shows the focus mark";

    const struct {
        WPARAM key;
        int item;
    } moves[] = {{VK_RIGHT, 2}, {VK_RIGHT, 4}, {VK_RIGHT, 1}, {VK_LEFT, 4}, {VK_UP, 2}, {VK_DOWN, 4},
                 {VK_HOME, 1}, {VK_END, 4}};  // the disabled item 3 is passed over
    // Each key moves on from where the last one left the focus: right from 4 wraps to 1, left from
    // 1 wraps to 4, up and down step like left and right, and Home and End go to the ends.
    for (const auto& m : moves) {
        SendMessageA(host_, WM_KEYDOWN, m.key, 1);
        EXPECT_EQ(bar->focusItem, m.item) << m.key;
    }
    // The mark now sits on item 4.
    EXPECT_EQ(ItemPixels(*bar, 1), unmarked) << "the mark left item 1";
    EXPECT_TRUE(RecordedClicks().empty());

    // Enter on item 4 acts as a click: in page mode the item is reported, becomes current and is
    // checked.
    SendMessageA(host_, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{4});
    EXPECT_EQ(bar->currentItem, 4);
    EXPECT_EQ(bar_.IsItemChecked(4), 1);
    // Space also acts as a click, but item 4 is already current.
    SendMessageA(host_, WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(RecordedClicks().size(), 1u) << "the page shown already is not reported again";
    SendMessageA(host_, WM_KEYDOWN, VK_HOME, 1);
    // After Home, Space clicks item 1, which is not current, so it is reported.
    SendMessageA(host_, WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{4, 1}));

    // The focus leaves: no mark. It comes back: on the current item.
    SetFocus(form_);
    // Cleared by hand so that the check below passes only if regaining the focus sets it; item 1
    // is current after the Space above.
    bar->focusItem = 0;
    SetFocus(host_);
    EXPECT_EQ(bar->focusItem, 1);
}

TEST_F(NavBarTest, AToggleFlipsAndReportsEveryClick)
{
    // Without page mode.
    bar_.Attach(host_, 85, 75);
    NavBarItemOptions toggle = Item("开关");
    toggle.toggle = true;
    // A toggle may start checked.
    toggle.checked = true;
    bar_.AddItem(toggle);
    bar_.AddItem(Item("普通"));
    bar_.SetClickCallback(RecordClick);
    EXPECT_EQ(bar_.IsItemChecked(1), 1);
    ClickAt(host_, MiddleOf(1), 30);
    // Each click flips the toggle, and each click reaches the callback.
    EXPECT_EQ(bar_.IsItemChecked(1), 0);
    ClickAt(host_, MiddleOf(1), 30);
    EXPECT_EQ(bar_.IsItemChecked(1), 1);
    ClickAt(host_, MiddleOf(2), 30);
    EXPECT_EQ(bar_.IsItemChecked(2), 0) << "a plain item never checks";
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{1, 1, 2}));

    // SelectItem sets a toggle's checked state directly and returns 1.
    EXPECT_EQ(bar_.SelectItem(1, false), 1);
    EXPECT_EQ(bar_.IsItemChecked(1), 0);
    EXPECT_EQ(bar_.SelectItem(2, true), 0) << "outside page mode only toggles select";
    EXPECT_EQ(RecordedClicks().size(), 3u) << "selecting reports nothing outside page mode";
}

TEST_F(NavBarTest, PageModeShowsOnePageAndReportsOnlyChanges)
{
    // The seventh argument turns on page mode.
    bar_.Attach(host_, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    bar_.SetClickCallback(RecordClick);
    HWND pages[3];
    for (int i = 0; i < 3; ++i) {
        // The pages are children of the form; the bar shows the checked item's page and hides the
        // others.
        pages[i] = CreateTestChild(form_, "Static", 0, 0, 10, 10);
        NavBarItemOptions item = Item("页");
        item.pageWindow = pages[i];
        item.checked = i == 0;
        bar_.AddItem(item);
    }
    NavBarRecord* bar = FindNavBar(host_);
    // The item added checked becomes current, and its page shows.
    EXPECT_EQ(bar->currentItem, 1);
    EXPECT_TRUE(IsWindowVisible(pages[0]));
    EXPECT_FALSE(IsWindowVisible(pages[1]));

    ClickAt(host_, MiddleOf(1), 30);
    EXPECT_TRUE(RecordedClicks().empty()) << "the page already shown";
    ClickAt(host_, MiddleOf(2), 30);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2});
    EXPECT_FALSE(IsWindowVisible(pages[0]));
    EXPECT_TRUE(IsWindowVisible(pages[1]));
    // Weights 1, 2 and 4 fold the three checked states into one number: 2 means item 2 alone.
    EXPECT_EQ(bar_.IsItemChecked(1) + bar_.IsItemChecked(2) * 2 + bar_.IsItemChecked(3) * 4, 2);
    ClickAt(host_, MiddleOf(2), 30);
    EXPECT_EQ(RecordedClicks().size(), 1u);

    // Selecting reports every time, the current page too, and shows the page.
    EXPECT_EQ(bar_.SelectItem(3, true), 1);
    // A second select of the current item is reported again, which a click would not be.
    EXPECT_EQ(bar_.SelectItem(3, true), 1);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{2, 3, 3}));
    EXPECT_FALSE(IsWindowVisible(pages[1]));
    EXPECT_TRUE(IsWindowVisible(pages[2]));
    EXPECT_EQ(bar->currentItem, 3);
    // With no callback set.
    bar_.SetClickCallback(nullptr);
    EXPECT_EQ(bar_.SelectItem(1, true), 1);
    EXPECT_TRUE(IsWindowVisible(pages[0])) << "the page shows without a callback too";
    EXPECT_FALSE(IsWindowVisible(pages[2]));
    // A disabled or hidden item cannot be selected, and SelectItem returns 0.
    bar_.SetItemDisabled(2);
    EXPECT_EQ(bar_.SelectItem(2, true), 0);
    bar_.SetItemHidden(3);
    EXPECT_EQ(bar_.SelectItem(3, true), 0);

    // A checked item added later becomes the only checked item and the current one.
    NavBarItemOptions added = Item("新");
    added.checked = true;
    // Adding a checked item in page mode unchecks the others.
    bar_.AddItem(added);
    EXPECT_EQ(bar_.IsItemChecked(1), 0);
    EXPECT_EQ(bar_.IsItemChecked(4), 1);
    EXPECT_EQ(bar->currentItem, 4);
}

TEST_F(NavBarTest, TheCurrentItemFollowsThePageShownWithoutAReport)
{
    bar_.Attach(host_, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    bar_.SetClickCallback(RecordClick);
    HWND pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = CreateTestChild(form_, "Static", 0, 0, 10, 10);
        NavBarItemOptions item = Item("页");
        item.pageWindow = pages[i];
        item.checked = i == 0;
        bar_.AddItem(item);
    }
    const NavBarRecord* bar = FindNavBar(host_);
    // The checked states as one number: item 1 weighs 1, item 2 weighs 2 and item 3 weighs 4.
    auto checkedItems = [this] { return bar_.IsItemChecked(1) + bar_.IsItemChecked(2) * 2 + bar_.IsItemChecked(3) * 4; };

    // The application showed page 3 otherwise: the bar names it, and reports nothing.
    EXPECT_EQ(bar_.SetCurrentItem(3), 1);
    // 4: item 3 alone.
    EXPECT_EQ(checkedItems(), 4);
    EXPECT_EQ(bar->currentItem, 3);
    EXPECT_TRUE(IsWindowVisible(pages[2]));
    EXPECT_FALSE(IsWindowVisible(pages[0]));
    EXPECT_TRUE(RecordedClicks().empty());
    // So a click on the item that was current before shows its page again.
    ClickAt(host_, MiddleOf(1), 30);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{1});
    EXPECT_EQ(checkedItems(), 1);

    // A page no item names: none is checked, and a click on any item is reported.
    EXPECT_EQ(bar_.SetCurrentItem(0), 1);
    EXPECT_EQ(checkedItems(), 0);
    EXPECT_EQ(bar->currentItem, 0);
    EXPECT_FALSE(IsWindowVisible(pages[0]));
    // With currentItem 0 every item differs from it, so this click on item 1 is reported a second
    // time.
    ClickAt(host_, MiddleOf(1), 30);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{1, 1}));

    // A callback that shows another page than the item clicked (a held-back item) leaves that
    // page's item current.
    static SkinNavBar* shown = nullptr;
    // The lambda captures nothing and reaches the bar through this static.
    shown = &bar_;
    // The callback names item 2 current while the click on item 3 is still being handled.
    bar_.SetClickCallback([](const int*, int) {
        shown->SetCurrentItem(2);
        return 0;
    });
    ClickAt(host_, MiddleOf(3), 30);
    // The bar keeps the callback's choice rather than making the clicked item 3 current.
    EXPECT_EQ(checkedItems(), 2);
    EXPECT_EQ(bar->currentItem, 2);

    // With three items, -1 and 4 are refused.
    for (int outside : {-1, 4})
        EXPECT_EQ(bar_.SetCurrentItem(outside), 0) << outside;
    bar_.SetItemDisabled(3);
    EXPECT_EQ(bar_.SetCurrentItem(3), 0);
    EXPECT_EQ(checkedItems(), 2) << "a refused item changes nothing";
}

TEST_F(NavBarTest, OutsidePageModeNoItemIsCurrentByThePage)
{
    bar_.Attach(host_, 85, 75);
    bar_.AddItem(Item("甲"));
    // Outside page mode there is no current page, so SetCurrentItem refuses and checks nothing.
    EXPECT_EQ(bar_.SetCurrentItem(1), 0);
    EXPECT_EQ(bar_.IsItemChecked(1), 0);
}

TEST_F(NavBarTest, ADropPartClickCallsOnlyTheSecondCallback)
{
    bar_.Attach(host_, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    bar_.AddItem(Item("一"));
    NavBarItemOptions dropping = Item("二");
    dropping.hasDropPart = true;
    bar_.AddItem(dropping);
    bar_.SetClickCallback(RecordClick);
    bar_.SetSecondCallback(RecordSecond);
    NavBarRecord* bar = FindNavBar(host_);
    // Item 2 spans 90..175 and its divider lies 70 in, at 160; x 168 lies past the divider, in the
    // 13-pixel drop part.
    ClickAt(host_, 90 + 78, 30);
    EXPECT_EQ(RecordedSeconds(), std::vector<int>{2});
    EXPECT_TRUE(RecordedClicks().empty());
    EXPECT_EQ(bar_.IsItemChecked(2), 0);
    // The drop click still selects item 2, yet it neither checks it nor makes it current.
    EXPECT_EQ(bar->selectedItem, 2);
    EXPECT_EQ(bar->currentItem, 0);
    ClickAt(host_, 90 + 70, 30);  // on the divider: the main part
    // The main part clicks as any page button does.
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2});
    EXPECT_EQ(bar_.IsItemChecked(2), 1);
    EXPECT_EQ(RecordedSeconds().size(), 1u);
}

TEST_F(NavBarTest, MovingFromAToBFadesBothInEightTicks)
{
    NavBarRecord* bar = Attach(3);
    UpdateWindow(host_);
    // Hovering item 1 makes it hot and starts its fade-in.
    HoverAt(host_, MiddleOf(1), 30);
    EXPECT_TRUE(bar->mouseInside);
    EXPECT_EQ(bar->hotItem, 1);
    // Eight ticks bring the fade-in to its last step.
    TickFade(host_, kNavFadeSteps);
    EXPECT_EQ(bar->fadeIn.step, kNavFadeSteps);

    // Moving on to item 2 turns item 1's finished fade-in into a fade-out that starts from 0.
    SendMessageA(host_, WM_MOUSEMOVE, 0, MouseAt(MiddleOf(2), 30));
    EXPECT_EQ(bar->hotItem, 2);
    // Both fades advance by one step per tick, together.
    for (int tick = 1; tick <= kNavFadeSteps; ++tick) {
        TickFade(host_);
        EXPECT_EQ(bar->fadeIn.item, 2);
        EXPECT_EQ(bar->fadeIn.step, tick);
        EXPECT_EQ(bar->fadeOut.item, 1);
        EXPECT_EQ(bar->fadeOut.step, tick);
    }
    TickFade(host_);
    EXPECT_EQ(bar->fadeIn.step, kNavFadeSteps) << "no step beyond the eighth";

    // A fade-out still running when the next one starts ends at once.
    SendMessageA(host_, WM_MOUSEMOVE, 0, MouseAt(MiddleOf(3), 30));
    // For three ticks item 3 fades in and item 2 fades out.
    TickFade(host_, 3);
    // The move to item 1 drops item 2's fade-out, turns item 3's fade-in into a fade-out from step
    // 0 and starts item 1's fade-in.
    SendMessageA(host_, WM_MOUSEMOVE, 0, MouseAt(MiddleOf(1), 30));
    EXPECT_EQ(bar->fadeOut.item, 3);
    EXPECT_EQ(bar->fadeOut.step, 0);
    EXPECT_EQ(bar->fadeIn.item, 1);
}

TEST_F(NavBarTest, TheTimerStopsOnTheEighthTickAfterLeaving)
{
    NavBarRecord* bar = Attach(2);
    UpdateWindow(host_);
    HoverAt(host_, MiddleOf(2), 30);
    TickFade(host_, 2);
    // The leave clears the hot item; item 2's fade-in, two steps in, becomes a fade-out that
    // starts at step 0.
    SendMessageA(host_, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(bar->mouseInside);
    EXPECT_EQ(bar->hotItem, 0);
    EXPECT_EQ(bar->fadeOut.item, 2);
    EXPECT_EQ(bar->fadeIn.item, 0);
    // Seven ticks leave the fade-out one step short of its end.
    TickFade(host_, kNavFadeSteps - 1);
    EXPECT_EQ(bar->fadeOut.step, kNavFadeSteps - 1);
    // The eighth tick clears the fade and, with nothing left fading, stops the timer.
    TickFade(host_);
    EXPECT_EQ(bar->fadeOut.item, 0);
    EXPECT_EQ(bar->fadeOut.step, 0);
    // The timer's id is the host's handle, and KillTimer fails when no such timer is running.
    EXPECT_FALSE(KillTimer(host_, reinterpret_cast<UINT_PTR>(host_))) << "the eighth tick killed the timer";
}

TEST_F(NavBarTest, RemovingTheCurrentOrFadingItemKeepsEveryNumberInRange)
{
    NavBarRecord* bar = Attach(4, true);
    UpdateWindow(host_);
    // The click makes item 3 current and selected.
    ClickAt(host_, MiddleOf(3), 30);
    ASSERT_EQ(bar->currentItem, 3);
    HoverAt(host_, MiddleOf(4), 30);
    TickFade(host_, 2);
    // Item 4 fades out, two ticks in, while item 2 fades in.
    SendMessageA(host_, WM_MOUSEMOVE, 0, MouseAt(MiddleOf(2), 30));
    ASSERT_EQ(bar->fadeOut.item, 4);
    ASSERT_EQ(bar->fadeIn.item, 2);

    // Item 2 fades in: it goes; 3 and 4 move down.
    EXPECT_EQ(bar_.RemoveItem(2), 1);
    // The removed item's fade-in and hot state go, and every number above 2 drops by one: fadeOut
    // goes from 4 to 3, current and selected from 3 to 2.
    EXPECT_EQ(bar->fadeIn.item, 0);
    EXPECT_EQ(bar->hotItem, 0);
    EXPECT_EQ(bar->fadeOut.item, 3);
    EXPECT_EQ(bar->currentItem, 2);
    EXPECT_EQ(bar->selectedItem, 2);
    // The fading one goes too, then the current one.
    EXPECT_EQ(bar_.RemoveItem(3), 1);
    EXPECT_EQ(bar->fadeOut.item, 0);
    // Removing the current item leaves none current.
    EXPECT_EQ(bar_.RemoveItem(2), 1);
    EXPECT_EQ(bar->currentItem, 0);
    EXPECT_EQ(RecordCount(bar->items), 1);
    // Enough ticks to end every fade, and again after the leave, so the timer is quiet before the
    // clicks.
    TickFade(host_, kNavFadeSteps + 1);
    SendMessageA(host_, WM_MOUSELEAVE, 0, 0);
    TickFade(host_, kNavFadeSteps + 1);
    ClearRecordedCallbacks();
    // The one item left is not current, so its click is reported.
    ClickAt(host_, MiddleOf(1), 30);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{1});
    // x 222 is where item 3 was; with one item left it hits nothing.
    ClickAt(host_, MiddleOf(3), 30);
    EXPECT_EQ(RecordedClicks().size(), 1u);
}

namespace {

// A click whose window takes the pointer off the bar (as a modal window the click opens does) and
// closes before the system reports the leave.
int PointerLeavesTheBar(const int* arguments, int count)
{
    // Records the click first, then moves the pointer to the corner of the screen without
    // dispatching, so the bar reads no leave message before the callback returns.
    RecordClick(arguments, count);
    PutPointerAt(POINT{0, 0}, false);
    return 0;
}

}  // namespace

TEST_F(NavBarTest, AClickWhoseWindowTookThePointerAwayEndsTheHoverLook)
{
    // Page mode, so item 2 becomes a checked page button.
    NavBarRecord* bar = Attach(3, true);
    UpdateWindow(host_);
    bar_.SetClickCallback(PointerLeavesTheBar);
    PutPointerAt(ScreenPoint(host_, MiddleOf(2), 30));
    // The item is hot and fading in before the click.
    HoverAt(host_, MiddleOf(2), 30);
    ClickAt(host_, MiddleOf(2), 30);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2});
    // No leave message is read, yet the bar ends the hover once the callback has returned.
    EXPECT_EQ(bar->hotItem, 0) << "the hover look ends when the window is gone";
    EXPECT_FALSE(bar->mouseInside);
    EXPECT_EQ(bar->fadeOut.item, 2);
    TickFade(host_, kNavFadeSteps);
    EXPECT_EQ(bar->fadeOut.item, 0) << "the fade-out ran to its end";
    EXPECT_EQ(bar_.IsItemChecked(2), 1) << "the page button stays checked";

    // A window that leaves the pointer on the bar: the item under it stays hot.
    bar_.SetClickCallback(RecordClick);
    // This time the pointer is left over item 3, and the callback moves nothing.
    PutPointerAt(ScreenPoint(host_, MiddleOf(3), 30));
    ClickAt(host_, MiddleOf(3), 30);
    EXPECT_EQ(bar->hotItem, 3);
}

TEST_F(NavBarTest, AHoverWhosePointerLeftUnreportedEndsAtTheNextFadeStep)
{
    NavBarRecord* bar = Attach(3);
    UpdateWindow(host_);
    HoverAt(host_, MiddleOf(2), 30);
    TickFade(host_, kNavFadeSteps);
    ASSERT_EQ(bar->hotItem, 2);
    // The leave messages stay queued.
    PutPointerAt(POINT{0, 0}, false);  // no leave report is read
    // One tick is enough for the bar to notice that the pointer is gone.
    TickFade(host_);
    EXPECT_FALSE(bar->mouseInside);
    EXPECT_EQ(bar->hotItem, 0);
    EXPECT_EQ(bar->fadeOut.item, 2);
    // From there the fade-out runs its eight steps.
    TickFade(host_, kNavFadeSteps);
    EXPECT_EQ(bar->fadeOut.item, 0) << "the fade-out ran to its end";
}

// A move read after the leave report (the pointer already elsewhere) makes an item hot again, and
// no leave report follows it: the next fade step sees the pointer gone and the item fades out.
TEST_F(NavBarTest, AMoveReadAfterTheLeaveEndsPlainWithThePointerElsewhere)
{
    NavBarRecord* bar = Attach(3);
    UpdateWindow(host_);
    HoverAt(host_, MiddleOf(2), 30);
    TickFade(host_, kNavFadeSteps);
    // The pointer goes away unreported; then the leave and a late move are delivered, in that
    // order.
    PutPointerAt(POINT{0, 0}, false);
    SendMessageA(host_, WM_MOUSELEAVE, 0, 0);
    // The late move still names item 2, so it turns hot again with no leave to follow.
    SendMessageA(host_, WM_MOUSEMOVE, 0, MouseAt(MiddleOf(2), 30));
    ASSERT_EQ(bar->hotItem, 2);
    // Sixteen ticks give the bar time to find the pointer gone and to run the fade-out to its end.
    TickFade(host_, 2 * kNavFadeSteps);
    EXPECT_EQ(bar->hotItem, 0);
    EXPECT_EQ(bar->fadeIn.item, 0) << "no fade-in left running";
    EXPECT_EQ(bar->fadeOut.item, 0) << "the fade-out ran to its end";
    EXPECT_FALSE(KillTimer(host_, reinterpret_cast<UINT_PTR>(host_))) << "the timer stopped";
}

TEST_F(NavBarTest, ItemsThatOpenAWindowReportEveryClick)
{
    bar_.Attach(host_, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    bar_.AddItem(Item("页"));
    // With opensWindow alone the item still becomes the current page.
    NavBarItemOptions overPage = Item("评测");
    overPage.opensWindow = true;
    bar_.AddItem(overPage);
    // With keepsPage as well it is no page button: never checked, never current.
    NavBarItemOptions keepsPage = Item("八字");
    keepsPage.opensWindow = true;
    keepsPage.keepsPage = true;
    bar_.AddItem(keepsPage);
    bar_.SetClickCallback(RecordClick);
    NavBarRecord* bar = FindNavBar(host_);

    ClickAt(host_, MiddleOf(1), 30);
    // Item 3 is reported on each click, though it stays unchecked.
    ClickAt(host_, MiddleOf(3), 30);
    ClickAt(host_, MiddleOf(3), 30);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{1, 3, 3})) << "a window button acts on every click";
    EXPECT_EQ(bar->currentItem, 1) << "and leaves the current page";
    EXPECT_EQ(bar_.IsItemChecked(1), 1);
    EXPECT_EQ(bar_.IsItemChecked(3), 0);

    // Item 2 becomes current and checked on its first click and is reported again on the second.
    ClickAt(host_, MiddleOf(2), 30);
    ClickAt(host_, MiddleOf(2), 30);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{1, 3, 3, 2, 2})) << "its window opens again on the current item";
    EXPECT_EQ(bar->currentItem, 2);
    EXPECT_EQ(bar_.IsItemChecked(2), 1);
    EXPECT_EQ(bar_.IsItemChecked(1), 0);
    // Item 3 is reported but leaves item 2 current.
    ClickAt(host_, MiddleOf(3), 30);
    EXPECT_EQ(bar->currentItem, 2);
    // Item 1 is reported on its first click only, as plain page buttons are.
    ClickAt(host_, MiddleOf(1), 30);
    ClickAt(host_, MiddleOf(1), 30);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{1, 3, 3, 2, 2, 3, 1})) << "a plain page button acts once";

    // Outside page mode the options mean nothing.
    SkinNavBar plain;
    HWND other = CreateBarHost(form_, 10, 200, 300, 80);
    plain.Attach(other, 85, 75);
    // These options still carry opensWindow and keepsPage from above; on a bar without page mode
    // AddItem drops opensWindow.
    plain.AddItem(keepsPage);
    EXPECT_FALSE(RecordAt(FindNavBar(other)->items, 1)->opensWindow);
}

TEST_F(NavBarTest, AnInsertMovesTheNumbersItPassed)
{
    NavBarRecord* bar = Attach(2, true);
    ClickAt(host_, MiddleOf(2), 30);
    ASSERT_EQ(bar->currentItem, 2);
    NavBarItemOptions first = Item("首");
    first.position = 1;
    bar_.AddItem(first);
    EXPECT_EQ(bar->currentItem, 3);
    EXPECT_EQ(bar_.IsItemChecked(3), 1);
    ClearRecordedCallbacks();
    ClickAt(host_, MiddleOf(3), 30);
    EXPECT_TRUE(RecordedClicks().empty()) << "still the current page";
}

namespace {

// Callbacks receive only an argument array, so the form to destroy is handed over through this
// global.
HWND g_formToDestroy = nullptr;

int DestroyTheForm(const int*, int)
{
    // Destroys the form, with the bar's host in it, while the bar is still handling the click.
    DestroyWindow(g_formToDestroy);
    return 0;
}

}  // namespace

TEST_F(NavBarTest, ACallbackMayDestroyTheForm)
{
    Attach(2, true);
    UpdateWindow(host_);
    g_formToDestroy = form_;
    bar_.SetClickCallback(DestroyTheForm);
    ClickAt(host_, MiddleOf(2), 30);
    EXPECT_FALSE(IsWindow(form_));
    // The bar's record leaves g_navBars as its window is destroyed.
    EXPECT_TRUE(g_navBars.empty());

    // SetUp runs again by hand for a fresh form, host and pointer; bar_ is attached to the new
    // host, and TearDown later sees only this form.
    SetUp();
    Attach(2, true);
    g_formToDestroy = form_;
    bar_.SetClickCallback(DestroyTheForm);
    // SelectItem returns 1, though its callback destroyed the form.
    EXPECT_EQ(bar_.SelectItem(2, true), 1);
    EXPECT_FALSE(IsWindow(form_));
    // With the window gone the bar has no record, and the query answers 0.
    EXPECT_EQ(bar_.IsItemChecked(2), 0);
}

TEST_F(NavBarTest, ContentChangesKeepWhatIsNotGiven)
{
    bar_.Attach(host_, 85, 75);
    NavBarItemOptions item = Item("旧");
    item.image = SolidPng(8, 8, 0xFF00FF00);
    item.tipText = "提示";
    bar_.AddItem(item);
    NavBarItemOptions fromFile = Item("文件");
    fromFile.image = SolidPng(8, 8, 0xFF00FF00);
    // Both bytes and a path are given; the path need not exist.
    fromFile.imagePath = "Z:\\nowhere.png";
    bar_.AddItem(fromFile);
    const NavBarRecord* bar = FindNavBar(host_);
    EXPECT_TRUE(RecordAt(bar->items, 2)->image.empty()) << "a path wins over bytes";

    // Only the caption is given; SetItemContent returns 1 and keeps the picture bytes, the tip
    // text and the empty path as they were.
    EXPECT_EQ(bar_.SetItemContent(1, std::string("新")), 1);
    const NavBarItem* first = RecordAt(bar->items, 1);
    EXPECT_EQ(bar_.GetItemText(1), "新");
    EXPECT_EQ(first->image, *item.image);
    EXPECT_EQ(first->tipText, "提示");
    EXPECT_TRUE(first->imagePath.empty());
    // The fifth argument is the picture path, and setting it drops the kept bytes.
    bar_.SetItemContent(1, std::nullopt, std::nullopt, std::nullopt, std::string("Z:\\pic.png"));
    EXPECT_TRUE(first->image.empty());
    EXPECT_EQ(first->imagePath, "Z:\\pic.png");
    // There are only two items.
    EXPECT_EQ(bar_.SetItemContent(3, std::string("x")), 0);
}

TEST_F(NavBarTest, FontAndCaptionModesWaitForTheNextFullRepaint)
{
    Attach(1);
    UpdateWindow(host_);
    const NavBarRecord* bar = FindNavBar(host_);
    // A pixel near the bottom of item 1, taken from the picture that the first full repaint made.
    const uint32_t before = PixelRgb(bar->memoryDC, 40, 65);
    EXPECT_EQ(bar_.SetFont(std::string("黑体"), 20, 0x0000FF), 1);
    EXPECT_EQ(bar_.SetInverseCaptions(), 1);
    // Neither call marks the bar dirty, so the kept picture stays as it is until a full repaint.
    EXPECT_FALSE(bar->dirty);
    EXPECT_EQ(PixelRgb(bar->memoryDC, 40, 65), before);
    EXPECT_EQ(bar->fontName, "黑体");
    EXPECT_EQ(bar->fontSize, 20);
    // After SetFont the halo colour reads white.
    EXPECT_EQ(bar->haloColour, 0xFFFFFFu);
    // fontSet selects DrawTextGdiPlus captions and haloText selects DrawSkinText ones; SetFont
    // turns on the first and leaves the second off.
    EXPECT_TRUE(bar->fontSet);
    EXPECT_FALSE(bar->haloText);
    EXPECT_TRUE(bar->inverseCaptions);
}

TEST(NavBarPagesTest, PagesAreRegisteredAndPlacedOnAFormAndInAContainer)
{
    ScopedWindow form(CreateTestForm(0, 0, 600, 400));
    const int n = SkinTestForm(form);
    // A 20-pixel status bar shortens the room left for attached pages.
    FormRecord(n).statusHeight = 20;
    FormRecord(n).attachedPages.push_back(AttachedPage{});  // the placeholder of a new form
    HWND host = CreateBarHost(form, 10, 10, 400, 78);
    SkinNavBar bar;
    bar.Attach(host, 85, 75, std::nullopt, std::nullopt, std::nullopt, true);
    // A popup with WS_CLIPCHILDREN and no parent, to show that AddItem makes it a child of the
    // form.
    HWND page = CreateWindowExA(0, "Static", "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    NavBarItemOptions item;
    item.pageWindow = page;
    item.checked = true;
    // In page mode the checked item's page is given the form as parent, restyled as a plain child,
    // registered with the form and shown.
    bar.AddItem(item);
    EXPECT_EQ(GetParent(page), form.get());
    const LONG_PTR style = GetWindowLongPtrA(page, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & (WS_POPUP | WS_CLIPCHILDREN));
    EXPECT_TRUE(IsWindowVisible(page));
    const auto& pages = FormRecord(n).attachedPages;
    ASSERT_EQ(pages.size(), 1u) << "the placeholder made way";
    EXPECT_EQ(pages[0].page, page);
    // The page starts below the bar, at the host's top 10 plus its height 78, which is 88; fill
    // makes it take the rest of the form.
    EXPECT_EQ(pages[0].top, 88);
    EXPECT_EQ(pages[0].left, 2);
    EXPECT_TRUE(pages[0].fill);
    // The right edge is 600 - 2, and the bottom is 400 - 20 - 2 = 378, above the status bar.
    EXPECT_TRUE(SameRect(GetRectInAncestorClient(page), RECT{2, 88, 598, 400 - 20 - 2}));
    // The form lays it out on its size changes; the bar re-places it when it moves.
    LayoutAttachedPages(n);
    EXPECT_TRUE(SameRect(GetRectInAncestorClient(page), RECT{2, 88, 598, 400 - 20 - 4}));
    // Moving the bar 20 pixels down moves the page's top from 88 to 108.
    SetWindowPos(host, nullptr, 10, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(SameRect(GetRectInAncestorClient(page), RECT{2, 108, 598, 400 - 20 - 4}));

    // A vertical bar in a registered container: the page lies right of it.
    HWND box = CreateTestChild(form, "Static", 100, 100, 400, 250);
    // The box is registered as a container, so pages attached inside it go to its list rather than
    // to the form's.
    const int index = RegisterTestContainer(n, box, 0, 255, kContainerKindOther);
    HWND column = CreateBarHost(box, 0, 10, 90, 200);
    SkinNavBar side;
    // A vertical page-mode bar: its page goes to the right of it.
    side.Attach(column, 85, 40, std::nullopt, std::nullopt, std::nullopt, true, 1);
    HWND sidePage = CreateTestChild(box, "Static", 0, 0, 5, 5);
    NavBarItemOptions sideItem;
    sideItem.pageWindow = sidePage;
    side.AddItem(sideItem);
    EXPECT_FALSE(IsWindowVisible(sidePage)) << "an unchecked item's page is hidden";
    const auto& boxPages = RecordAt(FormControls(FormRecord(n), kContainers), index)->attachedPages;
    ASSERT_EQ(boxPages.size(), 1u);
    // top is the bar's top, 10, and left is its right edge, 0 + 90; the rectangle ends 2 pixels
    // inside the box's 400 by 250.
    EXPECT_EQ(boxPages[0].top, 10);
    EXPECT_EQ(boxPages[0].left, 90);
    EXPECT_FALSE(boxPages[0].fill);
    EXPECT_TRUE(SameRect(GetRectInAncestorClient(sidePage), RECT{90, 10, 398, 248}));

    // Outside page mode a page window is ignored.
    HWND plainHost = CreateBarHost(form, 10, 300, 200, 78);
    SkinNavBar plain;
    // Without page mode.
    plain.Attach(plainHost, 85, 75);
    HWND ignored = CreateTestChild(form, "Static", 0, 0, 5, 5);
    NavBarItemOptions plainItem;
    plainItem.pageWindow = ignored;
    plain.AddItem(plainItem);
    // AddItem drops the page window, leaves its visibility alone and registers nothing.
    EXPECT_EQ(RecordAt(FindNavBar(plainHost)->items, 1)->pageWindow, nullptr);
    EXPECT_TRUE(IsWindowVisible(ignored));
    EXPECT_EQ(FormRecord(n).attachedPages.size(), 1u);
}
