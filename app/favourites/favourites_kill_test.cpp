// Favourites survive a killed program under Wine: a child process appends favourites to the database
// in the data folder, marked as the program marks it at start-up, and reports each acknowledged add;
// it is killed (TerminateProcess) at a random moment. Afterwards every acknowledged name is in mz, the
// file is intact, and the program lists them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "app/favourites/favourites_page_units.h"
#include "app/main_window/main_window_navigation.h"
#include "app/testing/shell_test_support.h"
#include "runtime/db/database.h"
#include "runtime/testing/child_process.h"

namespace app_test {
namespace {

using FavouritesKillTest = ShellTest;

// Runs the child on the database until it reported `wanted` adds, kills it after a random pause and
// returns every name it reported.
std::vector<std::string> KillChildDuringAdds(const std::string& database, int round, size_t wanted, int pauseMs)
{
    ChildProcess child("favourites_kill_child.exe", Quoted(database) + " " + std::to_string(round));
    EXPECT_TRUE(child.Started()) << GetLastError();
    std::string reported;
    while (child.Started() && static_cast<size_t>(std::count(reported.begin(), reported.end(), '\n')) < wanted) {
        if (!child.ReadSome(reported)) {
            ADD_FAILURE() << "the child ended early";
            break;
        }
    }
    if (child.Started()) {
        Sleep(pauseMs);
        EXPECT_TRUE(child.Kill());
    }
    child.ReadToEnd(reported);
    std::vector<std::string> names;
    for (size_t start = 0, end; (end = reported.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(reported.substr(start, end - start));
    return names;
}

TEST_F(FavouritesKillTest, AcknowledgedAddsSurviveAKilledProcessAndAreListed)
{
    LayOutDataFolder("张", true);
    ASSERT_TRUE(database_.db.Execute("create table mz (id integer primary key, 名字 text)"));
    const std::string database = DataFolder() + "\\data.dll";
    database_.db.Close();  // the children alone write
    SetFileAttributesA(DataFolder().c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    std::mt19937 random(std::random_device{}());
    std::vector<std::string> acknowledged;
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<std::string> names =
            KillChildDuringAdds(database, round, 1 + random() % 4, static_cast<int>(random() % 4));
        ASSERT_FALSE(names.empty()) << round;
        acknowledged.insert(acknowledged.end(), names.begin(), names.end());
    }

    ASSERT_TRUE(database_.db.Open(database));
    DbRecordSet check;
    ASSERT_TRUE(check.Attach(&database_.db));
    ASSERT_TRUE(check.OpenSql("pragma integrity_check"));
    EXPECT_EQ("ok", check.Field(0));
    ASSERT_TRUE(check.OpenSql("select 名字 from mz"));
    std::set<std::string> stored;
    for (bool more = check.MoveFirst(); more; more = check.MoveNext())
        stored.insert(check.Field(0));
    check.Close();
    for (const std::string& name : acknowledged)
        EXPECT_EQ(1u, stored.count(name)) << "acknowledged but lost: " << name;

    // The program lists every one of them.
    ASSERT_TRUE(OpenMainWindow());
    OnNavBarClicked(3);
    forms::Unit& list = Unit(kFavouritesList);
    std::set<std::string> listed;
    for (int row = 0; row < list.RowCount(); ++row)
        listed.insert(list.Cell(row, 1));
    EXPECT_EQ(stored, listed);
    std::printf("kill test: %d rounds, %zu acknowledged adds, %zu records\n", rounds, acknowledged.size(), stored.size());
}

}  // namespace
}  // namespace app_test
