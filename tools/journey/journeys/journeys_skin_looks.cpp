// Looks of the skins where they went wrong, each checked where a person looks: on the black colour skin
// the frames of the boxes and the arrows of the drop-down lists; on the grey one the texts whose colour
// had to move stand clear of the edge of readable; on the ink picture the chosen radio; on the twilight
// picture the text boxes without the picture's glints; on the dark blue colour skin the 五行分析 list,
// the place of 姓名评测 and the perpetual calendar (its cards framed, its month list, its essay, its idle
// progress bars).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_block.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/screen_ink.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// A box shows its frame: the pixels of its left and top edges stand apart from those just outside them
// (a contrast of 1.3, what a soft line has on a dark grey).
Step FrameShows(const std::string& caption, const Target& box, const std::string& what, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT at = {};
        HWND unit = nullptr;
        if (!session.Resolve(caption, box, at, unit, reason))
            return false;
        WaitForPaints({session.WaitForWindow(caption)}, 1000);
        RECT r = {};
        GetWindowRect(unit, &r);
        const LONG middleY = (r.top + r.bottom) / 2, middleX = (r.left + r.right) / 2;
        const std::pair<POINT, POINT> edges[] = {{{r.left, middleY}, {r.left - 2, middleY}},
                                                 {{middleX, r.top}, {middleX, r.top - 2}}};
        for (const auto& [edge, outside] : edges) {
            const double contrast = ContrastRatio(ScreenPixel(edge), ScreenPixel(outside));
            if (contrast < 1.3) {
                reason = what + "'s frame shows " + HexColour(ScreenPixel(edge)) + " beside " +
                         HexColour(ScreenPixel(outside)) + " (" + std::to_string(contrast).substr(0, 4) + ")";
                return false;
            }
        }
        return true;
    }, {caption});
}

// The down arrows of the window's drop-down lists stand out from their buttons as text does.
Step ListArrowsStandOut(const std::string& caption, const std::string& name)
{
    const ControlPick dropDowns = [](HWND combo) {
        return WindowClass(combo) == "ComboBox" && (GetWindowLongPtrA(combo, GWL_STYLE) & CBS_DROPDOWN);
    };
    return EachShownControl(caption, dropDowns, "drop-down list", [](HWND combo, std::string& reason) {
        // The button lies at the box's right end, as wide as a scroll bar.
        RECT button = {};
        GetWindowRect(combo, &button);
        button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
        InflateRect(&button, -3, -3);
        const InkReading reading = ReadInk(button);
        if (reading.contrast >= kReadableContrast)
            return true;
        reason = "the arrow of the list showing \"" + WindowText(combo) + "\" shows " + DescribeInk(reading);
        return false;
    }, name);
}

// Text whose colour had to move to stand out stands clear of the edge of readable, not just at 4.5:
// the units of a class (or with one of the texts) in the window, read off the screen.
Step ClearOfTheEdge(const std::string& caption, const std::string& className, const std::vector<std::string>& texts,
                    const std::string& name)
{
    const ControlPick named = [texts](HWND unit) {
        return std::find(texts.begin(), texts.end(), WindowText(unit)) != texts.end();
    };
    return EachShownControl(caption, className.empty() ? named : OfWindowClass(className), "text to read",
                            [](HWND unit, std::string& reason) {
        RECT r = {};
        GetWindowRect(unit, &r);
        const InkReading reading = ReadInk(r);
        if (reading.contrast >= 4.75)
            return true;
        reason = "\"" + WindowText(unit) + "\" shows " + DescribeInk(reading);
        return false;
    }, name);
}

// The mean colour of the 6 x 6 pixels where a radio button's indicator shows its dot when chosen.
COLORREF IndicatorMiddle(HWND radio)
{
    RECT r = {};
    GetWindowRect(radio, &r);
    const LONG x = r.left + 5, y = r.top + (r.bottom - r.top - 12) / 2 + 3;
    const std::vector<COLORREF> pixels = ScreenPixels(RECT{x, y, x + 6, y + 6});
    int red = 0, green = 0, blue = 0;
    for (COLORREF c : pixels) {
        red += GetRValue(c);
        green += GetGValue(c);
        blue += GetBValue(c);
    }
    const int n = pixels.empty() ? 1 : static_cast<int>(pixels.size());
    return RGB(red / n, green / n, blue / n);
}

