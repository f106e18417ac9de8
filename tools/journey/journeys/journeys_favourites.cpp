// Favourites as a parent keeps them: names added from 组合模式 (one of them twice), one deleted, the
// program closed and started again: the kept name, and only it, is listed. A selected row shows a
// band across the row, with the focus in its list or elsewhere. And a database of 2,000,000
// favourites: the page lists them while the window answers, the next page answers at once, the last
// row is reached, a row far down deleted, and 删除全部 empties the list.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/favourites/testing/many_favourites.h"
#include "runtime/db/database.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"

namespace journey {
namespace {

// The name (column 1) of a visible row of the first list; row -1 is the top visible row.
bool NameOfRow(Session& session, int row, std::string& name, std::string& reason)
{
    const Rows rows = RowsOf(session, kMain, 0);
    HWND list = VisibleList(session, kMain, 0);
    const int index = list && row < 0 ? TopVisibleRow(list) - row - 1 : row;
    if (index < 0 || static_cast<int>(rows.size()) <= index || rows[static_cast<size_t>(index)].size() < 2) {
        reason = "no row " + std::to_string(index);
        return false;
    }
    name = rows[static_cast<size_t>(index)][1];
    return true;
}

// The favourites list holds exactly these names, in this order.
bool ListsExactly(Session& session, const std::vector<std::string>& names, std::string& reason)
{
    const Rows rows = RowsOf(session, kMain, 0);
    std::vector<std::string> listed;
    for (const auto& row : rows)
        listed.push_back(row.size() > 1 ? row[1] : std::string());
    if (listed == names)
        return true;
    reason = "the favourites list";
    for (const std::string& name : listed)
        reason += " \"" + name + "\"";
    reason += " (" + std::to_string(listed.size()) + " rows), not";
    for (const std::string& name : names)
        reason += " \"" + name + "\"";
    return false;
}

constexpr int kManyFavourites = 2000000;
// How long the window may take to answer meanwhile: the aim is half a second; the bound leaves room for
// a machine that gives the program a quarter of a core, and still fails a read of the whole table at once.
constexpr long kManyAnswerMilliseconds = 5000;
// How long the list may take to hold every row: a hang guard only, as the parts come as fast as the
// machine gives the program time (the listing's pace is the benchmark's to measure).
constexpr DWORD kListAllMilliseconds = 420000;

// The favourites list's rows as the list view counts them; -1 when there is no list or it does not answer.
int FavouritesRowCount(Session& session)
{
    HWND list = VisibleList(session, kMain, 0);
    return list ? ListViewRowCount(list) : -1;
}

// How many records of the name the program's database holds, read as another program reads it; -1
// when it cannot be read.
int StoredRecordsOf(Session& session, const std::string& name)
{
    DbConnection database;
    DbRecordSet records;
    if (!database.Open(session.folder + "\\data\\data.dll") || !records.Attach(&database) ||
        !records.OpenSql(name.empty() ? "select count(*) from mz" : "select count(*) from mz where 名字 = ?",
                         name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name}))
        return -1;
    return std::atoi(records.Field(0).c_str());
}

// Clicks the target and waits until the favourites list holds `count` rows, the window answering
// meanwhile within the bound; says how long it took.
Step ClickAndListMany(const Target& target, int count, const std::string& name)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        POINT at = {};
        HWND unit = nullptr;
        HWND main = session.WaitForWindow(kMain);
        if (!main || !session.Resolve(kMain, target, at, unit, reason))
            return false;
        Pinger pinger({main});
        const DWORD start = GetTickCount();
        ClickAt(at);
        long first = -1;
        int rows = 0;
        while ((rows = FavouritesRowCount(session)) != count && GetTickCount() - start < kListAllMilliseconds) {
            if (first < 0 && rows > 0)
                first = static_cast<long>(GetTickCount() - start);
            Sleep(20);
        }
        const long all = static_cast<long>(GetTickCount() - start);
        const long longest = pinger.Stop();
        std::printf("    the first rows showed %ld ms after the click, all %d after %ld ms; the window answered within "
                    "%ld ms meanwhile; peak working set %.0f MB\n",
                    first, rows, all, longest, PeakMb(session));
        if (rows != count) {
            reason = "the list holds " + std::to_string(rows) + " rows, not " + std::to_string(count);
            return false;
        }
        if (longest > kManyAnswerMilliseconds) {
            reason = "the window did not answer for " + std::to_string(longest) + " ms";
            return false;
        }
        return true;
    }, {kMain});
}

