// The group list under Wine: creation, clicks and callbacks, the keyboard, hit testing, layout with and
// without the embedded bar, highlight pixels, the row and entry operations, the order of the window
// procedures and the release of everything a list made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/core/testing/item_place_asking.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/custom/group_list.h"
#include "skin/custom/testing/nav_bar_test_support.h"
#include "skin/custom/scroll_bar.h"

namespace {

// The callbacks in the order they ran: "click 2 1", "expand 3", "collapse 3".
std::vector<std::string>& Events()
{
    // A function-local static, so the plain-function callbacks can record into it. SetUp clears it
    // before each test.
    static std::vector<std::string> events;
    return events;
}

// E.g. "click" with {2, 1} gives "click 2 1".
std::string Joined(const char* name, const int* arguments, int count)
{
    std::string text = name;
    for (int i = 0; i < count; ++i)
        text += " " + std::to_string(arguments[i]);
    return text;
}

int OnClick(const int* a, int n)
{
    Events().push_back(Joined("click", a, n));
    return 0;
}

int OnExpand(const int* a, int n)
{
    Events().push_back(Joined("expand", a, n));
    return 0;
}

int OnCollapse(const int* a, int n)
{
    Events().push_back(Joined("collapse", a, n));
    return 0;
}

// The host's client size; with the default margins of 3, items end at x 197 and the visible band
// is y 3 to 297.
constexpr int kW = 200, kH = 300;

class GroupListTest : public testing::Test {
protected:
    void SetUp() override
    {
        Events().clear();
        f_ = MakeBarTestForm(420, 340, RECT{10, 10, 10 + kW, 10 + kH});
        host_ = f_.host;
    }
    void TearDown() override
    {
        // The guard is there because a test may have destroyed the form already.
        if (IsWindow(f_.form))
            DestroyWindow(f_.form);
    }
    // Create must return a positive record count. The three callbacks are attached before the
    // record is returned.
    GroupListRecord* Make(const GroupListOptions& options = GroupListOptions())
    {
        EXPECT_GT(list_.Create(host_, options), 0);
        list_.SetClickCallback(OnClick);
        list_.SetExpandCallback(OnExpand);
        list_.SetCollapseCallback(OnCollapse);
        return FindGroupList(host_);
    }
    void Paint() { PaintGroupList(host_); }
    void Click(int x, int y) { Press(host_, x, y); }
    void MoveTo(int x, int y) { SendMessageA(host_, WM_MOUSEMOVE, 0, MouseAt(x, y)); }

    BarTestForm f_;
    HWND host_ = nullptr;
    SkinGroupList list_;
};

std::vector<std::string> List(std::initializer_list<const char*> items)
{
    return std::vector<std::string>(items.begin(), items.end());
}

}  // namespace

TEST_F(GroupListTest, CreateDefaultsAndTheMainWindowsArguments)
{
    const int before = RecordCount(g_groupLists);
    // Create returns the new number of list records, one more than before.
    EXPECT_EQ(list_.Create(host_), before + 1);
    const GroupListRecord* list = FindGroupList(host_);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowHeight, 26);
    EXPECT_EQ(list->childHeight, 26);
    EXPECT_EQ(list->backColour, -1);
    EXPECT_EQ(list->backAlpha, 0);
    EXPECT_EQ(list->childTextColour, 0u);
    EXPECT_EQ(list->childNoteColour, 0x808080u);
    EXPECT_TRUE(list->frameVisible);
    EXPECT_EQ(list->fontName, "宋体");
    EXPECT_EQ(list->fontSize, 12);
    EXPECT_TRUE(list->autoRefresh);
    EXPECT_TRUE(list->dirty);
    EXPECT_EQ(list->marginLeft, 3);
    EXPECT_EQ(list->marginTop, 3);
    // No memory DC exists until the first full paint.
    EXPECT_EQ(list_.GetMemoryDC(), nullptr);
    EXPECT_EQ(GetWindowPropNumber(host_, kPropFormNumber), f_.number);
    // The embedded bar lives on the same window, from 0, reporting to the list.
    const ScrollBarRecord* bar = FindScrollBar(host_);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mode, kScrollBarEmbedded);
    EXPECT_EQ(bar->minimum, 0);
    EXPECT_EQ(bar->scrollCallback, GroupListScrollThunk);
    EXPECT_EQ(list->scrollBar.window, host_);

    // The side list of the main window: rows 24 high, entries 25, a background alpha of 200, white entry
    // captions.
    HWND side = CreateBarHost(f_.form, 220, 10, 180, 300);
    SkinGroupList mainList;
    GroupListOptions options;
    options.rowHeight = 24;
    options.childHeight = 25;
    options.backAlpha = 200;
    options.childTextColour = 0xFFFFFF;
    EXPECT_EQ(mainList.Create(side, options), before + 2);
    const GroupListRecord* sideList = FindGroupList(side);
    EXPECT_EQ(sideList->rowHeight, 24);
    EXPECT_EQ(sideList->childHeight, 25);
    EXPECT_EQ(sideList->backColour, -1);
    EXPECT_EQ(sideList->backAlpha, 200);
    EXPECT_EQ(sideList->childTextColour, 0xFFFFFFu);
    EXPECT_EQ(sideList->childNoteColour, 0x808080u);
}

