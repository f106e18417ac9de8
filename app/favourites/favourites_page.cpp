#include "app/favourites/favourites_page.h"

#include <algorithm>

#include <cstdint>
#include <vector>

#include "app/favourites/favourites_store.h"
#include "app/main_window/main_window_scoring.h"
#include "app/main_window/main_window_units.h"
#include "naming/generation_state.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "runtime/text.h"
#include "skin/core/message_box.h"

namespace {

DbRecordSet* FavouriteRecords(forms::Form& window)
{
    return window.Get(kFavouriteRecords).RecordSet();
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

// True when the collected names hold nothing but blanks and line breaks.
bool NothingCollected(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

FavouriteStoreResult StoreFavouriteName(forms::Form& window, const std::string& name)
{
    DbRecordSet* records = FavouriteRecords(window);
    return records ? StoreFavouriteOnce(*records, name) : FavouriteStoreResult::Failed;
}

void RefreshFavouritesList(forms::Form& window)
{
    DbRecordSet* records = FavouriteRecords(window);
    std::vector<FavouriteRecord> names;
    if (!records || !ListFavouriteNames(*records, names))
        return;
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
}

void ShowFavourites(forms::Form& window)
{
    window.Get(kMainTabs).SetCurrentPage(3);
    RefreshFavouritesList(window);
}

void OnMenuDeleteSavedName(forms::Form& window)
{
    forms::Unit& list = window.Get(kFavouritesList);
    const int row = list.SelectedRow();
    DbRecordSet* records = FavouriteRecords(window);
    if (row < 0 || !records)
        return;
    if (!DeleteFavouriteName(*records, list.Cell(row, 1)))
        ShowMessageBox(window.Window(), "删除失败", 0);
    RefreshFavouritesList(window);
    // A row stays selected, the one that took the deleted one's place (the new last one after the last):
    // the keyboard goes on from there, and the list's menu opens on it.
    if (const int rows = list.RowCount(); rows > 0)
        list.SelectRow(std::min(row, rows - 1));
}

void OnMenuDeleteAllSaved(forms::Form& window)
{
    DbRecordSet* records = FavouriteRecords(window);
    if (!records)
        return;
    // 否 is the default: a stray Return keeps every favourite.
    if (ShowMessageBox(window.Window(), "确定删除全部自选名字吗？", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES - 1)
        return;
    if (!DeleteAllFavourites(*records))
        ShowMessageBox(window.Window(), "删除失败", 0);
    RefreshFavouritesList(window);
}

void OnExportButtonClicked(forms::Event& event)
{
    forms::Form& window = event.form;
    const std::string names = window.Get(kCollectedNamesBox).Text();
    if (NothingCollected(names)) {
        ShowMessageBox(window.Window(), "没有可导出的名字", 0);
        return;
    }
    forms::Unit& dialog = window.Get(kExportDialog);
    if (!dialog.ShowSaveDialog())
        return;
    // The names live only in the box: a failed export must not pass for a saved one, and a saved one
    // says where it went.
    if (WriteFileBytes(dialog.FileName(), names))
        ShowMessageBox(window.Window(), "已导出到：" + dialog.FileName(), 0);
    else
        ShowMessageBox(window.Window(), "导出失败", 0);
}
