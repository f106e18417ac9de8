/*
 * Carries the names of data\old.dll into the program's favourites at start-up. The older file is
 * opened on a connection of its own, and CarryOverFavourites copies its names into the window's
 * favourite record set. On success the count is reported and the file renamed; on failure the
 * count so far is reported and the file stays for the next start.
 */
#include "app/favourites/favourites_import.h"

#include <windows.h>

#include <string>

#include "app/favourites/favourites_store.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/main_window_kit/start_database.h"
#include "runtime/db/database.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "runtime/text.h"
#include "runtime/wide_path.h"
#include "skin/forms/message_box.h"

void CarryOverOlderFavourites(forms::Form& window)
{
    // Without the file nothing is said, and an unusable main database returns quietly too, so a
    // later start tries again.
    if (!FileExists(kOlderFavouritesFile) || EnsureMainDatabase(window) != MainDatabaseState::Open)
        return;
    DbRecordSet* into = window.Get(kFavouriteRecords).RecordSet();
    FavouritesCarried carried;
    bool done = false;
    {
        DbConnection older;
        older.SetBusyWait(kInteractiveBusyWaitMs);
        DbRecordSet from;
        // The chain stops at its first failure; carried.stored still counts the names stored
        // before it, and the warning shows that number.
        done = into && older.Open(kOlderFavouritesFile) && older.IsIntact() && from.Attach(&older) &&
               CarryOverFavourites(from, *into, carried);
    }
    if (!done) {
        ShowMessageBox(window.Window(),
                       std::string("data\\old.dll 里收藏的名字没能全部收进自选列表（收进了 ") + IntToText(carried.stored) +
                           " 个）。\n下次启动时再收一次。",
                       MB_OK | MB_ICONWARNING, "提示");
        return;
    }
    // Renamed, so the next start does not carry the names again.
    const bool renamed = MoveFileExW(WidePath(FilePath(kOlderFavouritesFile)).c_str(),
                                     WidePath(FilePath(kCarriedFavouritesFile)).c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    std::string text = "已把 data\\old.dll 里收藏的 " + IntToText(carried.stored) + " 个名字收进自选列表";
    if (carried.already > 0)
        text += "（另有 " + IntToText(carried.already) + " 个原来就有）";
    // When the rename failed, the names were still stored, so the count is reported and the user
    // is asked to delete the file to keep it from being carried twice.
    text += renamed ? "。\nold.dll 已改名为 old-done.dll，不再用了，可以删掉。" : "。\nold.dll 没能改名：请删掉它，免得下次再收一次。";
    ShowMessageBox(window.Window(), text, MB_OK, "提示");
}
