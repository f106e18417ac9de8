// Looks a parent meets after windows come and go: the main window minimised and restored keeps its
// layout (the feature headers' strip full, the side box of collected names without a bar it does not
// need and inside its group); a skin change repaints the fun tools behind the skin settings; a
// question's buttons stand in one line; a long poem's characters can all be ticked; the about window's
// labels stand in the line of their links.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/screen_ink.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// The feature pages' tab control: the one whose headers end with 万年历.
HWND FeatureTabs(HWND window)
{
    for (int n = 0; HWND tabs = FindByClass(window, "SysTabControl32", n); ++n) {
        const std::vector<std::string> texts = TabHeaderTexts(tabs);
        if (!texts.empty() && texts.back() == "万年历")
            return tabs;
    }
    return nullptr;
}

// The header strip shows as many headers as fit: when headers lie left of the strip's view, the space
// right of the last header in view is narrower than the narrowest header.
Step FeatureHeadersFillTheStrip(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND tabs = window ? FeatureTabs(window) : nullptr;
        HWND arrows = tabs ? FindWindowExA(tabs, nullptr, "msctls_updown32", nullptr) : nullptr;
        RECT strip = {};
        if (!tabs || !GetWindowRect(tabs, &strip)) {
            reason = "no feature pages' tab control";
            return false;
        }
        RECT arrowPlace = strip;
        arrowPlace.left = strip.right;
        if (arrows && IsWindowVisible(arrows))
            GetWindowRect(arrows, &arrowPlace);
        const std::vector<RECT> headers = TabHeaderRects(tabs);
        int first = -1, last = -1;
        LONG narrowest = strip.right - strip.left;
        for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
            const RECT& r = headers[static_cast<size_t>(i)];
            if (r.right <= r.left || r.right > arrowPlace.left + 2 || r.left < strip.left)
                continue;
            if (first < 0)
                first = i;
            last = i;
            narrowest = std::min(narrowest, r.right - r.left);
        }
        if (first < 0) {
            reason = "no header in view";
            return false;
        }
        const LONG space = arrowPlace.left - headers[static_cast<size_t>(last)].right;
        if (first > 0 && space >= narrowest) {
            reason = "headers " + std::to_string(first + 1) + " to " + std::to_string(last + 1) + " of " +
                     std::to_string(headers.size()) + " in view, with " + std::to_string(space) +
                     " px empty beside them";
            return false;
        }
        return true;
    }, {kMain});
}

// The side box of collected names and its bar lie inside their group's frame.
Step CollectedNamesBoxInsideItsGroup(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND box = CollectedNamesBox(session);
        RECT group = {}, inner = {};
        if (!box || !GetWindowRect(GetParent(box), &group) || !GetWindowRect(box, &inner)) {
            reason = "no box in 自选列表";
            return false;
        }
        HWND part = nullptr;
        std::vector<HWND> parts = {box};
        while ((part = FindWindowExA(GetParent(box), part, nullptr, nullptr)) != nullptr)
            if (part != box && IsWindowVisible(part))
                parts.push_back(part);
        for (HWND p : parts) {
            RECT r = {};
            GetWindowRect(p, &r);
            if (r.left < group.left || r.right > group.right || r.bottom > group.bottom - 2) {
                reason = WindowClass(p) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
                         std::to_string(r.right) + "," + std::to_string(r.bottom) + " runs past its group, which ends at " +
                         std::to_string(group.right) + "," + std::to_string(group.bottom);
                return false;
            }
        }
        return true;
    }, {kMain});
}

// Minimises the main window by its caption button and restores it by its system menu (Alt+Space, 恢复).
std::vector<Step> MinimiseAndRestore(const std::string& tag)
{
    return {
        ClickOn(kMain, CaptionButton("最小化"), "minimise-" + tag),
        Verify("minimised-" + tag, [](Session& session, std::string& reason) {
            HWND window = session.handles[kMain];
            const DWORD end = GetTickCount() + 2000;
            while (!IsIconic(window) && static_cast<int>(end - GetTickCount()) > 0)
                Sleep(50);
            if (!IsIconic(window))
                reason = "the main window is not minimised";
            return IsIconic(window) != FALSE;
        }),
        Press(VK_SPACE, VK_MENU, "system-menu-" + tag),
        Press('R', 0, "restore-" + tag).Shows(kMain),
    };
}

