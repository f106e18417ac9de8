// The group list's creation, window procedure (hover, selection, opening and closing, callbacks), hit
// test, relayout, scrolling and detach.
#include "skin/custom/group_list.h"

#include "skin/controls/control_framework.h"
#include "skin/controls/message_words.h"
#include "skin/core/item_place_question.h"
#include "skin/core/memory_dc.h"

namespace {

// Edges are inclusive on all four sides, so a point on a shared edge hits the earlier rectangle:
// with a header ending at y 26 and its first entry starting at 26, y = 26 hits the header.
bool Inside(const RECT& r, int x, int y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// Takes the hover mark off the item the record names as hovered; the numbers themselves are left
// for the caller to clear.
void Unhover(HWND window, GroupListRecord& list)
{
    MarkGroupListItem(window, list.hoverRow, list.hoverChild, false, false);
}

void OnMouseMove(HWND window, GroupListRecord& list, int x, int y)
{
    // Called on every move so the list keeps getting told when the mouse leaves.
    TrackMouseLeave(window);
    int row = 0, entry = 0;
    if (!HitTestGroupList(window, x, y, row, entry)) {
        // Unhover reads the old numbers, so it must run before they are zeroed.
        Unhover(window, list);
        list.hoverRow = list.hoverChild = 0;
        return;
    }
    // Staying on the same item skips the redraw of both items.
    if (row == list.hoverRow && entry == list.hoverChild)
        return;
    Unhover(window, list);
    MarkGroupListItem(window, row, entry, false, true);
    list.hoverRow = row;
    list.hoverChild = entry;
}

void OnButtonDown(HWND window, GroupListRecord* list, int x, int y)
{
    int row = 0, entry = 0;
    if (!HitTestGroupList(window, x, y, row, entry))
        return;
    // As a list does, the clicked list takes the keyboard, on the clicked item.
    const int keyboardRow = list->focusRow, keyboardChild = list->focusChild;
    list->focusRow = row;
    list->focusChild = entry;
    if (GetFocus() != window) {
        SetFocus(window);
        // SetFocus runs the focus handlers, which may detach the list, so the record is found
        // again before use.
        if (!(list = FindGroupList(window)))
            return;
    } else {
        // Already focused, no focus message follows, so the old keyboard item is redrawn here to
        // drop its mark.
        RedrawGroupListItem(window, keyboardRow, keyboardChild);
    }
    ActivateGroupListItem(window, list, row, entry);
}

// Where the header, or the entry of an open row, with the asked caption lies (scrolled, so perhaps out
// of view); 0 when the list has none.
LRESULT AnswerRowPlace(const GroupListRecord& list, ItemPlaceQuestion& question)
{
    // Rows are searched in order, each header before its entries; entries of closed rows are
    // skipped, and the first caption that matches wins.
    for (const auto& row : list.rows) {
        if (AsksFor(question, row->caption))
            return AnswerItemPlace(question, row->rect);
        if (!row->expanded)
            continue;
        for (const auto& child : row->children) {
            if (AsksFor(question, child->caption))
                return AnswerItemPlace(question, child->rect);
        }
    }
    return 0;
}

int SetRowOpen(HWND window, int row, bool open)
{
    GroupListRecord* list = FindGroupList(window);
    GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return 0;
    // Already in the asked state answers 1 without a relayout.
    if (header->expanded == open)
        return 1;
    header->expanded = open;
    // Otherwise the result is RelayoutGroupList's, 1 while the list exists.
    return RelayoutGroupList(window);
}

}  // namespace

void ActivateGroupListItem(HWND window, GroupListRecord* list, int row, int entry)
{
    // The old selection is unmarked before the new one is marked, so selecting the same item again
    // leaves it marked.
    MarkGroupListItem(window, list->selectedRow, list->selectedChild, true, false);
    MarkGroupListItem(window, row, entry, true, true);
    // Stored before the callbacks run, so that they see the item they are told about as selected.
    list->selectedRow = row;
    list->selectedChild = entry;
    if (entry == 0) {
        // The state is read before the toggle so it picks the callback: an open row collapses and
        // calls collapseCallback, a closed one expands and calls expandCallback.
        const bool wasOpen = RecordAt(list->rows, row)->expanded;
        SkinCallback handler = wasOpen ? list->collapseCallback : list->expandCallback;
        if (wasOpen)
            CollapseGroupListRow(window, row);
        else
            ExpandGroupListRow(window, row);
        // InvokeControlCallback gives back the record found again after the handler; null means
        // the handler removed the list, so nothing more runs.
        if (handler && !(list = InvokeControlCallback(handler, {row}, g_groupLists, window, kGroupListKeys)))
            return;
    }
    // A header click reaches this with entry 0, after the open or close callback, so both
    // callbacks run for one header click.
    if (list->clickCallback)
        InvokeControlCallback(list->clickCallback, {row, entry}, g_groupLists, window, kGroupListKeys);
}

void MarkGroupListItem(HWND window, int row, int entry, bool selection, bool on)
{
    GroupListRecord* list = FindGroupList(window);
    GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return;
    // An entry number with no entry (0, or out of range) falls to the header; selection picks
    // which flag is set, selected or hover.
    if (GroupListChild* child = RecordAt(header->children, entry)) {
        (selection ? child->selected : child->hover) = on;
        DrawGroupListChild(window, row, entry);
    } else {
        (selection ? header->selected : header->hover) = on;
        DrawGroupListRow(window, row);
    }
}

GroupListRecord* SkinGroupList::Record() const
{
    return FindGroupList(window);
}

// AttachCustomControl runs the setup on the new record; the object is designated only when a
// positive index comes back.
int SkinGroupList::Create(HWND listWindow, const GroupListOptions& options)
{
    const int index = AttachCustomControl(
        g_groupLists, listWindow, kGroupListKeys, GroupListWindowProcThunk, [&](GroupListRecord& list) {
            list.rowHeight = options.rowHeight.value_or(26);
            list.childHeight = options.childHeight.value_or(26);
            list.backColour = options.backColour.value_or(-1);
            list.backAlpha = options.backAlpha.value_or(0);
            list.childTextColour = options.childTextColour.value_or(0);
            list.childNoteColour = options.childNoteColour.value_or(0x808080);
            list.frameVisible = options.frame.value_or(true);
            list.scrollCallback = GroupListScrollThunk;
            // The bar subclasses the window first, so the list's procedure runs before the bar's.
            ScrollBarOptions bar;
            // The embedded bar counts from 0 rather than the bar's default 1.
            bar.minimum = 0;
            list.scrollBar.Create(listWindow, false, bar);
            list.scrollBar.SetScrollCallback(list.scrollCallback);
            // The keyboard reaches the list by Tab.
            SetWindowLongPtrA(listWindow, GWL_STYLE, GetWindowLongPtrA(listWindow, GWL_STYLE) | WS_TABSTOP);
        });
    if (index > 0)
        window = listWindow;
    return index;
}

// Returns 1 with row and entry filled in, entry 0 for a header; on a miss it returns 0 and leaves
// both outputs untouched.
int HitTestGroupList(HWND window, int x, int y, int& row, int& entry)
{
    const GroupListRecord* list = FindGroupList(window);
    if (!list)
        return 0;
    for (int r = 1; r <= RecordCount(list->rows); ++r) {
        const GroupListRow& header = *RecordAt(list->rows, r);
        if (Inside(header.rect, x, y)) {
            row = r;
            entry = 0;
            return 1;
        }
        if (!header.expanded)
            continue;
        for (int e = 1; e <= RecordCount(header.children); ++e) {
            if (Inside(RecordAt(header.children, e)->rect, x, y)) {
                row = r;
                entry = e;
                return 1;
            }
        }
    }
    return 0;
}

int ExpandGroupListRow(HWND window, int row)
{
    return SetRowOpen(window, row, true);
}

int CollapseGroupListRow(HWND window, int row)
{
    return SetRowOpen(window, row, false);
}

int RelayoutGroupList(HWND window)
{
    GroupListRecord* list = FindGroupList(window);
    if (!list)
        return 0;
    // Dirty makes the next paint render the whole list instead of copying the kept picture; the
    // layout runs first so that paint uses the new rectangles.
    list->dirty = true;
    LayoutGroupList(window);
    InvalidateRect(window, nullptr, FALSE);
    return 1;
}

// The position argument is ignored; the list is laid out again from its record and painted at once
// rather than invalidated.
void RelayoutAndRepaintGroupList(HWND window, int)
{
    if (!FindGroupList(window))
        return;
    LayoutGroupList(window);
    PaintGroupList(window);
}

int GroupListScrollThunk(const int* arguments, int count)
{
    if (!arguments || count < 1)
        return 0;
    // The first argument holds the window handle as an int, turned back by LongToHandle; a missing
    // second argument is passed as 0.
    RelayoutAndRepaintGroupList(static_cast<HWND>(LongToHandle(arguments[0])), count > 1 ? arguments[1] : 0);
    return 0;
}

void DetachGroupList(HWND window)
{
    DetachCustomControl(g_groupLists, window, kGroupListKeys, true, [](GroupListRecord& list) {
        // The kept picture is released and the pointer cleared before the embedded bar goes.
        ReleaseMemoryDC(list.memoryDC);
        list.memoryDC = nullptr;
        list.scrollBar.Destroy();
    });
}

LRESULT CALLBACK GroupListWindowProcThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GroupListWindowProc(window, message, wParam, lParam);
}

