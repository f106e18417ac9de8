#pragma once
// The menus of MainWindow's result lists. 右键菜单 pops up on 超级列表框1 (宝宝取名), 组合模式_超级列表框
// (组合模式) and 超级列表框诗词模式 (诗词模式), and its items do what the current page of 高级选择夹1 does
// with its list's rows (a table keyed by page); 右键菜单1 pops up on the favourites list 超级列表框3
// (自选列表).

namespace forms {
class Form;
struct Event;
}  // namespace forms

// The captions of the menus' items in item order: 名字评分, 复制此名, 加入列表, 查看自选 (右键菜单) and
// 查看评分, 删除此名, 删除全部 (右键菜单1).
extern const char* const kResultListMenuCaptions[4];
extern const char* const kSavedListMenuCaptions[3];

// The menus' items by number (from 1, in caption order). 名字评分, 复制此名 and 加入列表 act on the selected
// row of the current page's list; 查看自选 shows 自选列表.
void OnResultListMenuItem(forms::Form& window, int item);
void OnSavedListMenuItem(forms::Form& window, int item);

// The numbers of the two skin popup menus, made at the first call; a chosen item goes to the item
// handler above with the main window.
int ResultListMenu();
int SavedListMenu();

// Right presses on the lists (and Shift+F10 or the menu key): the list's menu pops up where the press was.
void OnResultListRightPress(forms::Event& event);
void OnSavedListRightPress(forms::Event& event);
