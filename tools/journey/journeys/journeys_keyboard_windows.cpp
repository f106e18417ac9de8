// Every window by the keyboard alone: 趣味工具's side list to 万年历, the calendar's pages and
// calculators and its solar-term list, the skin settings reached from the caption by F10, the about
// window from 使用帮助, and 姓名评测 scoring with Enter. Every window opens with a control focused and
// showing it; no step touches the mouse.
#include <string>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/shared/program_folder.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr char kLastSideRow[] = "万年历";
constexpr char kFirstSideRow[] = "黄道吉日";
constexpr int kWinterSolstice = 21;  // 冬至, the 22nd term from 立春

// The side list: the control that answers for the row 万年历.
HWND SideList(HWND window)
{
    RECT ignored;
    return FindDrawnItem(window, kLastSideRow, ignored);
}

bool IsSideList(HWND focus, HWND window)
{
    return focus == SideList(window);
}

// The part of a window a person can see: its rectangle cut by the client area of every window it lies
// in.
RECT VisiblePart(HWND window)
{
    RECT seen = ScreenRect(window);
    for (HWND up = GetParent(window); up; up = GetParent(up)) {
        RECT client;
        GetClientRect(up, &client);
        MapWindowPoints(up, nullptr, reinterpret_cast<POINT*>(&client), 2);
        IntersectRect(&seen, &seen, &client);
    }
    return seen;
}

// The side list's row lies whole in the part of the list a person sees, inside its frame.
Step SideRowWhole(const std::string& row, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND list = SideList(window);
        RECT item;
        if (!list || !DrawnItemRect(list, row, item)) {
            reason = "the side list answers for no row " + row;
            return false;
        }
        RECT seen = VisiblePart(list);
        InflateRect(&seen, 0, -2);
        RECT whole;
        IntersectRect(&whole, &item, &seen);
        if (!EqualRect(&whole, &item)) {
            reason = "the row " + row + " lies at y " + std::to_string(item.top) + "-" + std::to_string(item.bottom) +
                     ", the list shows y " + std::to_string(seen.top) + "-" + std::to_string(seen.bottom);
            return false;
        }
        return true;
    }, {kMain});
}

// The side list shows no scroll bar: it asks for no down arrow.
Step NoSideListBar(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND list = SideList(session.WaitForWindow(kMain));
        RECT arrow;
        if (!list || DrawnItemRect(list, kScrollDownArrowName, arrow)) {
            reason = list ? "the side list shows a scroll bar" : "no side list";
            return false;
        }
        return true;
    }, {kMain});
}

// The calendar's tab control shows this page.
Step CalendarPageIs(int page, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND tabs = FindByClass(session.WaitForWindow(kCalendar), "SysTabControl32", 0);
        if (!tabs || TabSelection(tabs) != page) {
            reason = "the calendar shows page " + std::to_string(tabs ? TabSelection(tabs) : -1) + ", not " +
                     std::to_string(page);
            return false;
        }
        return true;
    }, {kCalendar});
}

// Both calculators' four pillars end with the hour's branch.
Step PillarsEndWith(const std::string& branch, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        int found = 0;
        std::string seen;
        for (HWND unit : VisibleDescendants(session.WaitForWindow(kCalendar))) {
            const std::string text = WindowText(unit);
            if (WindowClass(unit) != "Edit" || FindWholeText(text, " ") == std::string::npos)
                continue;
            seen += " \"" + text + "\"";
            found += text.size() >= branch.size() && text.compare(text.size() - branch.size(), branch.size(), branch) == 0;
        }
        if (found != 2) {
            reason = "the calculators show" + seen + ", not two hour pillars of " + branch;
            return false;
        }
        return true;
    }, {kCalendar});
}