LRESULT GroupListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    GroupListRecord* list = FindGroupList(window);
    if (!list)
        return CallPreviousProc(window, kGroupListKeys, message, wParam, lParam);
    // Kept here: a handler may detach the control (its record goes, its properties stay).
    const WNDPROC previous = list->oldWndProc;
    // Only x goes through int16, so a point left of the client area gives a negative x.
    const int x = static_cast<int16_t>(LowWord(static_cast<uint32_t>(lParam)));
    const int y = HighWord(static_cast<uint32_t>(lParam));
    // The bar's procedure, after this one, answers for its arrows while the bar shows.
    if (ItemPlaceQuestion* question = AskedItemPlace(message, lParam)) {
        if (AnswerRowPlace(*list, *question))
            return 1;
        if (!list->scrollBarShown)
            return 0;
    }
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        // Unlike the other cases, this one does not set the list's own dirty flag.
        MarkContainerDirty(window);
        break;
    case WM_MOVE: {
        // The move is passed on first; the record is then found again, since the previous
        // procedures may have detached the list.
        const LRESULT result = CallRecordedProc(previous, window, message, wParam, lParam);
        if ((list = FindGroupList(window)) != nullptr) {
            list->dirty = true;
            InvalidateRect(window, nullptr, FALSE);
        }
        return result;
    }
    case WM_SIZE:
        // The list is dirtied and laid out for the new size, then the size still reaches the
        // previous procedure.
        list->dirty = true;
        LayoutGroupList(window);
        break;
    case WM_NCDESTROY:
        // The bar must not paint into the picture released here.
        list->scrollBar.SetTargetDC(nullptr);
        ReleaseMemoryDC(list->memoryDC);
        list->memoryDC = nullptr;
        // After the detach the message still reaches the previous procedure through previous.
        DetachGroupList(window);
        break;
    case WM_ERASEBKGND:
        return EraseTransparently(wParam);
    case WM_PAINT:
        // The record is found again inside the paint; a dirty list renders in full, a clean or
        // missing one only copies its kept buffer.
        return RunPaintCycle(window, wParam, lParam, [window](HDC dc) {
            const GroupListRecord* painted = FindGroupList(window);
            if (painted && painted->dirty)
                PaintGroupList(window, dc);
            else
                BlitGroupListBuffer(window);
        });
    case WM_MOUSEMOVE:
        OnMouseMove(window, *list, x, y);
        break;
    case WM_MOUSELEAVE:
        Unhover(window, *list);
        list->hoverRow = list->hoverChild = 0;
        break;
    case WM_LBUTTONDOWN:
        OnButtonDown(window, list, x, y);
        // A handler may have destroyed the list.
        if (!IsWindow(window))
            return 0;
        break;
    case WM_GETDLGCODE:
        return GroupListDialogCode(lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnGroupListFocus(window, *list, message == WM_SETFOCUS);
        break;
    case WM_KEYDOWN:
        // A key the list handles stops here and is not passed on.
        if (OnGroupListKey(window, list, wParam))
            return 0;
        break;
    default:
        break;
    }
    // Messages handled above with break, and all others, end up at the previous procedure.
    return CallRecordedProc(previous, window, message, wParam, lParam);
}
