/*
 * Adds the favourites page's units to the window's definition: a list view showing the scored-name
 * columns on the main tabs' page, bound to right-press and double-click handlers, and a timer
 * whose ticks read the rest of a long table into that list.
 */
#include "app/favourites/favourites_page_definition.h"

#include "app/favourites/favourites_list_menu.h"
#include "app/favourites/favourites_page.h"
#include "app/favourites/favourites_page_units.h"
#include "app/result_lists/scored_name_columns.h"

void AddFavouritesPage(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings,
                       const MainPagePlace& place)
{
    using forms::Define;
    using forms::UnitKind;
    std::vector<forms::ColumnDef> columns = ScoredNameColumns();
    // Column 0 holds the serial; it is widened to 64 before the columns are given to the list.
    columns[0].width = 64;
    // The list is inset from the tab page: width tabWidth - 10, height tabHeight - 50.
    units.push_back(Define(UnitKind::ListView, kFavouritesListId, kFavouritesList,
                           {4, 28, place.tabWidth - 10, place.tabHeight - 50})
                        .Columns(columns)
                        .In(place.mainTabs, place.page));
    bindings.insert(bindings.end(), {
                                        {kFavouritesListId, forms::EventKind::RightPress, OnSavedListRightPress},
                                        {kFavouritesListId, forms::EventKind::DoubleClick, OnSavedListDoubleClicked},
                                    });
}

void AddFavouritesReadTimer(std::vector<forms::UnitDef>& units, std::vector<forms::Binding>& bindings, int& id)
{
    // The post-increment uses the current id and leaves `id` one past it for the next unit
    // defined.
    const int timer = id++;
    units.push_back(forms::Define(forms::UnitKind::Timer, timer, kFavouritesReadTimer));
    bindings.push_back({timer, forms::EventKind::TimerTick, OnFavouritesReadTick});
}
