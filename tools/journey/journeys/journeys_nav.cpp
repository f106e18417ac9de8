// The navigation bar's window items (姓名评测, 生辰八字): opened, closed and opened again, with the bar
// back to its plain look once the pointer is elsewhere; and a few 趣味工具 feature pages with content.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// Points of an item that only its hover, pressed or checked look changes: the band along its top
// edge and down its left edge, clear of the picture and the caption. None when the bar has no such item.
std::vector<POINT> LookPoints(HWND main, const std::string& item)
{
    RECT place;
    if (!FindDrawnItem(main, item, place))
        return {};
    const int left = place.left, top = place.top;
    std::vector<POINT> points;
    for (int x = 6; x < 80; x += 8)
        points.push_back(POINT{left + x, top + 4});
    for (int y = 10; y < 60; y += 8)
        points.push_back(POINT{left + 4, top + y});
    return points;
}

std::map<std::string, std::vector<COLORREF>>& PlainLooks()
{
    static std::map<std::string, std::vector<COLORREF>> looks;
    return looks;
}

// Somewhere on the main window away from the bar: the settings group below it.
void MovePointerOffTheBar(HWND main)
{
    RECT frame;
    GetWindowRect(main, &frame);
    MovePointer(POINT{frame.left + 700, frame.top + 200});
    Sleep(150);
    MovePointer(POINT{frame.left + 705, frame.top + 205});
    Sleep(600);  // the hover fade takes 8 steps of 20 ms
}

// The main window, or the reason why there is none.
HWND MainWindowOrReason(Session& session, std::string& reason)
{
    HWND main = session.WaitForWindow(kMain);
    if (!main)
        reason = "no main window";
    return main;
}

std::vector<COLORREF> NavItemLook(HWND main, const std::string& item)
{
    std::vector<COLORREF> colours;
    for (POINT p : LookPoints(main, item))
        colours.push_back(ScreenPixel(p));
    return colours;
}

Step NotePlainLooks(std::vector<std::string> items)
{
    return Verify("note-plain-items", [items](Session& session, std::string& reason) {
        HWND main = MainWindowOrReason(session, reason);
        if (!main)
            return false;
        MovePointerOffTheBar(main);
        for (const std::string& item : items)
            PlainLooks()[item] = NavItemLook(main, item);
        return true;
    }, {kMain});
}

// The item looks as it did before anything was clicked: no hover, pressed or checked look is left.
Step ItemLooksPlain(const std::string& item, const std::string& name)
{
    return Verify(name, [item](Session& session, std::string& reason) {
        HWND main = MainWindowOrReason(session, reason);
        if (!main)
            return false;
        MovePointerOffTheBar(main);
        const std::vector<COLORREF> now = NavItemLook(main, item), before = PlainLooks()[item];
        int changed = 0;
        for (size_t i = 0; i < now.size() && i < before.size(); ++i) {
            const int difference = std::abs(GetRValue(now[i]) - GetRValue(before[i])) +
                                   std::abs(GetGValue(now[i]) - GetGValue(before[i])) +
                                   std::abs(GetBValue(now[i]) - GetBValue(before[i]));
            if (difference > 24)
                ++changed;
        }
        if (before.empty() || changed > 2) {
            reason = "item " + item + " still looks highlighted (" + std::to_string(changed) + " of " +
                     std::to_string(now.size()) + " points changed)";
            return false;
        }
        return true;
    }, {kMain});
}

// The window of a navigation item (captioned as the item) opened by a click on the item and closed
// with its close button, twice: the item looks plain after each close.
std::vector<Step> OpenAndCloseTwice(const std::string& item, const std::string& tag)
{
    std::vector<Step> steps;
    for (const std::string again : {"", "-again"})
        Append(steps, {
            ClickOn(kMain, NavItem(item), "open-" + tag + again),
            WaitFor(item),
            CloseWindow(item, CloseWay::CloseButton, "close-" + tag + again),
            ItemLooksPlain(item, tag + "-item-plain" + again),
        });
    return steps;
}