// The solar-term list: its selected item is the term (the list runs from 立春, as the terms of a year
// are counted), and lies in the part of the list that shows.
Step TermShown(int termIndex, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND list = FindByClass(session.WaitForWindow(kCalendar), "ListBox", 0);
        if (!list) {
            reason = "no solar-term list shows";
            return false;
        }
        const int selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
        if (selected != termIndex) {
            reason = "the list's selected item is " + std::to_string(selected) + ", not " + std::to_string(termIndex);
            return false;
        }
        RECT client;
        GetClientRect(list, &client);
        const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
        const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        if (height <= 0 || selected < top || (selected - top + 1) * height > client.bottom) {
            reason = "item " + std::to_string(selected) + " lies out of view (the list shows from item " +
                     std::to_string(top) + ")";
            return false;
        }
        return true;
    }, {kCalendar});
}

bool IsDatePicker(HWND focus, HWND) { return WindowClass(focus) == "SysDateTimePick32"; }
bool IsLunarDateBox(HWND focus, HWND) { return WindowClass(GetParent(focus)) == "BnLunarDateBox" || WindowClass(focus) == "BnLunarDateBox"; }
bool IsEdit(HWND focus, HWND) { return WindowClass(focus) == "Edit"; }

// The calendar by keys: every page by Ctrl+Tab, on the board both calculators, each given an hour,
// and the solar-term list to 冬至; the 时间 and 事务 pages' buttons are reached, never pressed.
std::vector<Step> CalendarByKeys()
{
    return {
        // The window opens on its first input, the month of the 农历 page, past the page tabs.
        FocusIs(kCalendar, "the lunar month", OfClass("BnLunarCalendar"), "starts-on-lunar-month"),
        FocusShownIn(kCalendar, "calendar-focus-shown"),
        Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-solar"),
        CalendarPageIs(1, "solar-page"),
        TabUntil(kCalendar, "公历说明", HasText("Button", "公历说明"), "tab-to-solar-essay"),
        Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-board"),
        CalendarPageIs(2, "board-page"),
        TabUntil(kCalendar, "四柱", HasText("Button", "四柱"), "tab-to-pillars"),
        Keys({{VK_SPACE, 0}}, "space-shows-calculators"),
        TabUntil(kCalendar, "the solar date", IsDatePicker, "tab-to-solar-date"),
        Keys({{VK_TAB, 0}}, "tab-to-solar-hour"),
        FocusIs(kCalendar, "the solar hour", IsEdit, "on-solar-hour"),
        Keys({{'9', 0}}, "solar-hour-typed"),
        TabUntil(kCalendar, "the lunar date", IsLunarDateBox, "tab-to-lunar-date"),
        TabUntil(kCalendar, "the lunar hour", IsEdit, "tab-to-lunar-hour"),
        Keys({{'9', 0}}, "lunar-hour-typed"),
        PillarsEndWith("巳", "both-calculators-count"),
        TabUntil(kCalendar, "节气", HasText("Button", "节气"), "tab-to-terms"),
        Keys({{VK_SPACE, 0}}, "space-lists-terms"),
        TabUntil(kCalendar, "the solar-term list", OfClass("ListBox"), "tab-to-term-list"),
        FocusShownIn(kCalendar, "term-list-focus-shown"),
        // As in any list box, the first key picks the item with the focus mark, the next ones move.
        Keys({{VK_DOWN, 0}, {VK_END, 0}, {VK_UP, 0}, {VK_UP, 0}}, "keys-to-winter-solstice"),
        TermShown(kWinterSolstice, "winter-solstice-shows"),
        Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-time"),
        CalendarPageIs(3, "time-page"),
        TabUntil(kCalendar, "修改时间", HasText("Button", "修改时间"), "tab-to-modify-time"),
        TabUntil(kCalendar, "the time zones", OfClass("ComboBox"), "tab-to-time-zones"),
        FocusShownIn(kCalendar, "time-zones-focus-shown"),
        Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-tasks"),
        CalendarPageIs(4, "tasks-page"),
        TabUntil(kCalendar, "定时提醒保护视力", HasText("Button", "定时提醒保护视力"), "tab-to-rest-task"),
        TabUntil(kCalendar, "开始执行设定事务", HasText("Button", "开始执行设定事务"), "tab-to-start-tasks"),
        FocusShownIn(kCalendar, "start-tasks-focus-shown"),
        Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-lunar"),
        CalendarPageIs(0, "lunar-page"),
        TabUntil(kCalendar, "农历说明", HasText("Button", "农历说明"), "tab-to-lunar-essay"),
        CloseByKey(kCalendar, VK_ESCAPE, 0, "escape-closes-calendar").Shows(kMain),
    };
}

