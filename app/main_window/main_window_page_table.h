#pragma once
// The main window's one table of its pages, in the tabs' order: what the window takes from each page's
// folder. Its definition lays each page's units out, 生成 does what the page shown makes names with, and
// the result lists' menu does what the page does with its list's rows.
#include <vector>

#include "app/main_window_kit/main_window_pages.h"
#include "runtime/forms/form_definition.h"
#include "runtime/forms/unit_name.h"

namespace forms {
class Form;
}  // namespace forms

// How a page's 生成 takes the surname box: not at all, only as a surname there must be, or as the
// surname of names it scores, which the scorer must read.
enum class SurnameUse { None, Needed, Scored };

struct MainPageEntry {
    int page;
    // Appends the page's units (and the bindings of their handlers); further ids come from `id` on.
    void (*define)(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                   const MainPagePlace& place, int& id);
    // 生成 on the page; a page without start makes no names. A page's own rules: whether a run of its own
    // goes on, which a press pauses or lets go on whatever the surname box holds (so the box is not
    // checked); and a press it refuses after the surname's checks, saying why itself. Null: the page has
    // no such rule.
    SurnameUse surname;
    void (*start)(forms::Form& form);
    bool (*runGoesOn)(forms::Form& form);
    bool (*refuses)(forms::Form& form);
    // The page's result list, on which the result lists' menu acts: 名字评分 opens the report of the name
    // the selected row keeps and 复制此名 copies that name (the name alone on every page; 宝宝取名's word
    // of it under the caption "复制"); 加入列表 adds the row where the page keeps the names it gathers.
    // Null addRow: the page has no such list.
    forms::UnitName list;
    const char* copiedCaption;
    void (*addRow)(forms::Form& window, forms::UnitName list);
    // 停止 stops the page's run; null: the page has none to stop.
    void (*stop)(forms::Form& form);
    // At every page change, whichever page shows; then, when the page shows, the caption 生成 takes while
    // the page's run goes on (null caption: 生成) and what the page does once it shows. Null: nothing.
    void (*pageChanged)(forms::Form& form);
    const char* (*runCaption)(forms::Form& form);
    void (*shown)(forms::Form& form);
};

extern const MainPageEntry kMainPages[8];

// The entry of a page of 高级选择夹1; null for a number that is no page.
const MainPageEntry* MainPageEntryOf(int page);
