#pragma once
// The 组合模式 page of MainWindow's 高级选择夹1, its units: the pool of the user's characters 编辑框名字,
// the scored names made of them 组合模式_超级列表框 and the hidden work box of their lines; and the
// bindings of their handlers.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"

// Appends the page's units (further ids from `id` on) and their bindings.
void AddCombinationPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                        const MainPagePlace& place, int& id);
