#include "app/favourites/favourites_page.h"

#include <algorithm>

#include <cstdint>
#include <vector>

#include "app/favourites/favourites_store.h"
#include "app/main_window/main_window_pages.h"
#include "app/main_window/main_window_scoring.h"
#include "app/main_window/main_window_units.h"
#include "app/main_window/start_database.h"
#include "runtime/db/database.h"
#include "naming/generation_state.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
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

// A row's record key as the list keeps it; 0 (no record) for a key a pointer-sized number cannot
// hold, so such a row is never mistaken for another record.
intptr_t RowDataOfKey(long long rowKey)
{
    return rowKey == static_cast<intptr_t>(rowKey) ? static_cast<intptr_t>(rowKey) : 0;
}

// Serials count from 1, as in the other lists.
std::string SerialOfRow(int row)
{
    return IntToText(row + 1);
}

const char kBusyDeleteText[] = "名字数据库正被另一个程序使用，没有删掉。\n请过一会儿再删。";

const char kUnexportedNamesText[] =
    "宝宝取名页右边“自选列表”框里收集的名字还没有导出，关掉程序后就没有了。\n"
    "要先把它们导出成文本文件吗？\n\n"
    "是：导出　　否：不导出，直接关闭　　取消：不关闭";

// The side box's text as it was last written to a file.
std::string g_exportedNames;

// A path as the message box shows it: broken after a backslash where a line would pass 60 bytes, so a
// deep folder's box stays inside the screen.
std::string PathInLines(const std::string& path)
{
    constexpr size_t kLineBytes = 60;
    std::string lines, line;
    for (size_t i = 0; i < path.size();) {
        const size_t end = path.find('\\', i);
        const std::string part = path.substr(i, end == std::string::npos ? std::string::npos : end + 1 - i);
        if (!line.empty() && line.size() + part.size() > kLineBytes) {
            lines += line + "\n";
            line.clear();
        }
        line += part;
        i = end == std::string::npos ? path.size() : end + 1;
    }
    return lines + line;
}

// True when the collected names hold nothing but blanks and line breaks.
bool NothingCollected(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

FavouriteStoreResult StoreFavouriteName(forms::Form& window, const std::string& name)
{
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    if (!records)
        return busy ? FavouriteStoreResult::Busy : FavouriteStoreResult::Failed;
    return StoreFavouriteOnce(*records, name);
}

FavouritesListed RefreshFavouritesList(forms::Form& window)
{
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    std::vector<FavouriteRecord> names;
    if (!records || !ListFavouriteNames(*records, names))
        return busy || (records && LastFailureWasBusy(*records)) ? FavouritesListed::Busy : FavouritesListed::Failed;
    // The list is the table as it is now: a name deleted and stored again, or produced by a
    // generator before it was stored, is listed all the same.
    forms::Unit& list = window.Get(kFavouritesList);
    list.DeleteAllRows();
    for (const FavouriteRecord& record : names) {
        const int row = list.RowCount();
        // A favourite comes from a row of 组合模式 or 诗词模式: its surname is what comes before its
        // two-character given name, whatever the surname box holds now.
        const ScoredNameRow cells = MakeScoredNameRow(MainWindowTalents(), SerialOfRow(row), record.name,
                                                      SurnameCharsBeforeTwoGivenChars(record.name));
        if (list.AppendRow(ScoredNameRowCells(cells)) < 0)
            continue;
        list.SetRowData(row, RowDataOfKey(record.rowKey));
        g_loopIndex = row;
    }
    return FavouritesListed::Listed;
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
    if (row < 0)
        return;
    bool busy = false;
    DbRecordSet* records = FavouriteRecords(window, busy);
    if (!records || !DeleteFavouriteName(*records, list.Cell(row, 1)))
        ShowMessageBox(window.Window(), busy || (records && LastFailureWasBusy(*records)) ? kBusyDeleteText : "删除失败", 0);
    RefreshFavouritesList(window);
    // A row stays selected, the one that took the deleted one's place (the new last one after the last):
    // the keyboard goes on from there, and the list's menu opens on it.
    if (const int rows = list.RowCount(); rows > 0)
        list.SelectRow(std::min(row, rows - 1));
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
        ShowMessageBox(window.Window(), busy || (records && LastFailureWasBusy(*records)) ? kBusyDeleteText : "删除失败", 0);
    RefreshFavouritesList(window);
}

bool ExportCollectedNames(forms::Form& window, HWND owner)
{
    if (!owner)
        owner = window.Window();
    const std::string names = window.Get(kCollectedNamesBox).Text();
    if (NothingCollected(names)) {
        ShowMessageBox(owner, "没有可导出的名字", 0);
        return false;
    }
    forms::Unit& dialog = window.Get(kExportDialog);
    if (!dialog.ShowSaveDialog(owner))
        return false;
    // The names live only in the box: a failed export must not pass for a saved one, and a saved one
    // says where it went.
    if (!WriteFileBytes(dialog.FileName(), names)) {
        ShowMessageBox(owner, "导出失败", 0);
        return false;
    }
    g_exportedNames = names;
    ShowMessageBox(owner, "已导出到：" + PathInLines(dialog.FileName().Gbk()), 0);
    return true;
}

void OnExportButtonClicked(forms::Event& event)
{
    ExportCollectedNames(event.form);
}

bool MayCloseWithCollectedNames(forms::Form& window, HWND owner)
{
    if (!owner)
        owner = window.Window();
    const std::string names = window.Get(kCollectedNamesBox).Text();
    if (NothingCollected(names) || names == g_exportedNames)
        return true;
    // 是 is the default: a stray Return asks where to save them rather than losing them.
    switch (ShowMessageBox(owner, kUnexportedNamesText, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES - 1:
        return ExportCollectedNames(window, owner);
    case IDNO - 1:
        return true;
    default:
        return false;
    }
}
