// Windows opened by a click take the keys at once, with the pointer left where it clicked: 联系我们
// chosen from 使用帮助's menu by the mouse (Tab moves its focus, Escape closes it), 万年历 opened from
// 趣味工具's side list (Ctrl+Tab and Ctrl+PageDown turn its pages, Escape closes it, and the main window
// comes back on the page and navigation item it had), and the other windows a click opens (a name's
// report, 姓名评测, 换皮肤). Under Wine the keys come through the display, as a parent's do
// (tools/journey/input/real_input.h), and the display's keyboard focus must not fall to Wine's desktop as a
// window opens: once it has, whether the keys reach the window is a race that Wine wins now and then, so
// the windows that stand in for the main window open several times.
#include <memory>
#include <string>

#include "skin/core/item_place_question.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

constexpr int kOpenings = 3;
// The entries of 使用帮助's menu: 联系我们, 软件升级, 软件主页.
constexpr int kHelpMenuEntries = 3;
// The main window's page of 趣味工具.
constexpr int kFunToolsPage = 4;

// The open popup menu of the program, or null.
HWND OpenMenu(int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    for (;;) {
        HWND menu = FindWindowA("#32768", nullptr);
        if ((menu && IsWindowVisible(menu)) || static_cast<int>(end - GetTickCount()) <= 0)
            return menu && IsWindowVisible(menu) ? menu : nullptr;
        Sleep(30);
    }
}

// Clicks entry n (0-based) of the open menu. The skin draws the entries itself; the system knows their
// places only inside the program, so they are taken as equal bands of the menu's client area.
Step ClickMenuEntry(int n, const std::string& name)
{
    Step step;
    step.name = name;
    step.act = [=](Session&, std::string& reason) {
        HWND menu = OpenMenu(3000);
        if (!menu) {
            reason = "no menu is open";
            return false;
        }
        RECT client;
        GetClientRect(menu, &client);
        MapWindowPoints(menu, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const int band = (client.bottom - client.top) / kHelpMenuEntries;
        ClickAt(POINT{(client.left + client.right) / 2, client.top + band * n + band / 2});
        return true;
    };
    return step;
}

// The step, with the display's keyboard focus watched from just before it acts.
Step FocusWatched(Step step)
{
    auto act = step.act;
    step.act = [act](Session& session, std::string& reason) {
        DisplayFocusFalls();
        return act(session, reason);
    };
    return step;
}

// Since the watched step the display's keyboard focus stayed with the program's windows: it never fell to
// Wine's desktop, where keys reach no window of the program. Nothing to see without input through the
// display.
Step FocusStayedInProgram(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session&, std::string& reason) {
        if (DisplayFocusFalls() > 0) {
            reason = "the display's keyboard focus fell to Wine's desktop as \"" + caption +
                     "\" opened: keys reach no window of the program until the pointer moves over one";
            return false;
        }
        return true;
    }, {caption});
}

// The window is in front and the key, pressed once, moves its focus to another of its controls.
Step KeyMovesFocus(const std::string& caption, WORD key, WORD modifier, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        if (!window || !WaitUntilForeground(window, kAnswerMilliseconds)) {
            reason = "\"" + caption + "\" is not the window in front";
            return false;
        }
        HWND before = FocusOf(window);
        PressKey(key, modifier);
        const DWORD end = GetTickCount() + 2000;
        HWND after = FocusOf(window);
        while (after == before && static_cast<int>(end - GetTickCount()) > 0) {
            Sleep(30);
            after = FocusOf(window);
        }
        if (after == before || !IsChild(window, after)) {
            reason = "the key did not move the focus of \"" + caption + "\": it is on " + DescribeWindow(after);
            return false;
        }
        return true;
    }, {caption});
}

// The calendar is in front and the chord turns its pages to `page` (0-based).
Step ChordTurnsCalendarTo(WORD key, WORD modifier, int page, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND calendar = session.WaitForWindow(kCalendar);
        HWND tabs = calendar ? FindByClass(calendar, "SysTabControl32", 0) : nullptr;
        if (!tabs || !WaitUntilForeground(calendar, kAnswerMilliseconds)) {
            reason = "the calendar with its pages is not the window in front";
            return false;
        }
        PressKey(key, modifier);
        const DWORD end = GetTickCount() + 2000;
        while (TabSelection(tabs) != page && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(30);
        if (TabSelection(tabs) != page) {
            reason = "the calendar shows page " + std::to_string(TabSelection(tabs)) + ", not " + std::to_string(page);
            return false;
        }
        return true;
    }, {kCalendar});
}

// Where the main window's navigation bar shows its chosen item.
bool ChosenNavItem(HWND main, RECT& place)
{
    place = RECT{};
    return FindDrawnItem(main, kCheckedItemName, place) != nullptr;
}

