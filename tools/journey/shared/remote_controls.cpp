/*
 * Reads the controls of another process from outside it. Each question that needs a buffer takes a
 * RemoteBlock in the control's process, writes the message's structure at offset 0 with its
 * pointers aimed further into that same block, sends the message through SendWithin, and reads the
 * answer back. Rectangles are then mapped from the control's client coordinates to the screen. The
 * window searches all start from VisibleDescendants and then filter by text, position, class or
 * size. A block sized for one question is reused for every row, cell or item asked in turn.
 */
#include "tools/journey/shared/remote_controls.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

#include "runtime/forms/shown_windows.h"
#include "skin/core/item_place_question.h"
#include "tools/journey/shared/program_process.h"
#include "tools/journey/shared/remote_block.h"

namespace journey {
namespace {

// Waits at most two seconds and gives up at once on a hung window; -1 stands for no answer, so
// callers that test for <= 0 treat a hang as a failure.
LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

// The bytes after the structure in a block hold the text, and cchTextMax is set to this so the
// control cannot write past the block.
constexpr size_t kTextCapacity = 1024;

// Block layout: LVITEMA at 0, text at sizeof item. pszText holds the remote address, so the
// control writes the text into its own memory. The answer is the number of characters copied,
// without the terminator.
std::string CellText(HWND list, const RemoteBlock& block, int row, int column)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = block.At(sizeof item);
    item.cchTextMax = kTextCapacity;
    if (!block.Write(0, &item, sizeof item))
        return {};
    const LRESULT length = SendWithin(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(block.At(0)));
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length), '\0');
    block.Read(sizeof item, &text[0], text.size());
    return text;
}

// Asks the control where it draws the named item, the question written into the block.
bool AskItemPlace(HWND control, const RemoteBlock& block, const std::string& name, RECT& screen)
{
    // The name needs room for its terminating zero; the zeroed question supplies it.
    if (name.size() >= static_cast<size_t>(kItemNameCapacity))
        return false;
    ItemPlaceQuestion question = {};
    name.copy(question.name, name.size());
    // Only an answer of 1 means the control draws the item; 0, or -1 from a timeout, means it does
    // not.
    if (!block.Valid() || !block.Write(0, &question, sizeof question) ||
        SendWithin(control, ItemPlaceMessage(), 0, reinterpret_cast<LPARAM>(block.At(0))) != 1 ||
        !block.Read(0, &question, sizeof question))
        return false;
    RECT r = question.place;
    // The RECT is read as two POINTs, top-left and bottom-right.
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
    screen = r;
    return true;
}

}  // namespace

std::vector<HWND> VisibleDescendants(HWND top)
{
    std::vector<HWND> shown;
    // A hidden top window gives an empty list.
    if (!IsWindowVisible(top))
        return shown;
    // A window destroyed under the walk may have cut it short: the walk is made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Cleared so that a cut-short walk is not added to; after three cut walks the last partial
        // list is returned.
        shown.clear();
        if (WalkShownChildren(top, [&shown](HWND window) {
                shown.push_back(window);
                return true;
            }) == ShownWalk::kDone)
            break;
    }
    return shown;
}

HWND FindByText(HWND top, const std::string& text)
{
    // Example: "Name*" looks for texts starting with "Name", such as "Name:". A lone "*" matches
    // the first descendant, whatever its text.
    const bool prefix = !text.empty() && text.back() == '*';
    const std::string sought = prefix ? text.substr(0, text.size() - 1) : text;
    for (HWND window : VisibleDescendants(top)) {
        const std::string own = WindowText(window);
        if (prefix ? own.compare(0, sought.size(), sought) == 0 : own == sought)
            return window;
    }
    return nullptr;
}