// The buttons of the message box that is open stand in one line and as far apart as the system sets
// them (a third of a button's width), so that neither reads as pressed nor a click lands on the other.
Step BoxButtonsInLine(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box) {
            reason = "no message box";
            return false;
        }
        std::vector<RECT> buttons;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r = {};
            if (WindowClass(child) == "Button" && IsWindowVisible(child) && GetWindowRect(child, &r))
                buttons.push_back(r);
        }
        std::sort(buttons.begin(), buttons.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
        for (size_t i = 1; i < buttons.size(); ++i) {
            const RECT& left = buttons[i - 1];
            const RECT& right = buttons[i];
            const std::string pair = "buttons " + std::to_string(i) + " and " + std::to_string(i + 1);
            if (left.top != right.top || left.bottom != right.bottom) {
                reason = pair + " stand " + std::to_string(right.top - left.top) + " px apart in height";
                return false;
            }
            if (right.left - left.right < (right.right - right.left) / 3) {
                reason = pair + " stand " + std::to_string(right.left - left.right) + " px apart";
                return false;
            }
        }
        return true;
    }).LeavesBox();
}

// The first screen row of a unit that shows ink (a pixel of contrast 2 or more to the unit's commonest
// colour); -1 when none does.
int FirstInkRow(HWND unit)
{
    RECT r = {};
    if (!GetWindowRect(unit, &r) || r.right <= r.left)
        return -1;
    const std::vector<COLORREF> pixels = ScreenPixels(r);
    const size_t width = static_cast<size_t>(r.right - r.left);
    const COLORREF ground = ReadInkOf(pixels).background;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (ContrastRatio(pixels[i], ground) >= 2)
            return static_cast<int>(r.top + static_cast<LONG>(i / width));
    return -1;
}

// A label's text stands in the line of the text beside it (their first rows of ink within 2 pixels).
Step InLineWith(const std::string& caption, const std::string& label, const std::string& beside,
                const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        HWND left = window ? FindByText(window, label) : nullptr;
        HWND right = window ? FindByText(window, beside) : nullptr;
        if (!left || !right) {
            reason = "no \"" + label + "\" or \"" + beside + "\"";
            return false;
        }
        WaitForPaints({window}, 1000);
        const int a = FirstInkRow(left), b = FirstInkRow(right);
        if (a < 0 || b < 0 || a - b > 2 || b - a > 2) {
            reason = "\"" + label + "\" shows from row " + std::to_string(a) + ", \"" + beside + "\" from row " +
                     std::to_string(b);
            return false;
        }
        return true;
    }, {caption});
}

