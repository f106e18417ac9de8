#pragma once
// What a row of 宝宝取名's random names 超级列表框1 does of its own (its text is the name followed by its
// score tag; it keeps the name as it was scored, scored_rows.h): the menu's 加入列表, and the double-click
// (the report of the name the row keeps). The menu's other items are the result lists'
// (result_list_menus.h).
#include "runtime/forms/unit_name.h"

namespace forms {
class Form;
struct Event;
}  // namespace forms

// The selected row's text of the list into the collected names 超级编辑框1, one line, once for the run
// (through g_seenTexts): a row collected before says so.
void CollectRandomName(forms::Form& window, forms::UnitName list);
void OnRandomNamesDoubleClick(forms::Event& event);
