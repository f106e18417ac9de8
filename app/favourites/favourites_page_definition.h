#pragma once
// The 自选列表 page of MainWindow's 高级选择夹1, its units: the favourite names kept in the database,
// 超级列表框3, numbered up to millions, and the timer 时钟读取自选列表 that reads a long table into it a
// part at a time; and the bindings of their handlers.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"

// Appends the page's units and their bindings.
void AddFavouritesPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                       const MainPagePlace& place);
// Appends the timer that reads the rest of a long table into the list (its id from `id`), and the
// binding of its tick.
void AddFavouritesReadTimer(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, int& id);