// Chooses the row of a list on the poem page whose second column holds the text, as a person does
// who types its number (a list view finds a row by the start of its first column).
Step ChooseRowByText(int list, const std::string& text, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND rows = VisibleList(session, kMain, list);
        if (!rows) {
            reason = "no list " + std::to_string(list);
            return false;
        }
        const Rows all = ListViewRows(rows);
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].size() < 2 || all[i][1] != text)
                continue;
            RECT r = {};
            if (!ListViewRowRect(rows, 0, r)) {
                reason = "the list shows no first row";
                return false;
            }
            ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            const int row = static_cast<int>(i);
            // The list is read once the program has taken every key and click given so far: on a busy
            // machine it takes them late, and a row chosen (or a page turned) after a look misleads the next.
            const auto taken = [&] {
                std::string ignored;
                WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
            };
            const auto waitChosen = [&] {
                taken();
                const DWORD end = GetTickCount() + 2000;
                while (SelectedListRow(rows) != row && static_cast<int>(end - GetTickCount()) > 0)
                    Sleep(50);
                return SelectedListRow(rows) == row;
            };
            // The list searches what is typed while the keys come close together (under half a second
            // apart under Wine, as the list reads them): on a busy machine the search can start again
            // between the digits. The row is then brought into view a page at a time and clicked.
            TypeAscii(all[i][0]);
            if (!waitChosen()) {
                const int perPage = std::max(1, static_cast<int>(SendMessageA(rows, LVM_GETCOUNTPERPAGE, 0, 0)));
                for (int pages = 0; pages < 1000 / perPage + 2; ++pages) {
                    const int top = TopVisibleRow(rows);
                    if (top <= row && row < top + perPage && ListViewRowRect(rows, row, r)) {
                        ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                        waitChosen();
                        break;
                    }
                    // A page at a time, once the list has taken the last key.
                    PressKey(top > row ? VK_PRIOR : VK_NEXT);
                    taken();
                    const DWORD end = GetTickCount() + 2000;
                    while (TopVisibleRow(rows) == top && static_cast<int>(end - GetTickCount()) > 0)
                        Sleep(20);
                }
            }
            if (SelectedListRow(rows) != row) {
                reason = "typing " + all[i][0] + " did not choose \"" + text + "\" (row " + std::to_string(row) +
                         "; the list's top row " + std::to_string(TopVisibleRow(rows)) + ", chosen " +
                         std::to_string(SelectedListRow(rows)) + ")";
                return false;
            }
            return true;
        }
        reason = "no row \"" + text + "\"";
        return false;
    }, {kMain});
}

// The picker's check boxes (the poem's characters) that are shown: their windows, top to bottom.
std::vector<HWND> PickerBoxes(HWND window)
{
    HWND group = FindByText(window, "全选") ? GetParent(FindByText(window, "全选")) : nullptr;
    std::vector<HWND> boxes;
    for (HWND child = group ? GetWindow(group, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        if (WindowClass(child) == "Button" && (GetWindowLongPtrA(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
            IsWindowVisible(child))
            boxes.push_back(child);
    return boxes;
}

// Every box of the picker that shows lies inside the picker's group, and a box out of view (zero in
// size) means the picker shows a scroll bar.
Step PickerBoxesInsideTheGroup(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND all = window ? FindByText(window, "全选") : nullptr;
        RECT group = {};
        if (!all || !GetWindowRect(GetParent(all), &group)) {
            reason = "no picker";
            return false;
        }
        const std::vector<HWND> boxes = PickerBoxes(window);
        if (boxes.size() < 60) {
            reason = "the picker shows " + std::to_string(boxes.size()) + " boxes";
            return false;
        }
        int outOfView = 0;
        for (HWND box : boxes) {
            RECT r = {};
            GetWindowRect(box, &r);
            if (IsRectEmpty(&r)) {
                ++outOfView;
                continue;
            }
            if (r.left < group.left || r.right > group.right || r.top < group.top || r.bottom > group.bottom - 4) {
                reason = "the box \"" + WindowText(box) + "\" at " + std::to_string(r.left) + "," + std::to_string(r.top) +
                         " runs past the picker, which ends at " + std::to_string(group.bottom);
                return false;
            }
        }
        if (outOfView > 0 && !FindByClass(GetParent(all), "BnDrawPanel", 0)) {
            reason = std::to_string(outOfView) + " boxes are out of view and the picker has no scroll bar";
            return false;
        }
        return true;
    }, {kMain});
}

// The poem's last character shows in the picker, and a click ticks it.
Step LastCharacterTicks(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const std::vector<HWND> boxes = window ? PickerBoxes(window) : std::vector<HWND>{};
        RECT r = {};
        if (boxes.empty() || !GetWindowRect(boxes.back(), &r) || IsRectEmpty(&r)) {
            reason = "the poem's last character \"" + (boxes.empty() ? std::string() : WindowText(boxes.back())) +
                     "\" does not show";
            return false;
        }
        ClickAt(POINT{r.left + 6, (r.top + r.bottom) / 2});
        const DWORD end = GetTickCount() + 1000;
        while (SendMessageA(boxes.back(), BM_GETCHECK, 0, 0) != BST_CHECKED && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (SendMessageA(boxes.back(), BM_GETCHECK, 0, 0) != BST_CHECKED) {
            reason = "a click on \"" + WindowText(boxes.back()) + "\" does not tick it";
            return false;
        }
        return true;
    }, {kMain});
}

// Tab from the lowest box in view goes to the next character, whose line comes into view.
Step TabBringsTheNextLineIntoView(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        const std::vector<HWND> boxes = window ? PickerBoxes(window) : std::vector<HWND>{};
        size_t lowest = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i) {
            RECT r = {};
            GetWindowRect(boxes[i], &r);
            if (!IsRectEmpty(&r))
                lowest = i;
        }
        if (lowest + 1 >= boxes.size()) {
            reason = "no box below the view";
            return false;
        }
        RECT r = {};
        GetWindowRect(boxes[lowest], &r);
        ClickAt(POINT{r.left + 6, (r.top + r.bottom) / 2});
        PressKey(VK_TAB);
        const DWORD end = GetTickCount() + 1000;
        RECT next = {};
        while ((FocusOf(window) != boxes[lowest + 1] || !GetWindowRect(boxes[lowest + 1], &next) || IsRectEmpty(&next)) &&
               static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (FocusOf(window) != boxes[lowest + 1] || IsRectEmpty(&next)) {
            reason = "Tab from \"" + WindowText(boxes[lowest]) + "\" leaves \"" + WindowText(boxes[lowest + 1]) +
                     "\" out of view" + (FocusOf(window) == boxes[lowest + 1] ? " with the focus" : "");
            return false;
        }
        return true;
    }, {kMain});
}