// The pointer rests on an item until its hover look has faded in.
Step HoverItem(const std::string& item, const std::string& name)
{
    return Verify(name, [item](Session& session, std::string& reason) {
        POINT at;
        HWND bar = nullptr;
        if (!session.Resolve(kMain, NavItem(item), at, bar, reason))
            return false;
        MovePointer(at);
        Sleep(100);
        MovePointer(POINT{at.x + 2, at.y + 1});
        Sleep(400);
        return true;
    }, {kMain});
}

// The row of the side list on 画板5 with this caption, clicked where a person sees it; then the feature
// page shown must hold the given texts in its edit boxes or links.
Step FeaturePageShows(const std::string& row, std::vector<std::string> parts, const std::string& name)
{
    return Verify(name, [row, parts](Session& session, std::string& reason) {
        POINT at;
        HWND list = nullptr;
        if (!session.Resolve(kMain, SideListRow(row), at, list, reason))
            return false;
        ClickAt(at);
        Sleep(400);
        const std::string texts = TextsOfClass(session, kMain, "Edit") + "\n" + TextsOfClass(session, kMain, "BnHyperlink") +
                                  "\n" + TextsOfClass(session, kMain, "Static");
        for (const std::string& part : parts) {
            if (FindWholeText(texts, part) == std::string::npos) {
                reason = "row " + row + " shows no \"" + part + "\"";
                return false;
            }
        }
        return true;
    }, {kMain});
}

// The local page a feature page's link names is in the program folder.
Step LocalPageExists(const std::string& relative, const std::string& marker, const std::string& name)
{
    return Verify(name, [relative, marker](Session& session, std::string& reason) {
        std::string bytes;
        if (!ReadWholeFile(session.folder + "\\" + relative, bytes) || FindWholeText(bytes, marker) == std::string::npos) {
            reason = relative + " is missing or lacks \"" + marker + "\"";
            return false;
        }
        return true;
    });
}

const std::vector<std::string> kAllItems = {"宝宝取名", "姓名评测", "自选列表", "组合模式", "诗词模式", "取英文名", "取小名", "生辰八字"};

// The number of look points where the item differs from its plain look.
int ChangedPoints(HWND main, const std::string& item, size_t& points)
{
    const std::vector<COLORREF> now = NavItemLook(main, item), before = PlainLooks()[item];
    points = std::min(now.size(), before.size());
    int changed = 0;
    for (size_t i = 0; i < points; ++i) {
        const int difference = std::abs(GetRValue(now[i]) - GetRValue(before[i])) +
                               std::abs(GetGValue(now[i]) - GetGValue(before[i])) +
                               std::abs(GetBValue(now[i]) - GetBValue(before[i]));
        if (difference > 24)
            ++changed;
    }
    return changed;
}

// The bar highlights exactly this item (none when empty), the pointer away from the bar.
Step HighlightIs(const std::string& item, const std::string& name)
{
    return Verify(name, [item](Session& session, std::string& reason) {
        HWND main = MainWindowOrReason(session, reason);
        if (!main)
            return false;
        MovePointerOffTheBar(main);
        WaitForPaints({main}, 1000);
        for (const std::string& other : kAllItems) {
            size_t points = 0;
            const int changed = ChangedPoints(main, other, points);
            const bool looksHighlighted = points > 0 && changed * 2 > static_cast<int>(points);
            if (other == item && !looksHighlighted) {
                reason = "the bar does not highlight " + item + " (" + std::to_string(changed) + " of " +
                         std::to_string(points) + " points changed)";
                return false;
            }
            if (other != item && changed > 2) {
                reason = "the bar highlights " + other + (item.empty() ? "" : " beside " + item) + " (" +
                         std::to_string(changed) + " points changed)";
                return false;
            }
        }
        return true;
    }, {kMain});
}

// The main window shows this page of its page tabs (0 宝宝取名 ... 7 取小名).
Step PageIs(int page, const std::string& name)
{
    return Verify(name, [page](Session& session, std::string& reason) {
        HWND main = MainWindowOrReason(session, reason);
        HWND tabs = main ? FindByClass(main, "SysTabControl32", 0) : nullptr;
        const int shown = tabs ? TabSelection(tabs) : -1;
        if (shown != page) {
            reason = "page " + std::to_string(shown) + " shows, not page " + std::to_string(page);
            return false;
        }
        return true;
    }, {kMain});
}

}  // namespace