HWND FindBelow(HWND top, const std::string& labelText)
{
    HWND label = FindByText(top, labelText);
    if (!label)
        return nullptr;
    RECT l;
    GetWindowRect(label, &l);
    HWND best = nullptr;
    int bestDistance = INT_MAX;
    for (HWND window : VisibleDescendants(top)) {
        RECT r;
        GetWindowRect(window, &r);
        // A candidate may start up to 4 pixels above the label's bottom and must overlap it
        // across. The distance can therefore be negative: with a label bottom of 100, a box at 98
        // (-2) beats one at 104 (4). On ties the earlier window in walk order stays.
        if (window == label || r.top < l.bottom - 4 || r.left > l.right || r.right < l.left)
            continue;
        if (r.top - l.bottom < bestDistance) {
            bestDistance = r.top - l.bottom;
            best = window;
        }
    }
    return best;
}

HWND FindRightOf(HWND top, const std::string& labelText)
{
    HWND label = FindByText(top, labelText);
    if (!label)
        return nullptr;
    RECT l;
    GetWindowRect(label, &l);
    // The label's vertical centre: a candidate must span it and start no more than 4 pixels inside
    // the label's right edge.
    const int middle = (l.top + l.bottom) / 2;
    HWND best = nullptr;
    int bestDistance = INT_MAX;
    for (HWND window : VisibleDescendants(top)) {
        RECT r;
        GetWindowRect(window, &r);
        if (window == label || r.left < l.right - 4 || middle < r.top || middle > r.bottom)
            continue;
        if (r.left - l.right < bestDistance) {
            bestDistance = r.left - l.right;
            best = window;
        }
    }
    return best;
}

std::vector<HWND> ShownOfClass(HWND top, const std::string& className)
{
    std::vector<HWND> ofClass;
    for (HWND window : VisibleDescendants(top))
        if (WindowClass(window) == className)
            ofClass.push_back(window);
    return ofClass;
}

HWND FindByClass(HWND top, const std::string& className, int n)
{
    const std::vector<HWND> ofClass = ShownOfClass(top, className);
    // A negative n, or one past the end, gives null.
    return n >= 0 && static_cast<size_t>(n) < ofClass.size() ? ofClass[static_cast<size_t>(n)] : nullptr;
}

HWND FindGridCell(HWND top, const std::string& className, SIZE cell, int row, int column)
{
    std::vector<std::pair<HWND, RECT>> cells;
    std::set<LONG> tops, lefts;
    for (HWND window : VisibleDescendants(top)) {
        RECT r;
        // Only windows of exactly the cell size count, so windows of other sizes never shift the
        // rows or columns.
        if (WindowClass(window) != className || !GetWindowRect(window, &r) || r.right - r.left != cell.cx ||
            r.bottom - r.top != cell.cy)
            continue;
        cells.push_back({window, r});
        tops.insert(r.top);
        lefts.insert(r.left);
    }
    // Rows and columns are the distinct tops and lefts, in ascending order. Example: tops {10, 40}
    // and lefts {5, 60, 115} put row 1, column 2 at top 40, left 115. A position with no window
    // there gives null.
    if (row < 0 || column < 0 || row >= static_cast<int>(tops.size()) || column >= static_cast<int>(lefts.size()))
        return nullptr;
    const LONG wantedTop = *std::next(tops.begin(), row), wantedLeft = *std::next(lefts.begin(), column);
    for (const auto& [window, r] : cells)
        if (r.top == wantedTop && r.left == wantedLeft)
            return window;
    return nullptr;
}

std::string RichEditText(HWND box, int maxCharacters)
{
    // Twice as many bytes as characters, plus two, so the answer fits whether the control writes
    // one or two bytes per character.
    const size_t capacity = static_cast<size_t>(maxCharacters) * 2 + 2;
    RemoteBlock block(box, sizeof(TEXTRANGEA) + capacity);
    TEXTRANGEA range = {};
    range.chrg.cpMin = 0;
    // cpMax bounds the range, so at most maxCharacters characters are asked for.
    range.chrg.cpMax = maxCharacters;
    range.lpstrText = block.At(sizeof range);
    if (!block.Valid() || !block.Write(0, &range, sizeof range))
        return {};
    const LRESULT length = SendWithin(box, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(block.At(0)));
    if (length <= 0)
        return {};
    // The read is capped at the block's text area. Returning through c_str() drops everything
    // after the first zero byte.
    std::string text(std::min(static_cast<size_t>(length), capacity), '\0');
    block.Read(sizeof range, &text[0], text.size());
    return text.c_str();
}