// A popup menu of the program is open.
Step MenuOpen(const std::string& name)
{
    return Verify(name, [](Session&, std::string& reason) {
        const DWORD end = GetTickCount() + 3000;
        HWND menu = nullptr;
        while (!((menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu)) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (!menu || !IsWindowVisible(menu)) {
            reason = "no menu opened";
            return false;
        }
        return true;
    });
}

// The keyboard is on the window's caption: the window itself has the focus.
Step CaptionHasKeyboard(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (FocusOf(window) != window) {
            reason = "the focus is on " + DescribeWindow(FocusOf(window)) + ", not on the caption";
            return false;
        }
        return true;
    }, {caption});
}

// The about window from 使用帮助 by keys: its focus shown, its links and 关闭 reached by Tab.
std::vector<Step> AboutByKeys(const std::string& tag)
{
    return {
        TabUntil(kMain, "使用帮助", HasText("Static", "使用帮助"), "tab-to-help-" + tag),
        FocusShownIn(kMain, "help-focus-shown-" + tag),
        Keys({{VK_RETURN, 0}}, "enter-opens-help-" + tag),
        MenuOpen("help-menu-open-" + tag),
        ChooseMenuItem(1, "menu-about-" + tag).Shows(kAbout).Hides(kMain),
        FocusShownIn(kAbout, "about-focus-shown-" + tag),
        TabUntil(kAbout, "the home page link", OfClass("BnHyperlink"), "tab-to-link-" + tag),
        FocusShownIn(kAbout, "link-focus-shown-" + tag),
        TabUntil(kAbout, "关闭", HasText("Button", "关闭"), "tab-to-close-" + tag),
    };
}

// 姓名评测 from the navigation bar: the name typed into the box that has the focus, Enter scores it; then
// 生辰八字.
std::vector<Step> ScoringByKeys()
{
    return {
        TabUntil(kMain, "the navigation bar", IsNavBar, "tab-to-nav-bar"),
        Keys({{VK_HOME, 0}, {VK_RIGHT, 0}, {VK_RETURN, 0}}, "open-scoring").Shows(kScoring),
        FocusIs(kScoring, "the name box", IsEdit, "focus-on-name"),
        FocusShownIn(kScoring, "scoring-focus-shown"),
        Paste("思远", "type-name"),
        Keys({{VK_RETURN, 0}}, "enter-scores").Shows(kReport).Hides(kMain),
        ReportShowsName("王思远", "report-shows-name"),
        FocusShownIn(kReport, "report-focus-shown"),
        CloseByKey(kReport, VK_ESCAPE, 0, "escape-closes-report").Shows(kMain),
        FocusIs(kScoring, "the name box", IsEdit, "focus-back-on-name"),
        CloseByKey(kScoring, VK_ESCAPE, 0, "escape-closes-scoring"),
        // 生辰八字, the bar's last item.
        FocusIs(kMain, "the navigation bar", IsNavBar, "focus-back-on-nav-bar"),
        Keys({{VK_END, 0}, {VK_RETURN, 0}}, "open-chart").Shows(kChart),
        FocusShownIn(kChart, "chart-focus-shown"),
        CloseByKey(kChart, VK_ESCAPE, 0, "escape-closes-chart"),
    };
}

