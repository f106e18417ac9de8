#pragma once
// How the user moves about MainWindow: the navigation bar's items and the help menu. The bar calls its
// handler with item numbers; so does the help menu (趣味工具's side list is the page's own,
// app/fun_tools/fun_tools_page.h).
namespace forms {
struct Event;
class Form;
}  // namespace forms

// Navigation item (1 to 8: 宝宝取名, 姓名评测, 自选列表, 组合模式, 诗词模式, 取英文名, 取小名, 生辰八字).
// Items 1, 4, 5, 6 and 7 do nothing while 按钮生成 is disabled (a generator is filling a list).
void OnNavBarClicked(int item);
// Navigation items that open a window act on every click. Those that keep the page show the page of
// before again once their window is closed, so they never become the bar's current item.
bool NavItemOpensWindow(int item);
bool NavItemKeepsPage(int item);
// The item that names a page of 高级选择夹1 (姓名评测 names 名字评分, whose window shows it); 0 for a
// page no item names (趣味工具).
int NavItemOfPage(int page);
// The bar highlights the item of the page shown, however the page came (the bar, the page tabs, the
// keys, a list's menu): called at every page change.
void ShowNavItemOfPage(forms::Form& main);

// The help menu: the number of its skin popup menu (联系我们, 软件升级, 软件主页), which BuildMainWindowUi
// makes; 0 before.
extern int g_helpMenu;

// Help menu item (1 联系我们 opens the about window, 2 软件升级 runs the update check, 3 软件主页 has
// no page to open). Every choice acts; it also turns the item's check mark over, which means nothing
// more.
void OnHelpMenuItem(int item);
bool IsHelpMenuItemChecked(int item);
// Press on 透明标签使用帮助: pops the help menu up below the label, never over it; opened by the keys
// (Enter, Space, Down), it starts on 联系我们.
void OnHelpLabelDown(forms::Event& event);
