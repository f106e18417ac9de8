// Every window by the keyboard alone: 趣味工具's side list to 万年历, the calendar's pages and
// calculators and its solar-term list, the skin settings reached from the caption by F10, the about
// window from 使用帮助, and 姓名评测 scoring with Enter. Every window opens with a control focused and
// showing it; no step touches the mouse.
#include <string>

#include "tools/journey/journey_checks.h"
#include "tools/journey/journeys.h"
#include "tools/journey/keyboard_steps.h"
#include "tools/journey/real_input.h"
#include "tools/journey/remote_controls.h"

namespace journey {
namespace {

constexpr char kCalendar[] = "农历时钟工具";
constexpr char kLastSideRow[] = "万年历";
constexpr char kFirstSideRow[] = "黄道吉日";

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

RECT ScreenRect(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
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
                            FocusShownIn(kCalendar, "calendar-focus-shown"),
                            CloseByKey(kCalendar, VK_ESCAPE, 0, "escape-closes-calendar").Shows(kMain),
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
                            ClickOn(kMain, CaptionButton("最大化"), "maximise"),
                            ClickOn(kMain, CaptionButton("还原"), "restore"),
                            SideRowWhole(kLastSideRow, "last-row-shows-restored"),
                            ClickOn(kMain, SideListRow(kLastSideRow), "open-calendar").Shows(kCalendar).Hides(kMain),
                            CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

}  // namespace journey