// The skin settings file holds these lines ("SkinLx=0"); a value may be given as a prefix ending in '*'.
Step SettingsHold(std::vector<std::string> lines, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        std::string bytes;
        if (!ReadWholeFile(session.folder + "\\data\\config.ini", bytes)) {
            reason = "no data\\config.ini";
            return false;
        }
        for (std::string line : lines) {
            const bool prefix = !line.empty() && line.back() == '*';
            if (prefix)
                line.pop_back();
            const size_t at = FindWholeText(bytes, line);
            if (at == std::string::npos || (!prefix && at + line.size() < bytes.size() && bytes[at + line.size()] != '\r' &&
                                            bytes[at + line.size()] != '\n')) {
                reason = "config.ini holds \"" + bytes + "\", not \"" + line + "\"";
                return false;
            }
        }
        return true;
    });
}

bool IsStrip(HWND focus, HWND)
{
    RECT ignored;
    return DrawnItemRect(focus, "颜色换肤", ignored);
}

bool IsThumbnail(HWND focus, HWND)
{
    RECT r = {};
    GetWindowRect(focus, &r);
    return WindowClass(focus) == "Static" && r.right - r.left == 95 && r.bottom - r.top == 60;
}

// A cell of the colour grid, or a scheme swatch.
bool IsColourCell(HWND focus, HWND)
{
    RECT r = {};
    GetWindowRect(focus, &r);
    return WindowClass(focus) == "Static" && r.right - r.left == 16 && r.bottom - r.top == 16;
}

bool IsSwatch(HWND focus, HWND)
{
    RECT r = {};
    GetWindowRect(focus, &r);
    return WindowClass(focus) == "Static" && r.right - r.left == 16 && r.bottom - r.top == 15;
}

// The keyboard is on the first (or the last) of the shown members of a group, in the order a person
// reads them: by rows from the top, each row from the left.
Step FocusOnEndOf(const std::string& caption, const std::string& what, FocusTest member, bool last,
                  const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        HWND end = nullptr;
        RECT endRect = {};
        for (HWND unit : VisibleDescendants(window)) {
            if (!member(unit, window))
                continue;
            RECT r = {};
            GetWindowRect(unit, &r);
            const bool before = r.top < endRect.top || (r.top == endRect.top && r.left < endRect.left);
            if (!end || before != last) {
                end = unit;
                endRect = r;
            }
        }
        const DWORD deadline = GetTickCount() + 2000;
        while (FocusOf(window) != end && static_cast<int>(deadline - GetTickCount()) > 0)
            Sleep(50);
        if (!end || FocusOf(window) != end) {
            reason = std::string("the keyboard is not on the ") + (last ? "last " : "first ") + what;
            return false;
        }
        return true;
    }, {caption});
}

