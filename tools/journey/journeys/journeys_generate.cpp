// The first page and the combination page: names generated, paused, resumed and stopped, a minimum
// score, the result list's menu, the combination pool typed with either kind of comma, favourites.
#include <windows.h>

#include <algorithm>
#include <set>

#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

constexpr char kMinimumCheck[] = "自动挑选评分为*";

// Rows that grow while the generator runs and stand still while it is paused.
Step RowsStandStill(const std::string& name)
{
    // Counts the rows, waits half a second and counts again. Any difference means the generator
    // kept adding rows after the pause.
    return Verify(name, [](Session& session, std::string& reason) {
        const size_t before = RowsOf(session, kMain, 0).size();
        Sleep(500);
        const size_t after = RowsOf(session, kMain, 0).size();
        if (before != after) {
            reason = "rows went on from " + std::to_string(before) + " to " + std::to_string(after) + " while paused";
            return false;
        }
        return true;
    }, {kMain});
}

Step RowsGrow(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        const size_t before = RowsOf(session, kMain, 0).size();
        // WaitForRows is given before + 5 as its target within 10000 ms. For example, with 20 rows
        // listed at resume, the step waits for 25, so a resume that adds fewer than five rows in
        // ten seconds fails.
        return WaitForRows(session, kMain, 0, static_cast<int>(before) + 5, 10000, reason);
    }, {kMain});
}

Step AllScoresAbove(int minimum, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        // A start clears the list: every row is of the run with the minimum.
        const Rows rows = RowsOf(session, kMain, 0);
        // An empty list fails here, so the loop below cannot pass on no rows at all.
        if (rows.empty()) {
            reason = "no names listed";
            return false;
        }
        for (const auto& row : rows) {
            // The comparison is strict: a name scoring exactly the minimum fails. With minimum 85,
            // a score of 85 is reported and 86 passes.
            if (ScoreIn(row[0]) <= minimum) {
                reason = "\"" + row[0] + "\" does not score above " + std::to_string(minimum);
                return false;
            }
        }
        return true;
    }, {kMain});
}

// 生成 clicked, until the first list holds `rows` rows (waited for up to `milliseconds`).
std::vector<Step> RunUntilRows(const std::string& generateStep, const std::string& rowsStep, int rows, int milliseconds)
{
    // Two steps: the click, then a wait on the first list of kMain for at least `rows` rows.
    return {
        ClickOn(kMain, UnitWithText("生成"), generateStep),
        Verify(rowsStep, [=](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, rows, milliseconds, reason);
        }, {kMain}),
    };
}

// A run until the rows, and 停止: the steps "generate-<tag>", `rowsStep` and "stop-<tag>".
std::vector<Step> StoppedRun(const std::string& tag, const std::string& rowsStep, int rows, int milliseconds)
{
    // The steps are named after the tag, for example "generate-two" and "stop-two", so each run
    // gets its own step names when one journey holds several runs.
    std::vector<Step> steps = RunUntilRows("generate-" + tag, rowsStep, rows, milliseconds);
    steps.push_back(ClickOn(kMain, UnitWithText("停止"), "stop-" + tag));
    return steps;
}

// A stopped run with the minimum score 85 set: every name listed scores above it.
std::vector<Step> RunAbove85()
{
    // Waits up to 20000 ms for 5 rows, stops the run, then checks every listed score against 85.
    std::vector<Step> steps = StoppedRun("85", "rows-85", 5, 20000);
    steps.push_back(AllScoresAbove(85, "all-above-85"));
    return steps;
}

