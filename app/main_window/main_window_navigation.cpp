#include "app/main_window/main_window_navigation.h"

#include "app/about/about_window.h"
#include "app/favourites/favourites_page.h"
#include "app/main_window_kit/main_window_pages.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/remote/update_check.h"
#include "app/scoring/birth_chart_window.h"
#include "app/scoring/report_window_main_units.h"
#include "app/scoring/scoring_window.h"
#include "runtime/forms/form.h"
#include "skin/custom/nav_bar.h"
#include "skin/forms/skin_menus.h"

int g_helpMenu = 0;

namespace {

constexpr int kNoPage = -1;

struct NavItem {
    bool guarded;                    // inert while 按钮生成 is disabled
    void (*before)(forms::Form&);    // runs before the page shows, or null
    int page;                        // page of 高级选择夹1 to show, or kNoPage
    bool (*open)(forms::Form&);      // window to open after that, owned by the main window, or null
    bool keepsPage;                  // once its window is closed, the page shown before shows again
    int standsFor;                   // the page the bar names with this item, or kNoPage
};

// The page's own change says when the names cannot be read.
void RefreshFavourites(forms::Form& window)
{
    RefreshFavouritesList(window);
}

// In the bar's order. 姓名评测's window shows 名字评分 itself while it is open; 生辰八字 leaves the page as
// it is. Neither becomes the bar's current item by its click: the highlight names the page shown,
// whatever showed it, so it is 姓名评测's while 名字评分 shows.
const NavItem kNavItems[] = {
    {true, nullptr, kBabyNamingPage, nullptr, false, kBabyNamingPage},             // 宝宝取名
    {false, nullptr, kNoPage, OpenNameScoringWindow, true, kNameScoringPage},      // 姓名评测
    {false, RefreshFavourites, kFavouritesPage, nullptr, false, kFavouritesPage},  // 自选列表
    {true, nullptr, kCombinationPage, nullptr, false, kCombinationPage},           // 组合模式
    {true, nullptr, kPoemPage, nullptr, false, kPoemPage},                         // 诗词模式
    {true, nullptr, kEnglishNamesPage, nullptr, false, kEnglishNamesPage},         // 取英文名
    {true, nullptr, kNicknamesPage, nullptr, false, kNicknamesPage},               // 取小名
    {false, nullptr, kNoPage, OpenBirthChartWindow, true, kNoPage},                // 生辰八字
};
constexpr int kNavItemCount = static_cast<int>(sizeof kNavItems / sizeof kNavItems[0]);

void ActOnNavItem(forms::Form& window, const NavItem& nav)
{
    forms::Form* main = &window;
    if (nav.guarded && !main->Get(kGenerateButton).Enabled())
        return;
    // The item of the page shown: its page shows already, and its list is not filled again.
    if (nav.page != kNoPage && nav.page == main->Get(kMainTabs).CurrentPage())
        return;
    if (nav.before)
        nav.before(*main);
    if (nav.page != kNoPage)
        main->Get(kMainTabs).SetCurrentPage(nav.page);
    if (nav.open) {
        forms::Unit& pages = main->Get(kMainTabs);
        const int shown = pages.CurrentPage();
        nav.open(*main);
        if (nav.keepsPage && (main = FindMainWindow()) != nullptr)
            main->Get(kMainTabs).SetCurrentPage(shown);
    }
}

}  // namespace

bool NavItemOpensWindow(int item)
{
    return item >= 1 && item <= kNavItemCount && kNavItems[item - 1].open;
}

bool NavItemKeepsPage(int item)
{
    return NavItemOpensWindow(item) && kNavItems[item - 1].keepsPage;
}

int NavItemOfPage(int page)
{
    for (int item = 1; item <= kNavItemCount; ++item)
        if (page >= 0 && kNavItems[item - 1].standsFor == page)
            return item;
    return 0;
}

void ShowNavItemOfPage(forms::Form& main)
{
    g_navBar.SetCurrentItem(NavItemOfPage(main.Get(kMainTabs).CurrentPage()));
}

void OnNavBarClicked(int item)
{
    forms::Form* main = FindMainWindow();
    if (!main || item < 1 || item > kNavItemCount)
        return;
    ActOnNavItem(*main, kNavItems[item - 1]);
    // The bar checked the item clicked; a held-back item left the page as it was.
    if ((main = FindMainWindow()) != nullptr)
        ShowNavItemOfPage(*main);
}

bool IsHelpMenuItemChecked(int item)
{
    return IsSkinMenuItemChecked(g_helpMenu, item);
}

void OnHelpMenuItem(int item)
{
    if (!SkinMenuItemAt(g_helpMenu, item))
        return;
    SetSkinMenuItemChecked(g_helpMenu, item, !IsSkinMenuItemChecked(g_helpMenu, item));
    forms::Form* main = FindMainWindow();
    if (item == 1 && main)
        OpenAboutWindow(*main);
    else if (item == 2 && main)
        OnMenuSoftwareUpgrade(main->Window());
}

void OnHelpLabelDown(forms::Event& event)
{
    RECT label = {};
    GetWindowRect(event.sender.Window(), &label);
    PopupSkinMenuBeside(g_helpMenu, event.form.Window(), label, event.byKeys);
}