std::vector<Journey> NavJourneys()
{
    std::vector<Journey> journeys;
    std::vector<Step> windowItems = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        NotePlainLooks({"姓名评测", "自选列表", "生辰八字"}),
    };
    Append(windowItems, OpenAndCloseTwice(kScoring, "scoring"));
    Append(windowItems, OpenAndCloseTwice(kChart, "chart"));
    Append(windowItems, {
        HoverItem("自选列表", "hover-favourites"),
        ClickOn(kMain, CaptionButton("换皮肤"), "open-skins").Shows(kSkins),
        CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
        ItemLooksPlain("自选列表", "favourites-item-plain"),
        ItemLooksPlain("生辰八字", "chart-item-still-plain"),
    });
    journeys.push_back({"nav-window-items", windowItems});
    // The highlight follows the page whatever shows it (page tabs, keys, a list's menu), and a click
    // on any item shows its page, the highlighted one included.
    journeys.push_back({"nav-follows-page",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            // No item names 趣味工具: the bar's plain looks.
                            ClickOn(kMain, TabHeader("趣味工具"), "fun-tools-tab"),
                            NotePlainLooks(kAllItems),
                            HighlightIs("", "no-item-for-fun-tools"),
                            ClickOn(kMain, TabHeader("组合模式"), "combination-tab"),
                            HighlightIs("组合模式", "bar-follows-tab"),
                            Press(VK_TAB, VK_CONTROL, "next-page-key"),
                            PageIs(2, "scoring-page"),
                            HighlightIs("姓名评测", "bar-follows-key"),
                            ClickOn(kMain, NavItem("组合模式"), "combination-item"),
                            PageIs(1, "combination-page"),
                            HighlightIs("组合模式", "bar-shows-clicked-item"),
                            TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("rows", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 2, 10000, reason);
                            }, {kMain}),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-row"),
                            ChooseMenuItem(4, "menu-see-favourites"),
                            PageIs(3, "favourites-page"),
                            HighlightIs("自选列表", "bar-follows-menu"),
                            ClickOn(kMain, NavItem("组合模式"), "back-by-bar"),
                            PageIs(1, "combination-again"),
                            HighlightIs("组合模式", "bar-shows-combination-again"),
                            ClickOn(kMain, NavItem("组合模式"), "highlighted-item-clicked"),
                            PageIs(1, "combination-still"),
                            ClickOn(kMain, NavItem("宝宝取名"), "names-item"),
                            PageIs(0, "names-page"),
                            HighlightIs("宝宝取名", "bar-shows-names"),
                        }});
    journeys.push_back({"feature-pages",
                        {
                            ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
                            FeaturePageShows("节日大全", {"春节", "中秋节", "清明"}, "festivals"),
                            FeaturePageShows("生肖纪年对照表", {"1924", "甲子", "鼠", "2043", "癸亥"}, "zodiac-years"),
                            FeaturePageShows("2012年生肖运程", {"壬辰", "立春", "闰四月"}, "year-2012"),
                            FeaturePageShows("星座配对", {"白羊座", "火象"}, "star-signs"),
                            FeaturePageShows("新华字典拼音", {"pages\\pinyin.htm"}, "dictionary-pinyin"),
                            LocalPageExists("pages\\pinyin.htm", "class=\"readings\"", "pinyin-page"),
                            FeaturePageShows("分析号码", {"81", "大吉"}, "numbers"),
                            FeaturePageShows("生肖配对", {"六合", "相冲"}, "zodiac-pairs"),
                            FeaturePageShows("百家姓", {"pages\\baijiaxing.htm"}, "hundred-surnames"),
                            LocalPageExists("pages\\baijiaxing.htm", "class=\"surnames\"", "surnames-page"),
                        }});
    return journeys;
}

const JourneyFile kNavFile("08-nav", NavJourneys);

}  // namespace journey