// The row a step acts on far down the list, and the name it held.
int g_farRow = -1;
std::string g_farName;

std::vector<Step> ManyFavouritesSteps()
{
    return {
        LayOut({}),
        Verify("store-two-million", [](Session& session, std::string& reason) {
            DbConnection database;
            const DWORD start = GetTickCount();
            if (!database.Open(session.folder + "\\data\\data.dll") || !StoreManyFavourites(database, kManyFavourites)) {
                reason = "the favourites could not be stored: " + database.LastError();
                return false;
            }
            std::printf("    %d favourites stored in %lu ms\n", kManyFavourites,
                        static_cast<unsigned long>(GetTickCount() - start));
            return true;
        }),
        Launch(),
        ClickAndListMany(NavItem("自选列表"), kManyFavourites, "open-favourites"),
        // The next page: the list is not read again for a page that does not show it.
        Verify("next-page-answers", [](Session& session, std::string& reason) {
            POINT at = {};
            HWND unit = nullptr;
            HWND main = session.WaitForWindow(kMain);
            if (!main || !session.Resolve(kMain, TabHeader("趣味工具"), at, unit, reason))
                return false;
            Pinger pinger({main});
            ClickAt(at);
            const long shown = AnswerMs(main, 120000);
            Sleep(500);
            const long longest = std::max(shown, pinger.Stop());
            std::printf("    the next page answered within %ld ms\n", longest);
            if (longest < 0 || longest > kManyAnswerMilliseconds) {
                reason = "the window did not answer for " + std::to_string(longest) + " ms";
                return false;
            }
            return true;
        }, {kMain}),
        ClickAndListMany(TabHeader("自选列表"), kManyFavourites, "back-to-favourites"),
        ClickOn(kMain, ListRow(0, -1), "select-top-row").AnswersWithin(kManyAnswerMilliseconds),
        Verify("to-the-last-row", [](Session& session, std::string& reason) {
            HWND list = VisibleList(session, kMain, 0);
            if (!list)
                return false;
            const DWORD start = GetTickCount();
            PressKey(VK_END);
            while (SelectedListRow(list) != kManyFavourites - 1 && GetTickCount() - start < 10000)
                Sleep(20);
            const std::vector<std::string> last = ListViewRow(list, kManyFavourites - 1);
            std::printf("    End reached the last row after %lu ms\n", static_cast<unsigned long>(GetTickCount() - start));
            if (SelectedListRow(list) != kManyFavourites - 1 || TopVisibleRow(list) < kManyFavourites - 40 ||
                last.size() < 2 || last[0] != std::to_string(kManyFavourites) ||
                last[1] != ManyFavouritesName(kManyFavourites - 1)) {
                reason = "End did not show the last row, " + ManyFavouritesName(kManyFavourites - 1);
                return false;
            }
            return true;
        }, {kMain}).AnswersWithin(kManyAnswerMilliseconds),
        Verify("note-far-row", [](Session& session, std::string& reason) {
            HWND list = VisibleList(session, kMain, 0);
            g_farRow = list ? TopVisibleRow(list) + 2 : -1;
            const std::vector<std::string> row = list ? ListViewRow(list, g_farRow) : std::vector<std::string>();
            g_farName = row.size() > 1 ? row[1] : "";
            if (g_farName != ManyFavouritesName(g_farRow)) {
                reason = "row " + std::to_string(g_farRow) + " does not hold " + ManyFavouritesName(g_farRow);
                return false;
            }
            return true;
        }),
        RightClickOn(kMain, ListRow(0, -3), "right-click-far-row").AnswersWithin(kManyAnswerMilliseconds),
        ChooseMenuItem(2, "menu-delete-far-row").AnswersWithin(kManyAnswerMilliseconds),
        Verify("far-row-deleted", [](Session& session, std::string& reason) {
            HWND list = VisibleList(session, kMain, 0);
            const std::vector<std::string> row = list ? ListViewRow(list, g_farRow) : std::vector<std::string>();
            const int count = FavouritesRowCount(session);
            if (count != kManyFavourites - 1 || SelectedListRow(list) != g_farRow || row.size() < 2 ||
                row[0] != std::to_string(g_farRow + 1) || row[1] != ManyFavouritesName(g_farRow + 1) ||
                StoredRecordsOf(session, g_farName) != 0) {
                reason = "after 删除此名 on row " + std::to_string(g_farRow) + " the list holds " + std::to_string(count) +
                         " rows, the row " + (row.size() > 1 ? row[1] : std::string("none")) + ", the table " +
                         std::to_string(StoredRecordsOf(session, g_farName)) + " records of " + g_farName;
                return false;
            }
            return true;
        }, {kMain}),
        RightClickOn(kMain, ListRow(0, -1), "right-click-delete-all").AnswersWithin(kManyAnswerMilliseconds),
        ChooseMenuItem(3, "menu-delete-all").LeavesBox(),
        AnswerBoxWith("确定删除全部", "是", "yes-delete-all").AnswersWithin(kManyAnswerMilliseconds),
        Verify("all-deleted", [](Session& session, std::string& reason) {
            const DWORD start = GetTickCount();
            while (FavouritesRowCount(session) != 0 && GetTickCount() - start < 10000)
                Sleep(20);
            if (FavouritesRowCount(session) != 0 || StoredRecordsOf(session, "") != 0) {
                reason = "删除全部 left " + std::to_string(FavouritesRowCount(session)) + " rows and " +
                         std::to_string(StoredRecordsOf(session, "")) + " records";
                return false;
            }
            return true;
        }, {kMain}),
        CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
        ExpectExit(0, 10000, "process-ends"),
    };
}

}  // namespace

