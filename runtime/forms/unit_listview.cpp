// Report-style list views: columns, rows and cells. The rows live in the unit's row store, or in a
// source whose cells are worked out when asked; the list view is an owner-data one that keeps only the
// count and the selection and asks for the cells it paints, so a row costs its bytes once and no
// message to add.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "runtime/forms/form.h"
#include "runtime/forms/row_source.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/unit.h"
#include "runtime/row_store.h"

namespace forms {
namespace {

constexpr UINT kGbkCodePage = 936;

// The rows a list view shows: the unit's own, or its source's.
class ShownRows {
public:
    explicit ShownRows(Unit& list) : store_(UnitAccess::Rows(list)), source_(list.ShownRowSource()) {}
    bool Valid() const { return store_ || source_; }
    int Count() const { return source_ ? source_->RowCount() : store_->Count(); }
    // The cell's text (a source's kept in `held`); null for a row outside the rows.
    const char* Cell(int row, int column, std::string& held) const
    {
        if (!source_)
            return store_->Cell(row, column);
        if (row < 0 || row >= source_->RowCount())
            return nullptr;
        held = source_->Cell(row, column);
        return held.c_str();
    }

private:
    const RowStore* store_;
    const RowSource* source_;
};

// Appends tell the list view the new count once, when pending messages are next processed (unless the
// count is held) or a message reaches it (the unit's procedure tells it first).
void DeferRowCount(Unit& list, bool held)
{
    bool& deferred = UnitAccess::RowCountPending(list);
    if (deferred)
        return;
    deferred = true;
    if (!held)
        PostMessageA(list.Window(), RowCountMessage(), 0, 0);
}

void RedrawRows(HWND window, int first, int last)
{
    SendMessageA(window, LVM_REDRAWITEMS, first, last);
}

void CopyCell(const char* cell, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const size_t length = std::min(std::strlen(cell), static_cast<size_t>(size - 1));
    std::memcpy(buffer, cell, length);
    buffer[length] = '\0';
}

void CopyCell(const char* cell, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const int length = MultiByteToWideChar(kGbkCodePage, 0, cell, -1, buffer, size);
    if (length == 0)
        buffer[size - 1] = L'\0';  // a cell longer than the buffer: cut short
}

template <typename Display>
void AnswerDisplayInfo(const ShownRows& rows, Display& display)
{
    auto& item = display.item;
    std::string held;
    const char* cell = rows.Cell(item.iItem, item.iSubItem, held);
    if (!cell)
        return;
    if (item.mask & LVIF_TEXT)
        CopyCell(cell, item.pszText, item.cchTextMax);
    // A row's subject is a record of the program's, no number: a list view asking for one gets none.
    if (item.mask & LVIF_PARAM)
        item.lParam = 0;
}

bool StartsWith(const char* text, const std::string& start, bool partial)
{
    return partial ? std::strncmp(text, start.c_str(), start.size()) == 0 : start == text;
}

// The row whose first cell starts with (or is) the typed text, from the start row on, wrapping round
// when asked; -1 when none. Letters compare without case, as the list view's own search does.
int FindRow(const ShownRows& rows, int start, std::string sought, bool partial, bool wrap)
{
    const int count = rows.Count();
    if (count == 0)
        return -1;
    CharLowerBuffA(&sought[0], static_cast<DWORD>(sought.size()));
    start = std::max(0, std::min(start, count - 1));
    for (int step = 0; step < count; ++step) {
        const int row = start + step;
        if (row >= count && !wrap)
            break;
        std::string held;
        const char* cell = rows.Cell(row % count, 0, held);
        std::string first = cell ? cell : "";
        CharLowerBuffA(&first[0], static_cast<DWORD>(first.size()));
        if (StartsWith(first.c_str(), sought, partial))
            return row % count;
    }
    return -1;
}

template <typename Find>
int AnswerFind(const ShownRows& rows, const Find& find, const std::string& sought)
{
    if (!(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || sought.empty())
        return -1;
    return FindRow(rows, find.iStart, sought, (find.lvfi.flags & LVFI_PARTIAL) != 0,
                   (find.lvfi.flags & LVFI_WRAP) != 0);
}

// The selected row of the list view, -1 for none. The list view under Wine finds a selected row by
// visiting the rows before it: a list of one selection asks its focused row first, which is the
// selected one as a rule.
int SelectedItem(HWND list)
{
    if (SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0) <= 0)
        return -1;
    if (GetWindowLongPtrA(list, GWL_STYLE) & LVS_SINGLESEL) {
        const int focused = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        if (focused >= 0 && SendMessageA(list, LVM_GETITEMSTATE, focused, LVIS_SELECTED))
            return focused;
    }
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool SetItemState(HWND list, int item, UINT mask, UINT state)
{
    LVITEMA change = {};
    change.stateMask = mask;
    change.state = state;
    return SendMessageA(list, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&change)) != FALSE;
}

// Before the list view under Wine selects another row, it lets go of the selected one by visiting
// every row, unless no row is selected, which holds the window over a long list at each click or key
// that moves the selection: a long list lets go of its selected row itself first.
constexpr int kRowsLetGoFirst = 20000;

bool IsPress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
           message == WM_RBUTTONDBLCLK;
}

// The row the input makes the selected one, as the list view works it out; -1 for none or not known.
int RowTheInputSelects(HWND list, int count, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsPress(message)) {
        LVHITTESTINFO hit = {};
        hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        return static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    }
    const int focused = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    const int page = std::max(1, static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0)));
    switch (wParam) {
    case VK_UP:
        return std::max(0, focused - 1);
    case VK_DOWN:
        return std::min(count - 1, focused + 1);
    case VK_HOME:
        return 0;
    case VK_END:
        return count - 1;
    case VK_PRIOR:
        return std::max(0, focused - page + 1);
    case VK_NEXT:
        return std::min(count - 1, focused + page - 1);
    default:
        return -1;
    }
}

