#include "app/favourites/favourites_page.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/favourites/favourites_listing.h"
#include "app/favourites/favourites_page_units.h"
#include "app/favourites/favourites_store.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/main_window_kit/start_database.h"
#include "app/result_lists/scored_rows.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/db/database.h"
#include "runtime/forms/form.h"
#include "runtime/forms/row_source.h"
#include "runtime/text.h"
#include "skin/forms/message_box.h"

namespace {

// 记录集3 on the program's database, opened now when it could not be before (another copy of the
// program held it); null when it cannot be, `busy` then telling whether another program holds it.
DbRecordSet* FavouriteRecords(forms::Form& window, bool& busy)
{
    const MainDatabaseState state = EnsureMainDatabase(window);
    busy = state == MainDatabaseState::Busy;
    return state == MainDatabaseState::Open ? window.Get(kFavouriteRecords).RecordSet() : nullptr;
}

bool LastFailureWasBusy(const DbRecordSet& records)
{
    return records.Connection() && records.Connection()->LastFailureWasBusy();
}

// Serials count from 1, as in the other lists.
std::string SerialOfRow(int row)
{
    return IntToText(row + 1);
}

// The table is read a part at a time, each taking the window no longer than this, and parts follow
// each other as soon as the window has answered what waits; a part another program held up is tried
// again a while later.
constexpr int kRecordsPerRead = 2000;
constexpr auto kReadingTime = std::chrono::milliseconds(40);
constexpr int kNextPartMilliseconds = 1;
constexpr int kBusyAgainMilliseconds = 500;

// The favourites list's rows: the names as listed, each row's cells worked out with the window's table
// when the list shows it (the scored cells of the names shown lately kept).
class FavouriteRows : public forms::RowSource {
public:
    explicit FavouriteRows(ThreeTalentsTable& talents) : talents_(talents) {}

    int RowCount() const override { return listing.Count(); }
    std::string Cell(int row, int column) const override
    {
        if (column == 0)
            return SerialOfRow(row);
        const std::string name = listing.Name(row);
        if (column == 1)
            return name;
        auto scored = scored_.find(name);
        if (scored == scored_.end()) {
            if (scored_.size() >= kScoredNamesKept)
                scored_.clear();
            // A favourite comes from a row of 组合模式 or 诗词模式: its surname is what comes before its
            // two-character given name, whatever the surname box holds now.
            const ScoredNameRow cells = MakeScoredNameRow(talents_, SerialOfRow(row), name,
                                                          SurnameCharsBeforeTwoGivenChars(name));
            scored = scored_.emplace(name, ScoredNameRowCells(cells)).first;
        }
        const std::vector<std::string>& cells = scored->second;
        return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : std::string();
    }

    FavouritesListing listing;

private:
    static constexpr size_t kScoredNamesKept = 512;
    ThreeTalentsTable& talents_;
    mutable std::unordered_map<std::string, std::vector<std::string>> scored_;
};

// The rows the window's favourites list shows, given it at its first use; null when the list is gone.
FavouriteRows* RowsOf(forms::Form& window)
{
    forms::Unit& list = window.Get(kFavouritesList);
    if (auto* rows = dynamic_cast<FavouriteRows*>(list.ShownRowSource()))
        return rows;
    auto rows = std::make_shared<FavouriteRows>(MainWindowTalents(window));
    return list.ShowRowsOf(rows) ? rows.get() : nullptr;
}

FavouritesListed FailureOf(const DbRecordSet* records, bool busy)
{
    return busy || (records && LastFailureWasBusy(*records)) ? FavouritesListed::Busy : FavouritesListed::Failed;
}

// Reads on into the list for the reading time and shows the rows read; the timer reads on while the
// table has more.
FavouritesListed ReadOn(forms::Form& window, FavouriteRows& rows)
{
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    FavouritesListed listed = FavouritesListed::Listed;
    const auto start = std::chrono::steady_clock::now();
    while (!rows.listing.ReadToEnd() && std::chrono::steady_clock::now() - start < kReadingTime) {
        if (!records || !rows.listing.ReadMore(*records, kRecordsPerRead)) {
            listed = FailureOf(records, busy);
            break;
        }
    }
    forms::Unit& list = window.Get(kFavouritesList);
    list.SourceRowsAppended();
    if (MainWindowRecord* record = MainWindowRecordOf(window); record && rows.RowCount() > 0)
        record->rowKeptInView = rows.RowCount() - 1;
    // A table that cannot be read leaves the list as far as it came; the next refresh starts again.
    const bool more = !rows.listing.ReadToEnd() && listed != FavouritesListed::Failed;
    window.Get(kFavouritesReadTimer)
        .SetInterval(!more ? 0 : listed == FavouritesListed::Busy ? kBusyAgainMilliseconds : kNextPartMilliseconds);
    return listed;
}

const char kBusyDeleteText[] = "名字数据库正被另一个程序使用，没有删掉。\n请过一会儿再删。";

// SQLite's primary result codes a store can fail with, as the connection reports them.
enum SqliteFailure {
    kSqlitePermission = 3,
    kSqliteReadOnly = 8,
    kSqliteIoError = 10,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCannotOpen = 14,
    kSqliteNotADatabase = 26,
};

// What 加入列表 says when the name could not be stored: why, in a parent's words, and the database's own.
std::string StoreFailureWord(const DbConnection* connection)
{
    if (!connection || !connection->IsOpen())
        return "增加失败：名字数据库（data\\data.dll）打不开，名字没有收进去。";
    std::string why;
    switch (connection->LastErrorCode()) {
    case kSqliteReadOnly:
        why = "名字数据库文件（data\\data.dll）是只读的，或者它所在的文件夹不让写";
        break;
    case kSqlitePermission:
        why = "没有写名字数据库文件（data\\data.dll）的权限";
        break;
    case kSqliteFull:
        why = "磁盘已满";
        break;
    case kSqliteIoError:
        why = "读写名字数据库文件（data\\data.dll）时出错";
        break;
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        why = "名字数据库文件（data\\data.dll）已经损坏";
        break;
    case kSqliteCannotOpen:
        why = "名字数据库文件（data\\data.dll）打不开";
        break;
    default:
        why = "名字数据库写不进去";
        break;
    }
    const std::string detail = connection->LastError();
    return "增加失败：" + why + (detail.empty() ? std::string() : "（" + detail + "）") + "，名字没有收进去。";
}

}  // namespace

