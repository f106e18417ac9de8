/*
 * Builds the favourites list's popup menu once. Each item the user picks is passed to the
 * favourites page's actions on the main window.
 */
#include "app/favourites/favourites_list_menu.h"

#include "app/favourites/favourites_page.h"
#include "app/result_lists/result_list_menus.h"
#include "app/scoring/report_window_main_units.h"
#include "runtime/forms/form.h"

const char* const kSavedListMenuCaptions[3] = {"查看评分", "删除此名", "删除全部"};

namespace {

// Numbered from 1 in the order of kSavedListMenuCaptions, as the header gives the items' numbers.
enum SavedListItem { kShowDetails = 1, kDeleteName, kDeleteAll };

// The skin menu calls back with the chosen item's number; the items act on the main window.
int OnSavedListSkinMenu(const int* arguments, int count)
{
    // The callback carries no window, so the main window is looked up on each choice; with none,
    // or with no arguments, nothing happens.
    if (forms::Form* main = FindMainWindow(); main && count > 0)
        OnSavedListMenuItem(*main, arguments[0]);
    return 0;
}

}  // namespace

void OnSavedListMenuItem(forms::Form& window, int item)
{
    switch (item) {
    case kShowDetails:
        ShowFavouriteDetails(window);
        break;
    case kDeleteName:
        OnMenuDeleteSavedName(window);
        break;
    case kDeleteAll:
        OnMenuDeleteAllSaved(window);
        break;
    // Any other number is ignored.
    default:
        break;
    }
}

int SavedListMenu()
{
    // The function-local static makes the menu on the first call only; later calls return the same
    // number.
    static const int menu = MakeListMenu(kSavedListMenuCaptions, 3, OnSavedListSkinMenu);
    return menu;
}

void OnSavedListRightPress(forms::Event& event)
{
    PopupListMenuAtPress(SavedListMenu(), event);
}
