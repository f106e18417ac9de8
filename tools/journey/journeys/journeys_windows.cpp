// The secondary windows: the birth chart, the perpetual calendar with its tabs and clock tools, the
// skin settings, the help menu with the about window and its other items, and the export of the
// collected names.
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// What 软件升级 says while the update server cannot be reached (it never can: see the README).
constexpr char kUpdateServerUnreachable[] = "无法连接升级服务器";

// Where the collected names are exported: beside the program folder, so it outlives the program.
std::string ExportPath(const Session& session)
{
    return FolderOf(session.folder) + "\\收集的名字.txt";
}

// The point of a minimised window's caption strip a person clicks: its middle.
bool StripPoint(HWND window, POINT& at, std::string& reason)
{
    RECT strip = {};
    if (!IsIconic(window) || !GetWindowRect(window, &strip)) {
        reason = "\"" + WindowText(window) + "\" is not minimised";
        return false;
    }
    at = POINT{(strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2};
    return true;
}

// The selection of a text box, as "start-end" (empty for another control).
std::string SelectionOf(HWND control)
{
    if (WindowClass(control) != "Edit")
        return {};
    const DWORD selection = static_cast<DWORD>(SendMessageA(control, EM_GETSEL, 0, 0));
    return std::to_string(LOWORD(selection)) + "-" + std::to_string(HIWORD(selection));
}

// Minimises the window by its caption button; it becomes a strip on the desktop. The control that had
// the keyboard is noted: the restored window gives it back.
Step MinimiseBy(const std::string& caption, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT at;
        HWND window = nullptr;
        if (!session.Resolve(caption, CaptionButton("最小化"), at, window, reason))
            return false;
        session.mark = reinterpret_cast<size_t>(FocusOf(window));
        session.lastText = SelectionOf(FocusOf(window));
        if (!IsChild(window, FocusOf(window))) {
            reason = "no control of \"" + caption + "\" has the keyboard";
            return false;
        }
        ClickAt(at);
        const DWORD end = GetTickCount() + 3000;
        while (!IsIconic(window) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (!IsIconic(window)) {
            reason = "\"" + caption + "\" was not minimised";
            return false;
        }
        return true;
    });
}

// The restored window's keyboard focus is on the control that had it before the window was minimised,
// a text box with the text it had selected.
bool KeyboardBack(const Session& session, HWND window, std::string& reason)
{
    HWND before = reinterpret_cast<HWND>(session.mark);
    const DWORD end = GetTickCount() + 2000;
    while (FocusOf(window) != before && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(50);
    HWND focus = FocusOf(window);
    if (focus != before) {
        reason = "the keyboard is on " + (focus ? WindowClass(focus) + " \"" + WindowText(focus) + "\"" : "nothing") +
                 ", not on the " + WindowClass(before) + " \"" + WindowText(before) + "\" that had it";
        return false;
    }
    if (SelectionOf(focus) != session.lastText) {
        reason = "the text box that had the keyboard had " + session.lastText + " selected, now " + SelectionOf(focus);
        return false;
    }
    return true;
}

// A click (or a double click) on the strip of the minimised window restores it, in front and with the
// keyboard.
Step RestoreByStrip(const std::string& caption, int clicks, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(caption);
        POINT at;
        if (!window || !StripPoint(window, at, reason))
            return false;
        ClickAt(at, MouseButton::Left, clicks);
        const DWORD end = GetTickCount() + 3000;
        while ((IsIconic(window) || GetForegroundWindow() != window) && static_cast<int>(end - GetTickCount()) > 0)
            Sleep(50);
        if (IsIconic(window)) {
            reason = std::string("a ") + (clicks == 2 ? "double click" : "click") + " on the strip of \"" + caption +
                     "\" did not restore it";
            return false;
        }
        if (GetForegroundWindow() != window) {
            reason = "the restored \"" + caption + "\" is not in front";
            return false;
        }
        return KeyboardBack(session, window, reason);
    }, {caption});
}

}  // namespace