// The skin settings by keys: a picture skin chosen among the thumbnails, the next page of them, then
// on 颜色换肤 a scheme swatch, a cell of the grid and the red slider, applied with 确定; Home and End
// go to the ends of the thumbnails, the swatches and the cells.
std::vector<Step> SkinSettingsByKeys()
{
    return {
        // The window opens on its first input, the pictures of the skins, past its strip of tabs.
        FocusIs(kSkins, "the thumbnails", IsThumbnail, "starts-on-thumbnails"),
        FocusShownIn(kSkins, "skins-focus-shown"),
        TabUntil(kSkins, "the thumbnails", IsThumbnail, "tab-to-thumbnails"),
        FocusShownIn(kSkins, "thumbnail-focus-shown"),
        Keys({{VK_END, 0}}, "end-of-thumbnails"),
        FocusOnEndOf(kSkins, "thumbnail", IsThumbnail, true, "on-last-thumbnail"),
        Keys({{VK_HOME, 0}}, "home-of-thumbnails"),
        FocusOnEndOf(kSkins, "thumbnail", IsThumbnail, false, "on-first-thumbnail"),
        Keys({{VK_RIGHT, 0}, {VK_DOWN, 0}, {VK_LEFT, 0}, {VK_SPACE, 0}}, "arrows-and-space-choose-skin"),
        SettingsHold({"SkinLx=0", "SkinID=*"}, "picture-skin-saved"),
        TabUntil(kSkins, "下一页", HasText("Static", "下一页"), "tab-to-next-page"),
        FocusShownIn(kSkins, "next-page-focus-shown"),
        Keys({{VK_RETURN, 0}}, "enter-turns-page"),
        Verify("second-page-shown", [](Session& session, std::string& reason) {
            if (!FindByText(session.WaitForWindow(kSkins), "2/*")) {
                reason = "the page text does not read 2/...";
                return false;
            }
            return true;
        }, {kSkins}),
        TabUntil(kSkins, "the strip of tabs", IsStrip, "tab-to-strip"),
        Keys({{VK_RIGHT, 0}}, "right-to-colour-page"),
        Verify("colour-page-shown", [](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kSkins);
            for (HWND unit : VisibleDescendants(window))
                if (IsSwatch(unit, window))
                    return true;
            reason = "the colour page with its swatches is not shown";
            return false;
        }, {kSkins}),
        FocusShownIn(kSkins, "strip-focus-shown"),
        TabUntil(kSkins, "a scheme swatch", IsSwatch, "tab-to-swatches"),
        FocusShownIn(kSkins, "swatch-focus-shown"),
        Keys({{VK_END, 0}}, "end-of-swatches"),
        FocusOnEndOf(kSkins, "swatch", IsSwatch, true, "on-last-swatch"),
        Keys({{VK_HOME, 0}}, "home-of-swatches"),
        FocusOnEndOf(kSkins, "swatch", IsSwatch, false, "on-first-swatch"),
        Keys({{VK_DOWN, 0}, {VK_DOWN, 0}, {VK_DOWN, 0}, {VK_RETURN, 0}}, "swatch-four-chosen"),
        TabUntil(kSkins, "the colour grid", IsColourCell, "tab-to-grid"),
        FocusShownIn(kSkins, "cell-focus-shown"),
        Keys({{VK_END, 0}}, "end-of-cells"),
        FocusOnEndOf(kSkins, "colour cell", IsColourCell, true, "on-last-cell"),
        Keys({{VK_HOME, 0}}, "home-of-cells"),
        FocusOnEndOf(kSkins, "colour cell", IsColourCell, false, "on-first-cell"),
        Keys({{VK_DOWN, 0}, {VK_DOWN, 0}, {VK_RIGHT, 0}, {VK_SPACE, 0}}, "cell-chosen"),
        TabUntil(kSkins, "the red slider", OfClass("msctls_trackbar32"), "tab-to-red-slider"),
        FocusShownIn(kSkins, "slider-focus-shown"),
        Keys({{VK_RIGHT, 0}}, "red-up-one"),
        TabUntil(kSkins, "确定", HasText("Button", "确定"), "tab-to-apply"),
        Keys({{VK_RETURN, 0}}, "enter-applies-colour"),
        SettingsHold({"SkinLx=1", "SkinColor=*"}, "colour-skin-saved"),
    };
}

// The first list view has a selected row.
Step RowSelected(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND list = FindByClass(session.WaitForWindow(kMain), "SysListView32", 0);
        if (!list || SelectedListRow(list) < 0) {
            reason = "no row of the list is selected";
            return false;
        }
        return true;
    }, {kMain});
}

}  // namespace

