#pragma once
// The 名字评分 page of MainWindow's 高级选择夹1, shown while the name scoring window (scoring_window.h) is
// open: its group 分组框3 with the note on what the window does.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"

// Appends the page's units (further ids from `id` on).
void AddScoringPage(std::vector<forms::UnitDef>& units, const MainPagePlace& place, int& id);
