// The tab strip's creation, geometry, hit test, input, item operations and lifetime, driven by
// messages on a skinned test form.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "skin/controls/testing/control_test_support.h"
#include "skin/core/memory_dc.h"
#include "skin/core/testing/item_place_asking.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/custom/testing/nav_bar_test_support.h"
#include "skin/custom/tab_strip.h"
#include "skin/custom/testing/tab_strip_test_support.h"

namespace {

// A 200 x 30 strip host on a skinned form; messages reaching the host's own procedure are recorded.
class TabStripTest : public testing::Test {
protected:
    // Recorded callbacks and native messages are process-wide, so they are emptied before the form
    // and host are made; the counts checked later then come from this test alone.
    void SetUp() override
    {
        ClearRecordedCallbacks();
        NativeMessages().clear();
        // The bar rectangle {10,10,210,40} makes a 200 x 30 host; the item height 30 and the item
        // bottoms of 27 in the layout checks follow from this size.
        f_ = MakeBarTestForm(500, 200, RECT{10, 10, 210, 40});
        host_ = f_.host;
        // From here on, messages that the strip passes on to the host's own procedure are counted
        // by CountNative.
        RecordNativeMessages(host_);
    }
    void TearDown() override
    {
        // Destroying the form also destroys its child hosts, and their strips with them; the check
        // covers a form that is already gone.
        if (IsWindow(f_.form))
            DestroyWindow(f_.form);
        ClearRecordedCallbacks();
    }
    // A strip with `count` items and the recording select callback.
    TabStripRecord* Make(int count, const TabStripOptions& options = TabStripOptions())
    {
        // Create returns the strip's 1-based number in g_tabStrips, so any positive value means
        // the host is attached.
        EXPECT_GT(strip_.Create(host_, options), 0);
        for (int i = 0; i < count; ++i)
            strip_.AddItem(CaptionItem("标签"));
        // The callback is set after the items, so the automatic selection of the first added item
        // is never recorded.
        strip_.SetSelectCallback(RecordClick);
        return FindTabStrip(host_);
    }
    // Gives items 1, 2 and 3 different tip texts, so a tool read after a deletion shows which item
    // it came from.
    TabItemOptions Tipped(int i) { return CaptionItem("标签", i == 1 ? "甲" : i == 2 ? "乙" : "丙"); }

    BarTestForm f_;
    HWND host_ = nullptr;
    SkinTabStrip strip_;
};

void Move(HWND strip, int x, int y)
{
    // Goes straight to the procedure; the real cursor does not move.
    SendMessageA(strip, WM_MOUSEMOVE, 0, MouseAt(x, y));
}

HWND TipOf(HWND host)
{
    // Expects a strip on the host.
    return FindTabStrip(host)->toolTip.tipWindow;
}

LRESULT ToolCount(HWND host)
{
    // There is one tool for each item whose tip text is not empty.
    return SendMessageA(TipOf(host), TTM_GETTOOLCOUNT, 0, 0);
}

}  // namespace

