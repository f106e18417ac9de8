// 组合模式: every name of the surname and two of the user's own characters, made and listed
// with its score by a worker thread.
#include "app/combination/combination_page.h"

#include <algorithm>

#include "app/combination/combination_page_units.h"
#include "app/favourites/favourites_page.h"
#include "app/generators/generator_workers.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_scoring.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/result_lists/scored_name_columns.h"
#include "app/result_lists/scored_rows.h"
#include "naming/combinations.h"
#include "naming/name_chars.h"
#include "naming/surname_text.h"
#include "naming/three_talents.h"
#include "runtime/forms/form_runtime.h"
#include "skin/forms/message_box.h"

namespace {

constexpr size_t kRowsPerCall = 2000;

// Lists rows [first, end) of a batch, each keeping its name as it was scored, with the run's surname; the part
// that ends the batch also gives the work box the batch's candidate lines. The list view learns the batch's count
// once, after its last part.
void ListBatchPart(forms::Form& form, const std::vector<TextRow>& rows, size_t first, size_t end,
                   const std::string& surname, const std::string& lines)
{
    forms::Unit& list = form.Get(kCombinationList);
    list.HoldRowCount(true);
    for (size_t i = first; i < end; ++i)
        AppendScoredRow(list, rows[i], {rows[i][kScoredNameColumn], surname, rows[i][kScoreColumn]});
    if (end == rows.size()) {
        list.HoldRowCount(false);
        form.Get(kCombinationWorkBox).AppendText(lines);
    }
}

// Makes the names of the pool on the worker, a batch at a time, and lists each batch: its scored rows
// and, in the work box, its candidate lines. A pool of thousands of characters is bounded where it is
// read (CleanCombinationPool), and no batch holds the window longer than a batch of rows.
void FillCombinationList(const forms::FormRef& window, const std::string& surname, const std::string& pool,
                         ThreeTalentsTable& talents, const std::atomic<bool>& stop)
{
    ProducePoolCombinationRows(surname, pool, talents, stop, [&](std::vector<TextRow>& rows) {
        std::string lines;
        for (const TextRow& row : rows)
            lines.append(row[1]).append("\r\n");
        // A batch of thousands of rows goes to the window in parts: between them the window answers
        // whatever else waits.
        for (size_t first = 0; first < rows.size(); first += kRowsPerCall) {
            const size_t end = std::min(rows.size(), first + kRowsPerCall);
            if (!window.Call([&](forms::Form& form) { ListBatchPart(form, rows, first, end, surname, lines); }))
                return false;
        }
        return true;
    });
}

void CombinationListThread(const forms::FormRef& window, const std::string& surname, const std::string& pool,
                           ThreeTalentsTable& talents, const std::atomic<bool>& stop)
{
    FillCombinationList(window, surname, pool, talents, stop);
}

}  // namespace

void StartCombinationNaming(forms::Form& form)
{
    // A pool with what is neither a name character nor a separator starts nothing: the list stays.
    forms::Unit& poolBox = form.Get(kCombinationPoolBox);
    const NameCharsReading typed = ReadNameChars(poolBox.Text());
    if (!typed.refused.empty()) {
        ShowMessageBox(form.Window(), RefusedNameCharWord(typed.refused), MB_OK);
        if (poolBox.Window())
            SetFocus(poolBox.Window());
        return;
    }
    // The worker gets the cleaned pool and the surname as they are now; it makes the lines itself.
    const std::string surname = CleanSurname(form.Get(kSurnameBox).Text());
    if (MainWindowRecord* record = MainWindowRecordOf(form))
        record->generatorSurname = surname;
    form.Get(kCombinationList).DeleteAllRows();
    form.Get(kCombinationWorkBox).SetText("");
    bool cut = false;
    const std::string pool = CleanCombinationPool(poolBox.Text(), &cut);
    if (cut)
        ShowMessageBox(form.Window(), kPoolBoundWord, MB_OK);
    const forms::FormRef window(form);
    // The table lives until the window's workers have ended.
    ThreeTalentsTable* talents = &MainWindowTalents(form);
    StartListWorker(form, [window, surname, pool, talents](const std::atomic<bool>& stop) {
        CombinationListThread(window, surname, pool, *talents, stop);
    });
}

void OpenComboModeRowReport(forms::Form& window)
{
    OpenSelectedRowReportScoredAfresh(window, kCombinationList);
}

void OnCombinationListDoubleClick(forms::Event& event)
{
    OpenComboModeRowReport(event.form);
}
