/*
 * Ties each row of a result list to the ScoredName it was built from, and reads that name back for
 * the selected row. AppendScoredRow stores the name as the row's subject, and SelectedScoredName
 * fetches it. The report and copy actions all start from that lookup and do nothing when no row is
 * selected or the row keeps no subject.
 */
#include "app/result_lists/scored_rows.h"

#include <optional>

#include "app/main_window_kit/birth_combos.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/scoring/report_window_main_units.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/form.h"
#include "skin/forms/message_box.h"

int AppendScoredRow(forms::Unit& list, const std::vector<std::string>& cells, const ScoredName& name)
{
    const int row = list.AppendRow(cells);
    // A negative row means the append failed, so the subject is set only on a real row and -1
    // passes through to the caller.
    if (row >= 0)
        list.SetRowSubject(row, name);
    return row;
}

const ScoredName* SelectedScoredName(forms::Form& window, forms::UnitName list)
{
    const forms::Unit& rows = window.Get(list);
    const int row = rows.SelectedRow();
    return row >= 0 ? rows.RowSubject<ScoredName>(row) : nullptr;
}

void OpenScoredNameReport(forms::Form& main, const ScoredName& name)
{
    OpenMainWindowNameReport(main, name, ReadBirthCombos(main));
}

void OpenSelectedRowReport(forms::Form& main, forms::UnitName list)
{
    if (const ScoredName* name = SelectedScoredName(main, list))
        OpenScoredNameReport(main, *name);
}

void OpenSelectedRowReportScoredAfresh(forms::Form& main, forms::UnitName list)
{
    const ScoredName* kept = SelectedScoredName(main, list);
    if (!kept)
        return;
    // A copy, so the fresh score does not overwrite the score the row keeps.
    ScoredName name = *kept;
    name.score = ScoreName(MainWindowTalents(main), name.name, SurnameCharsOfName(name.name, name.surname));
    OpenScoredNameReport(main, name);
}

void CopySelectedName(forms::Form& main, forms::UnitName list, const char* caption)
{
    const ScoredName* name = SelectedScoredName(main, list);
    if (name && !name->name.empty() && SetClipboardText(main.Window(), name->name))
        ShowMessageBox(main.Window(), "复制成功", 0, caption ? std::optional<std::string>(caption) : std::nullopt);
}
