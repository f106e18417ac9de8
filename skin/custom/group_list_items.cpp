// The group list's rows and entries: adding, inserting, removing, opening, selecting, captions,
// pictures, font and colours, and the queries. The hover and selection numbers follow their items.
#include <memory>

#include "skin/custom/group_list.h"

namespace {

// A number that names a removed item is cleared; one behind it moves up with its item.
void FollowRemoval(int& number, int removed)
{
    // Worked numbers: with the hover on row 3, removing row 2 makes it 2 and removing row 3 makes
    // it 0; a 0 (nothing) stays 0, since removed numbers start at 1.
    if (number == removed)
        number = 0;
    else if (number > removed)
        --number;
}

void FollowInsertion(int& number, int inserted)
{
    // A number at or after the new place shifts down one, so it keeps naming the same item:
    // selected 2 with an insert at 2 becomes 3. Insert places start at 1, so 0 (nothing) stays 0.
    if (number >= inserted)
        ++number;
}

// Where a new item goes: the 1-based place, or 0 for a position outside 1..count + 1. An omitted
// position or -1 appends.
int InsertionPlace(std::optional<int> position, int count)
{
    // With four items: omitted or -1 gives 5, 1..5 come back as given, and 0, 6 or -2 give 0,
    // which the callers turn into failure.
    const int place = position.value_or(-1);
    if (place == -1)
        return count + 1;
    return place >= 1 && place <= count + 1 ? place : 0;
}

template <class T>
void InsertAt(RecordList<T>& list, int place, std::unique_ptr<T> item)
{
    // The place is 1-based, so place - 1 is the vector offset; InsertionPlace keeps it within
    // begin()..end().
    list.insert(list.begin() + (place - 1), std::move(item));
}

}  // namespace

int SkinGroupList::SetAutoRefresh(std::optional<bool> on) const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    // An omitted argument turns automatic relayout on; with it off, additions show only after
    // Refresh or another relayout.
    list->autoRefresh = on.value_or(true);
    return 1;
}

int SkinGroupList::AddRow(const std::string& caption, std::optional<bool> expanded,
                          std::optional<int> position) const
{
    GroupListRecord* list = Record();
    if (!list)
        return -1;
    // A position outside 1..count + 1 makes InsertionPlace give 0, which fails with -1 just as a
    // missing list does.
    const int place = InsertionPlace(position, RecordCount(list->rows));
    if (place == 0)
        return -1;
    auto row = std::make_unique<GroupListRow>();
    row->caption = caption;
    row->expanded = expanded.value_or(false);
    InsertAt(list->rows, place, std::move(row));
    // The hover, selection and keyboard numbers are row numbers, with 0 for none; shifting them
    // keeps each on its row after the insert.
    FollowInsertion(list->hoverRow, place);
    FollowInsertion(list->selectedRow, place);
    FollowInsertion(list->focusRow, place);
    if (list->autoRefresh)
        RelayoutGroupList(window);
    return place;
}

int SkinGroupList::AddChild(int row, const std::string& caption, std::optional<std::string> picture,
                            std::optional<std::string> tag, std::optional<std::string> note,
                            std::optional<int> position) const
{
    GroupListRecord* list = Record();
    // A missing list or a row outside 1..count leaves header null, and both fail with -1.
    GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return -1;
    const int place = InsertionPlace(position, RecordCount(header->children));
    if (place == 0)
        return -1;
    auto child = std::make_unique<GroupListChild>();
    child->caption = caption;
    child->picture = picture.value_or(std::string());
    child->tag = tag.value_or(std::string());
    child->note = note.value_or(std::string());
    InsertAt(header->children, place, std::move(child));
    // Entry numbers shift only when their row is the one that gained the entry; entries of other
    // rows keep their numbers.
    if (list->hoverRow == row)
        FollowInsertion(list->hoverChild, place);
    if (list->selectedRow == row)
        FollowInsertion(list->selectedChild, place);
    if (list->focusRow == row)
        FollowInsertion(list->focusChild, place);
    if (list->autoRefresh)
        RelayoutGroupList(window);
    return place;
}

