/*
 * Finds the group-list record on a window and decides whether a given item carries the keyboard
 * focus mark.
 */
#include "skin/custom/group_list_parts.h"

GroupListRecord* FindGroupList(HWND window)
{
    return FindCustomRecord(g_groupLists, window, kGroupListKeys);
}

bool IsGroupListKeyboardItem(HWND window, const GroupListRecord& list, int row, int entry)
{
    // Entry 0 stands for the row header, and the mark also needs the window to hold the focus.
    return row == list.focusRow && entry == list.focusChild && GetFocus() == window;
}
