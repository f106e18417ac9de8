/*
 * Keeps the skin's popup menu records in one static list and converts between menu and item
 * numbers and menu command ids. An id is the menu number times a power of ten of at least 1000,
 * plus the item number.
 */
#include "skin/forms/skin_menu_records.h"

RecordList<SkinMenuRecord>& SkinMenuRecords()
{
    // A function-local static, created on its first use.
    static RecordList<SkinMenuRecord> menus;
    return menus;
}

int SkinMenuCount()
{
    return RecordCount(SkinMenuRecords());
}

SkinMenuRecord* SkinMenuAt(int menuNumber)
{
    return RecordAt(SkinMenuRecords(), menuNumber);
}

SkinMenuItemRecord* SkinMenuItemAt(int menuNumber, int itemNumber)
{
    const SkinMenuRecord* menu = SkinMenuAt(menuNumber);
    return menu ? RecordAt(menu->items, itemNumber) : nullptr;
}

int FindSkinnedMenu(HMENU menu)
{
    // Menu numbers start at 1; a null handle matches nothing and gives 0.
    for (int n = 1; menu && n <= SkinMenuCount(); ++n) {
        if (SkinMenuAt(n)->menu == menu)
            return n;
    }
    return 0;
}

UINT_PTR SkinMenuCommandId(int menuNumber, int itemNumber)
{
    // Menu 3, item 7 gives 3 * 1000 + 7 = 3007.
    UINT_PTR scale = 1000;
    while (static_cast<UINT_PTR>(itemNumber) >= scale)
        scale *= 10;
    return static_cast<UINT_PTR>(menuNumber) * scale + static_cast<UINT_PTR>(itemNumber);
}

int MenuNumberOfId(UINT_PTR id)
{
    return static_cast<int>(id / 1000);
}

int ItemNumberOfId(UINT_PTR id)
{
    return static_cast<int>(id % 1000);
}

UINT_PTR SkinMenuItemId(UINT itemID, ULONG_PTR itemData)
{
    // Item data above 999 is taken as a full command id; smaller data is just an item number, so
    // itemID is used instead.
    return itemData > 999 ? itemData : itemID;
}
