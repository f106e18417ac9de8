#pragma once
// The menu of MainWindow's result lists, 右键菜单: it pops up on 超级列表框1 (宝宝取名), 组合模式_超级列表框
// (组合模式) and 超级列表框诗词模式 (诗词模式), and a chosen item goes to what the main window's record
// names for it (MainWindowRecord::resultListMenuItem: the main window's table of what each page does with
// its list's rows, app/main_window/result_list_actions.h). What the lists' menus share (the favourites
// list's 右键菜单1 among them): a skin menu made once, popped up where the press was.
#include "skin/core/skin_callback.h"

namespace forms {
class Form;
struct Event;
}  // namespace forms

// The captions of the menu's items in item order: 名字评分, 复制此名, 加入列表, 查看自选.
extern const char* const kResultListMenuCaptions[4];
// The menu's items by number (from 1, in caption order).
enum ResultListItem { kScoreName = 1, kCopyName, kAddToList, kShowFavourites };

// The number of the skin popup menu, made at the first call.
int ResultListMenu();

// Right presses on the lists (and Shift+F10 or the menu key): the menu pops up where the press was.
void OnResultListRightPress(forms::Event& event);

// A skin popup menu of the captions calling back the handler. Skin menus are never removed: each list
// menu is made once, at its first use, for the whole run.
int MakeListMenu(const char* const* captions, int count, SkinCallback handler);

// The menu where the press was: at the mouse, or at the selected row for Shift+F10 and the menu key,
// whose menu starts on its first item.
void PopupListMenuAtPress(int menu, forms::Event& event);