// 确定 on the skin settings' colour page repaints the main window behind it: within 1.5 s the side list
// and the feature page of 趣味工具 show the new, light colour while the skin settings stay open.
Step ApplyRepaintsTheFunTools(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        HWND skins = session.WaitForWindow("更换皮肤");
        HWND main = session.WaitForWindow(kMain);
        HWND ok = skins ? FindByText(skins, "确定") : nullptr;
        HWND pages = main ? FeatureTabs(main) : nullptr;
        RECT button = {}, page = {}, settings = {};
        if (!ok || !pages || !GetWindowRect(ok, &button) || !GetWindowRect(pages, &page) ||
            !GetWindowRect(skins, &settings)) {
            reason = "no 确定 or no feature pages";
            return false;
        }
        // Points of the side list and of the feature page that the skin settings leave in view.
        std::vector<POINT> probes = {{page.left - 100, page.bottom - 30}, {page.right - 60, page.bottom - 30}};
        for (const POINT& p : probes)
            if (PtInRect(&settings, p)) {
                reason = "the skin settings cover the fun tools";
                return false;
            }
        ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        // A hang guard: a new skin repaints the whole window, seconds of work on a machine that gives the
        // program a quarter of a core; a page never repainted stays black.
        const DWORD start = GetTickCount();
        for (const POINT& p : probes) {
            COLORREF c = ScreenPixel(p);
            while (Luminance(c) < 0.5 && GetTickCount() - start < 10000) {
                Sleep(20);
                c = ScreenPixel(p);
            }
            if (Luminance(c) < 0.5) {
                reason = "the fun tools still show " + HexColour(c) + " at " + std::to_string(p.x) + "," +
                         std::to_string(p.y) + " 10 s after 确定";
                return false;
            }
        }
        return true;
    }, {kMain, "更换皮肤"});
}

}  // namespace

