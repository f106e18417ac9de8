#pragma once
// A database opened and checked on one thread and handed over to a connection on another: the
// program's start opens its database on a helper thread while the main window is made. Whichever
// comes first does the opening: the helper, or the taker, which then opens the file itself; a helper
// that comes after the taker leaves the file alone.
#include <condition_variable>
#include <mutex>
#include <string>

#include "db/database.h"

class PreparedConnection {
public:
    // Opens the file and checks it (DbConnection::IsIntact), unless a take came first. Only reads the
    // file, so a damaged one stays as it is.
    void Prepare(const std::string& path);
    // Hands over what Prepare opened, waiting while Prepare runs; opens and checks the file here when
    // Prepare has not begun or opened another file. True when the file opened and passed the check;
    // otherwise `connection` is left closed. After a take, Prepare does nothing and every later take
    // opens the file itself.
    bool Take(DbConnection& connection, const std::string& path);

private:
    enum class Stage { Waiting, Opening, Opened, Taken };

    std::mutex lock_;
    std::condition_variable opened_;
    Stage stage_ = Stage::Waiting;
    bool intact_ = false;
    std::string path_;
    DbConnection connection_;
};
