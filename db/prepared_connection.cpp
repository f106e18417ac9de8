/*
 * Opens and checks the database once, on whichever thread gets there first, and hands the result
 * to the taker. Both methods share stage_ under lock_: Prepare claims the work only while Waiting,
 * and Take waits out Opening, then sets Taken so later Prepare calls return at once.
 */
#include "db/prepared_connection.h"

namespace {

bool OpenIntact(DbConnection& connection, const std::string& path)
{
    if (connection.Open(path) && connection.IsIntact())
        return true;
    connection.Close();
    return false;
}

}  // namespace

void PreparedConnection::Prepare(const std::string& path)
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (stage_ != Stage::Waiting)
            return;
        stage_ = Stage::Opening;
        path_ = path;
    }
    // The open runs without the lock held, so lock_ is never held for the length of a file open.
    const bool intact = OpenIntact(connection_, path);
    {
        std::lock_guard<std::mutex> hold(lock_);
        intact_ = intact;
        stage_ = Stage::Opened;
    }
    opened_.notify_all();
}

bool PreparedConnection::Take(DbConnection& connection, const std::string& path)
{
    std::unique_lock<std::mutex> hold(lock_);
    opened_.wait(hold, [this] { return stage_ != Stage::Opening; });
    const bool prepared = stage_ == Stage::Opened && path_ == path;
    stage_ = Stage::Taken;
    if (prepared && intact_) {
        connection.TakeOver(connection_);
        return true;
    }
    // Anything Prepare opened but does not hand over, such as a different path, is closed here.
    connection_.Close();
    hold.unlock();
    // The prepared file failed its check, so it is not opened a second time.
    if (prepared) {
        connection.Close();
        return false;
    }
    return OpenIntact(connection, path);
}