bool MovesSelection(UINT message, WPARAM wParam)
{
    if (IsPress(message))
        return true;
    if (message == WM_CHAR)
        return wParam > ' ';  // the search by typed letters
    return message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_HOME || wParam == VK_END ||
                                     wParam == VK_PRIOR || wParam == VK_NEXT);
}

std::string GbkOf(const wchar_t* text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(kGbkCodePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string gbk(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(kGbkCodePage, 0, text, -1, &gbk[0], size, nullptr, nullptr);
    gbk.resize(static_cast<size_t>(size - 1));
    return gbk;
}

}  // namespace

void SyncListRowCount(Unit& list)
{
    UnitAccess::RowCountPending(list) = false;
    HWND window = list.Window();
    if (!ShownRows(list).Valid() || !window)
        return;
    SendMessageA(window, LVM_SETITEMCOUNT, static_cast<WPARAM>(list.RowCount()), LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
}

int LetGoOfSelectionBefore(Unit& list, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = list.Window();
    const int count = list.RowCount();
    if (!MovesSelection(message, wParam) || count < kRowsLetGoFirst || !(GetWindowLongPtrA(window, GWL_STYLE) & LVS_SINGLESEL))
        return -1;
    const int selected = SelectedItem(window);
    if (selected < 0)
        return -1;
    const int target = message == WM_CHAR ? -2 : RowTheInputSelects(window, count, message, wParam, lParam);
    // A press off the rows lets go of the selection as the list view does; a press or key that stays on
    // the selected row changes nothing.
    if (target == selected || (!IsPress(message) && target == -1))
        return -1;
    SetItemState(window, selected, LVIS_SELECTED, 0);
    return selected;
}

void TakeBackSelectionAfter(Unit& list, UINT message, int released)
{
    HWND window = list.Window();
    if (released < 0 || IsPress(message) || !window || SelectedItem(window) >= 0)
        return;
    SetItemState(window, released, LVIS_SELECTED, LVIS_SELECTED);
}

bool AnswerListRequest(Unit& list, const NMHDR& header, LRESULT& result)
{
    const ShownRows rows(list);
    if (!rows.Valid())
        return false;
    NMHDR& writable = const_cast<NMHDR&>(header);
    switch (header.code) {
    case LVN_GETDISPINFOA:
        AnswerDisplayInfo(rows, reinterpret_cast<NMLVDISPINFOA&>(writable));
        break;
    case LVN_GETDISPINFOW:
        AnswerDisplayInfo(rows, reinterpret_cast<NMLVDISPINFOW&>(writable));
        break;
    case LVN_ODFINDITEMA: {
        const auto& find = reinterpret_cast<const NMLVFINDITEMA&>(header);
        result = AnswerFind(rows, find, find.lvfi.psz ? find.lvfi.psz : "");
        return true;
    }
    case LVN_ODFINDITEMW: {
        const auto& find = reinterpret_cast<const NMLVFINDITEMW&>(header);
        result = AnswerFind(rows, find, GbkOf(find.lvfi.psz));
        return true;
    }
    case LVN_ODCACHEHINT:
        break;
    default:
        return false;
    }
    result = 0;
    return true;
}

int Unit::AddColumn(const std::string& title, int width)
{
    if (!Usable() || !IsKind(UnitKind::ListView))
        return -1;
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<char*>(title.c_str());
    const LRESULT index = SendMessageA(hwnd_, LVM_INSERTCOLUMNA, ColumnCount(), reinterpret_cast<LPARAM>(&column));
    return index < 0 ? -1 : static_cast<int>(index);
}

void UnitAccess::FillLastColumn(Unit& unit)
{
    if (!(unit.def_.flags & kLastColumnFills) || !unit.Usable() || !unit.IsKind(UnitKind::ListView))
        return;
    const int columns = unit.ColumnCount();
    RECT client = {};
    if (columns == 0 || !GetClientRect(unit.hwnd_, &client))
        return;
    int others = 0;
    for (int column = 0; column < columns - 1; ++column)
        others += static_cast<int>(SendMessageA(unit.hwnd_, LVM_GETCOLUMNWIDTH, column, 0));
    const int width = std::max(0, static_cast<int>(client.right) - others);
    if (SendMessageA(unit.hwnd_, LVM_GETCOLUMNWIDTH, columns - 1, 0) != width)
        SendMessageA(unit.hwnd_, LVM_SETCOLUMNWIDTH, columns - 1, MAKELPARAM(width, 0));
}

int Unit::ColumnCount() const
{
    if (!Usable() || !IsKind(UnitKind::ListView))
        return 0;
    HWND header = reinterpret_cast<HWND>(SendMessageA(hwnd_, LVM_GETHEADER, 0, 0));
    const LRESULT count = header ? SendMessageA(header, HDM_GETITEMCOUNT, 0, 0) : 0;
    return count < 0 ? 0 : static_cast<int>(count);
}

int Unit::RowCount() const
{
    if (!Usable() || !rows_)
        return 0;
    return rowSource_ ? rowSource_->RowCount() : rows_->Count();
}

int Unit::AppendRow(const std::vector<std::string>& cells)
{
    return InsertRow(RowCount(), cells);
}

int Unit::InsertRow(int row, const std::vector<std::string>& cells)
{
    if (!Usable() || !rows_ || rowSource_ || !rows_->Insert(row, cells))
        return -1;
    if (row == rows_->Count() - 1) {
        DeferRowCount(*this, rowCountHeld_);
        return row;
    }
    // Rows below move down, and the selection with them.
    const int selected = SelectedRow();
    SyncListRowCount(*this);
    RedrawRows(hwnd_, row, rows_->Count() - 1);
    if (selected >= row)
        SelectRow(selected + 1);
    return row;
}

bool Unit::HoldRowCount(bool held)
{
    if (!Usable() || !rows_)
        return false;
    rowCountHeld_ = held;
    // The count goes when pending messages are next processed: a worker that listed the rows goes on
    // at once.
    if (!held && rowCountPending_)
        PostMessageA(hwnd_, RowCountMessage(), 0, 0);
    return true;
}

bool Unit::SetCell(int row, int column, const std::string& text)
{
    if (!Usable() || !rows_ || rowSource_ || row < 0 || row >= rows_->Count() || column < 0 || column >= ColumnCount() ||
        !rows_->SetCell(row, column, text))
        return false;
    RedrawRows(hwnd_, row, row);
    return true;
}

std::string Unit::Cell(int row, int column) const
{
    if (!Usable() || !rows_ || column < 0 || column >= ColumnCount())
        return {};
    if (rowSource_)
        return row >= 0 && row < rowSource_->RowCount() ? rowSource_->Cell(row, column) : std::string();
    const char* cell = rows_->Cell(row, column);
    return cell ? std::string(cell) : std::string();
}

int Unit::SelectedRow() const
{
    if (!Usable() || !rows_)
        return -1;
    const int row = SelectedItem(hwnd_);
    return row < RowCount() ? row : -1;
}

std::string Unit::SelectedCell(int column) const
{
    const int row = SelectedRow();
    return row < 0 ? std::string() : Cell(row, column);
}

bool Unit::SelectRow(int row)
{
    if (!Usable() || !rows_ || row < -1 || row >= RowCount())
        return false;
    // The selected rows and the focus are let go of one row at a time: asked of every row at once, the
    // list view under Wine visits each.
    while (SendMessageA(hwnd_, LVM_GETSELECTEDCOUNT, 0, 0) > 0) {
        const int selected = SelectedItem(hwnd_);
        if (selected < 0 || !SetItemState(hwnd_, selected, LVIS_SELECTED | LVIS_FOCUSED, 0))
            return false;
    }
    const int focused = static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (focused >= 0 && !SetItemState(hwnd_, focused, LVIS_FOCUSED, 0))
        return false;
    return row < 0 || SetItemState(hwnd_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool Unit::DeleteRow(int row)
{
    if (!Usable() || !rows_ || rowSource_ || row < 0 || row >= rows_->Count())
        return false;
    // The list view moves the selection of the rows below up as it drops the row.
    if (!SendMessageA(hwnd_, LVM_DELETEITEM, row, 0) || !rows_->Erase(row))
        return false;
    if (SendMessageA(hwnd_, LVM_GETITEMCOUNT, 0, 0) != rows_->Count())
        SyncListRowCount(*this);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
}

bool Unit::DeleteAllRows()
{
    if (!Usable() || !rows_)
        return false;
    rows_->Clear();
    rowSource_.reset();
    UnitAccess::RowCountPending(*this) = false;
    return SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0) != FALSE;
}

bool Unit::ShowRowsOf(std::shared_ptr<RowSource> source)
{
    if (!DeleteAllRows())
        return false;
    rowSource_ = std::move(source);
    SyncListRowCount(*this);
    return true;
}

bool Unit::SourceRowsAppended()
{
    if (!Usable() || !rowSource_)
        return false;
    SyncListRowCount(*this);
    return true;
}

bool Unit::SourceRowErased(int row)
{
    if (!Usable() || !rowSource_ || row < 0)
        return false;
    // The list view moves the selection of the rows below up as it drops the row.
    SendMessageA(hwnd_, LVM_DELETEITEM, row, 0);
    if (SendMessageA(hwnd_, LVM_GETITEMCOUNT, 0, 0) != rowSource_->RowCount())
        SyncListRowCount(*this);
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
}

bool Unit::SourceRowsRenewed()
{
    if (!Usable() || !rowSource_)
        return false;
    SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0);
    SyncListRowCount(*this);
    return true;
}

bool Unit::EnsureRowVisible(int row)
{
    if (!Usable() || !rows_ || row < 0 || row >= RowCount())
        return false;
    return SendMessageA(hwnd_, LVM_ENSUREVISIBLE, row, FALSE) != FALSE;
}

bool Unit::SetRowRecord(int row, std::any record)
{
    return Usable() && rows_ && !rowSource_ && rows_->SetSubject(row, std::move(record));
}

const std::any* Unit::RowRecord(int row) const
{
    return Usable() && rows_ && !rowSource_ ? rows_->Subject(row) : nullptr;
}

}  // namespace forms
