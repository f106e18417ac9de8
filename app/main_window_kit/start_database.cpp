/*
 * Brings the main window's connection onto the program's database. It sets a short busy wait, then
 * takes over the connection that the start-up helper prepared, and attaches the favourites' record
 * set once the connection is open. A connection that is already open is left as it is. A failed
 * take tells a busy file apart from an unusable one.
 */
#include "app/main_window_kit/start_database.h"

#include "app/main_window_kit/main_window_units.h"
#include "runtime/forms/form.h"

FilePath ProgramDatabasePath()
{
    return FilePath("data\\data.dll");
}

PreparedConnection& StartDatabase()
{
    static PreparedConnection prepared;
    // The static's initializer runs only once, so the wait is set on the first call, before any
    // take. The comma expression only supplies the bool.
    static const bool waitSet = (prepared.SetBusyWait(kInteractiveBusyWaitMs), true);
    (void)waitSet;
    return prepared;
}

MainDatabaseState EnsureMainDatabase(forms::Form& window)
{
    forms::Unit* unit = window.Find(kDatabaseConnection);
    DbConnection* connection = unit ? unit->Connection() : nullptr;
    if (!connection)
        return MainDatabaseState::Unusable;
    // This is set on every call, so even an already-open connection waits no longer than the
    // interactive limit.
    connection->SetBusyWait(kInteractiveBusyWaitMs);
    if (connection->IsOpen())
        return MainDatabaseState::Open;
    PreparedConnection& prepared = StartDatabase();
    if (!prepared.Take(*connection, ProgramDatabasePath()))
        return prepared.FoundBusy() ? MainDatabaseState::Busy : MainDatabaseState::Unusable;
    // The record set is attached only after a fresh take; the early return for an open connection
    // leaves it as it was.
    if (forms::Unit* records = window.Find(kFavouriteRecords))
        records->AttachTo(*unit);
    return MainDatabaseState::Open;
}