// In every group of radio buttons of the window the chosen one can be told from the others: the
// middle of its indicator (the dot) stands apart from theirs by a contrast of 1.5 on average.
Step ChosenRadioStandsOut(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = PaintedWindow(session, caption, reason);
        if (!window)
            return false;
        std::vector<HWND> chosen, others;
        for (HWND unit : VisibleDescendants(window))
            if (WindowClass(unit) == "Button" && (GetWindowLongPtrA(unit, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                IsWindowEnabled(unit))
                (SendMessageA(unit, BM_GETCHECK, 0, 0) == BST_CHECKED ? chosen : others).push_back(unit);
        if (chosen.empty() || others.empty()) {
            reason = "no chosen radio beside another in \"" + caption + "\"";
            return false;
        }
        for (HWND radio : chosen)
            for (HWND other : others)
                if (GetParent(radio) == GetParent(other)) {
                    const COLORREF a = IndicatorMiddle(radio), b = IndicatorMiddle(other);
                    if (ContrastRatio(a, b) < 1.5) {
                        reason = "the chosen \"" + WindowText(radio) + "\" shows " + HexColour(a) + ", \"" +
                                 WindowText(other) + "\" " + HexColour(b);
                        return false;
                    }
                }
        return true;
    }, {caption});
}

// The text boxes of the window (its Edits) show a calm ground: no pixel much lighter than the middle
// colour of its row, as a picture's glint would be (their text is dark on these skins).
Step TextBoxesCalm(const std::string& caption, const std::string& name)
{
    return EachShownControl(caption, OfWindowClass("Edit"), "text box", [](HWND box, std::string& reason) {
        RECT r = {};
        GetClientRect(box, &r);
        MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&r), 2);
        InflateRect(&r, -3, -3);
        const std::vector<COLORREF> pixels = ScreenPixels(r);
        const size_t width = static_cast<size_t>(std::max<LONG>(r.right - r.left, 0));
        const auto lightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
        for (size_t y = 0; width > 0 && y < pixels.size() / width; ++y) {
            std::vector<int> row;
            for (size_t x = 0; x < width; ++x)
                row.push_back(lightness(pixels[y * width + x]));
            std::vector<int> sorted = row;
            std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(width / 2), sorted.end());
            const int middle = sorted[width / 2];
            for (size_t x = 0; x < width; ++x)
                if (row[x] > middle + 120) {
                    reason = "the box at " + std::to_string(r.left) + "," + std::to_string(r.top) + " shows a speck " +
                             HexColour(pixels[y * width + x]) + " at " + std::to_string(r.left + static_cast<LONG>(x)) +
                             "," + std::to_string(r.top + static_cast<LONG>(y));
                    return false;
                }
        }
        return true;
    }, name);
}

// The commonest colour of a window's client area on the screen.
COLORREF CommonestColour(HWND unit)
{
    RECT r = {};
    GetClientRect(unit, &r);
    MapWindowPoints(unit, nullptr, reinterpret_cast<POINT*>(&r), 2);
    InflateRect(&r, -2, -2);
    return ReadInkOf(ScreenPixels(r)).background;
}

// The birth chart's 五行分析 list lies on the window's ground as the box beside it does, not white.
Step ElementListOnTheGround(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow("生辰八字");
        HWND list = window ? FindByClass(window, "ListBox", 0) : nullptr;
        HWND box = window ? FindByClass(window, "Edit", 0) : nullptr;
        if (!list || !box) {
            reason = "no 五行分析 list and box";
            return false;
        }
        WaitForPaints({window}, 1000);
        const COLORREF a = CommonestColour(list), b = CommonestColour(box);
        if (ContrastRatio(a, b) >= 1.5) {
            reason = "the list shows " + HexColour(a) + ", the box beside it " + HexColour(b);
            return false;
        }
        return true;
    }, {"生辰八字"});
}

// The scoring window opens clear of the navigation bar.
Step ScoringWindowClearOfTheBar(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND scoring = session.WaitForWindow(kScoring);
        HWND main = session.WaitForWindow(kMain);
        RECT item = {}, bar = {}, self = {}, common = {};
        HWND nav = main ? FindDrawnItem(main, "宝宝取名", item) : nullptr;
        if (!scoring || !nav || !GetWindowRect(nav, &bar) || !GetWindowRect(scoring, &self)) {
            reason = "no scoring window or navigation bar";
            return false;
        }
        if (IntersectRect(&common, &bar, &self)) {
            reason = "the scoring window at " + std::to_string(self.left) + "," + std::to_string(self.top) +
                     " lies over the navigation bar, which ends at " + std::to_string(bar.bottom);
            return false;
        }
        return true;
    }, {kMain, kScoring});
}

// The month the calendar's 公历 page shows (MCM_GETCURSEL); 0 when it cannot be read.
int ShownSolarMonth(HWND calendar)
{
    RemoteBlock block(calendar, sizeof(SYSTEMTIME));
    SYSTEMTIME shown = {};
    if (!block.Valid() || !SendMessageA(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(block.At(0))) ||
        !block.Read(0, &shown, sizeof shown))
        return 0;
    return shown.wMonth;
}

