/*
 * Tests of PreparedConnection on real files: two databases, each told apart by the one name it
 * holds, a damaged file and a path with no file. The helper runs before the take, beside it on its
 * own thread, or not at all, and the taker asks for the prepared file or another. Every case
 * checks that the taker ends up with the file it asked for or closed, and that damaged and missing
 * files stay as they were. Later takes, races of helper and taker, and a file held by another
 * connection are covered as well.
 */
#include "runtime/db/prepared_connection.h"
#include "runtime/testing/unique_temp_path.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

// True only when every byte was written and the file closed without error.
bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    char block[4096];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, f)) > 0)
        bytes.append(block, read);
    std::fclose(f);
    return true;
}

// Two database files with a table of one row telling them apart, and a damaged one.
class PreparedConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string stem = std::string("prepared_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (int i = 0; i < 2; ++i) {
            paths_[i] = UniqueTempPath(::testing::TempDir(), stem, ".db");
            // Open fails on a missing file, so an empty one is written first.
            ASSERT_TRUE(WriteFileBytes(paths_[i], ""));  // an empty file is an empty database
            DbConnection db;
            ASSERT_TRUE(db.Open(paths_[i]));
            ASSERT_TRUE(db.Execute("create table mz (id integer primary key, 名字 text)"));
            ASSERT_TRUE(db.Execute("insert into mz (名字) values (?)", {i == 0 ? "第一" : "第二"}));
        }
        damaged_ = UniqueTempPath(::testing::TempDir(), stem, ".damaged");
        // 4096 identical bytes, which do not open as a database.
        ASSERT_TRUE(WriteFileBytes(damaged_, std::string(4096, '\x5a')));
        // A path only: no file is made there, and TearDown has none to remove.
        missing_ = UniqueTempPath(::testing::TempDir(), stem, ".missing");
    }
    void TearDown() override
    {
        for (const std::string& path : {paths_[0], paths_[1], damaged_})
            std::remove(path.c_str());
    }
    // The name in the file the connection has open, empty when it reads none.
    static std::string NameIn(DbConnection& connection)
    {
        DbRecordSet rs;
        // Gives the empty text also when the connection is closed or the query fails.
        return rs.Attach(&connection) && rs.OpenSql("select 名字 from mz") ? rs.Field(0) : std::string();
    }
    std::string paths_[2];
    std::string damaged_;
    std::string missing_;
};

TEST_F(PreparedConnectionTest, TheTakerGetsTheFileItAsksForWhoeverOpensIt)
{
    enum class Helper { None, Before, Beside };
    const struct {
        const char* name;
        Helper helper;
        int prepared;  // 0, 1: paths_; 2: damaged_; 3: missing_
        int asked;
        bool usable;
    } cases[] = {
        {"no helper", Helper::None, 0, 0, true},
        {"opened before the take", Helper::Before, 0, 0, true},
        {"opened while the taker waits", Helper::Beside, 0, 0, true},
        {"another file prepared", Helper::Before, 1, 0, true},
        {"a damaged file", Helper::Before, 2, 2, false},
        {"a damaged file, no helper", Helper::None, 2, 2, false},
        {"a missing file", Helper::Before, 3, 3, false},
        {"a missing file, no helper", Helper::None, 3, 3, false},
    };
    const std::string files[] = {paths_[0], paths_[1], damaged_, missing_};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedConnection prepared;
        std::thread helper;
        // Before: Prepare finishes first. Beside: Prepare runs on its own thread, so either may
        // start first, and Take waits if Prepare is opening.
        if (c.helper == Helper::Before)
            prepared.Prepare(files[c.prepared]);
        else if (c.helper == Helper::Beside)
            helper = std::thread([&] { prepared.Prepare(files[c.prepared]); });
        DbConnection taker;
        // With file 1 prepared and file 0 asked for, the prepared connection is closed and the
        // taker opens file 0 itself.
        EXPECT_EQ(c.usable, prepared.Take(taker, files[c.asked]));
        if (helper.joinable())
            helper.join();
        EXPECT_EQ(c.usable, taker.IsOpen());
        if (c.usable) {
            EXPECT_EQ(files[c.asked], taker.Path());
            EXPECT_EQ(c.asked == 0 ? "第一" : "第二", NameIn(taker));
        }
    }
    // After all cases, the damaged file still holds its bytes and no file was made at the missing
    // path.
    std::string after;
    ASSERT_TRUE(ReadFileBytes(damaged_, after));
    EXPECT_EQ(std::string(4096, '\x5a'), after) << "the damaged file was changed";
    std::FILE* missing = std::fopen(missing_.c_str(), "rb");
    EXPECT_EQ(nullptr, missing) << "a missing file was made";
    if (missing)
        std::fclose(missing);
}

TEST_F(PreparedConnectionTest, EveryTakeAfterTheFirstOpensTheFileItAsksFor)
{
    PreparedConnection prepared;
    prepared.Prepare(paths_[0]);
    DbConnection first;
    ASSERT_TRUE(prepared.Take(first, paths_[0]));
    // Comes after a take, so it opens nothing.
    prepared.Prepare(paths_[1]);  // a helper coming after the take
    // Each later take opens the file it asks for itself, switching between the two files.
    for (int asked : {0, 1, 0}) {
        DbConnection later;
        ASSERT_TRUE(prepared.Take(later, paths_[asked]));
        EXPECT_EQ(asked == 0 ? "第一" : "第二", NameIn(later));
    }
    EXPECT_EQ("第一", NameIn(first)) << "the first take keeps what it was handed";
}

TEST_F(PreparedConnectionTest, HelperAndTakerRacingLeaveOneConnectionWithTheFile)
{
    // 50 rounds alternate the two files; whichever thread wins, the taker must read the name from
    // the file it asked for.
    for (int round = 0; round < 50; ++round) {
        PreparedConnection prepared;
        std::thread helper([&] { prepared.Prepare(paths_[round % 2]); });
        DbConnection taker;
        const bool usable = prepared.Take(taker, paths_[round % 2]);
        helper.join();
        ASSERT_TRUE(usable) << "round " << round;
        ASSERT_EQ(round % 2 == 0 ? "第一" : "第二", NameIn(taker)) << "round " << round;
    }
}

// Another copy of the program holding the file past the busy wait, at the start and after it: the take
// fails as busy, whoever opens, and a take once the file is free opens it (the program's next use).
TEST_F(PreparedConnectionTest, AFileHeldByAnotherIsBusyAndTakenOnceFree)
{
    for (const bool helper : {true, false}) {
        SCOPED_TRACE(helper ? "prepared by the helper" : "opened by the taker");
        DbConnection other;
        ASSERT_TRUE(other.Open(paths_[0]));
        // other holds the file's write, so opening and checking wait out the 100 ms and fail as
        // busy.
        ASSERT_TRUE(other.Execute("begin exclusive"));
        PreparedConnection prepared;
        // Only the helper's opening uses this wait; the taker's own opening uses its connection's.
        prepared.SetBusyWait(100);
        if (helper)
            prepared.Prepare(paths_[0]);
        DbConnection taker;
        taker.SetBusyWait(100);
        EXPECT_FALSE(prepared.Take(taker, paths_[0]));
        EXPECT_TRUE(prepared.FoundBusy());
        EXPECT_FALSE(taker.IsOpen());
        // Once the file is released, this second take opens it itself and clears the busy flag.
        ASSERT_TRUE(other.Execute("rollback"));
        EXPECT_TRUE(prepared.Take(taker, paths_[0]));
        EXPECT_FALSE(prepared.FoundBusy());
        EXPECT_EQ("第一", NameIn(taker));
    }
}

}  // namespace
