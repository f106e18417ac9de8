/*
 * Hands a database from the helper's Prepare to the taker's Take: a stage kept under one lock
 * decides which of them opens the file, and a condition variable lets Take wait while Prepare is
 * opening.
 */
#include "runtime/db/prepared_connection.h"

namespace {

// True when the file opened and passed the check; `busy` when another connection held it too long.
bool OpenIntact(DbConnection& connection, const FilePath& path, bool& busy)
{
    // On failure, busy is taken before Close, from the failed open or check, and the connection is
    // left closed.
    if (connection.Open(path) && connection.IsIntact()) {
        busy = false;
        return true;
    }
    busy = connection.LastFailureWasBusy();
    connection.Close();
    return false;
}

}  // namespace

void PreparedConnection::Prepare(const FilePath& path)
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Only the first call before any take opens a file; the stage changes under the lock, but
        // the opening runs without it so that Take can wait on the condition.
        if (stage_ != Stage::Waiting)
            return;
        stage_ = Stage::Opening;
        path_ = path;
    }
    bool busy = false;
    const bool intact = OpenIntact(connection_, path, busy);
    {
        std::lock_guard<std::mutex> hold(lock_);
        intact_ = intact;
        busy_ = busy;
        stage_ = Stage::Opened;
    }
    opened_.notify_all();
}

bool PreparedConnection::Take(DbConnection& connection, const FilePath& path)
{
    std::unique_lock<std::mutex> hold(lock_);
    // Waits only while Prepare is opening; a Prepare that begins later finds the stage Taken and
    // returns.
    opened_.wait(hold, [this] { return stage_ != Stage::Opening; });
    const bool prepared = stage_ == Stage::Opened && path_ == path;
    stage_ = Stage::Taken;
    takeFoundBusy_ = false;
    if (prepared && intact_) {
        connection.TakeOver(connection_);
        return true;
    }
    // Nothing is handed over, so the helper's connection is closed, whether it holds a damaged
    // file or another path.
    connection_.Close();
    if (prepared) {
        takeFoundBusy_ = busy_;
        hold.unlock();
        connection.Close();
        return false;
    }
    // The lock is released before opening here, so FoundBusy does not wait for the open.
    hold.unlock();
    bool busy = false;
    const bool opened = OpenIntact(connection, path, busy);
    std::lock_guard<std::mutex> again(lock_);
    takeFoundBusy_ = busy;
    return opened;
}

bool PreparedConnection::FoundBusy()
{
    std::lock_guard<std::mutex> hold(lock_);
    return takeFoundBusy_;
}

void PreparedConnection::SetBusyWait(int milliseconds)
{
    connection_.SetBusyWait(milliseconds);
}
