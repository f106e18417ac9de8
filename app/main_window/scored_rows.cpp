/*
 * Opens name reports and copies names from the selected rows of result lists. A row may keep its
 * surname's length in characters as row data (KeepRowSurname), and RowSurname reads it back, else
 * splits the name against the cleaned surname box. A report gets the name with its score tag, the
 * surname and the birth combos; a name not yet in a row is scored first.
 */
#include "app/main_window/scored_rows.h"

#include "app/scoring/report_window.h"
#include "app/scoring/report_window_main_units.h"
#include "app/main_window/main_window_scoring.h"
#include "app/main_window/main_window_units.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/form.h"
#include "skin/forms/message_box.h"

void KeepRowSurname(forms::Unit& list, int row, int surnameChars)
{
    if (row >= 0)
        list.SetRowData(row, surnameChars);
}

std::string RowSurname(forms::Form& window, const forms::Unit& list, int row, const std::string& name)
{
    const intptr_t kept = row >= 0 ? list.RowData(row) : 0;
    // Only a kept 1 or 2 is trusted, so a kept 2 takes 欧阳 from 欧阳明; any other value, or no
    // selected row, falls back to the surname box.
    if (kept == 1 || kept == 2)
        return LeadingChars(name, static_cast<int>(kept));
    return LeadingChars(name, SurnameCharsOfName(name, CleanSurname(window.Get(kSurnameBox).Text())));
}

void OpenRowReport(forms::Form& window, const std::string& name, const std::string& reportLine,
                   const std::string& surname)
{
    if (!name.empty())
        OpenNameReportWindow({reportLine, surname, ReadBirthCombos(window)});
}

void OpenFreshlyScoredReport(forms::Form& window, const std::string& name, const std::string& surname)
{
    const int surnameChars = SurnameCharsOfName(name, surname);
    OpenRowReport(window, name, name + ScoreTag(ScoreName(MainWindowTalents(), name, surnameChars)), surname);
}

void OpenSelectedRowReport(forms::Form& window, forms::UnitName list)
{
    forms::Unit& rows = window.Get(list);
    const std::string name = rows.SelectedCell(1);
    // The selected row's column 1 holds the name and column 7 its score.
    OpenRowReport(window, name, name + ScoreTag(rows.SelectedCell(7)), RowSurname(window, rows, rows.SelectedRow(), name));
}

void CopySelectedName(forms::Form& window, forms::UnitName list)
{
    const std::string name = window.Get(list).SelectedCell(1);
    if (!name.empty() && SetClipboardText(window.Window(), name))
        ShowMessageBox(window.Window(), "复制成功", 0);
}