std::vector<Journey> KeyboardWindowJourneys()
{
    std::vector<Journey> journeys;
    journeys.push_back({"keyboard-windows",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            NotePointer(),
                            Keys({{VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL}, {VK_TAB, VK_CONTROL}},
                                 "ctrl-tab-to-fun-tools"),
                            PageShown(4, "fun-tools-page"),
                            // The feature page's link is a tab stop too.
                            TabUntil(kMain, "the page's link", OfClass("BnHyperlink"), "tab-to-page-link"),
                            FocusShownIn(kMain, "page-link-focus-shown"),
                            TabUntil(kMain, "the side list", IsSideList, "tab-to-side-list"),
                            FocusShownIn(kMain, "side-list-focus-shown"),
                            Keys({{VK_END, 0}}, "end-of-side-list"),
                            SideRowWhole(kLastSideRow, "last-row-whole"),
                            Keys({{VK_HOME, 0}}, "home-of-side-list"),
                            SideRowWhole(kFirstSideRow, "first-row-whole"),
                            Keys({{VK_DOWN, 0}, {VK_DOWN, 0}, {VK_UP, 0}}, "arrows-move"),
                            Keys({{VK_END, 0}}, "end-again"),
                            SideRowWhole(kLastSideRow, "last-row-whole-again"),
                            Keys({{VK_RETURN, 0}}, "enter-opens-calendar").Shows(kCalendar).Hides(kMain),
                        }});
    for (Step& step : CalendarByKeys())
        journeys.back().steps.push_back(std::move(step));
    std::vector<Step> rest = {
        FocusIs(kMain, "the side list", IsSideList, "focus-back-on-side-list"),
        // Alt alone takes the keyboard to the caption buttons, Escape brings it back.
        Keys({{VK_MENU, 0}}, "alt-to-caption"),
        CaptionHasKeyboard(kMain, "caption-has-keyboard-after-alt"),
        Keys({{VK_ESCAPE, 0}}, "escape-from-caption"),
        FocusIs(kMain, "the side list", IsSideList, "focus-back-from-caption"),
        // The skin settings from the caption's 换皮肤, reached by F10.
        Keys({{VK_F10, 0}}, "f10-to-caption"),
        CaptionHasKeyboard(kMain, "caption-has-keyboard"),
        Keys({{VK_RETURN, 0}}, "enter-opens-skins").Shows(kSkins),
    };
    for (Step& step : SkinSettingsByKeys())
        rest.push_back(std::move(step));
    rest.push_back(CloseByKey(kSkins, VK_ESCAPE, 0, "escape-closes-skins").Shows(kMain));
    rest.push_back(FocusIs(kMain, "the side list", IsSideList, "focus-back-after-skins"));
    for (Step& step : AboutByKeys("escape"))
        rest.push_back(std::move(step));
    rest.push_back(CloseByKey(kAbout, VK_ESCAPE, 0, "escape-closes-about").Shows(kMain));
    for (Step& step : ScoringByKeys())
        rest.push_back(std::move(step));
    for (Step& step : rest)
        journeys.back().steps.push_back(std::move(step));
    for (Step& step : std::vector<Step>{
             PointerUntouched(),
             CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main"),
             ExpectExit(0, 10000, "process-ends"),
         })
        journeys.back().steps.push_back(std::move(step));
    // The about window closed by Alt+F4, and by Enter on 关闭, the window it opens with the focus on.
    std::vector<Step> about = {LayOut({SurnameSettings("王")}), Launch(), NotePointer()};
    for (Step& step : AboutByKeys("alt-f4"))
        about.push_back(std::move(step));
    about.push_back(CloseByKey(kAbout, VK_F4, VK_MENU, "alt-f4-closes-about").Shows(kMain));
    about.push_back(CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main"));
    about.push_back(ExpectExit(0, 10000, "process-ends"));
    about.push_back(Launch());
    about.push_back(TabUntil(kMain, "使用帮助", HasText("Static", "使用帮助"), "tab-to-help-enter"));
    about.push_back(Keys({{VK_DOWN, 0}}, "down-opens-help"));
    about.push_back(MenuOpen("help-menu-open-enter"));
    about.push_back(ChooseMenuItem(1, "menu-about-enter").Shows(kAbout).Hides(kMain));
    about.push_back(FocusIs(kAbout, "关闭", HasText("Button", "关闭"), "focus-on-close"));
    about.push_back(CloseByKey(kAbout, VK_RETURN, 0, "enter-closes-about").Shows(kMain));
    about.push_back(PointerUntouched());
    about.push_back(CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main-again"));
    about.push_back(ExpectExit(0, 10000, "process-ends-again"));
    journeys.push_back({"about-by-keys", about});

    // Favourites deleted by keys: after 删除此名 a row stays selected, so the list's menu opens again.
    journeys.push_back({"favourites-by-keys",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            NotePointer(),
                            Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-combination"),
                            TabUntil(kMain, "the pool box", [](HWND focus, HWND) {
                                return WindowClass(focus) == "Edit" && (GetWindowLongPtrA(focus, GWL_STYLE) & ES_MULTILINE);
                            }, "tab-to-pool"),
                            Paste("浩,然", "type-pool"),
                            TabUntil(kMain, "生成", HasText("Button", "生成"), "tab-to-generate"),
                            Keys({{VK_RETURN, 0}}, "enter-combines"),
                            Verify("combinations", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 3, 10000, reason);
                            }, {kMain}),
                            TabUntil(kMain, "the combination list", IsFirstList, "tab-to-combinations"),
                            Keys({{VK_HOME, 0}, {VK_APPS, 0}}, "menu-on-first"),
                            ChooseMenuItem(3, "add-first").LeavesBox(),
                            AnswerBoxByKey("增加成功", "first-added"),
                            Keys({{VK_DOWN, 0}, {VK_APPS, 0}}, "menu-on-second"),
                            ChooseMenuItem(3, "add-second").LeavesBox(),
                            AnswerBoxByKey("增加成功", "second-added"),
                            Keys({{VK_NEXT, VK_CONTROL}, {VK_NEXT, VK_CONTROL}}, "ctrl-page-down-to-favourites"),
                            PageShown(3, "favourites-page"),
                            TabUntil(kMain, "the favourites", IsFirstList, "tab-to-favourites"),
                            FocusShownIn(kMain, "favourites-focus-shown"),
                            Keys({{VK_HOME, 0}, {VK_F10, VK_SHIFT}}, "menu-on-favourite"),
                            ChooseMenuItem(2, "delete-favourite"),
                            Verify("one-left", [](Session& session, std::string& reason) {
                                if (RowsOf(session, kMain, 0).size() != 1) {
                                    reason = "the favourites list " + std::to_string(RowsOf(session, kMain, 0).size()) + " rows";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            RowSelected("a-row-stays-selected"),
                            Keys({{VK_F10, VK_SHIFT}}, "menu-again"),
                            MenuOpen("menu-opens-again"),
                            Keys({{VK_ESCAPE, 0}}, "escape-closes-menu"),
                            // The last one deleted: the empty list still shows that it has the focus.
                            Keys({{VK_F10, VK_SHIFT}}, "menu-on-last"),
                            ChooseMenuItem(2, "delete-last"),
                            Verify("none-left", [](Session& session, std::string& reason) {
                                if (!RowsOf(session, kMain, 0).empty()) {
                                    reason = "the favourites list still has rows";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            FocusIs(kMain, "the empty list", IsFirstList, "focus-stays-on-empty-list"),
                            FocusShownIn(kMain, "empty-list-focus-shown"),
                            PointerUntouched(),
                            CloseByKey(kMain, VK_F4, VK_MENU, "alt-f4-closes-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    // At the window's designed size every row of the side list shows whole, the last one too (the way
    // to the calendar), with no scroll bar to move; maximised and restored, still.
    journeys.push_back({"side-list-fits",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
                            SideRowWhole(kFirstSideRow, "first-row-shows"),
                            SideRowWhole(kLastSideRow, "last-row-shows"),
                            NoSideListBar("no-scroll-bar"),
                            ClickOn(kMain, CaptionButton("最大化"), "maximise").AnswersWithin(kResizeAnswerMilliseconds),
                            ClickOn(kMain, CaptionButton("还原"), "restore").AnswersWithin(kResizeAnswerMilliseconds),
                            SideRowWhole(kLastSideRow, "last-row-shows-restored"),
                            ClickOn(kMain, SideListRow(kLastSideRow), "open-calendar").Shows(kCalendar).Hides(kMain),
                            CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

const JourneyFile kKeyboardWindowFile("12-keyboard-windows", KeyboardWindowJourneys);

}  // namespace journey