// The message box in front shows its word in as many lines of ink as the word has lines: none is wrapped,
// which would cut a line where the box likes ("满分是 100" above "分，…").
Step BoxShowsLines(int lines, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        // Waits for the message box and then for the program to go idle. The idle wait's own
        // reason is thrown away, so either failure is reported as no message box.
        HWND box = session.WaitForMessageBox();
        std::string ignored;
        if (!box || !WaitUntilIdle(*session.program, kAnswerMilliseconds, ignored)) {
            reason = "no message box";
            return false;
        }
        HWND text = nullptr;
        // Keeps the last shown Static child that carries text, which passes over Static controls
        // with no text in the box.
        for (HWND child : ShownOfClass(box, "Static"))
            if (!WindowText(child).empty())
                text = child;
        RECT area = {};
        if (!text || !GetWindowRect(text, &area)) {
            reason = "the message box shows no text";
            return false;
        }
        // ScreenPixels is indexed here as rows of `width` pixels, one after another, so pixel (x,
        // y) sits at y * width + x.
        const std::vector<COLORREF> pixels = ScreenPixels(area);
        const int width = area.right - area.left;
        int shown = 0;
        bool inkAbove = false;
        // Stops once a whole pixel row no longer fits in the buffer. A zero-width area never
        // enters the loop and counts zero lines.
        for (int y = 0; width > 0 && static_cast<size_t>((y + 1) * width) <= pixels.size(); ++y) {
            bool ink = false;
            for (int x = 0; x < width && !ink; ++x) {
                const COLORREF c = pixels[static_cast<size_t>(y * width + x)];
                // A pixel counts as ink when its channels sum below 300. For example, black text
                // (0, 0, 0) sums to 0 and is ink, while a white background (255, 255, 255) sums to
                // 765 and is not.
                ink = GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
            }
            // Counts bands of inked pixel rows: each inked row whose row above was blank starts a
            // new line. For example, rows blank, ink, ink, blank, ink give 2.
            shown += ink && !inkAbove;
            inkAbove = ink;
        }
        if (shown != lines) {
            reason = "the box shows \"" + WindowText(text) + "\" in " + std::to_string(shown) + " lines, not " +
                     std::to_string(lines);
            return false;
        }
        return true;
    });
}

// The name of row `row` of the first list, kept for the next steps.
Step RememberRow(int row, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        const Rows rows = RowsOf(session, kMain, 0);
        HWND list = VisibleList(session, kMain, 0);
        // A negative row counts from the top visible row: -1 gives TopVisibleRow itself and -2 the
        // row below it. Without a list, a negative row stays negative and fails the bounds check.
        const int index = list && row < 0 ? TopVisibleRow(list) - row - 1 : row;
        if (index < 0 || static_cast<int>(rows.size()) <= index) {
            reason = "no row " + std::to_string(index);
            return false;
        }
        const auto& cells = rows[static_cast<size_t>(index)];
        // Prefers the second cell when it has text and falls back to the first, so the name is
        // found whichever column the list keeps it in.
        const std::string& cell = cells.size() > 1 && !cells[1].empty() ? cells[1] : cells[0];
        // Keeps the text before 【, which marks the row's score tag, so lastText holds the bare
        // name for later comparisons.
        session.lastText = cell.substr(0, FindWholeText(cell, "【"));
        return true;
    });
}

// Types a pool into the box below the pool label, generates, and checks the result. The check
// requires at least three rows, no name with a broken character, and each of 浩, 然 and 宇 used
// somewhere in the listed names.
std::vector<Step> CombinationRun(const char* pool, const char* label)
{
    const std::string tag = label;
    return {
        TypeInto(kMain, UnitBelow("请输入备选汉字*"), pool, "type-pool-" + tag),
        ClickOn(kMain, UnitWithText("生成"), "generate-" + tag),
        Verify("whole-characters-" + tag, [=](Session& session, std::string& reason) {
            if (!WaitForRows(session, kMain, 0, 3, 10000, reason))
                return false;
            // Gives the list a moment past the third row before it is read.
            Sleep(300);
            const Rows rows = RowsOf(session, kMain, 0);
            std::string pooled;
            for (const auto& row : rows) {
                // Unlike RememberRow, this takes the second cell whenever it exists, even an empty
                // one.
                const std::string& name = row.size() > 1 ? row[1] : row[0];
                if (HoldsBrokenCharacter(name)) {
                    reason = "row \"" + name + "\" holds a broken character";
                    return false;
                }
                pooled += name;
            }
            // The pool is checked against all rows joined together, so each pool character only
            // has to appear in at least one name.
            for (const char* character : {"浩", "然", "宇"}) {
                if (FindWholeText(pooled, character) == std::string::npos) {
                    reason = std::string("no row uses ") + character;
                    return false;
                }
            }
            return true;
        }, {kMain}),
    };
}

