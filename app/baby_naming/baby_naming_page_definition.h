#pragma once
// The 宝宝取名 page of MainWindow's 高级选择夹1, its units: the random names 超级列表框1 and the names
// collected by hand, 超级编辑框1 in its group 分组框13; the random names' four timers; and the bindings
// of their handlers.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"

// Appends the page's units (further ids from `id` on) and their bindings.
void AddBabyNamingPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                       const MainPagePlace& place, int& id);
// Appends the four timers of the random names and the bindings of their ticks.
void AddRandomNameTimers(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings);
