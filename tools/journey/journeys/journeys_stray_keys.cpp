// Keys that must not throw a parent's work away: Return on a row of a result list opens the row's
// report (on 取小名 copies the nickname), as a double-click does, and leaves the list as it is (it must
// not press 生成, whose new run would replace the list); Return on the question of 删除全部 answers 否.
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// The rows of the first list when a step noted them, for the steps after it.
Rows g_notedRows;

Step NoteRows(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        g_notedRows = RowsOf(session, kMain, 0);
        if (g_notedRows.empty()) {
            reason = "the list is empty";
            return false;
        }
        return true;
    }, {kMain});
}

Step RowsAsNoted(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        const Rows rows = RowsOf(session, kMain, 0);
        if (rows != g_notedRows) {
            reason = "the list went from " + std::to_string(g_notedRows.size()) + " rows to " + std::to_string(rows.size()) +
                     (rows.empty() ? "" : " beginning \"" + rows[0][0] + "\"");
            return false;
        }
        return true;
    }, {kMain});
}

// Clicks the second row in view of the first list and keeps the name it holds (the name column, the
// score tag left out) for the report's check.
Step SelectSecondRow(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        POINT at;
        HWND list = nullptr;
        if (!session.Resolve(kMain, ListRow(0, -2), at, list, reason))
            return false;
        ClickAt(at);
        std::string ignored;
        WaitUntilIdle(*session.program, 2000, ignored);
        const std::vector<std::string> cells = ListViewRow(list, SelectedListRow(list));
        if (cells.empty()) {
            reason = "the click selected no row";
            return false;
        }
        const std::string& cell = cells.size() > 1 ? cells[1] : cells[0];
        session.lastText = cell.substr(0, FindWholeText(cell, "【"));
        return true;
    }, {kMain});
}

// Return on the selected row: its report opens, and the list stays as it was.
std::vector<Step> ReturnOpensTheReport(const std::string& tag)
{
    return {
        NoteRows("note-rows-" + tag),
        SelectSecondRow("select-row-" + tag),
        Press(VK_RETURN, 0, "return-on-row-" + tag).Shows(kReport).Hides(kMain),
        ReportShowsName("", "report-of-row-" + tag),
        CloseWindow(kReport, CloseWay::CloseButton, "close-report-" + tag).Shows(kMain),
        RowsAsNoted("list-kept-" + tag),
    };
}

// Waits for the message box and answers it with Return, as a parent would who pressed it once too
// often.
Step ReturnOnBox(const std::string& part, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        HWND box = session.WaitForMessageBox();
        if (!box || FindWholeText(session.MessageBoxText(box), part) == std::string::npos) {
            reason = "no message box with \"" + part + "\"";
            return false;
        }
        if (!WaitUntilForeground(box, kAnswerMilliseconds)) {
            reason = "the message box is not the foreground window";
            return false;
        }
        PressKey(VK_RETURN);
        if (!WaitUntilGone(box, kAnswerMilliseconds)) {
            reason = "Return did not answer the message box";
            return false;
        }
        return true;
    }, {kMain});
}

}  // namespace

std::vector<Journey> StrayKeyJourneys()
{
    std::vector<Journey> journeys;
    std::vector<Step> rows = {
        LayOut({SurnameSettings("王")}),
        Launch(),
        ClickOn(kMain, UnitWithText("生成"), "generate"),
        Verify("names", [](Session& session, std::string& reason) {
            return WaitForRows(session, kMain, 0, 5, 15000, reason);
        }, {kMain}),
        ClickOn(kMain, UnitWithText("停止"), "stop"),
        Verify("stopped", [](Session& session, std::string& reason) {
            return WaitForButtonText(session, kMain, "生成", 2000, reason);
        }, {kMain}),
    };
    for (Step& step : ReturnOpensTheReport("names"))
        rows.push_back(std::move(step));
    for (Step& step : std::vector<Step>{
             ClickOn(kMain, NavItem("组合模式"), "open-combination"),
             TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
             ClickOn(kMain, UnitWithText("生成"), "generate-combinations"),
             Verify("combinations", [](Session& session, std::string& reason) {
                 return WaitForRows(session, kMain, 0, 4, 10000, reason);
             }, {kMain}),
         })
        rows.push_back(std::move(step));
    for (Step& step : ReturnOpensTheReport("combinations"))
        rows.push_back(std::move(step));
    for (int row : {-1, -2}) {
        const std::string tag = std::to_string(-row);
        rows.push_back(RightClickOn(kMain, ListRow(0, row), "right-click-add-" + tag));
        rows.push_back(ChooseMenuItem(3, "menu-add-" + tag).LeavesBox());
        rows.push_back(AnswerBox("增加成功", "added-" + tag));
    }
    // On 取小名 a double-click copies the nickname: so does Return.
    for (Step& step : std::vector<Step>{
             ClickOn(kMain, NavItem("取小名"), "open-nicknames"),
             ClickOn(kMain, UnitWithText("AA型"), "choose-aa"),
             ClickOn(kMain, UnitWithText("生成"), "generate-nicknames"),
             Verify("nicknames", [](Session& session, std::string& reason) {
                 return WaitForRows(session, kMain, 0, 5, 15000, reason);
             }, {kMain}),
             SelectSecondRow("select-row-nicknames"),
             Press(VK_RETURN, 0, "return-on-row-nicknames"),
             Verify("nickname-copied", [](Session& session, std::string& reason) {
                 const std::string clip = ClipboardGbk();
                 if (session.lastText.empty() || clip.compare(0, session.lastText.size(), session.lastText) != 0) {
                     reason = "the clipboard holds \"" + clip + "\", not the nickname \"" + session.lastText + "\"";
                     return false;
                 }
                 return true;
             }, {kMain}),
         })
        rows.push_back(std::move(step));
    rows.push_back(ClickOn(kMain, NavItem("自选列表"), "open-favourites"));
    for (Step& step : ReturnOpensTheReport("favourites"))
        rows.push_back(std::move(step));
    journeys.push_back({"return-on-a-row", rows});

    journeys.push_back({"delete-all-defaults-to-no",
                        {
                            NoteRows("note-favourites"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-delete-all"),
                            ChooseMenuItem(3, "menu-delete-all").LeavesBox(),
                            ReturnOnBox("确定删除全部自选名字吗", "return-on-question"),
                            RowsAsNoted("favourites-kept"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-delete-all-again"),
                            ChooseMenuItem(3, "menu-delete-all-again").LeavesBox(),
                            AnswerBox("确定删除全部自选名字吗", "answer-yes"),
                            Verify("all-deleted", [](Session& session, std::string& reason) {
                                const size_t left = RowsOf(session, kMain, 0).size();
                                if (left != 0) {
                                    reason = std::to_string(left) + " favourites are left";
                                    return false;
                                }
                                return true;
                            }, {kMain}),
                        }});
    return journeys;
}

const JourneyFile kStrayKeyFile("15-stray-keys", StrayKeyJourneys);

}  // namespace journey
