#include "app/main_window/result_list_menus.h"

#include "app/baby_naming/baby_naming_page_units.h"
#include "app/baby_naming/random_name_rows.h"
#include "app/combination/combination_page_units.h"
#include "app/favourites/favourites_page.h"
#include "app/main_window/main_window_pages.h"
#include "app/main_window/main_window_units.h"
#include "app/main_window/scored_rows.h"
#include "app/poems/poem_page_units.h"
#include "app/scoring/report_window_main_units.h"
#include "runtime/forms/form.h"
#include "skin/forms/skin_menus.h"

const char* const kResultListMenuCaptions[4] = {"名字评分", "复制此名", "加入列表", "查看自选"};
const char* const kSavedListMenuCaptions[3] = {"查看评分", "删除此名", "删除全部"};

namespace {

enum ResultListItem { kScoreName = 1, kCopyName, kAddToList, kShowFavourites };
enum SavedListItem { kShowDetails = 1, kDeleteName, kDeleteAll };

// The skin menus call back with the chosen item's number; the items act on the main window.
int OnResultListSkinMenu(const int* arguments, int count)
{
    if (forms::Form* main = FindMainWindow(); main && count > 0)
        OnResultListMenuItem(*main, arguments[0]);
    return 0;
}

int OnSavedListSkinMenu(const int* arguments, int count)
{
    if (forms::Form* main = FindMainWindow(); main && count > 0)
        OnSavedListMenuItem(*main, arguments[0]);
    return 0;
}

// Skin menus are never removed: each list menu is made once, at its first use, for the whole run.
template <size_t N>
int MakeSkinMenu(const char* const (&captions)[N], SkinCallback handler)
{
    const int menu = CreateSkinPopupMenu();
    for (const char* caption : captions)
        AddSkinMenuItem(menu, caption);
    SetSkinMenuCallback(menu, handler);
    return menu;
}

// The menu where the press was: at the mouse, or at the selected row for Shift+F10 and the menu key,
// whose menu starts on its first item.
void PopupAtPress(int menu, forms::Event& event)
{
    POINT at = {event.x, event.y};
    ClientToScreen(event.sender.Window(), &at);
    PopupSkinMenuAtCursor(menu, event.form.Window(), at.x, at.y, event.byKeys);
}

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
    default:
        break;
    }
}

int ResultListMenu()
{
    static const int menu = MakeSkinMenu(kResultListMenuCaptions, OnResultListSkinMenu);
    return menu;
}

int SavedListMenu()
{
    static const int menu = MakeSkinMenu(kSavedListMenuCaptions, OnSavedListSkinMenu);
    return menu;
}

void OnResultListRightPress(forms::Event& event)
{
    PopupAtPress(ResultListMenu(), event);
}

void OnSavedListRightPress(forms::Event& event)
{
    PopupAtPress(SavedListMenu(), event);
}
