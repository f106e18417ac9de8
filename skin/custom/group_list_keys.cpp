// The group list by the keyboard. The list is one tab stop; while it has the focus one item, the
// keyboard's, carries a focus mark: the arrows move it through the headers and the entries of open
// rows in the order they show, Home and End to the first and the last, and Enter or Space act on it as
// a click does. The list scrolls to keep the keyboard's item in view.
#include <algorithm>
#include <utility>
#include <vector>

#include "skin/custom/group_list.h"

namespace {

using Item = std::pair<int, int>;  // row, entry (0: the header)

// The items in the order they show: each header, then the entries of an open row.
std::vector<Item> ItemsInOrder(const GroupListRecord& list)
{
    std::vector<Item> items;
    for (int r = 1; r <= RecordCount(list.rows); ++r) {
        const GroupListRow& row = *RecordAt(list.rows, r);
        items.push_back({r, 0});
        if (row.expanded)
            for (int e = 1; e <= RecordCount(row.children); ++e)
                items.push_back({r, e});
    }
    return items;
}

int PlaceOf(const std::vector<Item>& items, int row, int entry)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == Item{row, entry})
            return static_cast<int>(i);
    return -1;
}

const RECT* RectOf(const GroupListRecord& list, int row, int entry)
{
    const GroupListRow* header = RecordAt(list.rows, row);
    if (!header)
        return nullptr;
    const GroupListChild* child = entry > 0 ? RecordAt(header->children, entry) : nullptr;
    return child ? &child->rect : &header->rect;
}

// Scrolls the list so that the item lies inside its margins (its top, when it is taller than they
// leave); false when it did not need to move.
bool ScrollIntoView(HWND window, GroupListRecord& list, int row, int entry)
{
    const RECT* item = RectOf(list, row, entry);
    if (!item || !list.scrollBarShown)
        return false;
    RECT client = {};
    GetClientRect(window, &client);
    const int top = list.marginTop;
    const int bottom = client.bottom - list.marginTop;
    int shift = 0;
    if (item->top < top)
        shift = item->top - top;
    else if (item->bottom > bottom)
        shift = std::min(item->bottom - bottom, item->top - top);
    if (shift == 0)
        return false;
    const int position = list.scrollBar.Position() + shift;
    list.scrollBar.Position(position);
    RelayoutAndRepaintGroupList(window, position);
    return true;
}

void MoveKeyboardTo(HWND window, GroupListRecord& list, const Item& item)
{
    const Item before{list.focusRow, list.focusChild};
    list.focusRow = item.first;
    list.focusChild = item.second;
    if (ScrollIntoView(window, list, item.first, item.second))
        return;
    if (before != item)
        RedrawGroupListItem(window, before.first, before.second);
    RedrawGroupListItem(window, item.first, item.second);
}

bool IsActivationKey(WPARAM key)
{
    return key == VK_RETURN || key == VK_SPACE;
}

}  // namespace

void RedrawGroupListItem(HWND window, int row, int entry)
{
    const GroupListRecord* list = FindGroupList(window);
    const GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return;
    if (entry > 0 && RecordAt(header->children, entry))
        DrawGroupListChild(window, row, entry);
    else
        DrawGroupListRow(window, row);
}

LRESULT GroupListDialogCode(LPARAM pendingMessage)
{
    // The arrows always; Enter too, which the dialog keys would otherwise give to the default button.
    if (const auto* pending = reinterpret_cast<const MSG*>(pendingMessage);
        pending && pending->message == WM_KEYDOWN && IsActivationKey(pending->wParam))
        return DLGC_WANTARROWS | DLGC_WANTMESSAGE;
    return DLGC_WANTARROWS;
}

void OnGroupListFocus(HWND window, GroupListRecord& list, bool gained)
{
    if (gained) {
        // The keyboard starts where it was, else on the selected item, else on the first.
        const std::vector<Item> items = ItemsInOrder(list);
        if (items.empty())
            return;
        if (PlaceOf(items, list.focusRow, list.focusChild) < 0) {
            const bool selectedShows = PlaceOf(items, list.selectedRow, list.selectedChild) >= 0;
            const Item start = selectedShows ? Item{list.selectedRow, list.selectedChild} : items.front();
            list.focusRow = start.first;
            list.focusChild = start.second;
        }
        if (ScrollIntoView(window, list, list.focusRow, list.focusChild))
            return;
    }
    RedrawGroupListItem(window, list.focusRow, list.focusChild);
}

bool OnGroupListKey(HWND window, GroupListRecord* list, WPARAM key)
{
    const std::vector<Item> items = ItemsInOrder(*list);
    if (items.empty())
        return false;
    const int last = static_cast<int>(items.size()) - 1;
    const int at = PlaceOf(items, list->focusRow, list->focusChild);
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        MoveKeyboardTo(window, *list, items[static_cast<size_t>(at < 0 ? 0 : std::max(at - 1, 0))]);
        return true;
    case VK_DOWN:
    case VK_RIGHT:
        MoveKeyboardTo(window, *list, items[static_cast<size_t>(at < 0 ? 0 : std::min(at + 1, last))]);
        return true;
    case VK_HOME:
        MoveKeyboardTo(window, *list, items.front());
        return true;
    case VK_END:
        MoveKeyboardTo(window, *list, items.back());
        return true;
    default:
        if (!IsActivationKey(key))
            return false;
        if (at >= 0)
            ActivateGroupListItem(window, list, list->focusRow, list->focusChild);
        return true;
    }
}