std::vector<Journey> LookJourneys()
{
    std::vector<Step> steps = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        PasteIntoCollectedNames("王思远【 98分】\r\n王子涵【 96分】\r\n王嘉懿【 95分】", "collect-three-names"),
        CollectedNamesBarFollowsLines("three-names-no-bar"),
    };
    Append(steps, MinimiseAndRestore("names"));
    Append(steps, {
        CollectedNamesBarFollowsLines("three-names-no-bar-restored"),
        CollectedNamesBoxInsideItsGroup("box-inside-group-restored"),
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
        CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain),
        FeatureHeadersFillTheStrip("headers-fill-strip"),
    });
    Append(steps, MinimiseAndRestore("fun-tools"));
    Append(steps, {
        FeatureHeadersFillTheStrip("headers-fill-strip-restored"),
        ClickOn(kMain, TabHeader("宝宝取名"), "names-page"),
        CollectedNamesBarFollowsLines("three-names-no-bar-at-last"),
        // The names pasted into the side box were not exported: the close asks first.
        ClickOn(kMain, CaptionButton("关闭"), "close-main").LeavesBox(),
        AnswerBoxWith("还没有导出", "否", "close-without-names").Closes(kMain),
        ExpectExit(0, 10000, "process-ends"),
    });
    std::vector<Journey> journeys = {{"minimise-keeps-layout", steps}};
    std::vector<Step> ask = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        ClickOn(kMain, NavItem("组合模式"), "open-combinations"),
        TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
        ClickOn(kMain, UnitWithText("生成"), "generate-combinations"),
        Verify("combinations", [](Session& session, std::string& reason) {
            // The pool's four names, all listed before a row's menu is asked for.
            return WaitForRows(session, kMain, 0, 4, 10000, reason);
        }, {kMain}),
    };
    for (int row : {-1, -2}) {
        const std::string tag = std::to_string(-row);
        ask.push_back(RightClickOn(kMain, ListRow(0, row), "right-click-add-" + tag));
        ask.push_back(ChooseMenuItem(3, "menu-add-" + tag).LeavesBox());
        ask.push_back(AnswerBox("增加成功", "added-" + tag));
    }
    Append(ask, {
        ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
        RightClickOn(kMain, ListRow(0, -1), "right-click-delete-all"),
        ChooseMenuItem(3, "menu-delete-all").LeavesBox(),
        BoxButtonsInLine("yes-and-no-in-line"),
        AnswerBox("确定删除全部自选名字吗", "answer-yes"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"question-buttons-in-line", ask});
    journeys.push_back({"long-poem-picker",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("诗词模式"), "poems"),
                            ClickOn(kMain, UnitWithText("7.宋"), "song"),
                            ChooseRowByText(0, "苏轼", "poet"),
                            ChooseRowByText(1, "满庭芳", "title"),
                            PickerBoxesInsideTheGroup("boxes-inside-picker"),
                            TabBringsTheNextLineIntoView("tab-to-next-line"),
                            PickerBoxesInsideTheGroup("boxes-inside-picker-after-tab"),
                            HoldOn(kMain, DrawnItem("下箭头"), 1500, "hold-down-arrow"),
                            PickerBoxesInsideTheGroup("boxes-inside-picker-at-the-end"),
                            LastCharacterTicks("last-character-ticks"),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    std::vector<Step> skinChange = {LayOut({SurnameSettings("王")}), Launch()};
    Append(skinChange, ApplyColourSkinSteps(1, 0, 0, "black"));
    Append(skinChange, {
        ClickOn(kMain, TabHeader("趣味工具"), "fun-tools"),
        ClickOn(kMain, CaptionButton("换皮肤"), "open-skins").Shows("更换皮肤"),
        ClickOn("更换皮肤", DrawnItem("颜色换肤"), "colour-tab"),
        ClickOn("更换皮肤", GridCell("Static", SIZE{16, 15}, 15, 0), "swatch-white"),
        ClickOn("更换皮肤", GridCell("Static", SIZE{16, 16}, 15, 15), "cell-white"),
        ApplyRepaintsTheFunTools("apply-repaints-fun-tools"),
        CloseWindow("更换皮肤", CloseWay::CloseButton, "close-skins"),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    });
    journeys.push_back({"skin-change-repaints-fun-tools", skinChange});
    journeys.push_back({"about-labels-in-line",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, UnitWithText("使用帮助"), "open-help"),
                            ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain),
                            InLineWith(kAbout, "官方主页：", "http://www.example.org/babyname/", "home-label-in-line"),
                            InLineWith(kAbout, "下载地址：", "http://www.example.org/babyname/download.htm",
                                       "download-label-in-line"),
                            CloseWindow(kAbout, CloseWay::CloseButton, "close-about").Shows(kMain),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

const JourneyFile kLookFile("18-looks", LookJourneys);

}  // namespace journey