TEST_F(TabStripTest, CreateTakesDefaultsForOmittedArgumentsAndPassedZeros)
{
    // With no options each field takes the record's default; itemHeight is the host's client
    // height, 30.
    EXPECT_EQ(strip_.Create(host_), 1);
    const TabStripRecord* s = FindTabStrip(host_);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->itemWidth, 60);
    EXPECT_EQ(s->highlightStyle, 1);
    EXPECT_EQ(s->shapeStyle, 3);
    EXPECT_TRUE(s->selectionMode);
    EXPECT_EQ(s->colour1, 0xDDCA22u);
    EXPECT_EQ(s->alpha1, 160);
    EXPECT_EQ(s->colour2, 0u);
    EXPECT_EQ(s->alpha2, 255);
    EXPECT_TRUE(s->separators);
    EXPECT_FALSE(s->attachedTabs);
    EXPECT_FALSE(s->baseline);
    EXPECT_EQ(s->margin, 2);
    EXPECT_TRUE(s->dirty);
    EXPECT_EQ(s->itemHeight, 30);
    EXPECT_EQ(s->memoryDC, nullptr) << "nothing is painted at creation";
    EXPECT_NE(s->toolTip.tipWindow, nullptr);
    // The replaced procedure is kept both in the record and in a window property, and the host
    // takes its form's number.
    EXPECT_EQ(GetWindowProp(host_, kPropReplacedProc), reinterpret_cast<LONG_PTR>(s->oldWndProc));
    EXPECT_EQ(GetWindowPropNumber(host_, kPropFormNumber), f_.number);

    // The skin-settings window's strip: 80, 3, 1, 1, 0xFFFFFF, 255, two omitted, 0, 1, 1.
    HWND second = CreateBarHost(f_.form, 10, 60, 200, 30);
    SkinTabStrip other;
    // The second host gives the second record; its omitted colour2 and alpha2 fall back to 0 and
    // 255, while its passed zero for separators is kept.
    EXPECT_EQ(other.Create(second, SkinSettingsStripOptions()), 2);
    const TabStripRecord* t = FindTabStrip(second);
    EXPECT_EQ(std::vector<int>({t->itemWidth, t->highlightStyle, t->shapeStyle, t->selectionMode,
                                static_cast<int>(t->colour1), t->alpha1, static_cast<int>(t->colour2), t->alpha2,
                                t->separators, t->attachedTabs, t->baseline}),
              std::vector<int>({80, 3, 1, 1, 0xFFFFFF, 255, 0, 255, 0, 1, 1}));
    // Creating on a host that already has a strip adds no record and returns the existing number.
    EXPECT_EQ(strip_.Create(host_), 1) << "a strip already: its index again";

    // Destroying the first host removes record 1; the second record becomes number 1 and its
    // list-index property is rewritten to match.
    DestroyWindow(host_);
    EXPECT_EQ(RecordCount(g_tabStrips), 1);
    EXPECT_EQ(GetWindowPropNumber(second, kPropListIndex), 1);
    // There are no items yet, so item 1's rectangle is empty.
    EXPECT_EQ(other.GetItemRect(1).right, 0);
    EXPECT_EQ(other.AddItem(CaptionItem("一")), 1) << "the object still reaches its renumbered strip";

    // An object never attached, or whose window went, gives its failure values.
    SkinTabStrip never;
    // The failure values are 0 from most calls, -1 from FindSelectedItem and nullptr from
    // GetMemoryDC; strip_ fails the same way because its host was destroyed above.
    EXPECT_EQ(never.AddItem(), 0);
    EXPECT_EQ(never.FindSelectedItem(), -1);
    EXPECT_EQ(strip_.SelectItem(1), 0);
    EXPECT_EQ(strip_.SetFillWidth(), 0);
    EXPECT_EQ(strip_.GetMemoryDC(), nullptr);
}

