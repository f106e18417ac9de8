#pragma once
// A database opened and checked on one thread and handed over to a connection on another: the
// program's start opens its database on a helper thread while the main window is made. Whichever
// comes first does the opening: the helper, or the taker, which then opens the file itself; a helper
// that comes after the taker leaves the file alone. A file another connection holds longer than the busy
// wait is not taken: the caller tries again at its next use.
#include <condition_variable>
#include <mutex>
#include <string>

#include "runtime/db/database.h"

class PreparedConnection {
public:
    // Opens the file and checks it (DbConnection::IsIntact), unless a take came first. Only reads the
    // file, so a damaged one stays as it is.
    void Prepare(const FilePath& path);
    // Hands over what Prepare opened, waiting while Prepare runs; opens and checks the file here when
    // Prepare has not begun or opened another file. True when the file opened and passed the check;
    // otherwise `connection` is left closed. After a take, Prepare does nothing and every later take
    // opens the file itself.
    bool Take(DbConnection& connection, const FilePath& path);
    // True when the last take failed for another connection holding the file (DbConnection's
    // LastFailureWasBusy).
    bool FoundBusy();
    // The busy wait of the helper's opening (DbConnection::SetBusyWait); the taker's own opening waits
    // as long as its connection does.
    void SetBusyWait(int milliseconds);

private:
    enum class Stage { Waiting, Opening, Opened, Taken };

    std::mutex lock_;
    std::condition_variable opened_;
    Stage stage_ = Stage::Waiting;
    bool intact_ = false;
    bool busy_ = false;
    bool takeFoundBusy_ = false;
    FilePath path_;
    DbConnection connection_;
};
