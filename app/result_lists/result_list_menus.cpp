/*
 * Makes the result lists' shared skin popup menu once and pops it up at a right press. A chosen
 * item is passed by its number to the handler that the main window's record holds.
 */
#include "app/result_lists/result_list_menus.h"

#include "app/main_window_kit/main_window_record.h"
#include "app/scoring/report_window_main_units.h"
#include "runtime/forms/form.h"
#include "skin/forms/skin_menus.h"

const char* const kResultListMenuCaptions[4] = {"名字评分", "复制此名", "加入列表", "查看自选"};

namespace {

// The skin menu calls back with the chosen item's number; the item acts on the main window, as its record
// says.
int OnResultListSkinMenu(const int* arguments, int count)
{
    forms::Form* main = FindMainWindow();
    // With no main window or no item number, the choice is dropped; the callback returns 0 in
    // every case.
    if (!main || count <= 0)
        return 0;
    if (MainWindowRecord* record = MainWindowRecordOf(*main); record && record->resultListMenuItem)
        record->resultListMenuItem(*main, arguments[0]);
    return 0;
}

}  // namespace

int MakeListMenu(const char* const* captions, int count, SkinCallback handler)
{
    const int menu = CreateSkinPopupMenu();
    for (int i = 0; i < count; ++i)
        AddSkinMenuItem(menu, captions[i]);
    SetSkinMenuCallback(menu, handler);
    return menu;
}

void PopupListMenuAtPress(int menu, forms::Event& event)
{
    POINT at = {event.x, event.y};
    // The press comes in the sender's client coordinates, and the skin menu is given screen
    // coordinates.
    ClientToScreen(event.sender.Window(), &at);
    PopupSkinMenuAtCursor(menu, event.form.Window(), at.x, at.y, event.byKeys);
}

int ResultListMenu()
{
    // A function-local static, so the menu is made at the first call and the same number is
    // returned afterwards.
    static const int menu = MakeListMenu(kResultListMenuCaptions, 4, OnResultListSkinMenu);
    return menu;
}

void OnResultListRightPress(forms::Event& event)
{
    PopupListMenuAtPress(ResultListMenu(), event);
}