TEST_F(TabStripTest, ItemsAreLaidOutAtFixedOrSharedWidths)
{
    // Fixed width 60, margin 2 and gap 3: item 1 spans 2..62, item 2 starts at 62 + 3 = 65 and
    // ends at 125, and the row width is 125 + 2 = 127. Items run from the margin 2 down to 27 in
    // the 30-pixel host.
    TabStripRecord* s = Make(2);
    EXPECT_TRUE(SameRect(strip_.GetItemRect(1), RECT{2, 2, 62, 27}));
    EXPECT_TRUE(SameRect(strip_.GetItemRect(2), RECT{65, 2, 125, 27}));
    EXPECT_EQ(s->contentWidth, 127);
    // Number 0, and any number beyond the count, gives an empty rectangle.
    EXPECT_TRUE(SameRect(strip_.GetItemRect(0), RECT{}));
    EXPECT_TRUE(SameRect(strip_.GetItemRect(3), RECT{}));

    strip_.AddItem(CaptionItem("三"));
    // With fill width each of the three items gets 64: the lefts are 2, 2 + 64 + 3 = 69 and 69 +
    // 64 + 3 = 136, and the row ends at 136 + 64 + 2 = 202.
    EXPECT_EQ(strip_.SetFillWidth(), 1);
    EXPECT_EQ(s->itemWidth, 64);
    EXPECT_EQ(strip_.GetItemRect(1).left, 2);
    EXPECT_EQ(strip_.GetItemRect(2).left, 69);
    EXPECT_EQ(strip_.GetItemRect(3).left, 136);
    EXPECT_EQ(s->contentWidth, 202);
    EXPECT_EQ(strip_.SetFillWidth(false), 1);
    EXPECT_EQ(s->itemWidth, 64) << "the shared width stays";

    // Resizing: widths follow only with fill width on, heights never.
    SetWindowPos(host_, nullptr, 0, 0, 300, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(s->itemWidth, 64);
    strip_.SetFillWidth();
    EXPECT_EQ(s->itemWidth, 98);
    EXPECT_EQ(strip_.GetItemRect(3).bottom, 27);
    // With fill width still on, going back to 200 wide gives 64 again.
    SetWindowPos(host_, nullptr, 0, 0, 200, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(s->itemWidth, 64);
    EXPECT_EQ(strip_.GetItemRect(1).bottom, 27);
}

TEST_F(TabStripTest, ItAnswersWhereAnItemLiesByItsCaption)
{
    Make(0);
    strip_.AddItem(CaptionItem("推荐皮肤"));
    strip_.AddItem(CaptionItem("颜色换肤"));
    // Each entry is a caption, whether it is found, and its rectangle; an unknown or empty caption
    // is not found.
    ExpectPlaces(host_, {{"推荐皮肤", true, {2, 2, 62, 27}},
                         {"颜色换肤", true, {65, 2, 125, 27}},
                         {"皮肤库", false, {}},
                         {"", false, {}}});
    // The answer follows the item when an earlier one goes.
    strip_.DeleteItem(1);
    ExpectPlaces(host_, {{"推荐皮肤", false, {}}, {"颜色换肤", true, {2, 2, 62, 27}}});
}

TEST_F(TabStripTest, AttachedTabsReachTheItemHeightUnlessTheShapeIsRound)
{
    struct Case {
        std::optional<bool> attached;
        int shape;
        int bottom;
    };
    // Attached tabs reach the full height 30 for shapes 1 and 2; shape 3, unattached tabs and the
    // omitted option (std::nullopt) keep the usual bottom of 27.
    const Case cases[] = {{true, 1, 30}, {true, 2, 30}, {true, 3, 27}, {false, 1, 27}, {std::nullopt, 1, 27}};
    for (const Case& c : cases) {
        // Each case gets a fresh host, destroyed at the end, so it has a single strip of its own.
        HWND host = CreateBarHost(f_.form, 10, 100, 200, 30);
        TabStripOptions o;
        o.attachedTabs = c.attached;
        o.shapeStyle = c.shape;
        SkinTabStrip strip;
        strip.Create(host, o);
        strip.AddItem();
        strip.AddItem();
        strip.SetFillWidth(false);  // every item through the layout
        EXPECT_EQ(strip.GetItemRect(1).bottom, c.bottom) << "shape " << c.shape;
        EXPECT_EQ(strip.GetItemRect(2).bottom, c.bottom) << "shape " << c.shape;
        DestroyWindow(host);
    }
}

TEST_F(TabStripTest, FillWidthWithoutItemsKeepsTheWidth)
{
    // With no items SetFillWidth succeeds but keeps the width at 60, also through a resize to 250.
    TabStripRecord* s = Make(0);
    EXPECT_EQ(strip_.SetFillWidth(), 1);
    EXPECT_EQ(s->itemWidth, 60);
    SetWindowPos(host_, nullptr, 0, 0, 250, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(s->itemWidth, 60);
    strip_.AddItem(CaptionItem("一"));
    EXPECT_EQ(s->itemWidth, 250) << "the first item added takes the whole width";
}

TEST_F(TabStripTest, HitTestTakesBothSideEdgesAndIgnoresTheTop)
{
    Make(2);
    struct Case {
        int x, y, item;
    };
    // Items span x 2..62 and 65..125 with both edges inside: 63 and 64 are the gap, 1 and -1 are
    // the margin, and 126 is past the row. In y the top is not checked (0 hits item 1), while the
    // bottom 27 is inside and 28 is outside.
    const Case cases[] = {{62, 10, 1}, {63, 10, 0}, {64, 10, 0}, {65, 10, 2}, {2, 10, 1},   {125, 10, 2},
                          {126, 10, 0}, {30, 0, 1}, {30, 27, 1}, {30, 28, 0}, {-1, 10, 0}, {1, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HitTestTabStrip(host_, MouseAt(c.x, c.y)), c.item) << c.x << ", " << c.y;
}

TEST_F(TabStripTest, PaintingAndErasingStayWithTheStrip)
{
    Make(2);
    struct Step {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool passedOn;
    };
    // The erase step needs a DC of the host; it is released after the loop.
    HDC dc = GetDC(host_);
    // passedOn says whether the strip hands the message on to the host's own procedure after
    // handling it: painting and erasing stop at the strip, while mouse, size, move and timer
    // messages go on.
    const Step steps[] = {
        {WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, false},
        {WM_PAINT, 0, 0, false},
        {WM_MOUSEMOVE, 0, MouseAt(30, 10), true},
        {WM_LBUTTONDOWN, MK_LBUTTON, MouseAt(90, 10), true},
        {WM_LBUTTONUP, 0, MouseAt(90, 10), true},
        {WM_MOUSELEAVE, 0, 0, true},
        {WM_SIZE, 0, MAKELPARAM(200, 30), true},
        {WM_MOVE, 0, MAKELPARAM(10, 10), true},
        {WM_TIMER, 1, 0, true},
    };
    for (const Step& step : steps) {
        const int before = CountNative(host_, step.message);
        const LRESULT result = SendMessageA(host_, step.message, step.wParam, step.lParam);
        // The difference in CountNative is 1 when the message went on and 0 when the strip kept
        // it.
        EXPECT_EQ(CountNative(host_, step.message) - before, step.passedOn ? 1 : 0) << "message " << step.message;
        if (step.message == WM_ERASEBKGND) {
            // Erasing reports that it is done and leaves the DC in transparent background mode.
            EXPECT_EQ(result, 1);
            EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
        }
    }
    ReleaseDC(host_, dc);
    // Only the press at x 90, over item 2, is reported; the move over item 1 and the release are
    // not.
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2});
}

TEST_F(TabStripTest, APaintDrawsOnceThenCopiesTheKeptPicture)
{
    TabStripRecord* s = Make(2);
    // The first paint draws the whole strip into a new memory DC and clears dirty.
    UpdateWindow(host_);
    EXPECT_FALSE(s->dirty);
    HDC kept = s->memoryDC;
    ASSERT_NE(kept, nullptr);
    // Invalidating without Refresh leaves the strip clean, so the repaint copies the same DC.
    InvalidateRect(host_, nullptr, FALSE);
    UpdateWindow(host_);
    EXPECT_EQ(s->memoryDC, kept) << "a clean strip is only copied";
    // Refresh marks the strip dirty; the next paint builds a new DC and frees the old one, which
    // GetObjectType then no longer recognises.
    strip_.Refresh();
    EXPECT_TRUE(s->dirty);
    UpdateWindow(host_);
    EXPECT_NE(s->memoryDC, nullptr);
    EXPECT_EQ(GetObjectType(kept), 0u) << "the old picture is released";
    EXPECT_EQ(strip_.GetMemoryDC(), s->memoryDC);
}

TEST_F(TabStripTest, SelectionStripsSelectAndReportEveryPress)
{
    TabStripRecord* s = Make(3);
    // The first added item is selected at once, before the callback exists, so nothing is
    // recorded.
    UpdateWindow(host_);
    EXPECT_EQ(s->selectedItem, 1) << "the first item added";
    EXPECT_TRUE(RecordedClicks().empty()) << "without a callback";
    // A press over item 2 captures the mouse, sets buttonDown, and moves both the selection and
    // the items' selected flags at once.
    Press(host_, 90, 10);
    EXPECT_EQ(GetCapture(), host_);
    EXPECT_TRUE(s->buttonDown);
    EXPECT_EQ(s->selectedItem, 2);
    EXPECT_FALSE(RecordAt(s->items, 1)->selected);
    EXPECT_TRUE(RecordAt(s->items, 2)->selected);
    Release(host_, 90, 10);
    EXPECT_FALSE(s->buttonDown);
    // Clicking the selected item again still reports 2, while a press at x 64 lands in the gap and
    // reports nothing; with the press above, that makes two reports.
    ClickAt(host_, 90, 10);
    ClickAt(host_, 64, 10);
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{2, 2})) << "the selected item again calls back; a gap does not";
    EXPECT_EQ(strip_.GetSelectedItem(), 2);
    EXPECT_EQ(strip_.FindSelectedItem(), 2);
}