int ListViewRowCount(HWND list)
{
    // -1 when the list does not answer.
    return static_cast<int>(SendWithin(list, LVM_GETITEMCOUNT, 0, 0));
}

namespace {

int ColumnCount(HWND list)
{
    HWND header = reinterpret_cast<HWND>(SendWithin(list, LVM_GETHEADER, 0, 0));
    // Fewer than one header item, or no header, still counts as one column, so the first cell is
    // always read.
    return header ? std::max<int>(1, static_cast<int>(SendWithin(header, HDM_GETITEMCOUNT, 0, 0))) : 1;
}

std::vector<std::string> RowCells(HWND list, RemoteBlock& block, int columns, int row)
{
    std::vector<std::string> cells;
    for (int column = 0; column < columns; ++column)
        cells.push_back(CellText(list, block, row, column));
    return cells;
}

}  // namespace

std::vector<std::vector<std::string>> ListViewRows(HWND list, int maxRows)
{
    std::vector<std::vector<std::string>> rows;
    // One block serves every cell of every row.
    RemoteBlock block(list, sizeof(LVITEMA) + kTextCapacity);
    if (!block.Valid())
        return rows;
    const int columns = ColumnCount(list);
    // A list that does not answer counts -1 rows and yields none.
    const int count = std::min(ListViewRowCount(list), maxRows);
    for (int row = 0; row < count; ++row)
        rows.push_back(RowCells(list, block, columns, row));
    return rows;
}

std::vector<std::string> ListViewRow(HWND list, int row)
{
    RemoteBlock block(list, sizeof(LVITEMA) + kTextCapacity);
    if (!block.Valid() || row < 0 || row >= ListViewRowCount(list))
        return {};
    return RowCells(list, block, ColumnCount(list), row);
}