FavouriteStoreResult StoreFavouriteName(forms::Form& window, const std::string& name, std::string* failure)
{
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    const FavouriteStoreResult result =
        !records ? (busy ? FavouriteStoreResult::Busy : FavouriteStoreResult::Failed) : StoreFavouriteOnce(*records, name);
    if (result == FavouriteStoreResult::Failed && failure)
        *failure = StoreFailureWord(records ? records->Connection() : nullptr);
    return result;
}

void AddSelectedNameToFavourites(forms::Form& window, forms::UnitName list)
{
    const std::string name = window.Get(list).SelectedCell(1);
    if (name.empty())
        return;
    std::string failure;
    switch (StoreFavouriteName(window, name, &failure)) {
    case FavouriteStoreResult::Stored:
        ShowMessageBox(window.Window(), "增加成功", 0);
        break;
    case FavouriteStoreResult::AlreadyStored:
        ShowMessageBox(window.Window(), "自选列表中已有这个名字", 0);
        break;
    case FavouriteStoreResult::Busy:
        ShowMessageBox(window.Window(), "名字数据库正被另一个程序使用，这个名字没有收进去。\n请过一会儿再加。", 0);
        break;
    case FavouriteStoreResult::Failed:
        ShowMessageBox(window.Window(), failure, 0);
        break;
    }
}

FavouritesListed RefreshFavouritesList(forms::Form& window)
{
    forms::Unit& list = window.Get(kFavouritesList);
    FavouriteRows* rows = RowsOf(window);
    if (!rows)
        return FavouritesListed::Failed;
    // The list is the table as it is now: a name deleted and stored again, or produced by a generator
    // before it was stored, is listed all the same. Until the first part is read the list stays as it
    // was.
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    FavouritesListing fresh;
    if (!records || !fresh.ReadMore(*records, kRecordsPerRead))
        return FailureOf(records, busy);
    rows->listing = std::move(fresh);
    list.SourceRowsRenewed();
    return ReadOn(window, *rows);
}

void OnFavouritesReadTick(forms::Event& event)
{
    if (FavouriteRows* rows = RowsOf(event.form))
        ReadOn(event.form, *rows);
}

void ShowFavourites(forms::Form& window)
{
    window.Get(kMainTabs).SetCurrentPage(kFavouritesPage);
    RefreshFavouritesList(window);
}

void OnMenuDeleteSavedName(forms::Form& window)
{
    forms::Unit& list = window.Get(kFavouritesList);
    const int row = list.SelectedRow();
    FavouriteRows* rows = RowsOf(window);
    if (row < 0 || !rows)
        return;
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    if (records && DeleteFavouriteName(*records, list.Cell(row, 1))) {
        // The row goes where it stands and the rest stay in place: the table is not read again, which
        // for a huge one would take the list back to its start.
        rows->listing.Erase(row);
        list.SourceRowErased(row);
    } else {
        ShowMessageBox(window.Window(), FailureOf(records, busy) == FavouritesListed::Busy ? kBusyDeleteText : "删除失败", 0);
        RefreshFavouritesList(window);
    }
    // A row stays selected, the one that took the deleted one's place (the new last one after the last):
    // the keyboard goes on from there, and the list's menu opens on it.
    if (const int count = list.RowCount(); count > 0)
        list.SelectRow(std::min(row, count - 1));
}

void OnMenuDeleteAllSaved(forms::Form& window)
{
    // 否 is the default: a stray Return keeps every favourite.
    if (ShowMessageBox(window.Window(), "确定删除全部自选名字吗？", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES - 1)
        return;
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    if (!records || !DeleteAllFavourites(*records))
        ShowMessageBox(window.Window(), FailureOf(records, busy) == FavouritesListed::Busy ? kBusyDeleteText : "删除失败", 0);
    RefreshFavouritesList(window);
}

void ShowFavouriteDetails(forms::Form& window)
{
    // A favourite comes from a row of 组合模式 or 诗词模式: its surname is what comes before its
    // two-character given name, and it is scored afresh.
    const std::string name = window.Get(kFavouritesList).SelectedCell(1);
    const std::string surname = LeadingChars(name, SurnameCharsBeforeTwoGivenChars(name));
    OpenScoredNameReport(window,
                         {name, surname, ScoreName(MainWindowTalents(window), name, SurnameCharsOfName(name, surname))});
}

void OnSavedListDoubleClicked(forms::Event& event)
{
    ShowFavouriteDetails(event.form);
}

void OnFavouritesPageShown(forms::Form& window)
{
    if (RefreshFavouritesList(window) == FavouritesListed::Busy)
        ShowMessageBox(window.Window(), "名字数据库正被另一个程序使用，自选列表现在读不出来。\n请过一会儿再打开这一页。",
                       MB_OK, "提示");
}
