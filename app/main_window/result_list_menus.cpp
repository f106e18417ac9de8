#include "app/main_window/result_list_menus.h"

#include "app/baby_naming/random_name_rows.h"
#include "app/combination/combination_page.h"
#include "app/favourites/favourites_page.h"
#include "app/main_window/main_window_pages.h"
#include "app/main_window/main_window_units.h"
#include "app/poems/poem_mode_page.h"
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

// What 名字评分, 复制此名 and 加入列表 do with the selected row of each page's list.
struct RowActions {
    int page;
    void (*report)(forms::Form& window);
    void (*copy)(forms::Form& window);
    void (*add)(forms::Form& window);
};
const RowActions kRowActions[] = {
    {kBabyNamingPage, OpenRandomNameReport, CopyRandomName, CollectRandomName},
    {kCombinationPage, OpenCombinationNameReport, CopyCombinationName, AddCombinationNameToFavourites},
    {kPoemPage, OpenPoemNameReport, CopyPoemModeRowName, AddPoemModeNameToFavourites},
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
        actions->report(window);
        break;
    case kCopyName:
        actions->copy(window);
        break;
    case kAddToList:
        actions->add(window);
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
