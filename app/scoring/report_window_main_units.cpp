/*
 * Opens the name report for the main window and finds the main window by its form name. The report
 * is handed the database connection when it can be opened, the three-talents table, and the main
 * window as the window it stands in for.
 */
#include "app/scoring/report_window_main_units.h"

#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/main_window_kit/start_database.h"
#include "app/scoring/report_window.h"
#include "runtime/forms/form_runtime.h"

void OpenMainWindowNameReport(forms::Form& main, const ScoredName& name, const BirthTexts& birth)
{
    if (name.name.empty())
        return;
    // The window's connection, opened again now when it could not be at the start.
    forms::Unit* connection = EnsureMainDatabase(main) == MainDatabaseState::Open ? &main.Get(kDatabaseConnection) : nullptr;
    OpenNameReportWindow({name, birth}, {connection, &MainWindowTalents(main), &main});
}

forms::Form* FindMainWindow()
{
    return forms::FindForm("MainWindow");
}
