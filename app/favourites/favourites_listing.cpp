/*
 * Lists favourite names from the table in key order, a part at a time, holding each distinct
 * non-empty name once. ReadMore fetches up to `most` records after nextKey_. AddName stores each
 * new name in names_ as a 4-byte length plus its bytes and keeps its offset in an open-addressing
 * hash set. rows_ holds a key and offset per listed row. Erase removes only the row, so its name
 * stays in the set and is not listed again.
 */
#include "app/favourites/favourites_listing.h"

#include <cstring>
#include <functional>
#include <limits>
#include <string_view>

#include "app/favourites/favourites_store.h"
#include "runtime/db/database.h"

namespace {

size_t HashOf(std::string_view name)
{
    return std::hash<std::string_view>()(name);
}

}  // namespace

void FavouritesListing::Restart()
{
    rows_.clear();
    // shrink_to_fit gives back the memory a huge listing held, not just its contents.
    rows_.shrink_to_fit();
    names_.clear();
    names_.shrink_to_fit();
    slots_.clear();
    slots_.shrink_to_fit();
    namesHeld_ = 0;
    // The smallest key, so the first part starts before any record.
    nextKey_ = std::numeric_limits<long long>::min();
    readToEnd_ = false;
}

bool FavouritesListing::ReadMore(DbRecordSet& records, int most)
{
    if (readToEnd_)
        return true;
    // A failure returns before any state changes, so nextKey_ stays and a retry reads the same
    // records.
    if (!records.OpenTableRows(kFavouritesTable, nextKey_, most) || records.FieldCount() <= kFavouriteNameField)
        return false;
    int read = 0;
    for (bool more = records.MoveFirst(); more; more = records.MoveNext(), ++read) {
        const long long key = records.RowKey();
        const std::string name = records.Field(kFavouriteNameField);
        uint32_t offset = 0;
        // An empty or already listed name gets no row, but nextKey_ still moves past its record
        // below.
        if (!name.empty() && AddName(name, offset))
            rows_.push_back({key, offset});
        // A list whose names would pass what the offsets reach ends there.
        if (names_.size() > std::numeric_limits<uint32_t>::max() / 2 || key == std::numeric_limits<long long>::max()) {
            readToEnd_ = true;
            return true;
        }
        nextKey_ = key + 1;
    }
    // A short part marks the end: with 11 records and most 3, the fourth part reads 2 and ends it;
    // with most 11, a second, empty part is needed.
    readToEnd_ = read < most;
    return true;
}

std::string FavouritesListing::Name(int row) const
{
    return row >= 0 && row < Count() ? NameAt(rows_[static_cast<size_t>(row)].offset) : std::string();
}

long long FavouritesListing::RowKey(int row) const
{
    return row >= 0 && row < Count() ? rows_[static_cast<size_t>(row)].key : 0;
}

bool FavouritesListing::Erase(int row)
{
    if (row < 0 || row >= Count())
        return false;
    rows_.erase(rows_.begin() + row);
    return true;
}

std::string FavouritesListing::NameAt(uint32_t offset) const
{
    uint32_t length = 0;
    // memcpy reads the length because bytes inside names_ have no alignment.
    std::memcpy(&length, names_.data() + offset, sizeof length);
    return names_.substr(offset + sizeof length, length);
}

bool FavouritesListing::AddName(const std::string& name, uint32_t& offset)
{
    // The first name makes 1024 slots; the table doubles before passing half full, e.g. when the
    // 513th name goes into 1024 slots.
    if ((namesHeld_ + 1) * 2 > slots_.size())
        GrowSlots();
    // The slot count is always a power of two, so the mask replaces a modulo.
    const size_t mask = slots_.size() - 1;
    size_t slot = HashOf(name) & mask;
    // Linear probing; slots are never freed, so the first empty slot ends the search.
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const uint32_t held = slots_[slot] - 1;
        uint32_t length = 0;
        std::memcpy(&length, names_.data() + held, sizeof length);
        if (length == name.size() && names_.compare(held + sizeof length, length, name) == 0)
            return false;
    }
    offset = static_cast<uint32_t>(names_.size());
    const uint32_t length = static_cast<uint32_t>(name.size());
    names_.append(reinterpret_cast<const char*>(&length), sizeof length);
    names_ += name;
    // Stored as offset + 1 because the first name's offset is 0 and 0 marks a free slot.
    slots_[slot] = offset + 1;
    ++namesHeld_;
    return true;
}

void FavouritesListing::GrowSlots()
{
    std::vector<uint32_t> old = std::move(slots_);
    // Rehashes every held offset into the doubled table; names_ is untouched, so the offsets stay
    // valid.
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    for (uint32_t held : old) {
        if (held == 0)
            continue;
        uint32_t length = 0;
        std::memcpy(&length, names_.data() + held - 1, sizeof length);
        size_t slot = HashOf(std::string_view(names_.data() + held - 1 + sizeof length, length)) & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = held;
    }
}
