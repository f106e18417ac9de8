// A parent with the keyboard alone: types the surname, chooses 女, generates and stops, adds a name to
// the side box, combines a pool and adds a name to the favourites, opens 自选列表 and 姓名评测, scores
// a name and closes every window. No step touches
// the mouse; the pointer is where it was at the start when the program ends.
#include <functional>
#include <string>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/journeys/keyboard_steps.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// Typed over the 王 that the laid-out settings put in the surname box. The later checks
// (surname-typed, the report's 李思远 and on-surname-again) all compare against this same constant,
// so changing it here keeps them in step.
constexpr char kSurname[] = "李";

// Reads the window's style bits through GWL_STYLE, so a control's kind can be told by its flags as
// well as by its class.
LONG_PTR StyleOf(HWND window)
{
    return GetWindowLongPtrA(window, GWL_STYLE);
}

// Has the (focus, window) shape that TabUntil and FocusIs take as a predicate; the window argument
// is not used. An Edit matches only with ES_MULTILINE set, so a single-line Edit never matches.
bool IsMultiLineEdit(HWND focus, HWND)
{
    return WindowClass(focus) == "Edit" && (StyleOf(focus) & ES_MULTILINE);
}

// Matches on the class name alone. The journey uses it to check where Escape sends the keyboard
// out of the side box.
bool IsTabControl(HWND focus, HWND)
{
    return WindowClass(focus) == "SysTabControl32";
}

// Notes the name in a column of the first row of the first list.
Step RememberFirstRow(size_t column, const std::string& name)
{
    // Stores the cell in session.lastText, where later checks (side-box-holds-name,
    // favourite-listed) look for it. The step fails on an empty list or on a first row with no
    // cell at that column index.
    return Verify(name, [=](Session& session, std::string& reason) {
        const Rows rows = RowsOf(session, kMain, 0);
        if (rows.empty() || rows[0].size() <= column) {
            reason = "the list has no first row";
            return false;
        }
        // The cell is kept whole when it holds no 【; FindWholeText then gives npos and the resize
        // is skipped.
        session.lastText = rows[0][column];
        // A name and its score tag: the name alone.
        const size_t tag = FindWholeText(session.lastText, "【");
        // For a cell read as "name【tag】", the text is cut at the bracket's offset, so only "name"
        // is kept for comparing with the side box and the favourites.
        if (tag != std::string::npos)
            session.lastText.resize(tag);
        return true;
    });
}

// The radio is checked and has the keyboard, the other one of its group not checked.
Step RadioChosen(const std::string& chosen, const std::string& other, const std::string& name)
{
    // Three things must all hold: the chosen radio reports BST_CHECKED, the other reports
    // BST_UNCHECKED, and keyboard focus sits on the chosen one. A radio that is checked but not
    // focused fails too.
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kMain);
        HWND radio = FindByText(window, chosen);
        HWND rest = FindByText(window, other);
        if (!radio || SendMessageA(radio, BM_GETCHECK, 0, 0) != BST_CHECKED ||
            SendMessageA(rest, BM_GETCHECK, 0, 0) != BST_UNCHECKED || FocusOf(window) != radio) {
            reason = chosen + " is not chosen and focused: the focus is on " + DescribeWindow(FocusOf(window));
            return false;
        }
        return true;
    }, {kMain});
}

}  // namespace