const char* const kMonthNames[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};

// The 公历 page's month list shows the month its calendar shows.
Step MonthListShowsTheMonth(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kCalendar);
        HWND calendar = window ? FindByClass(window, "SysMonthCal32", 0) : nullptr;
        HWND list = window ? FindByText(window, kMonthNames[0]) : nullptr;
        for (const char* month : kMonthNames)
            if (!list && window)
                list = FindByText(window, month);
        const int shown = calendar ? ShownSolarMonth(calendar) : 0;
        if (!list || shown < 1 || shown > 12) {
            reason = "no month list beside a month calendar";
            return false;
        }
        if (WindowText(list) != kMonthNames[shown - 1]) {
            reason = "the month list shows " + WindowText(list) + " while the calendar shows " + kMonthNames[shown - 1];
            return false;
        }
        return true;
    }, {kCalendar});
}

// The light cards of the window (of these classes) show a frame: their outermost pixels stand apart
// from the card's own colour just inside.
Step CardsFramed(const std::string& caption, const std::vector<std::string>& classes, const std::string& name)
{
    const ControlPick cards = [classes](HWND card) {
        return std::find(classes.begin(), classes.end(), WindowClass(card)) != classes.end();
    };
    return EachShownControl(caption, cards, "card", [](HWND card, std::string& reason) {
        RECT r = {};
        GetWindowRect(card, &r);
        const LONG y = (r.top + r.bottom) / 2, x = (r.left + r.right) / 2;
        const std::pair<POINT, POINT> sides[] = {{{r.left, y}, {r.left + 3, y}}, {{r.right - 1, y}, {r.right - 4, y}},
                                                 {{x, r.bottom - 1}, {x, r.bottom - 4}}};
        for (const auto& [edge, inside] : sides) {
            const double contrast = ContrastRatio(ScreenPixel(edge), ScreenPixel(inside));
            if (contrast < 1.3) {
                reason = WindowClass(card) + " shows no frame: " + HexColour(ScreenPixel(edge)) + " at its edge, " +
                         HexColour(ScreenPixel(inside)) + " inside";
                return false;
            }
        }
        return true;
    }, name);
}

// The progress bars of the window stand as no light bars on the page: the middle of an idle bar is no
// lighter than the page just above it.
Step IdleBarsNoLightBars(const std::string& caption, const std::string& name)
{
    return EachShownControl(caption, OfWindowClass("msctls_progress32"), "progress bar",
                            [](HWND bar, std::string& reason) {
        RECT r = {};
        GetWindowRect(bar, &r);
        const LONG y = (r.top + r.bottom) / 2;
        const COLORREF face = ReadInkOf(ScreenPixels(RECT{r.left + 6, y, r.right - 6, y + 1})).background;
        const COLORREF page = ReadInkOf(ScreenPixels(RECT{r.left + 6, r.top - 3, r.right - 6, r.top - 2})).background;
        if (Luminance(face) > Luminance(page) && ContrastRatio(face, page) >= 1.3) {
            reason = "an idle bar shows " + HexColour(face) + " on the page's " + HexColour(page);
            return false;
        }
        return true;
    }, name);
}

}  // namespace