std::vector<Journey> FavouritesJourneys()
{
    // The names read on the way: the one added twice, then the other one.
    static std::string twice, once;
    std::vector<Journey> journeys;
    journeys.push_back({"favourites-set",
                        {
                            LayOut({SurnameSettings("王")}),
                            Launch(),
                            ClickOn(kMain, NavItem("组合模式"), "open-combination"),
                            TypeInto(kMain, UnitBelow("请输入备选汉字*"), "浩,然", "type-pool"),
                            ClickOn(kMain, UnitWithText("生成"), "generate"),
                            Verify("rows", [](Session& session, std::string& reason) {
                                return WaitForRows(session, kMain, 0, 2, 10000, reason);
                            }, {kMain}),
                            Verify("read-names", [](Session& session, std::string& reason) {
                                return NameOfRow(session, -1, twice, reason) && NameOfRow(session, -2, once, reason);
                            }),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-add"),
                            ChooseMenuItem(3, "menu-add").LeavesBox(),
                            AnswerBox("增加成功", "added-box"),
                            // The row stays selected once the box is gone: a band across the row.
                            SelectedRowShowsBand(kMain, 0, false, "band-after-box"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-add-again"),
                            ChooseMenuItem(3, "menu-add-again").LeavesBox(),
                            AnswerBox("自选列表中已有这个名字", "already-there-box"),
                            RightClickOn(kMain, ListRow(0, -2), "right-click-add-other"),
                            ChooseMenuItem(3, "menu-add-other").LeavesBox(),
                            AnswerBox("增加成功", "added-other-box"),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites"),
                            Verify("two-listed", [](Session& session, std::string& reason) {
                                return ListsExactly(session, {twice, once}, reason);
                            }, {kMain}),
                            ClickOn(kMain, ListRow(0, -2), "select-favourite"),
                            SelectedRowShowsBand(kMain, 0, false, "favourite-band-focused"),
                            // The focus goes to the page headers: the row keeps a muted band.
                            ClickOn(kMain, TabHeader("自选列表"), "focus-to-headers"),
                            SelectedRowShowsBand(kMain, 0, true, "favourite-band-unfocused"),
                            RightClickOn(kMain, ListRow(0, -1), "right-click-delete"),
                            ChooseMenuItem(2, "menu-delete"),
                            Verify("one-left", [](Session& session, std::string& reason) {
                                return ListsExactly(session, {once}, reason);
                            }, {kMain}),
                            CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                            ExpectExit(0, 10000, "process-ends"),
                            Launch(),
                            ClickOn(kMain, NavItem("自选列表"), "open-favourites-again"),
                            Verify("kept-one-after-restart", [](Session& session, std::string& reason) {
                                return ListsExactly(session, {once}, reason);
                            }, {kMain}),
                        }});
    journeys.push_back({"favourites-two-million", ManyFavouritesSteps()});
    return journeys;
}

const JourneyFile kFavouritesFile("09-favourites", FavouritesJourneys);

}  // namespace journey