// The pixels of the item's rectangle in the strip's kept picture.
std::vector<uint32_t> ItemPixels(const TabStripRecord& strip, int item)
{
    std::vector<uint32_t> pixels;
    const RECT& r = RecordAt(strip.items, item)->rect;
    // Reads rows from top to bottom with the right and bottom edges excluded; the strip must
    // already be painted so that memoryDC exists.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            pixels.push_back(PixelRgb(strip.memoryDC, x, y));
    return pixels;
}

TEST_F(TabStripTest, ASelectionStripIsATabStopWhoseArrowsSelectAndReportAndItsSelectionShowsTheFocus)
{
    TabStripRecord* s = Make(3);
    UpdateWindow(host_);
    // A selection strip is a tab stop and asks for the arrow keys, so dialog navigation leaves
    // them to it.
    EXPECT_TRUE(GetWindowLongPtrA(host_, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(SendMessageA(host_, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    // Item 1 is selected; its pixels are taken before and after the focus arrives, to show that
    // the focus mark is drawn.
    const std::vector<uint32_t> unfocused = ItemPixels(*s, 1);
    SetFocus(host_);
    ASSERT_EQ(GetFocus(), host_);
    EXPECT_NE(ItemPixels(*s, 1), unfocused) << "the focus mark on the selected item";

    const struct {
        WPARAM key;
        int selected;
    } keys[] = {{VK_RIGHT, 2}, {VK_DOWN, 3}, {VK_RIGHT, 3}, {VK_LEFT, 2}, {VK_HOME, 1}, {VK_UP, 1}, {VK_END, 3}};
    for (const auto& k : keys) {
        EXPECT_EQ(SendMessageA(host_, WM_KEYDOWN, k.key, 0), 0);
        EXPECT_EQ(s->selectedItem, k.selected) << "key " << k.key;
    }
    // Only changes are reported, as SelectItem reports them.
    EXPECT_EQ(RecordedClicks(), (std::vector<int>{2, 3, 2, 1, 3}));
    const std::vector<uint32_t> focused = ItemPixels(*s, 3);
    SetFocus(f_.form);
    EXPECT_NE(ItemPixels(*s, 3), focused) << "the mark goes with the focus";

    // A push-button strip leaves the keys alone.
    ClearRecordedCallbacks();
    TabStripOptions o;
    o.selectionMode = false;
    HWND other = CreateBarHost(f_.form, 10, 60, 200, 30);
    SkinTabStrip buttons;
    buttons.Create(other, o);
    buttons.AddItem(CaptionItem("甲"));
    buttons.AddItem(CaptionItem("乙"));
    buttons.SetSelectCallback(RecordClick);
    // Arrow keys on a push-button strip neither select nor report.
    SendMessageA(other, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_TRUE(RecordedClicks().empty());
}

TEST_F(TabStripTest, PushButtonStripsShowThePressUntilTheRelease)
{
    TabStripOptions o;
    o.selectionMode = false;
    TabStripRecord* s = Make(3, o);
    UpdateWindow(host_);
    // A push-button strip selects nothing on its own.
    EXPECT_EQ(s->selectedItem, 0);
    Press(host_, 90, 10);
    EXPECT_TRUE(RecordAt(s->items, 2)->pressed);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2}) << "at the press";
    // Moves while the button is held change nothing; the release lets go of the pressed item.
    Move(host_, 30, 10);
    // A move while the button is held leaves hotItem at 0 and mouseItem on item 2.
    EXPECT_EQ(s->hotItem, 0);
    EXPECT_EQ(s->mouseItem, 2);
    // The release is over item 1, yet it is item 2, the mouseItem, that comes up; item 1 was never
    // pressed.
    Release(host_, 30, 10);
    EXPECT_FALSE(RecordAt(s->items, 2)->pressed);
    EXPECT_FALSE(RecordAt(s->items, 1)->pressed);
    EXPECT_EQ(strip_.GetSelectedItem(), 0);
    EXPECT_EQ(strip_.FindSelectedItem(), 0);
    // On a push-button strip SelectItem refuses a real item but accepts -1, which clears the
    // selection.
    EXPECT_EQ(strip_.SelectItem(1), 0);
    EXPECT_EQ(strip_.SelectItem(-1), 1);
}

TEST_F(TabStripTest, HoverFollowsTheMouseAndGoesWithResizesAndRefreshes)
{
    TabStripRecord* s = Make(2);
    UpdateWindow(host_);
    // Each move sets hotItem to the item under the point and sets the hover flag on that item
    // only; x 150 is past the last item's right edge at 125, so it clears both.
    Move(host_, 30, 10);
    EXPECT_EQ(s->hotItem, 1);
    EXPECT_TRUE(RecordAt(s->items, 1)->hover);
    Move(host_, 90, 10);
    EXPECT_EQ(s->hotItem, 2);
    EXPECT_FALSE(RecordAt(s->items, 1)->hover);
    EXPECT_TRUE(RecordAt(s->items, 2)->hover);
    Move(host_, 150, 10);
    EXPECT_EQ(s->hotItem, 0);
    EXPECT_FALSE(RecordAt(s->items, 2)->hover);
    Move(host_, 30, 10);
    // Leaving the window clears them too.
    SendMessageA(host_, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(s->hotItem, 0);
    EXPECT_FALSE(RecordAt(s->items, 1)->hover);

    // Dropping the hot item drops its hover look too.
    Move(host_, 30, 10);
    // A size message and a Refresh each drop the hot item and its hover flag, even with the mouse
    // still over it.
    SendMessageA(host_, WM_SIZE, 0, MAKELPARAM(200, 30));
    EXPECT_EQ(s->hotItem, 0);
    EXPECT_FALSE(RecordAt(s->items, 1)->hover);
    Move(host_, 90, 10);
    strip_.Refresh();
    EXPECT_EQ(s->hotItem, 0);
    EXPECT_FALSE(RecordAt(s->items, 2)->hover);
}

TEST_F(TabStripTest, SelectItemTable)
{
    TabStripRecord* s = Make(2);
    struct Row {
        int item;
        int result;
        int selectedAfter;
        std::vector<int> callbacks;
    };
    // The rows run in order on one strip, and RecordedClicks gathers across them. Item 5, beyond
    // the count, returns 1 yet changes nothing; 0 and -2 return 0; selecting 2 reports once and a
    // second time not at all; -1 clears to 0 without a report, also when nothing is selected.
    const Row rows[] = {
        {5, 1, 1, {}}, {0, 0, 1, {}}, {-2, 0, 1, {}}, {2, 1, 2, {2}}, {2, 1, 2, {2}}, {-1, 1, 0, {2}}, {-1, 1, 0, {2}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(strip_.SelectItem(row.item), row.result) << row.item;
        EXPECT_EQ(s->selectedItem, row.selectedAfter) << row.item;
        EXPECT_EQ(strip_.FindSelectedItem(), row.selectedAfter) << row.item;
        EXPECT_EQ(RecordedClicks(), row.callbacks) << row.item;
    }
}

TEST_F(TabStripTest, ItemTipsAreAddedUpdatedAndDeleted)
{
    Make(2);
    EXPECT_EQ(ToolCount(host_), 0) << "items without tips have no tools";
    // SetItemTip adds a tool with id 2 over item 2's rectangle, 65..125.
    EXPECT_EQ(strip_.SetItemTip(2, "第二"), 1);
    EXPECT_EQ(ToolCount(host_), 1);
    ToolReading tool = ReadTool(TipOf(host_), host_, 2);
    ASSERT_TRUE(tool.found);
    EXPECT_EQ(tool.text, "第二");
    EXPECT_TRUE(SameRect(tool.rect, RECT{65, 2, 125, 27}));
    // A new text for an item that already has a tool updates that tool, so the count stays 1.
    EXPECT_EQ(strip_.SetItemTip(2, "新的"), 1);
    EXPECT_EQ(ToolCount(host_), 1);
    EXPECT_EQ(ReadTool(TipOf(host_), host_, 2).text, "新的");
    // Without text the tool is deleted and tipText is emptied.
    EXPECT_EQ(strip_.SetItemTip(2), 1);
    EXPECT_EQ(ToolCount(host_), 0);
    EXPECT_EQ(RecordAt(FindTabStrip(host_)->items, 2)->tipText, "");
    // Item 3 is beyond the two items and 0 is no item, so both fail with 0.
    EXPECT_EQ(strip_.SetItemTip(3, "无"), 0);
    EXPECT_EQ(strip_.SetItemTip(0, "无"), 0);
}

TEST_F(TabStripTest, ItemStylesChangeOnlyWhatIsGiven)
{
    TabStripRecord* s = Make(0);
    TabItemOptions full = CaptionItem("甲");
    full.fontName = "黑体";
    full.textColour = 0x123456;
    full.haloColour = 0xFFFFFF;
    full.fontStyle = 1;
    // The first item takes every given option; the second gets only its caption, so it shows the
    // item defaults and index 2.
    strip_.AddItem(full);
    strip_.AddItem(CaptionItem("乙"));
    const TabStripItem& plain = *RecordAt(s->items, 2);
    EXPECT_EQ(plain.fontName, "宋体");
    EXPECT_EQ(plain.fontSize, 12);
    EXPECT_EQ(plain.textColour, 0u);
    EXPECT_EQ(plain.haloColour, -1);
    EXPECT_EQ(plain.fontStyle, 0);
    EXPECT_EQ(plain.index, 2);

    UpdateWindow(host_);
    TabItemStyle size14;
    size14.fontSize = 14;
    // -1 styles every item; only the given font size changes, and the rest of item 1's options
    // stay.
    EXPECT_EQ(strip_.SetItemStyle(-1, size14), 1);
    EXPECT_TRUE(s->dirty) << "a repaint is asked for";
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(RecordAt(s->items, i)->fontSize, 14);
    EXPECT_EQ(RecordAt(s->items, 1)->fontName, "黑体");
    EXPECT_EQ(RecordAt(s->items, 1)->textColour, 0x123456u);
    EXPECT_EQ(RecordAt(s->items, 1)->haloColour, 0xFFFFFF);
    EXPECT_EQ(RecordAt(s->items, 1)->fontStyle, 1);
    EXPECT_EQ(RecordAt(s->items, 1)->caption, "甲");
    TabItemStyle halo;
    // A given halo of 0 is applied, not taken as omitted.
    halo.haloColour = 0;
    EXPECT_EQ(strip_.SetItemStyle(2, halo), 1);
    EXPECT_EQ(plain.haloColour, 0);
    // Item 3 and item 0 both fail.
    EXPECT_EQ(strip_.SetItemStyle(3, halo), 0);
    EXPECT_EQ(strip_.SetItemStyle(0, halo), 0);
}

TEST_F(TabStripTest, DeletingTheSelectedItemLeavesNoSelection)
{
    TabStripRecord* s = Make(3);
    // Item 2 is selected and then deleted, which leaves no item selected, not even the one after
    // it.
    strip_.SelectItem(2);
    EXPECT_EQ(strip_.DeleteItem(2), 1);
    EXPECT_EQ(s->selectedItem, 0);
    EXPECT_EQ(strip_.FindSelectedItem(), 0);
    EXPECT_TRUE(SameRect(strip_.GetItemRect(2), RECT{65, 2, 125, 27})) << "the later item moves up";
    // Only two items remain, so 3 fails, like 0.
    EXPECT_EQ(strip_.DeleteItem(3), 0);
    EXPECT_EQ(strip_.DeleteItem(0), 0);
}

TEST_F(TabStripTest, NumbersAndToolsFollowTheirItemsAfterADeletion)
{
    TabStripRecord* s = Make(0);
    for (int i = 1; i <= 3; ++i)
        strip_.AddItem(Tipped(i));
    // The selection is put on item 3 and the mouse on item 2 before the deletion, to see each
    // number move down by one.
    strip_.SelectItem(3);
    Move(host_, 90, 10);
    ASSERT_EQ(s->hotItem, 2);
    EXPECT_EQ(strip_.DeleteItem(1), 1);
    // The selection follows its item from 3 to 2, and the mouse item follows from 2 to 1.
    EXPECT_EQ(s->selectedItem, 2);
    EXPECT_TRUE(RecordAt(s->items, 2)->selected);
    EXPECT_EQ(s->mouseItem, 1);
    EXPECT_EQ(s->hotItem, 0) << "the deletion's refresh drops the hot item";
    EXPECT_FALSE(RecordAt(s->items, 1)->hover);
    // Tools are renumbered with their items: ids 1 and 2 carry the tips of the former items 2 and
    // 3 at their new rectangles, and id 3 no longer exists.
    EXPECT_EQ(ToolCount(host_), 2) << "no tool beyond the count";
    const char* texts[] = {"乙", "丙"};
    for (int k = 1; k <= 2; ++k) {
        const ToolReading tool = ReadTool(TipOf(host_), host_, k);
        ASSERT_TRUE(tool.found) << k;
        EXPECT_EQ(tool.text, texts[k - 1]) << k;
        EXPECT_TRUE(SameRect(tool.rect, strip_.GetItemRect(k))) << k;
    }
    EXPECT_FALSE(ReadTool(TipOf(host_), host_, 3).found);

    // A press held over a deletion is still released on its item.
    TabStripOptions o;
    o.selectionMode = false;
    HWND second = CreateBarHost(f_.form, 10, 60, 200, 30);
    SkinTabStrip pushButtons;
    pushButtons.Create(second, o);
    for (int i = 1; i <= 3; ++i)
        pushButtons.AddItem(Tipped(i));
    TabStripRecord* p = FindTabStrip(second);
    // x 150 lies in item 3, 128..188; after item 1 goes, that item is number 2, it stays pressed,
    // and mouseItem follows it.
    Press(second, 150, 10);
    pushButtons.DeleteItem(1);
    EXPECT_EQ(p->mouseItem, 2);
    EXPECT_TRUE(RecordAt(p->items, 2)->pressed);
    // The release at x 150 now hits no item, yet the held item is let go.
    Release(second, 150, 10);
    EXPECT_FALSE(RecordAt(p->items, 2)->pressed);
}

TEST_F(TabStripTest, SettersStoreAndAskForARepaint)
{
    TabStripRecord* s = Make(1);
    UpdateWindow(host_);
    // An omitted alpha stays 160. The paint before each setter clears dirty, so each dirty check
    // that follows shows what that setter alone did.
    EXPECT_EQ(strip_.SetColour1(0x112233), 1);
    EXPECT_EQ(s->colour1, 0x112233u);
    EXPECT_EQ(s->alpha1, 160) << "an omitted alpha stays";
    EXPECT_TRUE(s->dirty);
    UpdateWindow(host_);
    // std::nullopt keeps colour2, while the passed alpha 0 is used.
    EXPECT_EQ(strip_.SetColour2(std::nullopt, 0), 1);
    EXPECT_EQ(s->colour2, 0u);
    EXPECT_EQ(s->alpha2, 0) << "a passed 0 is used";
    EXPECT_TRUE(s->dirty);
    UpdateWindow(host_);
    EXPECT_EQ(strip_.SetAlpha1(77), 1);
    EXPECT_EQ(s->alpha1, 77);
    EXPECT_TRUE(s->dirty);
    UpdateWindow(host_);
    // SetInverseCaptions does not mark the strip dirty.
    EXPECT_EQ(strip_.SetInverseCaptions(), 1);
    EXPECT_TRUE(s->inverseCaptions);
    EXPECT_FALSE(s->dirty) << "shows at the next full repaint";
    strip_.SetInverseCaptions(false);
    EXPECT_FALSE(s->inverseCaptions);
}

namespace {

// The select callback receives only its arguments, so the host to destroy is handed over in this
// global.
HWND g_stripToDestroy = nullptr;

int DestroyingCallback(const int* arguments, int count)
{
    RecordClick(arguments, count);
    // Destroys the strip from inside its own press handling.
    DestroyWindow(g_stripToDestroy);
    return 0;
}

}  // namespace

TEST_F(TabStripTest, ASelectCallbackMayDestroyTheStrip)
{
    Make(2);
    g_stripToDestroy = host_;
    strip_.SetSelectCallback(DestroyingCallback);
    // The press selects item 2 and calls back; afterwards the strip's record is gone and strip_
    // finds nothing.
    Press(host_, 90, 10);
    EXPECT_EQ(RecordedClicks(), std::vector<int>{2});
    EXPECT_FALSE(IsWindow(host_));
    EXPECT_EQ(RecordCount(g_tabStrips), 0);
    EXPECT_EQ(strip_.SelectItem(1), 0);
}

TEST_F(TabStripTest, StripsMadeAndDestroyedLeaveNothingBehind)
{
    // Memory DCs and tooltip windows are counted before the rounds, and each round must give both
    // back.
    const int contexts = MemoryDcCount();
    const int tooltips = CountThreadTooltips();
    // Each of the four rounds creates a strip, adds tips, paints, hovers and clicks, then destroys
    // the host.
    for (int round = 0; round < 4; ++round) {
        HWND host = CreateBarHost(f_.form, 10, 60, 200, 30);
        SkinTabStrip strip;
        ASSERT_EQ(strip.Create(host), 1);
        for (int i = 1; i <= 3; ++i)
            strip.AddItem(Tipped(i));
        strip.SetItemTip(1, "改");
        UpdateWindow(host);
        Move(host, 90, 10);
        ClickAt(host, 150, 10);
        const TabStripRecord* s = FindTabStrip(host);
        HDC kept = s->memoryDC;
        HWND tip = s->toolTip.tipWindow;
        ASSERT_NE(kept, nullptr);
        // While a strip lives, the thread has exactly one more tooltip window.
        EXPECT_EQ(CountThreadTooltips(), tooltips + 1);
        // Destroying the host removes the record, frees the kept DC and destroys the tooltip
        // window.
        DestroyWindow(host);
        EXPECT_TRUE(g_tabStrips.empty());
        EXPECT_EQ(MemoryDcCount(), contexts);
        EXPECT_EQ(GetObjectType(kept), 0u);
        EXPECT_FALSE(IsWindow(tip));
    }
    // After all rounds the thread's tooltip count is back where it started.
    EXPECT_EQ(CountThreadTooltips(), tooltips);
}