std::vector<Journey> WindowJourneys()
{
    std::vector<Journey> journeys;
    std::vector<Step> calendar = {
        ClickOn(kMain, NavItem("生辰八字"), "open-chart").Shows(kChart),
        CloseWindow(kChart, CloseWay::CloseButton, "close-chart"),
        ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
        ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
    };
    for (const char* tab : {"公历", "日历牌", "时间", "事务", "农历"}) {
        const std::string name = std::string("tab-") + (tab == std::string("公历")     ? "solar"
                                                        : tab == std::string("日历牌") ? "board"
                                                        : tab == std::string("时间")   ? "time"
                                                        : tab == std::string("事务")   ? "tasks"
                                                                                       : "lunar");
        calendar.push_back(ClickOn(kCalendar, TabHeader(tab), name));
        if (tab == std::string("日历牌")) {
            calendar.push_back(ClickOn(kCalendar, UnitWithText("刷新"), "board-refresh"));
            calendar.push_back(ClickOn(kCalendar, UnitWithText("四柱"), "board-pillars"));
            calendar.push_back(ClickOn(kCalendar, UnitWithText("节气"), "board-terms"));
        }
    }
    calendar.push_back(CloseWindow(kCalendar, CloseWay::CloseButton, "close-calendar").Shows(kMain));
    journeys.push_back({"calendar", calendar});

    journeys.push_back({"skins", SkinSettingsSteps()});

    journeys.push_back({"help-export",
                        {
                            ClickOn(kMain, UnitWithText("使用帮助"), "open-help"),
                            ChooseMenuItem(1, "menu-about").Shows(kAbout).Hides(kMain),
                            CloseWindow(kAbout, CloseWay::CloseButton, "close-about").Shows(kMain),
                            ClickOn(kMain, UnitWithText("使用帮助"), "open-help-again"),
                            ChooseMenuItem(2, "menu-upgrade").LeavesBox(),
                            AnswerBox(kUpdateServerUnreachable, "upgrade-unreachable"),
                            // The run's first file dialog loads the shell's folders and drives on the
                            // program's thread, which on a busy machine takes seconds.
                            ClickOn(kMain, UnitWithText("导出自选"), "export").LeavesBox().AnswersWithin(10000),
                            Verify("save-as", [](Session& session, std::string& reason) {
                                const DWORD end = GetTickCount() + 5000;
                                HWND dialog = nullptr;
                                while (!(dialog = session.MessageBox()) && static_cast<int>(end - GetTickCount()) > 0)
                                    Sleep(50);
                                HWND name = dialog ? FindByClass(dialog, "Edit", 0) : nullptr;
                                if (!name) {
                                    reason = "no save dialog with a file name field";
                                    return false;
                                }
                                RECT r;
                                GetWindowRect(name, &r);
                                ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                                PressKey(VK_END);
                                PressKey(VK_HOME, VK_SHIFT);
                                // An export left by an earlier run would bring the replace question.
                                DeleteFileA(ExportPath(session).c_str());
                                PasteText(ExportPath(session));
                                PressKey(VK_RETURN);
                                return true;
                            }).LeavesBox(),
                            AnswerBox("导出", "exported-box"),
                            Verify("file-written", [](Session& session, std::string& reason) {
                                std::string bytes;
                                if (!ReadWholeFile(ExportPath(session), bytes) || FindWholeText(bytes, "【") == std::string::npos) {
                                    reason = "the export holds \"" + bytes + "\"";
                                    return false;
                                }
                                return true;
                            }),
                        }});
    journeys.push_back({"restart",
                        {
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                            Launch(),
                            Verify("surname-kept", [](Session& session, std::string& reason) {
                                HWND window = session.WaitForWindow(kMain);
                                HWND surname = window ? FindRightOf(window, "姓氏：") : nullptr;
                                if (!surname || WindowText(surname) != "王") {
                                    reason = "the surname box holds \"" + (surname ? WindowText(surname) : std::string()) + "\"";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            Verify("favourites-kept", [](Session& session, std::string& reason) {
                                if (RowsOf(session, kMain, 0).empty()) {
                                    reason = "no favourites after the restart";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            Verify("export-kept", [](Session& session, std::string& reason) {
                                std::string bytes;
                                if (!ReadWholeFile(ExportPath(session), bytes) || bytes.empty()) {
                                    reason = "the exported file is gone";
                                    return false;
                                }
                                return true;
                            }),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-again"),
                            ExpectExit(0, 10000, "process-ends-again"),
                        }});
    // Every choice of a help item acts, the same item twice in a row too.
    std::vector<Step> help = {LayOut({}), Launch()};
    for (const char* time : {"first", "again"}) {
        const std::string tag = time;
        for (Step& step : std::vector<Step>{
                 ClickOn(kMain, UnitWithText("使用帮助"), "open-help-about-" + tag),
                 ChooseMenuItem(1, "contact-us-" + tag).Shows(kAbout).Hides(kMain),
                 CloseWindow(kAbout, CloseWay::CloseButton, "close-about-" + tag).Shows(kMain),
             })
            help.push_back(std::move(step));
    }
    for (const char* time : {"first", "again"}) {
        const std::string tag = time;
        help.push_back(ClickOn(kMain, UnitWithText("使用帮助"), "open-help-upgrade-" + tag));
        help.push_back(ChooseMenuItem(2, "upgrade-" + tag).LeavesBox());
        help.push_back(AnswerBox(kUpdateServerUnreachable, "upgrade-unreachable-" + tag));
    }
    // 软件主页 has no page to open: the window goes on as it was.
    help.push_back(ClickOn(kMain, UnitWithText("使用帮助"), "open-help-home"));
    help.push_back(ChooseMenuItem(3, "home-page"));
    help.push_back(CloseWindow(kMain, CloseWay::CloseButton, "close-main"));
    help.push_back(ExpectExit(0, 10000, "process-ends"));
    journeys.push_back({"help-menu", help});
    // A minimised window is a caption strip on the desktop: a click or a double click there restores it.
    journeys.push_back({"minimise-restore",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            MinimiseBy(kMain, "minimise-main"),
                            RestoreByStrip(kMain, 1, "click-restores-main"),
                            MinimiseBy(kMain, "minimise-main-again"),
                            RestoreByStrip(kMain, 2, "double-click-restores-main"),
                            // The modal 生辰八字 has no minimise (journeys_modal_windows.cpp); while it is up the
                            // main window shows but is disabled: a click on it leaves 生辰八字 in front with the
                            // keyboard.
                            ClickOn(kMain, NavItem("生辰八字"), "open-chart").Shows(kChart),
                            ClickOn(kMain, WhileDisabled(FreeCaption()), "click-disabled-main"),
                            Verify("chart-in-front", [](Session& session, std::string& reason) {
                                HWND chart = session.WaitForWindow(kChart);
                                const DWORD end = GetTickCount() + 3000;
                                while (GetForegroundWindow() != chart && static_cast<int>(end - GetTickCount()) > 0)
                                    Sleep(50);
                                if (GetForegroundWindow() != chart || !IsChild(chart, FocusOf(chart))) {
                                    reason = "a click on the main window left 生辰八字 behind or without the keyboard";
                                    return false;
                                }
                                return true;
                            }, {kMain, kChart}),
                            Press(VK_ESCAPE, 0, "escape-closes-chart").Closes(kChart),
                            // The report and the calendar stand in for the hidden main window.
                            ClickOn(kMain, NavItem("姓名评测"), "open-scoring"),
                            WaitFor(kScoring),
                            TypeInto(kScoring, NthOfClass("Edit", 0), "思远", "type-name"),
                            ClickOn(kScoring, UnitWithText("开始评分"), "score").Shows(kReport).Hides(kMain),
                            MinimiseBy(kReport, "minimise-report"),
                            RestoreByStrip(kReport, 1, "click-restores-report"),
                            MinimiseBy(kReport, "minimise-report-again"),
                            RestoreByStrip(kReport, 2, "double-click-restores-report"),
                            Press(VK_ESCAPE, 0, "escape-closes-report").Closes(kReport).Shows(kMain),
                            CloseWindow(kScoring, CloseWay::Escape, "close-scoring"),
                            ClickOn(kMain, TabHeader("趣味工具"), "open-fun-tools"),
                            ClickOn(kMain, SideListRow("万年历"), "open-calendar").Shows(kCalendar).Hides(kMain),
                            MinimiseBy(kCalendar, "minimise-calendar"),
                            RestoreByStrip(kCalendar, 1, "click-restores-calendar"),
                            MinimiseBy(kCalendar, "minimise-calendar-again"),
                            RestoreByStrip(kCalendar, 2, "double-click-restores-calendar"),
                            Press(VK_ESCAPE, 0, "escape-closes-calendar").Closes(kCalendar).Shows(kMain),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    return journeys;
}

const JourneyFile kWindowFile("03-windows", WindowJourneys);

}  // namespace journey