int SelectedListRow(HWND list)
{
    // Starting from -1 searches from the first item.
    return static_cast<int>(SendWithin(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int TopVisibleRow(HWND list)
{
    return static_cast<int>(SendWithin(list, LVM_GETTOPINDEX, 0, 0));
}

namespace {

bool ListViewItemRect(HWND list, int row, int part, RECT& screen)
{
    // LVM_GETITEMRECT takes the part of the item to measure from the rectangle's left field, so it
    // is written there before sending.
    RemoteBlock block(list, sizeof(RECT));
    RECT r = {};
    r.left = part;
    if (!block.Valid() || !block.Write(0, &r, sizeof r) ||
        SendWithin(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(block.At(0))) <= 0 ||
        !block.Read(0, &r, sizeof r))
        return false;
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
    screen = r;
    return true;
}

}  // namespace

bool ListViewRowRect(HWND list, int row, RECT& screen)
{
    // LVIR_LABEL covers the first column's label; ListViewRowBounds below uses LVIR_BOUNDS for the
    // whole row.
    return ListViewItemRect(list, row, LVIR_LABEL, screen);
}

bool ListViewRowBounds(HWND list, int row, RECT& screen)
{
    return ListViewItemRect(list, row, LVIR_BOUNDS, screen);
}

std::vector<std::string> TabHeaderTexts(HWND tabs)
{
    std::vector<std::string> texts;
    RemoteBlock block(tabs, sizeof(TCITEMA) + kTextCapacity);
    if (!block.Valid())
        return texts;
    const int count = static_cast<int>(SendWithin(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = block.At(sizeof item);
        item.cchTextMax = kTextCapacity;
        // One byte less than the buffer is read, so the text stays terminated. A header that fails
        // reads as empty but keeps its place, so each index still matches the header's position.
        char name[kTextCapacity] = {};
        if (!block.Write(0, &item, sizeof item) || SendWithin(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(block.At(0))) <= 0 ||
            !block.Read(sizeof item, name, sizeof name - 1))
            name[0] = 0;
        texts.push_back(name);
    }
    return texts;
}

bool TabHeaderRect(HWND tabs, const std::string& text, RECT& screen)
{
    const std::vector<std::string> texts = TabHeaderTexts(tabs);
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found == texts.end())
        return false;
    RemoteBlock block(tabs, sizeof(RECT));
    RECT r = {};
    // The index sent is that of the first header with exactly this text; a later header with the
    // same text is never measured.
    if (!block.Valid() || !block.Write(0, &r, sizeof r) ||
        SendWithin(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(found - texts.begin()), reinterpret_cast<LPARAM>(block.At(0))) <= 0 ||
        !block.Read(0, &r, sizeof r))
        return false;
    MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
    screen = r;
    return true;
}

int TabSelection(HWND tabs)
{
    return static_cast<int>(SendWithin(tabs, TCM_GETCURSEL, 0, 0));
}

bool TrackbarThumbRect(HWND slider, RECT& screen)
{
    RemoteBlock block(slider, sizeof(RECT));
    RECT r = {};
    // TBM_GETTHUMBRECT's return carries no answer, so only -1 (no answer) counts as failure. The
    // rectangle starts zeroed, so one the control never filled fails the width test.
    if (!block.Valid() || !block.Write(0, &r, sizeof r) ||
        SendWithin(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(block.At(0))) == -1 || !block.Read(0, &r, sizeof r) ||
        r.right <= r.left)
        return false;
    MapWindowPoints(slider, nullptr, reinterpret_cast<POINT*>(&r), 2);
    screen = r;
    return true;
}

bool DrawnItemRect(HWND control, const std::string& name, RECT& screen)
{
    // AskItemPlace checks whether the block is valid, so a process that cannot be opened reads as
    // having no such item.
    RemoteBlock block(control, sizeof(ItemPlaceQuestion));
    return AskItemPlace(control, block, name, screen);
}

std::vector<RECT> DrawnItemRects(HWND control, const std::vector<std::string>& names)
{
    std::vector<RECT> places(names.size(), RECT{});
    RemoteBlock block(control, sizeof(ItemPlaceQuestion));
    // A failed item keeps the empty RECT, so callers tell the two cases apart by emptiness.
    for (size_t i = 0; i < names.size(); ++i)
        if (!AskItemPlace(control, block, names[i], places[i]))
            places[i] = RECT{};
    return places;
}

std::vector<RECT> TabHeaderRects(HWND tabs)
{
    std::vector<RECT> places;
    RemoteBlock block(tabs, sizeof(RECT));
    const int count = static_cast<int>(SendWithin(tabs, TCM_GETITEMCOUNT, 0, 0));
    // If the block cannot be made, the result is empty; a header that fails keeps an empty
    // rectangle in its place.
    for (int i = 0; i < count && block.Valid(); ++i) {
        RECT r = {};
        if (!block.Write(0, &r, sizeof r) || SendWithin(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(block.At(0))) <= 0 ||
            !block.Read(0, &r, sizeof r))
            r = RECT{};
        else
            MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
        places.push_back(r);
    }
    return places;
}

HWND FindDrawnItem(HWND top, const std::string& name, RECT& screen)
{
    // One block serves every question: the descendants live in the process of the window.
    RemoteBlock block(top, sizeof(ItemPlaceQuestion));
    // The first control to answer in walk order wins, so a parent that draws the item wins over
    // its children.
    for (HWND control : VisibleDescendants(top))
        if (AskItemPlace(control, block, name, screen))
            return control;
    return nullptr;
}

}  // namespace journey