std::vector<Journey> SkinLookJourneys()
{
    std::vector<Journey> journeys;
    std::vector<Step> black = {LayOut({SurnameSettings("王")}), Launch()};
    Append(black, ApplyColourSkinSteps(1, 0, 0, "black"));
    Append(black, {
        FrameShows(kMain, UnitRightOf("姓氏："), "the surname box", "surname-frame-shows"),
        FrameShows(kMain, UnitRightOf("个字："), "the 限定字 box", "fixed-character-frame-shows"),
        ListArrowsStandOut(kMain, "date-arrows-stand-out"),
        ClickOn(kMain, NavItem("组合模式"), "combinations"),
        FrameShows(kMain, UnitBelow("请输入备选汉字*"), "the pool box", "pool-frame-shows"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"black-skin-frames", black});
    std::vector<Step> grey = {LayOut({SurnameSettings("王")}), Launch()};
    Append(grey, ApplyColourSkinSteps(9, 8, 8, "grey"));
    Append(grey, {
        ClickOn(kMain, NavItem("诗词模式"), "poems"),
        ClearOfTheEdge(kMain, "", {"1.先秦", "2.汉", "3.魏晋", "4.南北朝", "5.隋", "6.唐", "7.宋", "8.元", "9.辽", "10.金",
                                   "11.明", "12.清", "13.现当代", "14.不详"},
                       "dynasty-labels-clear"),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClearOfTheEdge(kMain, "BnHyperlink", {}, "links-clear"),
        ClickOn(kMain, UnitWithText("使用帮助"), "open-help"),
        ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain),
        ClearOfTheEdge(kAbout, "BnHyperlink", {}, "about-links-clear"),
        CloseWindow(kAbout, CloseWay::CloseButton, "close-about").Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"grey-skin-texts-clear", grey});
    std::vector<Step> ink = {LayOut({SurnameSettings("王")}), Launch()};
    Append(ink, ApplyPictureSkinSteps(0, 4, "ink"));
    Append(ink, {
        ChosenRadioStandsOut(kMain, "sex-radio-stands-out"),
        ClickOn(kMain, NavItem("取小名"), "nicknames"),
        ClickOn(kMain, UnitWithText("AA型"), "choose-aa"),
        ChosenRadioStandsOut(kMain, "nickname-radio-stands-out"),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        ChosenRadioStandsOut(kCalendar, "calendar-view-radio-stands-out"),
        CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"ink-skin-chosen-radios", ink});
    std::vector<Step> twilight = {LayOut({SurnameSettings("王")}), Launch()};
    // The twilight picture (暮色), whose sky has bright glints.
    Append(twilight, ApplyPictureSkinSteps(1, 4, "twilight"));
    Append(twilight, {
        ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
        WaitFor(kScoring),
        TextBoxesCalm(kScoring, "scoring-box-calm"),
        CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring"),
        ClickOn(kMain, NavItem("生辰八字"), "open-chart").Shows("生辰八字"),
        TextBoxesCalm("生辰八字", "chart-boxes-calm"),
        CloseWindow("生辰八字", CloseWay::CloseButton, "close-chart"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"twilight-skin-calm-boxes", twilight});
    std::vector<Step> dark = {LayOut({SurnameSettings("王")}), Launch()};
    Append(dark, ApplyColourSkinSteps(1, 4, 0, "dark"));
    Append(dark, {
        ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
        WaitFor(kScoring),
        ScoringWindowClearOfTheBar("scoring-clear-of-the-bar"),
        CloseWindow(kScoring, CloseWay::CloseButton, "close-scoring"),
        ClickOn(kMain, NavItem("生辰八字"), "open-chart").Shows("生辰八字"),
        ElementListOnTheGround("element-list-on-the-ground"),
        CloseWindow("生辰八字", CloseWay::CloseButton, "close-chart"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"dark-skin-windows", dark});
    std::vector<Step> calendar = {LayOut({SurnameSettings("王")}), Launch()};
    Append(calendar, ApplyColourSkinSteps(1, 4, 0, "dark"));
    Append(calendar, {
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        CardsFramed(kCalendar, {"BnLunarCalendar"}, "lunar-month-framed"),
        ClickOn(kCalendar, TabHeader("公历"), "solar-page"),
        CardsFramed(kCalendar, {"SysMonthCal32"}, "solar-month-framed"),
        MonthListShowsTheMonth("month-list-shows-the-month"),
        ChooseComboItem(kCalendar, NthOfClass("ComboBox", 0), 2, "choose-march"),
        MonthListShowsTheMonth("month-list-chose-the-month"),
        Verify("march-shown", [](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kCalendar);
            HWND month = window ? FindByClass(window, "SysMonthCal32", 0) : nullptr;
            if (!month || ShownSolarMonth(month) != 3) {
                reason = "choosing 三月 shows month " + std::to_string(month ? ShownSolarMonth(month) : 0);
                return false;
            }
            return true;
        }, {kCalendar}),
        ClickOn(kCalendar, UnitWithText("公历说明"), "solar-essay"),
        Verify("essay-alone", [](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kCalendar);
            HWND month = window ? FindByClass(window, "SysMonthCal32", 0) : nullptr;
            if (month && IsWindowVisible(month)) {
                reason = "the month calendar shows under the essay";
                return false;
            }
            return true;
        }, {kCalendar}),
        ClickOn(kCalendar, UnitWithText("今天"), "solar-today"),
        MonthListShowsTheMonth("month-list-back-to-today"),
        ClickOn(kCalendar, TabHeader("时间"), "time-page"),
        CardsFramed(kCalendar, {"BnDrawPanel"}, "clock-face-framed"),
        ClickOn(kCalendar, TabHeader("事务"), "tasks-page"),
        IdleBarsNoLightBars(kCalendar, "idle-bars-no-light-bars"),
        CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"dark-skin-calendar", calendar});
    return journeys;
}

const JourneyFile kSkinLookFile("19-skin-looks", SkinLookJourneys);

}  // namespace journey
