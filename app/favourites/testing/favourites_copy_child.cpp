// A second copy of the program on the database file named first on the command line, for the tests of
// two copies at once:
//   hold <file> <ms>    takes the file's exclusive lock (as a commit does) with a favourite written, says
//                       "held", keeps the lock for ms milliseconds, then commits;
//   store <file> <n>    stores 名字0 to 名字<n-1> through the program's store, one line per name as it
//                       goes: "stored", "already" or "failed".
#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/favourites/favourites_store.h"
#include "runtime/db/database.h"

namespace {

bool Say(const std::string& line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
                     nullptr) &&
           written == text.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string mode = argv[1];
    DbConnection db;
    DbRecordSet records;
    if (!db.Open(argv[2]) || !records.Attach(&db))
        return 3;
    const int number = std::atoi(argv[3]);
    if (mode == "hold") {
        if (!db.Execute("begin exclusive") || !db.Execute("insert into mz (名字) values (?)", {"张三丰"}) ||
            !Say("held"))
            return 4;
        Sleep(static_cast<DWORD>(number));
        return db.Execute("commit") ? 0 : 5;
    }
    if (mode == "store") {
        for (int i = 0; i < number; ++i) {
            const FavouriteStoreResult result = StoreFavouriteOnce(records, "名字" + std::to_string(i));
            if (!Say(result == FavouriteStoreResult::Stored          ? "stored"
                     : result == FavouriteStoreResult::AlreadyStored ? "already"
                                                                     : "failed"))
                return 4;
        }
        return 0;
    }
    return 2;
}
