#include "app/baby_naming/random_name_rows.h"

#include <string>

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/main_window_kit/main_window_run.h"
#include "app/result_lists/scored_rows.h"
#include "runtime/forms/form.h"
#include "skin/forms/message_box.h"

void CollectRandomName(forms::Form& window, forms::UnitName list)
{
    // The collected names take each row as it shows (the name and its tag), once for the whole run.
    const ScoredName* name = SelectedScoredName(window, list);
    const std::string text = window.Get(list).SelectedCell(0);
    if (!name || text.empty())
        return;
    if (!g_seenTexts.Add(text)) {
        ShowMessageBox(window.Window(), "“" + name->name + "”这次已经加入过右边的“自选列表”框，一个名字只加一次。", 0);
        return;
    }
    // A name takes a line of its own, also after a line the parent typed and did not end: joined to it,
    // that line could pass the box's bound of a line.
    forms::Unit& box = window.Get(kCollectedNamesBox);
    const std::string held = box.Text();
    const bool lineOpen = !held.empty() && held.back() != '\n';
    box.AppendText((lineOpen ? "\r\n" : "") + text + "\r\n");
}

void OnRandomNamesDoubleClick(forms::Event& event)
{
    OpenSelectedRowReport(event.form, kRandomNamesList);
}