int SkinGroupList::DeleteRow(int row, std::optional<bool> refresh) const
{
    GroupListRecord* list = Record();
    if (!list || !RecordAt(list->rows, row))
        return 0;
    // The entry numbers are cleared before FollowRemoval, because that call changes the row
    // numbers: afterwards a row that moved up into this number would match and lose its entry
    // number instead.
    if (list->hoverRow == row)
        list->hoverChild = 0;
    if (list->selectedRow == row)
        list->selectedChild = 0;
    if (list->focusRow == row)
        list->focusChild = 0;
    FollowRemoval(list->hoverRow, row);
    FollowRemoval(list->selectedRow, row);
    FollowRemoval(list->focusRow, row);
    // The vector is erased only after every number is adjusted; row - 1 is its offset.
    list->rows.erase(list->rows.begin() + (row - 1));
    // Unlike AddRow, this ignores autoRefresh: an omitted refresh relayouts.
    if (refresh.value_or(true))
        RelayoutGroupList(window);
    return 1;
}

int SkinGroupList::DeleteChild(int row, int entry, std::optional<bool> refresh) const
{
    GroupListRecord* list = Record();
    GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header || !RecordAt(header->children, entry))
        return 0;
    // A removed entry's number falls back to its row's header.
    if (list->hoverRow == row)
        FollowRemoval(list->hoverChild, entry);
    if (list->selectedRow == row)
        FollowRemoval(list->selectedChild, entry);
    if (list->focusRow == row)
        FollowRemoval(list->focusChild, entry);
    // Erased after the entry numbers are adjusted, as in DeleteRow.
    header->children.erase(header->children.begin() + (entry - 1));
    if (refresh.value_or(true))
        RelayoutGroupList(window);
    return 1;
}

int SkinGroupList::Clear() const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    // No item is left, so every number goes to 0; this relayouts whatever autoRefresh says.
    list->rows.clear();
    list->hoverRow = list->hoverChild = 0;
    list->selectedRow = list->selectedChild = 0;
    list->focusRow = list->focusChild = 0;
    RelayoutGroupList(window);
    return 1;
}

int SkinGroupList::ClearChildren(int row) const
{
    GroupListRecord* list = Record();
    GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return 0;
    header->children.clear();
    // An entry that was hovered or selected goes with the others; the header keeps its own flags.
    if (list->hoverRow == row && list->hoverChild != 0 && !header->hover)
        list->hoverRow = list->hoverChild = 0;
    // A selected header keeps both numbers, so selectedChild can still hold a number that no
    // longer names an entry; operations taking an entry outside the row's entries treat it as the
    // header.
    if (list->selectedRow == row && list->selectedChild != 0 && !header->selected)
        list->selectedRow = list->selectedChild = 0;
    // The keyboard's item falls back to the row's header, which still shows.
    if (list->focusRow == row)
        list->focusChild = 0;
    RelayoutGroupList(window);
    return 1;
}

int SkinGroupList::ExpandRow(int row) const
{
    // The Record check gives 0 for a missing list; ExpandGroupListRow gives 0 for a row outside
    // 1..count.
    return Record() ? ExpandGroupListRow(window, row) : 0;
}

int SkinGroupList::CollapseRow(int row) const
{
    return Record() ? CollapseGroupListRow(window, row) : 0;
}

int SkinGroupList::Refresh() const
{
    // No Record check here; the result is whatever RelayoutGroupList returns for the window.
    return RelayoutGroupList(window);
}

int SkinGroupList::HitTest(int x, int y, int& row, int& entry) const
{
    return Record() ? HitTestGroupList(window, x, y, row, entry) : 0;
}

int SkinGroupList::SetExpandCallback(SkinCallback handler) const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    // Stored only; ActivateGroupListItem runs the callbacks after a click, Enter or Space.
    list->expandCallback = handler;
    return 1;
}

int SkinGroupList::SetCollapseCallback(SkinCallback handler) const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    list->collapseCallback = handler;
    return 1;
}

int SkinGroupList::SetClickCallback(SkinCallback handler) const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    list->clickCallback = handler;
    return 1;
}

