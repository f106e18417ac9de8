#pragma once
// The 取英文名 page of MainWindow's 高级选择夹1, its units: the group 分组框5 and its list of English
// names 超级列表框取英文名.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"

// Appends the page's units (further ids from `id` on).
void AddEnglishNamesPage(std::vector<forms::UnitDef>& units, const MainPagePlace& place, int& id);
