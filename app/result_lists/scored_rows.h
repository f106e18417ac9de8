#pragma once
// What the lists of scored names share (超级列表框1 of 宝宝取名, 组合模式_超级列表框, 超级列表框诗词模式 and
// 超级列表框3 of 自选列表): each row keeps the name it shows as it was scored (its subject: the name, the
// surname it was made with and its score), which its report and its copy read; nothing opens for a row
// that keeps none (no row selected).
#include <string>
#include <vector>

#include "naming/birth_texts.h"
#include "naming/scored_name.h"
#include "runtime/forms/unit_name.h"

namespace forms {
class Form;
class Unit;
}  // namespace forms

// Appends a row of the cells to the list, keeping the scored name; the new row, -1 on failure.
int AppendScoredRow(forms::Unit& list, const std::vector<std::string>& cells, const ScoredName& name);
// The scored name the selected row of the list keeps; null when no row is selected or it keeps none.
const ScoredName* SelectedScoredName(forms::Form& window, forms::UnitName list);

// The report of the scored name on the birth the window's combos show (OpenMainWindowNameReport).
void OpenScoredNameReport(forms::Form& main, const ScoredName& name);
// The report of the name the selected row keeps.
void OpenSelectedRowReport(forms::Form& main, forms::UnitName list);
// The report of the name the selected row keeps, scored afresh with its surname.
void OpenSelectedRowReportScoredAfresh(forms::Form& main, forms::UnitName list);
// The name the selected row keeps onto the clipboard, with "复制成功" (under the caption given, else the
// boxes' own).
void CopySelectedName(forms::Form& main, forms::UnitName list, const char* caption = nullptr);
