#pragma once
// The 取小名 page of MainWindow's 高级选择夹1, its units: the pattern radios AA型, 小A型 and A儿型, the
// test of a typed nickname (自定义测算 and its box) and the list 超级列表框取小名; and the bindings of their
// handlers.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"

// Appends the page's units and their bindings.
void AddNicknamePage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                     const MainPagePlace& place);
