#pragma once
// What the lists of scored names share (超级列表框1 of 宝宝取名, 组合模式_超级列表框, 超级列表框诗词模式 and
// 超级列表框3 of 自选列表): the surname a row keeps from the run that made it, the report of a row's name
// and the copy of its name. A report opens on the name followed by its score tag, its surname and the
// birth of the window's combos; nothing opens for an empty name (no row selected).
#include <string>

#include "runtime/forms/unit_name.h"

namespace forms {
class Form;
class Unit;
}  // namespace forms

// A row keeps how many characters of its name are the surname (1 or 2), from the run that made it: its
// report, its fresh score and its favourite split the name there, whatever the surname box holds later.
void KeepRowSurname(forms::Unit& list, int row, int surnameChars);
// The surname of the name of a row: as the row keeps it, else (a row that keeps none) as the surname
// box's surname splits the name.
std::string RowSurname(forms::Form& window, const forms::Unit& list, int row, const std::string& name);

// The report on the line (the name followed by its score tag) with the name's surname.
void OpenRowReport(forms::Form& window, const std::string& name, const std::string& reportLine,
                   const std::string& surname);
// The report of the name, scored afresh with its surname.
void OpenFreshlyScoredReport(forms::Form& window, const std::string& name, const std::string& surname);
// The report of the selected row of a list of scored rows (ScoredNameRow): the name of column 1 with the
// tag of the score of column 7, and the row's surname.
void OpenSelectedRowReport(forms::Form& window, forms::UnitName list);
// The name in column 1 of the list's selected row onto the clipboard, with "复制成功".
void CopySelectedName(forms::Form& window, forms::UnitName list);