// A hundred characters of the pool: a combination run of ten thousand names.
constexpr char kHundredCharacters[] =
    "浩然宇轩博文子涵梓睿思源俊杰晨阳嘉豪天佑明哲泽宏志远家乐雨辰一鸣正昊皓致鹏飞建华国庆立新永康振伟诚安邦"
    "瑞祥德润开朗信达海涛云峰墨书恒景行怀瑾承弘毅修齐平和悦心宁静恩泰铭诗雅婉清琪瑶琳欣怡欢彤妍佳颖晴雪";
// The row count the long combination run must reach, 100 × 100 for the hundred-character pool.
constexpr int kHundredSquared = 10000;

// The selected row of the first list is this one and the list shows it; its name is kept.
Step SelectedRowIs(int expected, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND list = VisibleList(session, kMain, 0);
        const int selected = list ? SelectedListRow(list) : -1;
        RECT shown;
        // Fails when no list is found (selected is -1), when another row is selected, or when the
        // row's rectangle cannot be read.
        if (selected != expected || !ListViewRowRect(list, selected, shown)) {
            reason = "row " + std::to_string(selected) + " is selected, not row " + std::to_string(expected);
            return false;
        }
        RECT client;
        GetClientRect(list, &client);
        // Turns the list's client rectangle into screen coordinates, treating the RECT as two
        // POINTs, so it can be compared with the row rectangle's coordinates.
        MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&client), 2);
        // The row must lie wholly inside the client area; a partly scrolled-out row counts as not
        // in view.
        if (shown.top < client.top || shown.bottom > client.bottom) {
            reason = "the selected row is not in view";
            return false;
        }
        const std::vector<std::string> cells = ListViewRow(list, selected);
        if (cells.empty()) {
            reason = "row " + std::to_string(selected) + " cannot be read";
            return false;
        }
        const std::string& cell = cells.size() > 1 && !cells[1].empty() ? cells[1] : cells[0];
        session.lastText = cell.substr(0, FindWholeText(cell, "【"));
        // The comma expression sets the reason and yields false when the selected row gives an
        // empty name.
        return !session.lastText.empty() || (reason = "the selected row is empty", false);
    }, {kMain});
}
}  // namespace

