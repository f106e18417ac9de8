#include "app/main_window/result_list_actions.h"

#include "app/favourites/favourites_page.h"
#include "app/main_window/main_window_page_table.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/result_lists/result_list_menus.h"
#include "app/result_lists/scored_rows.h"
#include "runtime/forms/form.h"

namespace {

// The entry of the current page, whose list the menu acts on (the main window's page table); null on a
// page without such a list.
const MainPageEntry* RowActionsOfPage(forms::Form& window)
{
    const MainPageEntry* entry = MainPageEntryOf(window.Get(kMainTabs).CurrentPage());
    return entry && entry->addRow ? entry : nullptr;
}

}  // namespace

void OnResultListMenuItem(forms::Form& window, int item)
{
    if (item == kShowFavourites) {
        ShowFavourites(window);
        return;
    }
    const MainPageEntry* actions = RowActionsOfPage(window);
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
        actions->addRow(window, actions->list);
        break;
    default:
        break;
    }
}

