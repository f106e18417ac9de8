#pragma once
// The menu of the favourites list 超级列表框3 (自选列表), 右键菜单1.
namespace forms {
class Form;
struct Event;
}  // namespace forms

// The captions of the menu's items in item order: 查看评分, 删除此名, 删除全部.
extern const char* const kSavedListMenuCaptions[3];

// The menu's items by number (from 1, in caption order).
void OnSavedListMenuItem(forms::Form& window, int item);

// The number of the skin popup menu, made at the first call; a chosen item goes to the item handler
// above with the main window.
int SavedListMenu();

// Right presses on the list (and Shift+F10 or the menu key): the menu pops up where the press was.
void OnSavedListRightPress(forms::Event& event);