// The order of push_back matters. result-menu and combination have no LayOut or Launch and go on
// from the program and rows that generate leaves, so they must stay after it.
std::vector<Journey> GenerateJourneys()
{
    std::vector<Journey> journeys;
    // The minimum score box reads full-width digits, and refuses a minimum no name can pass with a word.
    std::vector<Step> minimum = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        ClickOn(kMain, UnitWithText(kMinimumCheck), "tick-minimum"),
        TypeInto(kMain, UnitRightOf("自动挑选评分为："), "８５", "type-full-width-85"),
    };
    // A run with the full-width ８５ typed must still list only names above 85, which shows the box
    // read those digits as 85.
    Append(minimum, RunAbove85());
    Append(minimum, {
        Verify("count-rows", [](Session& session, std::string&) {
            // Records the row count before the refused start so nothing-started can compare
            // against it.
            session.mark = RowsOf(session, kMain, 0).size();
            return true;
        }),
        TypeInto(kMain, UnitRightOf("自动挑选评分为："), "100", "type-100"),
        ClickOn(kMain, UnitWithText("生成"), "generate-100").LeavesBox(),
        BoxShowsLines(2, "refusal-lines-whole").LeavesBox(),
        AnswerBox("请填一个小于100的分数", "refused-100"),
        Verify("nothing-started", [](Session& session, std::string& reason) {
            // Waits for the button to read 生成 again, then compares the row count with the mark. A
            // run that had started would clear or grow the list and change the count.
            if (!WaitForButtonText(session, kMain, "生成", 1000, reason))
                return false;
            Sleep(300);
            const size_t rows = RowsOf(session, kMain, 0).size();
            if (rows != session.mark) {
                reason = std::to_string(session.mark) + " rows became " + std::to_string(rows);
                return false;
            }
            return true;
        }, {kMain}),
    });
    journeys.push_back({"minimum-score-box", minimum});
    // 二字 draws one character: its few names come again and again; 三字 lists a name once in a run.
    std::vector<Step> drawn = {
        LayOut({SurnameSettings("欧阳")}),
        Launch(),
        ClickOn(kMain, UnitWithText("女"), "choose-girl"),
        ChooseComboItem(kMain, UnitRightOf("名字字数："), 0, "choose-two"),
        ClickOn(kMain, UnitWithText("第二个字限定五行："), "limit-second-to-metal"),
        ClickOn(kMain, UnitWithText(kMinimumCheck), "tick-minimum"),
        TypeInto(kMain, UnitRightOf("自动挑选评分为："), "85", "type-85"),
    };
    // Two-character run: 25 rows within 60000 ms, then stopped.
    Append(drawn, StoppedRun("two", "two-character-rows", 25, 60000));
    Append(drawn, {
        AllScoresAbove(85, "two-above-85"),
        Verify("names-come-again", [](Session& session, std::string& reason) {
            std::set<std::string> names;
            const Rows rows = RowsOf(session, kMain, 0);
            for (const auto& row : rows)
                names.insert(row[0]);
            // If the set of names is as large as the row list, no name was listed twice, which
            // this journey expects two-character runs to do.
            if (names.size() == rows.size()) {
                reason = std::to_string(rows.size()) + " different names: none came again";
                return false;
            }
            return true;
        }, {kMain}),
        ChooseComboItem(kMain, UnitRightOf("名字字数："), 1, "choose-three"),
    });
    // The three-character run starts after the combo box is switched to item 1 and again needs
    // only 10 rows.
    Append(drawn, StoppedRun("three", "three-character-rows", 10, 60000));
    drawn.push_back(Verify("each-name-once", [](Session& session, std::string& reason) {
        std::set<std::string> names;
        for (const auto& row : RowsOf(session, kMain, 0)) {
            // insert returns false in .second for a name already in the set, which is the first
            // repeat.
            if (!names.insert(row[0]).second) {
                reason = "\"" + row[0] + "\" is listed twice";
                return false;
            }
        }
        return true;
    }, {kMain}));
    journeys.push_back({"one-drawn-character-repeats", drawn});
    // A run of its own (it lays out its program folder): the journeys after "generate" go on with what
    // that run left.
    journeys.push_back({"combination-long-list",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("组合模式"), "open-combination"),
                            TypeInto(kMain, UnitBelow("请输入备选汉字*"), kHundredCharacters, "type-hundred"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("ten-thousand-rows", [](Session& session, std::string& reason) {
                                // Waits up to 20000 ms for 10000 rows, then up to 5000 ms for the
                                // button to read 生成, meaning the run has ended.
                                if (!WaitForRows(session, kMain, 0, kHundredSquared, 20000, reason) ||
                                    !WaitForButtonText(session, kMain, "生成", 5000, reason))
                                    return false;
                                HWND list = VisibleList(session, kMain, 0);
                                // Counts through ListViewRowCount on the visible list rather than
                                // RowsOf, and requires exactly 10000 rows.
                                const int rows = list ? ListViewRowCount(list) : 0;
                                if (rows != kHundredSquared) {
                                    reason = std::to_string(rows) + " rows listed";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, ListRow(0, 0), "click-first-row"),
                            SelectedRowIs(0, "first-selected"),
                            Press(VK_END, 0, "end-key"),
                            SelectedRowIs(kHundredSquared - 1, "last-selected"),
                            Press(VK_UP, 0, "up-key"),
                            SelectedRowIs(kHundredSquared - 2, "last-but-one-selected"),
                            RightClickOn(kMain, ListRow(0, kHundredSquared - 2), "right-click-far-row"),
                            ChooseMenuItem(3, "menu-add").LeavesBox(),
                            AnswerBox("增加成功", "added-box"),
                            Press(VK_PRIOR, 0, "page-up-key"),
                            Verify("page-up-moved", [](Session& session, std::string& reason) {
                                HWND list = VisibleList(session, kMain, 0);
                                const int selected = list ? SelectedListRow(list) : -1;
                                // Page Up must move the selection above row 9998, where the
                                // earlier Up key left it, and must leave some row selected.
                                if (selected < 0 || selected >= kHundredSquared - 2) {
                                    reason = "page up left row " + std::to_string(selected) + " selected";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            Verify("far-row-in-favourites", [](Session& session, std::string& reason) {
                                // lastText was last set by SelectedRowIs on row 9998, the row that
                                // was right-clicked and added. Any cell of any favourite that
                                // equals it passes.
                                for (const auto& row : RowsOf(session, kMain, 0))
                                    for (const auto& cell : row)
                                        if (cell == session.lastText)
                                            return true;
                                reason = "the favourites do not list \"" + session.lastText + "\"";
                                return false;
                            }, {kMain}),
                        }});
    // LayOut gets no settings here, and the surname is typed into the page instead.
    std::vector<Step> generate = {
        LayOut({}),
        Launch(),
        TypeInto(kMain, UnitRightOf("姓氏："), "王", "type-surname"),
        ClickOn(kMain, UnitWithText("女"), "choose-girl"),
        ChooseComboItem(kMain, UnitRightOf("名字字数："), 1, "choose-three"),
    };
    // Waits up to 15000 ms for 20 rows, so that pause and resume have a running list to act on.
    Append(generate, RunUntilRows("generate", "twenty-rows", 20, 15000));
    Append(generate, {
        ClickOn(kMain, UnitWithText("暂停"), "pause"),
        RowsStandStill("paused"),
        ClickOn(kMain, UnitWithText("继续"), "resume"),
        RowsGrow("resumed"),
        ClickOn(kMain, UnitWithText("停止"), "stop"),
        Verify("stopped", [](Session& session, std::string& reason) {
            // The stop is complete once the button reads 生成 again within 2000 ms.
            return WaitForButtonText(session, kMain, "生成", 2000, reason);
        }, {kMain}),
        ClickOn(kMain, UnitWithText(kMinimumCheck), "tick-minimum"),
        TypeInto(kMain, UnitWithText("80"), "85", "type-85"),
    });
    // The minimum box is found by its current text 80 before 85 is typed, and the run that follows
    // must list only names above 85.
    Append(generate, RunAbove85());
    journeys.push_back({"generate", generate});
    // Each right-click is followed by a menu item chosen by index: 1 opens the score report, 2
    // copies, 3 adds to the collected names, 4 shows the favourites. Row -1 is the top visible row
    // of the list that generate left.
    journeys.push_back({"result-menu",
                        {
                            RememberRow(-1, "read-row"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-row"),
                            ChooseMenuItem(1, "menu-score").Shows(kReport).Hides(kMain),
                            ReportShowsName("", "report-shows-name"),
                            CloseWindow(kReport, CloseWay::CloseButton, "close-report").Shows(kMain),
                            RememberRow(-1, "read-row-to-copy"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-copy"),
                            ChooseMenuItem(2, "menu-copy").LeavesBox(),
                            AnswerBox("复制成功", "copied-box"),
                            Verify("clipboard-holds-name", [](Session& session, std::string& reason) {
                                // The name alone, without the row's score tag.
                                const std::string clip = ClipboardGbk();
                                // Cuts at 【 again, so the expected clipboard text is the bare name
                                // even when lastText still carries a tag. An empty name fails
                                // rather than matching an empty clipboard.
                                const std::string name = session.lastText.substr(0, FindWholeText(session.lastText, "【"));
                                if (name.empty() || clip != name) {
                                    reason = "the clipboard holds \"" + clip + "\", not \"" + name + "\"";
                                    return false;
                                }
                                return true;
                            }),
                            RememberRow(-2, "read-second-row"),
                            RightClickOn(kMain, ListRow(0, -2), "right-click-add"),
                            ChooseMenuItem(3, "menu-add"),
                            Verify("collected", [](Session& session, std::string& reason) {
                                // The text of kMain's Edit controls, taken together by
                                // TextsOfClass, must contain the name from the second visible row.
                                const std::string edits = TextsOfClass(session, kMain, "Edit");
                                if (FindWholeText(edits, session.lastText) == std::string::npos) {
                                    reason = "the collected names do not hold \"" + session.lastText + "\"";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-favourites"),
                            ChooseMenuItem(4, "menu-favourites"),
                            Verify("favourites-page", [](Session& session, std::string& reason) {
                                HWND window = session.WaitForWindow(kMain);
                                HWND tabs = window ? FindByClass(window, "SysTabControl32", 0) : nullptr;
                                // The favourites page counts as shown when the first tab control
                                // of kMain has tab index 3 selected.
                                if (!tabs || TabSelection(tabs) != 3) {
                                    reason = "the favourites page is not shown";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                        }});
    std::vector<Step> combination = {
        ClickOn(kMain, NavItem("组合模式"), "open-combination"),
    };
    // The full-width comma pool runs first and the ASCII comma pool second, and both runs must
    // pass the same checks.
    for (const auto& run : {CombinationRun("浩，然，宇", "full-width"), CombinationRun("浩,然,宇", "ascii")})
        combination.insert(combination.end(), run.begin(), run.end());
    // Works on the rows left by the ASCII combination run. lastText comes from its top visible
    // row, read before the double-click.
    const std::vector<Step> favourites = {
        RememberRow(-1, "read-row"),
        DoubleClickOn(kMain, ListRow(0, -1), "double-click-row").Shows(kReport).Hides(kMain),
        ReportShowsName("", "report-shows-name"),
        CloseWindow(kReport, CloseWay::CloseButton, "close-report").Shows(kMain),
        RightClickOn(kMain, ListRow(0, -1), "right-click-add"),
        ChooseMenuItem(3, "menu-add").LeavesBox(),
        AnswerBox("增加成功", "added-box"),
        RightClickOn(kMain, ListRow(0, -2), "right-click-add-second"),
        ChooseMenuItem(3, "menu-add-second").LeavesBox(),
        AnswerBox("增加成功", "added-second-box"),
        ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
        Verify("favourites-listed", [](Session& session, std::string& reason) {
            const Rows rows = RowsOf(session, kMain, 0);
            // The favourites count is stored so one-deleted can expect exactly one fewer. The step
            // passes only when lastText is listed and at least two favourites exist.
            session.mark = rows.size();
            for (const auto& row : rows)
                for (const auto& cell : row)
                    if (cell == session.lastText)
                        return rows.size() >= 2 || (reason = "fewer than two favourites", false);
            reason = "the favourites do not list \"" + session.lastText + "\"";
            return false;
        }, {kMain}),
        RightClickOn(kMain, ListRow(0, -1), "right-click-delete"),
        ChooseMenuItem(2, "menu-delete"),
        Verify("one-deleted", [](Session& session, std::string& reason) {
            const Rows rows = RowsOf(session, kMain, 0);
            // A single delete must drop the count by exactly one. For example, a mark of 3
            // requires 2 rows.
            if (rows.size() + 1 != session.mark) {
                reason = std::to_string(session.mark) + " favourites became " + std::to_string(rows.size());
                return false;
            }
            for (size_t i = 0; i < rows.size(); ++i) {
                // The remaining rows must be numbered 1, 2, … in their first cell, so the
                // numbering closes up after a delete instead of keeping a gap.
                if (rows[i].empty() || rows[i][0] != std::to_string(i + 1)) {
                    reason = "row " + std::to_string(i) + " is numbered \"" + (rows[i].empty() ? "" : rows[i][0]) + "\"";
                    return false;
                }
            }
            return true;
        }, {kMain}),
        RightClickOn(kMain, ListRow(0, -1), "right-click-delete-all"),
        ChooseMenuItem(3, "menu-delete-all").LeavesBox(),
        AnswerBox("确定删除全部自选名字吗", "delete-all-asked"),
        Verify("all-deleted", [](Session& session, std::string& reason) {
            // After the delete-all question is answered, the favourites list must be empty.
            const size_t left = RowsOf(session, kMain, 0).size();
            if (left != 0) {
                reason = std::to_string(left) + " favourites are left";
                return false;
            }
            return true;
        }, {kMain}),
    };
    combination.insert(combination.end(), favourites.begin(), favourites.end());
    journeys.push_back({"combination", combination});
    return journeys;
}

// Binds the name 01-generate to GenerateJourneys in a JourneyFile object at namespace scope.
const JourneyFile kGenerateFile("01-generate", GenerateJourneys);

}  // namespace journey