// Builds one journey whose steps depend on their order. Each key press acts on wherever the
// previous step left the focus, so moving or removing a step shifts what every later Tab, Home or
// arrow lands on.
std::vector<Journey> KeyboardJourneys()
{
    std::vector<Journey> journeys;
    // NotePointer near the start and PointerUntouched near the end bracket every keyboard step.
    // Any mouse move in between fails the journey.
    journeys.push_back({"keyboard-only",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            NotePointer(),
                            // The window opens with the keyboard in the surname box, the first thing typed.
                            FocusIs(kMain, "the surname box", HasText("Edit", "王"), "starts-on-surname"),
                            Keys({{VK_END, 0}, {VK_HOME, VK_SHIFT}}, "select-surname"),
                            Paste(kSurname, "type-surname"),
                            Verify("surname-typed", [](Session& session, std::string& reason) {
                                // Reads whatever control holds the focus, so the check also shows
                                // that the paste left the keyboard in the box it typed into.
                                HWND box = FocusOf(session.WaitForWindow(kMain));
                                if (WindowText(box) != kSurname) {
                                    reason = "the surname box holds \"" + WindowText(box) + "\"";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            Keys({{VK_TAB, 0}}, "tab-to-sex"),
                            FocusIs(kMain, "男, the checked radio of its group", HasText("Button", "男"), "on-boy"),
                            // End and Home choose the group's last and first radio.
                            Keys({{VK_END, 0}}, "end-to-girl"),
                            RadioChosen("女", "男", "girl-by-end"),
                            Keys({{VK_HOME, 0}}, "home-to-boy"),
                            RadioChosen("男", "女", "boy-by-home"),
                            Keys({{VK_RIGHT, 0}}, "arrow-to-girl"),
                            Verify("girl-chosen", [](Session& session, std::string& reason) {
                                // Same test as RadioChosen, spelled out after the Right arrow. The
                                // arrow must both check 女 and move the focus onto it.
                                HWND window = session.WaitForWindow(kMain);
                                HWND girl = FindByText(window, "女");
                                HWND boy = FindByText(window, "男");
                                if (!girl || SendMessageA(girl, BM_GETCHECK, 0, 0) != BST_CHECKED ||
                                    SendMessageA(boy, BM_GETCHECK, 0, 0) != BST_UNCHECKED || FocusOf(window) != girl) {
                                    reason = "女 is not chosen and focused: the focus is on " + DescribeWindow(FocusOf(window));
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            TabUntil(kMain, "生成", HasText("Button", "生成"), "tab-to-generate"),
                            Keys({{VK_RETURN, 0}}, "enter-generates"),
                            Verify("rows-generated", [](Session& session, std::string& reason) {
                                // By its arguments: the first list, 3 rows, within 5000 ms.
                                return WaitForRows(session, kMain, 0, 3, 5000, reason);
                            }, {kMain}),
                            TabUntil(kMain, "停止", HasText("Button", "停止"), "tab-to-stop"),
                            Keys({{VK_SPACE, 0}}, "space-stops"),
                            Verify("generation-stopped", [](Session& session, std::string& reason) {
                                // Stopping is checked two ways. The button must read 生成 again
                                // within 3000 ms, and the row count must then stay put. For
                                // example, 40 rows before and 40 after the 600 ms pause passes,
                                // while 40 then 45 fails with "rows went on from 40 to 45".
                                if (!WaitForButtonText(session, kMain, "生成", 3000, reason))
                                    return false;
                                const size_t before = RowsOf(session, kMain, 0).size();
                                Sleep(600);
                                const size_t after = RowsOf(session, kMain, 0).size();
                                if (after != before) {
                                    reason = "rows went on from " + std::to_string(before) + " to " + std::to_string(after);
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            // A name of the list into the side box 自选列表, through the list's menu.
                            TabUntil(kMain, "the name list", IsFirstList, "tab-to-list"),
                            Keys({{VK_HOME, 0}}, "first-row"),
                            RememberFirstRow(0, "read-row"),
                            Keys({{VK_F10, VK_SHIFT}}, "shift-f10"),
                            ChooseMenuItem(3, "menu-add"),
                            Verify("side-box-holds-name", [](Session& session, std::string& reason) {
                                // Read once the program has taken the menu's choice, which a busy machine
                                // can hold back past the first look.
                                HWND window = session.WaitForWindow(kMain);
                                // The deadline is kept as a tick count. The signed difference in
                                // the loop condition stays right when GetTickCount wraps past 2^32
                                // milliseconds.
                                const DWORD end = GetTickCount() + kAnswerMilliseconds;
                                do {
                                    std::string ignored;
                                    // Each round first lets the program settle. The idle wait's
                                    // own failure reason is dropped, because the loop's deadline
                                    // alone decides the outcome.
                                    WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored);
                                    // The remembered name must stand at position 0 of a multi-line
                                    // box's text. A name found later in the text does not count as
                                    // the one just added.
                                    for (HWND w : VisibleDescendants(window))
                                        if (IsMultiLineEdit(w, window) && FindWholeText(WindowText(w), session.lastText) == 0)
                                            return true;
                                    // Looks again every 100 ms until kAnswerMilliseconds have
                                    // passed.
                                    Sleep(100);
                                } while (static_cast<int>(end - GetTickCount()) > 0);
                                reason = "the side box does not hold \"" + session.lastText + "\"";
                                return false;
                            }, {kMain}),
                            FocusIs(kMain, "the name list", IsFirstList, "focus-stays-on-list"),
                            // The side box lets Tab, Shift+Tab and Escape go.
                            TabUntil(kMain, "the side box", IsMultiLineEdit, "tab-to-side-box"),
                            Keys({{VK_TAB, 0}}, "tab-leaves-side-box"),
                            Verify("side-box-left", [](Session& session, std::string& reason) {
                                // The check passes as soon as the focus is in no multi-line Edit
                                // at all; where exactly Tab went is not checked.
                                HWND window = session.WaitForWindow(kMain);
                                if (IsMultiLineEdit(FocusOf(window), window)) {
                                    reason = "Tab stayed in the side box";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            Keys({{VK_TAB, VK_SHIFT}}, "shift-tab-back"),
                            FocusIs(kMain, "the side box", IsMultiLineEdit, "back-in-side-box"),
                            Keys({{VK_TAB, VK_SHIFT}}, "shift-tab-leaves"),
                            FocusIs(kMain, "the name list", IsFirstList, "shift-tab-left-side-box"),
                            Keys({{VK_TAB, 0}}, "tab-into-side-box-again"),
                            Keys({{VK_ESCAPE, 0}}, "escape-leaves-side-box"),
                            FocusIs(kMain, "the page tabs", IsTabControl, "escape-went-to-tabs"),
                            Verify("no-tab-typed", [](Session& session, std::string& reason) {
                                // The Tabs, Shift+Tabs and Escape sent while the side box had the
                                // focus must have moved the focus only. A '\t' in any visible
                                // multi-line Edit's text fails the step.
                                HWND window = session.WaitForWindow(kMain);
                                for (HWND w : VisibleDescendants(window))
                                    if (IsMultiLineEdit(w, window) && WindowText(w).find('\t') != std::string::npos) {
                                        reason = "a tab character went into the side box";
                                        return false;
                                    }
                                return true;
                            }, {kMain}),
                            // 组合模式 by Ctrl+Tab: the pool typed, combined, a name into the favourites.
                            Keys({{VK_TAB, VK_CONTROL}}, "ctrl-tab-to-combination"),
                            PageShown(1, "combination-page"),
                            TabUntil(kMain, "the pool box", IsMultiLineEdit, "tab-to-pool"),
                            Paste("浩,然,宇", "type-pool"),
                            TabUntil(kMain, "生成", HasText("Button", "生成"), "tab-to-generate-combinations"),
                            Keys({{VK_RETURN, 0}}, "enter-combines"),
                            Verify("combinations", [](Session& session, std::string& reason) {
                                // Three characters in the pool; the first list must reach 3 rows
                                // within 10000 ms.
                                return WaitForRows(session, kMain, 0, 3, 10000, reason);
                            }, {kMain}),
                            TabUntil(kMain, "the combination list", IsFirstList, "tab-to-combinations"),
                            Keys({{VK_HOME, 0}}, "first-combination"),
                            RememberFirstRow(1, "read-combination"),
                            Keys({{VK_APPS, 0}}, "menu-key"),
                            ChooseMenuItem(3, "menu-add-favourite").LeavesBox(),
                            AnswerBoxByKey("增加成功", "added-box"),
                            FocusIs(kMain, "the combination list", IsFirstList, "focus-back-on-list"),
                            // 自选列表 by the page keys.
                            Keys({{VK_NEXT, VK_CONTROL}, {VK_NEXT, VK_CONTROL}}, "ctrl-page-down-to-favourites"),
                            PageShown(3, "favourites-page"),
                            Verify("favourite-listed", [](Session& session, std::string& reason) {
                                // Column 1 is compared, the same column RememberFirstRow(1, ...)
                                // stored. Rows with fewer than two cells are skipped.
                                for (const auto& row : RowsOf(session, kMain, 0))
                                    if (row.size() > 1 && row[1] == session.lastText)
                                        return true;
                                // Reached when no row's second cell equals the remembered
                                // combination.
                                reason = "the favourites do not list \"" + session.lastText + "\"";
                                return false;
                            }, {kMain}),
                            // 姓名评测 from the navigation bar.
                            TabUntil(kMain, "the navigation bar", IsNavBar, "tab-to-nav-bar"),
                            Keys({{VK_HOME, 0}, {VK_RIGHT, 0}, {VK_RETURN, 0}}, "open-scoring"),
                            WaitFor(kScoring),
                            TabUntil(kScoring, "the name box", [](HWND focus, HWND) { return WindowClass(focus) == "Edit"; },
                                     "tab-to-name"),
                            Keys({{VK_END, 0}, {VK_HOME, VK_SHIFT}}, "select-name"),
                            Paste("思远", "type-name"),
                            TabUntil(kScoring, "开始评分", HasText("Button", "开始评分"), "tab-to-score"),
                            Keys({{VK_RETURN, 0}}, "enter-scores").Shows(kReport).Hides(kMain),
                            ReportShowsName(std::string(kSurname) + "思远", "report-shows-name"),
                            CloseByKey(kReport, VK_ESCAPE, 0, "escape-closes-report").Shows(kMain),
                            CloseByKey(kScoring, VK_ESCAPE, 0, "escape-closes-scoring"),
                            FocusIs(kMain, "the navigation bar", IsNavBar, "focus-back-on-nav-bar"),
                            // The surname box lies two Tabs on from the navigation bar, past 使用帮助.
                            Keys({{VK_TAB, 0}, {VK_TAB, 0}}, "two-tabs-to-surname"),
                            FocusIs(kMain, "the surname box", HasText("Edit", kSurname), "on-surname-again"),
                            PointerUntouched(),
                            // The side box holds a collected name: the close asks first, and N answers 否.
                            Keys({{VK_F4, VK_MENU}}, "alt-f4-asks").LeavesBox(),
                            Verify("n-closes-without-names", [](Session& session, std::string& reason) {
                                // The box must name the unexported names and be in front before N
                                // is sent. PressKey is real input, so it reaches whichever window
                                // is foreground.
                                HWND box = session.WaitForMessageBox();
                                if (!box || FindWholeText(session.MessageBoxText(box), "还没有导出") == std::string::npos ||
                                    !WaitUntilForeground(box, kAnswerMilliseconds)) {
                                    reason = "no question about the collected names in front";
                                    return false;
                                }
                                // N is sent as a key press, not a click, so no step of the journey
                                // uses the mouse.
                                PressKey('N');
                                // The answer counts as given only once the box has gone within
                                // kAnswerMilliseconds. The Closes(kMain) on the step then expects
                                // the main window to end as well.
                                return WaitUntilGone(box, kAnswerMilliseconds);
                            }).Closes(kMain),
                            ExpectExit(0, 10000, "process-ends"),
                        }});
    // The vector holds the single keyboard-only journey.
    return journeys;
}

// Pairs the name "11-keyboard" with KeyboardJourneys, the function that builds this file's
// journeys.
const JourneyFile kKeyboardFile("11-keyboard", KeyboardJourneys);

}  // namespace journey
