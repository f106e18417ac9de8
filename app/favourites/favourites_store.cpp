/*
 * Reads and writes the favourites table through a record set the caller passes in, opening the
 * table on it again at each call. StoreFavouriteOnce wraps its look and its AppendFavouriteName
 * add in one transaction on the set's connection. ListFavouriteNames filters what ListFavourites
 * reads, and CarryOverFavourites chains the two across two record sets.
 */
#include "app/favourites/favourites_store.h"

#include "runtime/db/database.h"
#include "runtime/textset.h"

const char kFavouritesTable[] = "mz";

bool AppendFavouriteName(DbRecordSet& records, const std::string& name)
{
    // The chain stops at the first failing step, so an Update that fails reports false even after
    // SetField worked.
    return records.OpenTableRows(kFavouritesTable, 0, 0) && records.AddNew() && records.SetField(kFavouriteNameField, name) &&
           records.Update();
}

FavouriteStoreResult StoreFavouriteOnce(DbRecordSet& records, const std::string& name)
{
    DbConnection* connection = records.Connection();
    // Set only inside the transaction and read only when the transaction reports success.
    FavouriteStoreResult result = FavouriteStoreResult::Failed;
    // One transaction: another copy of the program cannot add the name between the look and the add.
    const bool done = connection && connection->RunInTransaction([&] {
        if (!records.OpenTableRowsWhere(kFavouritesTable, kFavouriteNameField, name))
            return false;
        if (!records.IsEof()) {
            result = FavouriteStoreResult::AlreadyStored;
            return true;
        }
        if (!AppendFavouriteName(records, name))
            return false;
        result = FavouriteStoreResult::Stored;
        return true;
    });
    if (done)
        return result;
    // Busy only when the connection says its last failure was busy; a record set with no
    // connection gives Failed.
    return connection && connection->LastFailureWasBusy() ? FavouriteStoreResult::Busy : FavouriteStoreResult::Failed;
}

bool ListFavourites(DbRecordSet& records, std::vector<FavouriteRecord>& out)
{
    out.clear();
    // With the name in field 1, a table of fewer than two columns counts as unreadable.
    if (!records.OpenTable(kFavouritesTable) || records.FieldCount() <= kFavouriteNameField)
        return false;
    for (bool more = records.MoveFirst(); more; more = records.MoveNext())
        out.push_back({records.RowKey(), records.Field(kFavouriteNameField)});
    return true;
}

bool ListFavouriteNames(DbRecordSet& records, std::vector<FavouriteRecord>& out)
{
    std::vector<FavouriteRecord> all;
    out.clear();
    if (!ListFavourites(records, all))
        return false;
    TextSet listed;
    for (FavouriteRecord& record : all)
        if (!record.name.empty() && listed.Add(record.name))
            out.push_back(std::move(record));
    return true;
}

bool DeleteFavouriteName(DbRecordSet& records, const std::string& name)
{
    if (name.empty() || !records.OpenTableRowsWhere(kFavouritesTable, kFavouriteNameField, name))
        return false;
    bool deleted = false;
    // A delete makes the next record current.
    while (!records.IsEof()) {
        if (!records.DeleteCurrent())
            return false;
        deleted = true;
    }
    // When no record matches, deleted stays false, so deleting an absent name reports false.
    return deleted;
}

bool DeleteAllFavourites(DbRecordSet& records)
{
    return records.OpenTableRows(kFavouritesTable, 0, 0) && records.DeleteAll();
}

bool CarryOverFavourites(DbRecordSet& from, DbRecordSet& into, FavouritesCarried& carried)
{
    carried = FavouritesCarried();
    std::vector<FavouriteRecord> names;
    if (!ListFavouriteNames(from, names))
        return false;
    for (const FavouriteRecord& record : names) {
        switch (StoreFavouriteOnce(into, record.name)) {
        case FavouriteStoreResult::Stored:
            ++carried.stored;
            break;
        case FavouriteStoreResult::AlreadyStored:
            ++carried.already;
            break;
        // Busy or Failed ends the carry, and the records stored before it stay in place.
        default:
            return false;
        }
    }
    return true;
}
