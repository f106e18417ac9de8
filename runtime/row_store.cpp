/*
 * Keeps rows of text cells in one byte block. Each cell is stored up to its first zero byte plus a
 * terminator, and a row's cells lie back to back from an offset that its record in rows_ holds
 * beside the cell count and a std::any subject. Insert and SetCell append a row's cells at the end
 * of the block. Erase and SetCell count the bytes they leave behind in unused_, and Reclaim packs
 * the block when enough of it is unused. A pointer Cell returns points into the block, so it lasts
 * only until the next call that changes it.
 */
#include "runtime/row_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Offsets and cell counts are cast to uint32_t, so neither the block's size nor a row's cell count
// may pass 4,294,967,295.
constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max();
// Replaced cells are reclaimed once they are at least this many bytes and half the block.
constexpr size_t kReclaimAtLeast = 64 * 1024;

// Counts exactly what AppendCells writes: each cell up to its first zero byte, plus one
// terminator. {"ab", "c"} gives 3 + 2 = 5, and "a\0b" counts as 2.
size_t BytesOf(const std::vector<std::string>& cells)
{
    size_t total = 0;
    for (const std::string& cell : cells)
        total += std::strlen(cell.c_str()) + 1;
    return total;
}

}  // namespace

bool RowStore::AppendCells(const std::vector<std::string>& cells, Row& row)
{
    // Subtracting from kMaxBytes keeps the sum from overflowing; it relies on the block never
    // passing kMaxBytes, which this check itself keeps. On false nothing is written and row is
    // left as it was.
    if (cells.size() > kMaxBytes || BytesOf(cells) > kMaxBytes - bytes_.size())
        return false;
    row.offset = static_cast<uint32_t>(bytes_.size());
    row.cells = static_cast<uint32_t>(cells.size());
    // A text cannot hold a zero byte on screen: a cell ends at its first one, as in a list view.
    for (const std::string& cell : cells)
        bytes_.append(cell.c_str(), std::strlen(cell.c_str()) + 1);
    return true;
}

bool RowStore::Insert(int row, const std::vector<std::string>& cells)
{
    // row may equal Count() to append at the end; the row count stops at the int maximum because
    // rows are indexed by int.
    if (row < 0 || row > Count() || rows_.size() >= static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    Row record = {0, 0, {}};
    // The bytes go in before the record; if they would not fit, neither the block nor rows_
    // changes.
    if (!AppendCells(cells, record))
        return false;
    rows_.insert(rows_.begin() + row, record);
    return true;
}

bool RowStore::Erase(int row)
{
    if (!Has(row))
        return false;
    // The row's bytes stay in the block, counted as unused, until Reclaim packs them away.
    unused_ += RowBytes(rows_[static_cast<size_t>(row)]);
    rows_.erase(rows_.begin() + row);
    Reclaim();
    return true;
}

void RowStore::Clear()
{
    // shrink_to_fit gives the memory back instead of keeping the capacity.
    rows_.clear();
    rows_.shrink_to_fit();
    bytes_.clear();
    bytes_.shrink_to_fit();
    unused_ = 0;
}

const char* RowStore::Cell(int row, int column) const
{
    // A missing row gives nullptr, and a column past its cells an empty string. Any other result
    // points into the block, which a later Insert, SetCell or Reclaim can move.
    if (!Has(row))
        return nullptr;
    const Row& record = rows_[static_cast<size_t>(row)];
    if (column < 0 || static_cast<uint32_t>(column) >= record.cells)
        return "";
    const char* at = bytes_.data() + record.offset;
    // Cell k is reached by stepping over the k cells before it, each up to its zero byte.
    for (int c = 0; c < column; ++c)
        at += std::strlen(at) + 1;
    return at;
}

int RowStore::CellCount(int row) const
{
    return Has(row) ? static_cast<int>(rows_[static_cast<size_t>(row)].cells) : 0;
}

bool RowStore::SetCell(int row, int column, const std::string& text)
{
    if (!Has(row) || column < 0)
        return false;
    Row& record = rows_[static_cast<size_t>(row)];
    // A column past the row's end widens it with empty cells: a row of two cells set at column 4
    // gets five, with columns 2 and 3 empty.
    std::vector<std::string> cells(std::max<size_t>(record.cells, static_cast<size_t>(column) + 1));
    for (uint32_t c = 0; c < record.cells; ++c)
        cells[c] = Cell(row, static_cast<int>(c));
    cells[static_cast<size_t>(column)] = text;
    // The changed row goes to the end of the block; its old cells wait to be reclaimed.
    const size_t oldBytes = RowBytes(record);
    Row moved = {record.offset, record.cells, {}};
    // On failure the record keeps its old offset and cells, and unused_ is unchanged.
    if (!AppendCells(cells, moved))
        return false;
    record.offset = moved.offset;
    record.cells = moved.cells;
    unused_ += oldBytes;
    Reclaim();
    return true;
}

bool RowStore::SetSubject(int row, std::any subject)
{
    if (!Has(row))
        return false;
    rows_[static_cast<size_t>(row)].subject = std::move(subject);
    return true;
}

const std::any* RowStore::Subject(int row) const
{
    return Has(row) ? &rows_[static_cast<size_t>(row)].subject : nullptr;
}

size_t RowStore::RowBytes(const Row& record) const
{
    const char* at = bytes_.data() + record.offset;
    // Walks to the byte after the row's last terminator, so the length counts every terminator.
    const char* end = at;
    for (uint32_t c = 0; c < record.cells; ++c)
        end += std::strlen(end) + 1;
    return static_cast<size_t>(end - at);
}

void RowStore::Reclaim()
{
    // Packs only when the unused bytes reach 64 KB and half the block: 80 KB unused of 200 KB
    // waits, 100 KB of 200 KB packs.
    if (unused_ < kReclaimAtLeast || unused_ * 2 < bytes_.size())
        return;
    std::string packed;
    packed.reserve(bytes_.size() - unused_);
    // Rows are copied in row order and each offset rewritten; erased rows and replaced cells,
    // which no record points at, are left behind.
    for (Row& record : rows_) {
        const size_t length = RowBytes(record);
        const size_t from = record.offset;
        record.offset = static_cast<uint32_t>(packed.size());
        packed.append(bytes_, from, length);
    }
    bytes_.swap(packed);
    unused_ = 0;
}