// Row 1 is closed, so row 2 follows it at y 29 and its entries at 55 and 81, indented to x 13.
TEST_F(GroupListTest, ClicksOpenCloseSelectAndReport)
{
    Make();
    list_.AddRow("一");  // closed
    list_.AddRow("二", true);
    for (const char* caption : {"甲", "乙", "丙"})
        list_.AddChild(1, caption);
    list_.AddChild(2, "丁");
    list_.AddChild(2, "戊");
    const GroupListRecord* list = FindGroupList(host_);
    EXPECT_TRUE(SameRect(RecordAt(list->rows, 1)->rect, RECT{3, 3, 197, 29}));
    EXPECT_TRUE(SameRect(RecordAt(list->rows, 2)->rect, RECT{3, 29, 197, 55}));
    EXPECT_TRUE(SameRect(RecordAt(RecordAt(list->rows, 2)->children, 2)->rect, RECT{13, 81, 197, 107}));

    // A shared edge belongs to the upper item.
    int row = 0, entry = 0;
    EXPECT_EQ(list_.HitTest(100, 29, row, entry), 1);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(list_.HitTest(100, 81, row, entry), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(entry, 1);

    // Opening row 1 calls back before the click. Its three entries then fill y 29 to 107, so y 60
    // lands on entry 2 (55 to 81).
    Click(100, 10);
    EXPECT_EQ(Events(), List({"expand 1", "click 1 0"}));
    EXPECT_TRUE(RecordAt(list->rows, 1)->expanded);
    EXPECT_TRUE(RecordAt(list->rows, 1)->selected);
    Click(100, 60);  // entry 2 of row 1 now
    EXPECT_EQ(Events().back(), "click 1 2");
    EXPECT_FALSE(RecordAt(list->rows, 1)->selected);
    EXPECT_TRUE(RecordAt(RecordAt(list->rows, 1)->children, 2)->selected);
    EXPECT_TRUE(RecordAt(list->rows, 1)->expanded);
    Events().clear();
    Click(100, 10);
    EXPECT_EQ(Events(), List({"collapse 1", "click 1 0"}));

    // Margins, the space below the last item and the entries of a closed row fire nothing.
    Events().clear();
    // With both rows closed only y 3 to 55 holds items. The points test the left and right
    // margins, the top margin and the empty space below.
    list_.CollapseRow(2);
    EXPECT_EQ(list_.HitTest(100, 70, row, entry), 0);
    for (POINT p : {POINT{1, 10}, POINT{198, 10}, POINT{100, 1}, POINT{100, 70}, POINT{100, 290}})
        Click(p.x, p.y);
    EXPECT_TRUE(Events().empty());
    // The ignored clicks leave the selection of the last real click on row 1's header.
    EXPECT_EQ(list->selectedRow, 1);
    EXPECT_EQ(list->selectedChild, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(GroupListTest, TheBarShowsWhenOneMoreRowThanFitsAndScrollsToTheLastItem)
{
    GroupListRecord* list = Make();
    // Twelve rows of 26 would make 312 and overflow the 294-pixel inner band.
    for (int i = 0; i < 11; ++i)  // 286 of 294 pixels
        list_.AddRow("行", true);
    EXPECT_FALSE(list->scrollBarShown);
    EXPECT_EQ(RecordAt(list->rows, 1)->rect.right, kW - 3);
    EXPECT_EQ(list->scrollBar.Position(), 0);

    list_.AddRow("行", true);  // 312
    EXPECT_TRUE(list->scrollBarShown);
    // The bar takes 17 more from the right: 200 − 3 − 17 = 180.
    EXPECT_EQ(RecordAt(list->rows, 1)->rect.right, kW - 20);
    const ScrollBarRecord* bar = FindScrollBar(host_);
    // With 312 of content the maximum is 18 and the page is 294.
    EXPECT_EQ(bar->maximum, 312 - kH + 6);
    EXPECT_EQ(bar->page, kH - 6);
    Paint();
    EXPECT_FALSE(list->dirty);
    EXPECT_EQ(bar->targetDC, list->memoryDC);

    // A click on the bar's strip reaches the bar but no item.
    Click(kW - 8, 150);
    EXPECT_TRUE(Events().empty());
    SendMessageA(host_, WM_LBUTTONUP, 0, MouseAt(kW - 8, 150));

    // One notch down reaches the maximum of 18, so row 12 ends at 297 and row 1 starts at −15.
    SendMessageA(host_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(list->scrollBar.Position(), 18);
    EXPECT_EQ(RecordAt(list->rows, 12)->rect.bottom, kH - 3);
    EXPECT_EQ(RecordAt(list->rows, 1)->rect.top, 3 - 18);

    // The half-scrolled first row is cut at y 3, its highlight with it.
    const uint32_t above = PixelRgb(list->memoryDC, 100, 2);
    const uint32_t inside = PixelRgb(list->memoryDC, 100, 6);
    list_.Select(1);
    EXPECT_EQ(PixelRgb(list->memoryDC, 100, 2), above);
    EXPECT_FALSE(RgbNear(PixelRgb(list->memoryDC, 100, 6), inside, 3));

    // Content that fits again takes the list back to the top and hides the bar's buffer.
    list_.DeleteRow(12);
    list_.DeleteRow(11);
    EXPECT_FALSE(list->scrollBarShown);
    EXPECT_EQ(list->scrollBar.Position(), 0);
    Paint();
    EXPECT_EQ(bar->targetDC, nullptr);
}

TEST_F(GroupListTest, ItAnswersForItsRowsAndOpenEntriesByCaptionAndForTheArrowsWhileTheBarShows)
{
    Make();
    list_.AddRow("甲", true);
    list_.AddChild(1, "子");
    list_.AddRow("乙");
    list_.AddChild(2, "丑");
    // The closed row's entry and an absent caption are expected to be unanswered.
    ExpectPlaces(host_, {{"甲", true, {3, 3, kW - 3, 29}},
                         {"子", true, {13, 29, kW - 3, 55}},
                         {"乙", true, {3, 55, kW - 3, 81}},
                         {"丑", false, {}},  // its row is closed
                         {"丙", false, {}},
                         {kScrollUpArrowName, false, {}},
                         {kScrollDownArrowName, false, {}}});

    // Rows enough for the bar: the rows leave it room, the arrows are its own, and a scrolled row answers
    // where it has gone.
    for (int i = 0; i < 10; ++i)
        list_.AddRow("行", true);
    // 甲 with its entry (52), the closed 乙 (26) and ten more rows (260) make 338, over 294.
    ASSERT_TRUE(FindGroupList(host_)->scrollBarShown);
    SendMessageA(host_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    const int scrolled = FindGroupList(host_)->scrollBar.Position();
    ASSERT_GT(scrolled, 0);
    ExpectPlaces(host_, {{"甲", true, {3, 3 - scrolled, kW - 20, 29 - scrolled}},
                         {kScrollUpArrowName, true, {kW - 17, 2, kW - 2, 17}},
                         {kScrollDownArrowName, true, {kW - 17, kH - 17, kW - 2, kH - 2}}});
}

TEST_F(GroupListTest, SelectedAndHoveredItemsAreFilledWithTheThemeColour)
{
    const COLORREF savedTheme = g_themeColour;
    // A COLORREF is blue-green-red, so the theme reads as 0xC06020 in PixelRgb's order.
    g_themeColour = 0x2060C0;
    GroupListRecord* list = Make();
    list_.AddRow("一", true);
    list_.AddRow("二", true);
    list_.AddChild(2, "甲");
    Paint();
    const int x = 150;
    // x 150, y 16 is inside row 1 (3 to 29), and y 68 is inside row 2's entry (55 to 81).
    const uint32_t rowPlain = PixelRgb(list->memoryDC, x, 16);
    const uint32_t entryPlain = PixelRgb(list->memoryDC, x, 68);
    list_.Select(1);
    // Selection blends at alpha 100 and hover at 60, matching PaintHighlight.
    EXPECT_TRUE(RgbNear(PixelRgb(list->memoryDC, x, 16), Blend(rowPlain, 0xC06020, 100), 3));
    MoveTo(x, 68);
    EXPECT_EQ(list->hoverRow, 2);
    EXPECT_EQ(list->hoverChild, 1);
    EXPECT_TRUE(RgbNear(PixelRgb(list->memoryDC, x, 68), Blend(entryPlain, 0xC06020, 60), 3));
    // Leaving draws it plain again; the selection stays.
    SendMessageA(host_, WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(RgbNear(PixelRgb(list->memoryDC, x, 68), entryPlain, 2));
    EXPECT_TRUE(RgbNear(PixelRgb(list->memoryDC, x, 16), Blend(rowPlain, 0xC06020, 100), 3));
    // The global theme is put back so later tests see their own.
    g_themeColour = savedTheme;
}

TEST_F(GroupListTest, EntryTagsShowOnlyBesideShortCaptions)
{
    Make();
    list_.AddRow("行", true);
    // Entries 184 wide: the tag shows while the caption's bytes x 6.5 < 124, up to 19 bytes.
    list_.AddChild(1, "一二三四五六七八九", std::nullopt, std::string("新"));    // 18 bytes
    list_.AddChild(1, "一二三四五六七八九十", std::nullopt, std::string("新"));  // 20 bytes
    const GroupListRecord* list = FindGroupList(host_);
    // Each entry is drawn alone onto a fresh canvas through the surface path. Then the pixels with
    // a green channel below 0x80 are counted in the top-right 20 × 18 corner where the tag sits.
    auto darkInTagCorner = [&](int entry) {
        TestCanvas canvas(kW, kH);
        GdipGraphics g;
        g.CreateFromHDC(canvas.Dc());
        DrawGroupListChild(host_, 1, entry, &g);
        const RECT& r = RecordAt(RecordAt(list->rows, 1)->children, entry)->rect;
        int dark = 0;
        for (int y = r.top + 2; y < r.top + 20; ++y)
            for (int x = r.right - 20; x < r.right; ++x)
                dark += GreenOf(canvas.Rgb(x, y)) < 0x80;
        return dark;
    };
    EXPECT_GT(darkInTagCorner(1), 5);
    EXPECT_EQ(darkInTagCorner(2), 0);
}

TEST_F(GroupListTest, RowAndEntryOperations)
{
    GroupListRecord* list = Make();
    EXPECT_EQ(list_.AddRow("a", true), 1);
    EXPECT_EQ(list_.AddRow("b"), 2);
    EXPECT_FALSE(RecordAt(list->rows, 2)->expanded);
    EXPECT_EQ(list_.AddRow("c", true), 3);
    // Inserting at 1 pushes a, b, c down. Position 5 is one past the four rows and appends.
    EXPECT_EQ(list_.AddRow("first", true, 1), 1);
    EXPECT_EQ(list_.AddRow("last", true, 5), 5);
    Paint();
    // Positions 0, −2 and 7 (two past the end) are rejected without marking the list dirty.
    for (int bad : {0, -2, 7}) {
        EXPECT_EQ(list_.AddRow("x", true, bad), -1);
        EXPECT_FALSE(list->dirty);
    }
    EXPECT_EQ(list_.GetRowCount(), 5);
    EXPECT_EQ(list_.GetText(1), "first");
    EXPECT_EQ(list_.GetText(2), "a");

    EXPECT_EQ(list_.AddChild(0, "x"), -1);
    EXPECT_EQ(list_.AddChild(6, "x"), -1);
    EXPECT_EQ(list_.AddChild(2, "one"), 1);
    EXPECT_EQ(list_.AddChild(2, "two", SolidPng(8, 8, 0xFF00FF00)), 2);
    // Inserting at 1 shifts "two" to entry 3. Position 5 is two past three entries, so the next
    // call is rejected.
    EXPECT_EQ(list_.AddChild(2, "zero", std::nullopt, std::nullopt, std::nullopt, 1), 1);
    EXPECT_EQ(list_.AddChild(2, "x", std::nullopt, std::nullopt, std::nullopt, 5), -1);
    EXPECT_EQ(list_.GetChildCount(2), 3);
    EXPECT_EQ(list_.GetText(2, 3), "two");
    EXPECT_EQ(list_.GetText(2, -1), "");
    EXPECT_EQ(list_.GetText(2, 4), "");
    EXPECT_EQ(list_.GetText(9), "");

    // Auto-refresh off: additions wait for the next refresh.
    Paint();
    EXPECT_EQ(list_.SetAutoRefresh(false), 1);
    EXPECT_EQ(list_.AddRow("quiet"), 6);
    EXPECT_FALSE(list->dirty);
    EXPECT_EQ(list_.Refresh(), 1);
    EXPECT_TRUE(list->dirty);
    list_.SetAutoRefresh();

    // Opening an open row changes nothing; neither it nor Select calls back.
    Paint();
    // Expanding a row already open returns success but marks nothing dirty; row 0 returns 0.
    EXPECT_EQ(list_.ExpandRow(1), 1);
    EXPECT_FALSE(list->dirty);
    EXPECT_EQ(list_.CollapseRow(1), 1);
    EXPECT_TRUE(list->dirty);
    EXPECT_EQ(list_.ExpandRow(0), 0);

    // Select: an entry beyond the row's entries selects the header and is kept.
    EXPECT_EQ(list_.Select(2, 1), 1);
    EXPECT_TRUE(RecordAt(RecordAt(list->rows, 2)->children, 1)->selected);
    // selectedChild keeps 9 though row 2 has three entries, and the header shows as selected.
    EXPECT_EQ(list_.Select(2, 9), 1);
    EXPECT_FALSE(RecordAt(RecordAt(list->rows, 2)->children, 1)->selected);
    EXPECT_TRUE(RecordAt(list->rows, 2)->selected);
    EXPECT_EQ(list->selectedChild, 9);
    EXPECT_EQ(list_.Select(7), 0);
    int row = -5, entry = -5;
    // With the selected entry out of range, AnyHighlighted leaves the entry argument as passed.
    EXPECT_EQ(list_.AnyHighlighted(row, entry), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(entry, -5);
    list_.Select(2, 3);
    EXPECT_EQ(list_.AnyHighlighted(row, entry), 1);
    EXPECT_EQ(entry, 3);
    EXPECT_TRUE(Events().empty());

    // SetText: an omitted text empties the caption and keeps the picture; empty bytes remove it.
    EXPECT_EQ(list_.SetText(2, 3), 1);
    EXPECT_EQ(list_.GetText(2, 3), "");
    EXPECT_FALSE(RecordAt(RecordAt(list->rows, 2)->children, 3)->picture.empty());
    EXPECT_EQ(list_.SetText(2, 3, std::string("three"), std::string()), 1);
    EXPECT_TRUE(RecordAt(RecordAt(list->rows, 2)->children, 3)->picture.empty());
    EXPECT_EQ(list_.SetText(2, 4, std::string("x")), 0);
    EXPECT_EQ(list_.SetText(2, -1, std::string("header")), 1);
    EXPECT_EQ(list_.GetText(2), "header");

    // Font setters keep what is not given and refresh.
    Paint();
    EXPECT_EQ(list_.SetFont(), 1);
    EXPECT_TRUE(list->dirty);
    EXPECT_EQ(list->fontName, "宋体");
    EXPECT_EQ(list->childNoteColour, 0x808080u);
    list_.SetFont(std::string("黑体"), 14, std::nullopt, 0x0000FF);
    EXPECT_EQ(list->fontSize, 14);
    EXPECT_EQ(list->childTextColour, 0x0000FFu);
    EXPECT_EQ(list->rowTextColour, 0u);

    // Removing the selected entry leaves the row's number; removals honour their refresh flag.
    Paint();
    // The third refresh argument of false keeps dirty clear. The removed entry resets
    // selectedChild to 0 while the row stays selected.
    EXPECT_EQ(list_.DeleteChild(2, 3, false), 1);
    EXPECT_FALSE(list->dirty);
    EXPECT_EQ(list->selectedRow, 2);
    EXPECT_EQ(list->selectedChild, 0);
    // Only two entries remain, so entry 3 no longer exists.
    EXPECT_EQ(list_.DeleteChild(2, 3), 0);
    EXPECT_EQ(list_.DeleteRow(0), 0);
}

TEST_F(GroupListTest, HoverAndSelectionFollowTheirItemsAndGoWithThem)
{
    GroupListRecord* list = Make();
    for (int i = 0; i < 3; ++i)
        list_.AddRow("行", true);
    list_.AddChild(3, "甲");
    list_.AddChild(3, "乙");
    Paint();
    // y 40 is row 2 (29 to 55). Row 3's header is 55 to 81, so y 95 is its first entry.
    MoveTo(100, 40);  // row 2
    Click(100, 95);   // entry 1 of row 3
    ASSERT_EQ(list->hoverRow, 2);
    ASSERT_EQ(list->selectedRow, 3);
    ASSERT_EQ(list->selectedChild, 1);
    // The click put the keyboard on the entry too.
    ASSERT_EQ(list->focusRow, 3);
    ASSERT_EQ(list->focusChild, 1);

    // Inserting a row at 1 moves the hover, selection and keyboard numbers down by one each.
    list_.AddRow("新", true, 1);
    EXPECT_EQ(list->hoverRow, 3);
    EXPECT_EQ(list->selectedRow, 4);
    EXPECT_EQ(list->focusRow, 4);
    // An entry inserted before the selected one moves the selected and keyboard entry numbers with
    // it.
    list_.AddChild(4, "前", std::nullopt, std::nullopt, std::nullopt, 1);
    EXPECT_EQ(list->selectedChild, 2);
    EXPECT_EQ(list->focusChild, 2);
    EXPECT_TRUE(RecordAt(RecordAt(list->rows, 4)->children, 2)->selected);
    list_.DeleteRow(1);
    EXPECT_EQ(list->hoverRow, 2);
    EXPECT_EQ(list->selectedRow, 3);
    EXPECT_EQ(list->focusRow, 3);
    // Deleting the hovered row clears hoverRow, while the rows below move up a number.
    list_.DeleteRow(2);  // the hovered row
    EXPECT_EQ(list->hoverRow, 0);
    EXPECT_EQ(list->selectedRow, 2);
    EXPECT_EQ(list->focusRow, 2);
    // Clearing the entries drops the selection completely. The keyboard falls back to the row's
    // header rather than leaving the row.
    list_.ClearChildren(2);  // with the selected entry, where the keyboard is
    EXPECT_EQ(list->selectedRow, 0);
    EXPECT_EQ(list->selectedChild, 0);
    EXPECT_EQ(list->focusRow, 2);
    EXPECT_EQ(list->focusChild, 0);

    Click(100, 10);
    MoveTo(100, 10);
    // Saved so the empty-list paint can be shown to leave the thumb alone: with no content the
    // layout skips the thumb length.
    const float thumb = FindScrollBar(host_)->thumbRect.height;
    list_.Clear();
    EXPECT_EQ(list->hoverRow, 0);
    EXPECT_EQ(list->selectedRow, 0);
    EXPECT_EQ(list->focusRow, 0);
    EXPECT_EQ(list_.GetRowCount(), 0);
    // An empty list: moving, clicking, the wheel and painting touch nothing that is gone.
    Events().clear();
    MoveTo(100, 20);
    SendMessageA(host_, WM_MOUSELEAVE, 0, 0);
    Click(100, 20);
    SendMessageA(host_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    // The keys run on an empty list must neither call back nor touch a missing item.
    for (WPARAM key : {VK_DOWN, VK_END, VK_RETURN})
        SendMessageA(host_, WM_KEYDOWN, key, 0);
    Paint();
    EXPECT_EQ(FindScrollBar(host_)->thumbRect.height, thumb);
    EXPECT_TRUE(Events().empty());
    int row = 0, entry = 0;
    EXPECT_EQ(list_.AnyHighlighted(row, entry), 0);
}

// The pixels of an item's top edge, where its focus mark runs.
std::vector<uint32_t> TopEdge(HDC picture, const RECT& item)
{
    std::vector<uint32_t> pixels;
    for (int y = item.top + 1; y <= item.top + 2; ++y)
        for (int x = item.left + 4; x < item.right - 4; ++x)
            pixels.push_back(PixelRgb(picture, x, y));
    return pixels;
}

TEST_F(GroupListTest, TheKeyboardMovesThroughTheShownItemsScrollsToThemAndClicksThem)
{
    GroupListRecord* list = Make();
    list_.AddRow("一", true);
    list_.AddChild(1, "甲");
    list_.AddChild(1, "乙");
    list_.AddRow("二");  // closed: its entry is passed over
    list_.AddChild(2, "丙");
    // Three rows before these (row 1 with two entries makes 78, row 2 closed makes 26) plus ten
    // rows of 26 make 364, over 294.
    for (int i = 3; i <= 12; ++i)
        list_.AddRow("行", true);
    ASSERT_TRUE(list->scrollBarShown);
    Paint();
    EXPECT_TRUE(GetWindowLongPtrA(host_, GWL_STYLE) & WS_TABSTOP);
    // The arrows, and Enter and Space though the window has a default button.
    MSG enter = {host_, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    MSG tab = {host_, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    // Enter is wanted as a message, so a default button does not take it; Tab gets only the
    // arrows, so it still moves between controls.
    EXPECT_EQ(SendMessageA(host_, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)),
              DLGC_WANTARROWS | DLGC_WANTMESSAGE);
    EXPECT_EQ(SendMessageA(host_, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)), DLGC_WANTARROWS);

    // The focus comes: the keyboard is on the first item, and its mark shows.
    const RECT first = RecordAt(list->rows, 1)->rect;
    const std::vector<uint32_t> plain = TopEdge(list->memoryDC, first);
    SetFocus(host_);
    ASSERT_EQ(GetFocus(), host_);
    EXPECT_EQ(list->focusRow, 1);
    EXPECT_EQ(list->focusChild, 0);
    EXPECT_NE(TopEdge(list->memoryDC, first), plain);

    struct Case {
        WPARAM key;
        int row, entry;
        int position;  // of the bar afterwards; -1: its end
    };
    const int end = FindScrollBar(host_)->maximum;
    // Right moves forward like Down and Left back like Up. Closed row 2's entry is skipped. End
    // scrolls to the bar's end, and moving past either end stays put. Up to row 11 does not scroll
    // because it is already in view.
    const Case cases[] = {
        {VK_DOWN, 1, 1, 0},  {VK_DOWN, 1, 2, 0},  {VK_RIGHT, 2, 0, 0}, {VK_DOWN, 3, 0, 0},
        {VK_UP, 2, 0, 0},    {VK_LEFT, 1, 2, 0},  {VK_END, 12, 0, -1}, {VK_DOWN, 12, 0, -1},
        {VK_UP, 11, 0, -1},  {VK_HOME, 1, 0, 0},  {VK_UP, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " to " << c.row << "," << c.entry);
        EXPECT_EQ(SendMessageA(host_, WM_KEYDOWN, c.key, 0), 0);
        EXPECT_EQ(list->focusRow, c.row);
        EXPECT_EQ(list->focusChild, c.entry);
        EXPECT_EQ(list->scrollBar.Position(), c.position < 0 ? end : c.position);
    }
    EXPECT_EQ(RecordAt(list->rows, 1)->rect.top, 3);
    SendMessageA(host_, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(RecordAt(list->rows, 12)->rect.bottom, kH - 3);
    EXPECT_TRUE(Events().empty());

    // Enter and Space click the keyboard's item: a header opens or closes, then the click is told.
    SendMessageA(host_, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Events(), List({"collapse 12", "click 12 0"}));
    EXPECT_EQ(list->selectedRow, 12);
    SendMessageA(host_, WM_KEYDOWN, VK_HOME, 0);
    SendMessageA(host_, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(host_, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Events().back(), "click 1 1");
    EXPECT_TRUE(RecordAt(RecordAt(list->rows, 1)->children, 1)->selected);

    // The focus goes: the mark goes; it comes back: the keyboard is where it was.
    SetFocus(f_.form);
    const RECT entry = RecordAt(RecordAt(list->rows, 1)->children, 1)->rect;
    const std::vector<uint32_t> unfocused = TopEdge(list->memoryDC, entry);
    SetFocus(host_);
    EXPECT_EQ(list->focusRow, 1);
    EXPECT_EQ(list->focusChild, 1);
    EXPECT_NE(TopEdge(list->memoryDC, entry), unfocused);
}

TEST_F(GroupListTest, TheFocusStartsOnTheSelectedItemInView)
{
    GroupListRecord* list = Make();
    for (int i = 1; i <= 14; ++i)
        list_.AddRow("行", true);
    Paint();
    // The selection is made after the paint. Taking the focus puts the keyboard on it and scrolls
    // it fully into view, its bottom at 297.
    list_.Select(14);
    SetFocus(host_);
    EXPECT_EQ(list->focusRow, 14);
    EXPECT_EQ(RecordAt(list->rows, 14)->rect.bottom, kH - 3);
    // A click moves the keyboard to the clicked item and takes the focus.
    SetFocus(f_.form);
    Click(100, 100);
    EXPECT_EQ(GetFocus(), host_);
    EXPECT_NE(list->focusRow, 14);
    EXPECT_EQ(list->focusRow, list->selectedRow);
}

TEST_F(GroupListTest, AnItemRedrawBeforeTheFirstPaintDrawsNothing)
{
    // The hover and Select here redraw items with no memory DC; DrawItem returns before drawing,
    // and the first paint then makes the DC.
    GroupListRecord* list = Make();
    list_.AddRow("一", true);
    MoveTo(100, 10);
    EXPECT_EQ(list->hoverRow, 1);
    list_.Select(1);
    EXPECT_EQ(list->memoryDC, nullptr);
    Paint();
    EXPECT_NE(list->memoryDC, nullptr);
}

namespace {

// The window's own procedure under the list: counts what reaches it and what the bar had seen by then.
WNDPROC g_ownProc = nullptr;
// Globals because the window procedure and the callbacks are plain functions with no test state.
int g_ownButtonDowns = 0;
bool g_barHeldWhenOwnRan = false;
bool g_barHeldAtClick = true;

// Records whether the bar already counted itself held when the button-down reached the window's
// original procedure.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN) {
        ++g_ownButtonDowns;
        const ScrollBarRecord* bar = FindScrollBar(window);
        g_barHeldWhenOwnRan = bar && bar->held;
    }
    return CallWindowProcA(g_ownProc, window, message, wParam, lParam);
}

HWND g_clickedList = nullptr;

// Runs inside the list's click handling and records whether the bar had seen the press yet.
int NoteBarAtClick(const int*, int)
{
    const ScrollBarRecord* bar = FindScrollBar(g_clickedList);
    g_barHeldAtClick = bar && bar->held;
    return 0;
}

int DestroyOnClick(const int*, int)
{
    DestroyWindow(g_clickedList);
    return 0;
}

}  // namespace

TEST_F(GroupListTest, TheListsProcedureRunsFirstThenTheBarsThenTheWindowsOwn)
{
    // Replaced before Make, so CountingProc is the procedure the list and its bar sit on top of.
    g_ownProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
    g_ownButtonDowns = 0;
    g_clickedList = host_;
    Make();
    list_.AddRow("一", true);
    list_.SetClickCallback(NoteBarAtClick);
    Click(100, 10);
    EXPECT_FALSE(g_barHeldAtClick);     // the list's procedure ran before the bar's
    EXPECT_TRUE(g_barHeldWhenOwnRan);   // the bar's before the window's own
    EXPECT_EQ(g_ownButtonDowns, 1);
    EXPECT_TRUE(FindScrollBar(host_)->held);
}

TEST_F(GroupListTest, AClickHandlerMayDestroyTheList)
{
    // Counts are taken first, so the list and bar records made here must all be gone once the
    // window is destroyed.
    const int lists = RecordCount(g_groupLists), bars = RecordCount(g_scrollBars);
    Make();
    list_.AddRow("一");
    g_clickedList = host_;
    list_.SetClickCallback(DestroyOnClick);
    Click(100, 10);
    EXPECT_FALSE(IsWindow(host_));
    EXPECT_EQ(RecordCount(g_groupLists), lists);
    EXPECT_EQ(RecordCount(g_scrollBars), bars);
    // The wrapper answers with no rows for a list whose window is gone.
    EXPECT_EQ(list_.GetRowCount(), 0);
}

TEST_F(GroupListTest, FilledScrolledListsLeaveNothingBehind)
{
    const int memoryDcs = MemoryDcCount();
    const std::string picture = SolidPng(16, 16, 0xFF3080E0);
    std::vector<HGDIOBJ> made;
    // Each round shows the bar, paints, scrolls and hovers, then destroys the host. It keeps the
    // memory DC and its selected bitmap to check afterwards.
    for (int round = 0; round < 4; ++round) {
        HWND host = CreateBarHost(f_.form, 10, 10, kW, kH);
        SkinGroupList list;
        list.Create(host);
        for (int i = 0; i < 15; ++i)
            list.AddRow("行", true);
        list.AddChild(1, "甲", picture, "新", "说明");
        UpdateWindow(host);
        PaintGroupList(host);
        SendMessageA(host, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
        SendMessageA(host, WM_MOUSEMOVE, 0, MouseAt(100, 100));
        HDC dc = list.GetMemoryDC();
        ASSERT_NE(dc, nullptr);
        made.push_back(dc);
        made.push_back(GetCurrentObject(dc, OBJ_BITMAP));
        EXPECT_EQ(FindScrollBar(host)->targetDC, dc);
        DestroyWindow(host);
        EXPECT_EQ(FindGroupList(host), nullptr);
    }
    EXPECT_TRUE(g_groupLists.empty());
    EXPECT_TRUE(g_scrollBars.empty());
    EXPECT_EQ(MemoryDcCount(), memoryDcs);
    // GetObjectType returns 0 for a handle that no longer names a GDI object, so each DC and
    // bitmap was released.
    for (HGDIOBJ object : made)
        EXPECT_EQ(GetObjectType(object), 0u);
}
