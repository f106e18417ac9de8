#pragma once
// The favourite names as the favourites list shows them, read from the table a part at a time: each
// name the table holds, once, at its first record's place in table order; empty names left out. A
// table of millions of records is read in parts that each cost a bounded while, and is kept compactly
// (the names end to end, a small record per row), so the window that lists it goes on answering.
// Texts are GBK.
#include <cstdint>
#include <string>
#include <vector>

class DbRecordSet;

class FavouritesListing {
public:
    // Starts again at the table's first record; what was listed is dropped.
    void Restart();
    // Reads the records after those read so far, at most `most` of them. False when the table cannot be
    // read (nothing is lost: a later call tries the same records again).
    bool ReadMore(DbRecordSet& records, int most);
    // Every record has been read.
    bool ReadToEnd() const { return readToEnd_; }

    int Count() const { return static_cast<int>(rows_.size()); }
    // The row's name; empty for a row outside the list.
    std::string Name(int row) const;
    // The key of the record the row was listed from; 0 for a row outside the list.
    long long RowKey(int row) const;
    // Takes the row out of the list (its name was deleted from the table). False for a row outside it.
    bool Erase(int row);

private:
    struct Row {
        long long key;
        uint32_t offset;  // of the name's length in names_
    };
    std::string NameAt(uint32_t offset) const;
    // Adds the name unless it is listed already; the offset of its length in names_ when it was added.
    bool AddName(const std::string& name, uint32_t& offset);
    void GrowSlots();

    std::vector<Row> rows_;
    std::string names_;            // each name listed so far: its length (4 bytes) and its bytes
    std::vector<uint32_t> slots_;  // hash set of the names: offset + 1 of each, 0 for a free slot
    size_t namesHeld_ = 0;         // names in slots_ (erased rows' names stay: they are not listed again)
    long long nextKey_ = INT64_MIN;
    bool readToEnd_ = false;
};
