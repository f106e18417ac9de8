#pragma once
// What the result lists' menu (app/result_lists/result_list_menus.h) does on the page shown, from the main
// window's table of its pages (main_window_page_table.h): the main window gives it to the menu through
// its record.
namespace forms {
class Form;
}  // namespace forms

// The menu's items by number (ResultListItem). 名字评分, 复制此名 and 加入列表 act on the selected row of
// the current page's list; 查看自选 shows 自选列表.
void OnResultListMenuItem(forms::Form& window, int item);