// The main window shows 趣味工具 and the navigation item it showed before the calendar opened.
Step MainAsItWas(std::shared_ptr<RECT> chosen, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND main = session.WaitForWindow(kMain);
        HWND tabs = main ? FindByClass(main, "SysTabControl32", 0) : nullptr;
        if (!tabs || TabSelection(tabs) != kFunToolsPage) {
            reason = "the main window came back on page " + std::to_string(tabs ? TabSelection(tabs) : -1) +
                     ", not on 趣味工具";
            return false;
        }
        RECT now;
        if (!ChosenNavItem(main, now) || !EqualRect(&now, chosen.get())) {
            reason = "the navigation bar's chosen item moved while the calendar was open";
            return false;
        }
        return true;
    }, {kMain});
}

std::vector<Step> AboutByClick(int opening)
{
    const std::string n = std::to_string(opening);
    return {
        ClickOn(kMain, UnitWithText("使用帮助"), "open-help-" + n),
        FocusWatched(ClickMenuEntry(0, "contact-us-by-click-" + n).Shows(kAbout).Hides(kMain)),
        FocusStayedInProgram(kAbout, "display-focus-kept-" + n),
        KeyMovesFocus(kAbout, VK_TAB, 0, "tab-moves-focus-" + n),
        CloseByKey(kAbout, VK_ESCAPE, 0, "escape-closes-about-" + n).Shows(kMain),
    };
}

std::vector<Step> CalendarByClick(int opening, std::shared_ptr<RECT> chosen)
{
    const std::string n = std::to_string(opening);
    return {
        FocusWatched(ClickOn(kMain, SideListRow("万年历"), "calendar-by-click-" + n).Shows(kCalendar).Hides(kMain)),
        FocusStayedInProgram(kCalendar, "display-focus-kept-" + n),
        ChordTurnsCalendarTo(VK_TAB, VK_CONTROL, 1, "ctrl-tab-turns-page-" + n),
        ChordTurnsCalendarTo(VK_NEXT, VK_CONTROL, 2, "ctrl-pagedown-turns-page-" + n),
        CloseByKey(kCalendar, VK_ESCAPE, 0, "escape-closes-calendar-" + n).Shows(kMain),
        MainAsItWas(chosen, "main-as-it-was-" + n),
    };
}

std::vector<Journey> ClickedWindowJourneys()
{
    std::vector<Journey> journeys;
    Journey about{"about-by-click-takes-keys", {LayOut({SurnameSettings("王")}), Launch()}};
    for (int opening = 1; opening <= kOpenings; ++opening)
        for (Step& step : AboutByClick(opening))
            about.steps.push_back(std::move(step));
    about.steps.push_back(CloseWindow(kMain, CloseWay::CloseButton, "close-main"));
    about.steps.push_back(ExpectExit(0, 10000, "process-ends"));
    journeys.push_back(std::move(about));

    auto chosen = std::make_shared<RECT>();
    Journey calendar{"calendar-by-click-takes-keys",
                     {
                         LayOut({SurnameSettings("王")}),
                         Launch(),
                         ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
                         Verify("nav-item-noted", [chosen](Session& session, std::string& reason) {
                             if (!ChosenNavItem(session.WaitForWindow(kMain), *chosen)) {
                                 reason = "the navigation bar shows no chosen item";
                                 return false;
                             }
                             return true;
                         }, {kMain}),
                     }};
    for (int opening = 1; opening <= kOpenings; ++opening)
        for (Step& step : CalendarByClick(opening, chosen))
            calendar.steps.push_back(std::move(step));
    calendar.steps.push_back(CloseWindow(kMain, CloseWay::CloseButton, "close-main"));
    calendar.steps.push_back(ExpectExit(0, 10000, "process-ends"));
    journeys.push_back(std::move(calendar));

    // The windows a click opens beside the main window, and a name's report, which stands in for it.
    journeys.push_back({"other-windows-by-click-take-keys",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            FocusWatched(ClickOn(kMain, NavItem(kScoring), "scoring-by-click").Shows(kScoring)),
                            FocusStayedInProgram(kScoring, "display-focus-kept-scoring"),
                            KeyMovesFocus(kScoring, VK_TAB, 0, "tab-moves-scoring-focus"),
                            CloseByKey(kScoring, VK_ESCAPE, 0, "escape-closes-scoring"),
                            FocusWatched(ClickOn(kMain, CaptionButton("换皮肤"), "skins-by-click").Shows(kSkins)),
                            FocusStayedInProgram(kSkins, "display-focus-kept-skins"),
                            KeyMovesFocus(kSkins, VK_TAB, 0, "tab-moves-skins-focus"),
                            CloseByKey(kSkins, VK_ESCAPE, 0, "escape-closes-skins"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("rows", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 3, 5000, reason);
                            }, {kMain}),
                            ClickOn(kMain, UnitWithText("停止"), "stop"),
                            FocusWatched(DoubleClickOn(kMain, ListRow(0, -1), "report-by-double-click").Shows(kReport).Hides(kMain)),
                            FocusStayedInProgram(kReport, "display-focus-kept-report"),
                            CloseByKey(kReport, VK_ESCAPE, 0, "escape-closes-report").Shows(kMain),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

}  // namespace

const JourneyFile kClickedWindowFile("20-clicked-windows", ClickedWindowJourneys);

}  // namespace journey
