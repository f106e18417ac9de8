/*
 * Makes and hands out a main window's ThreeTalentsTable, kept in its record and built on the
 * window's 数据库连接1 connection. A caller always gets a table: one with no record or no table yet
 * gets a shared table built on no connection.
 */
#include "app/main_window_kit/main_window_scoring.h"

#include <memory>

#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_units.h"
#include "naming/three_talents.h"
#include "runtime/forms/form.h"

void AttachMainWindowTalents(forms::Form& main)
{
    // A window that is no main window has no record, so nothing is made for it.
    if (MainWindowRecord* record = MainWindowRecordOf(main))
        record->talents = std::make_unique<ThreeTalentsTable>(main.Get(kDatabaseConnection).Connection());
}

ThreeTalentsTable& MainWindowTalents(forms::Form& main)
{
    // Holds nothing and finds nothing, so every window may share it.
    static ThreeTalentsTable none(nullptr);
    const MainWindowRecord* record = MainWindowRecordOf(main);
    // Both checks are needed: a record exists from the window's opening, while its table exists
    // only after AttachMainWindowTalents.
    return record && record->talents ? *record->talents : none;
}
