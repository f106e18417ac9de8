#include "app/main_window/result_list_actions.h"

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/random_name_rows.h"
#include "app/combination/combination_page_units.h"
#include "app/favourites/favourites_page.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/poems/poem_page_units.h"
#include "app/result_lists/result_list_menus.h"
#include "app/result_lists/scored_rows.h"
#include "runtime/forms/form.h"

namespace {

// The list of each page whose rows the menu acts on: 名字评分 opens the report of the name the selected
// row keeps and 复制此名 copies that name (the name alone on every page; 宝宝取名's word of it under the
// caption "复制"); 加入列表 adds the row where the page keeps the names it gathers.
struct RowActions {
    int page;
    forms::UnitName list;
    const char* copiedCaption;
    void (*add)(forms::Form& window, forms::UnitName list);
};
const RowActions kRowActions[] = {
    {kBabyNamingPage, kRandomNamesList, "复制", CollectRandomName},
    {kCombinationPage, kCombinationList, nullptr, AddSelectedNameToFavourites},
    {kPoemPage, kPoemNamesList, nullptr, AddSelectedNameToFavourites},
};

// The actions of the current page's list; null on a page without one.
const RowActions* RowActionsOfPage(forms::Form& window)
{
    const int page = window.Get(kMainTabs).CurrentPage();
    for (const RowActions& actions : kRowActions)
        if (actions.page == page)
            return &actions;
    return nullptr;
}

}  // namespace

void OnResultListMenuItem(forms::Form& window, int item)
{
    if (item == kShowFavourites) {
        ShowFavourites(window);
        return;
    }
    const RowActions* actions = RowActionsOfPage(window);
    if (!actions)
        return;
    switch (item) {
    case kScoreName:
        OpenSelectedRowReport(window, actions->list);
        break;
    case kCopyName:
        CopySelectedName(window, actions->list, actions->copiedCaption);
        break;
    case kAddToList:
        actions->add(window, actions->list);
        break;
    default:
        break;
    }
}