int SkinGroupList::AnyHighlighted(int& row, int& entry) const
{
    const GroupListRecord* list = Record();
    if (!list)
        return 0;
    // Scans each item's selected flag, not selectedRow and selectedChild, and tests a row's header
    // before its entries, so a selected header of row 1 wins over any entry. When a header is
    // found, entry keeps the caller's value.
    for (int r = 1; r <= RecordCount(list->rows); ++r) {
        const GroupListRow& header = *RecordAt(list->rows, r);
        if (header.selected) {
            row = r;
            return 1;
        }
        for (int e = 1; e <= RecordCount(header.children); ++e) {
            if (RecordAt(header.children, e)->selected) {
                row = r;
                entry = e;
                return 1;
            }
        }
    }
    return 0;
}

int SkinGroupList::GetRowCount() const
{
    const GroupListRecord* list = Record();
    return list ? RecordCount(list->rows) : 0;
}

int SkinGroupList::GetChildCount(int row) const
{
    const GroupListRecord* list = Record();
    const GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    return header ? RecordCount(header->children) : 0;
}

int SkinGroupList::Select(int row, std::optional<int> entry) const
{
    GroupListRecord* list = Record();
    if (!list || !RecordAt(list->rows, row))
        return 0;
    // The previous item is drawn plain first, as a click does.
    MarkGroupListItem(window, list->selectedRow, list->selectedChild, true, false);
    // An omitted entry selects the header; an out-of-range one such as Select(2, 9) on a row of
    // three entries marks row 2's header but stores 9 as given.
    const int wanted = entry.value_or(0);
    MarkGroupListItem(window, row, wanted, true, true);
    list->selectedRow = row;
    list->selectedChild = wanted;
    return 1;
}

int SkinGroupList::SetInverseCaptions(std::optional<bool> on) const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    // An omitted argument turns inverse captions on; the relayout shows the change.
    list->inverseCaptions = on.value_or(true);
    return RelayoutGroupList(window);
}

int SkinGroupList::SetFont(std::optional<std::string> fontName, std::optional<int> fontSize,
                           std::optional<COLORREF> rowText, std::optional<COLORREF> childText,
                           std::optional<COLORREF> childNote, std::optional<COLORREF> childTag) const
{
    GroupListRecord* list = Record();
    if (!list)
        return 0;
    // Each omitted argument keeps the stored value.
    list->fontName = fontName.value_or(list->fontName);
    list->fontSize = fontSize.value_or(list->fontSize);
    list->rowTextColour = rowText.value_or(list->rowTextColour);
    list->childTextColour = childText.value_or(list->childTextColour);
    list->childNoteColour = childNote.value_or(list->childNoteColour);
    list->childTagColour = childTag.value_or(list->childTagColour);
    return RelayoutGroupList(window);
}

std::string SkinGroupList::GetText(int row, std::optional<int> entry) const
{
    const GroupListRecord* list = Record();
    const GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return std::string();
    // An omitted entry or 0 gives the header's caption; any other number goes through RecordAt and
    // gives empty when it names no entry.
    const int wanted = entry.value_or(0);
    if (wanted == 0)
        return header->caption;
    const GroupListChild* child = RecordAt(header->children, wanted);
    return child ? child->caption : std::string();
}

int SkinGroupList::SetText(int row, std::optional<int> entry, std::optional<std::string> text,
                           std::optional<std::string> picture) const
{
    GroupListRecord* list = Record();
    GroupListRow* header = list ? RecordAt(list->rows, row) : nullptr;
    if (!header)
        return 0;
    const int wanted = entry.value_or(0);
    // Only 1 and above name an entry; 0 and negative numbers such as -1 change the header's
    // caption.
    if (wanted >= 1) {
        GroupListChild* child = RecordAt(header->children, wanted);
        if (!child)
            return 0;
        child->caption = text.value_or(std::string());
        if (picture)
            child->picture = *picture;
        // Only the item is redrawn, without a relayout, so the item's rectangle stays as it was.
        DrawGroupListChild(window, row, wanted);
        return 1;
    }
    header->caption = text.value_or(std::string());
    DrawGroupListRow(window, row);
    return 1;
}

HDC SkinGroupList::GetMemoryDC() const
{
    const GroupListRecord* list = Record();
    // Null when the window carries no list.
    return list ? list->memoryDC : nullptr;
}
