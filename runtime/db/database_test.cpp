/*
 * Tests of the database connection and its record sets, each run against a fresh file that SetUp
 * makes and TearDown removes. Most tests drive one connection from one thread: reading query rows,
 * opening and editing whole tables or parts of them, and refusing statements and table names that
 * would run more than one piece of SQL. Others cover the connection's life: reopening, taking
 * over, failing on bad files, and leaving damaged files unchanged. The last ones put two
 * connections or two threads on one file and check that writes wait for each other instead of
 * failing or interleaving.
 */
#include "runtime/db/database.h"
#include "runtime/db/testing/busy_wait_watch.h"
#include "runtime/testing/unique_temp_path.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A fresh database file with the favourites table and a few rows of the three-talents table.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name keeps the path apart from other tests, and any file left under it is
        // removed first, so every test starts from an empty file.
        path_ = UniqueTempPath(::testing::TempDir(), std::string("db_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name(), ".db");
        std::remove(path_.c_str());
        std::FILE* f = std::fopen(path_.c_str(), "wb");  // an empty file is an empty database
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        // Open fails for a missing file, which is why the empty file is made first.
        ASSERT_TRUE(db_.Open(path_));
        ASSERT_TRUE(db_.Execute("create table mz (id integer primary key, 名字 text)"));
        // SC's id is an ordinary field, not the row key; its two rows, 木火土 and 木木木, are what the
        // reading tests expect.
        ASSERT_TRUE(db_.Execute("create table SC (id integer, title text, luck text, 解释 text)"));
        ASSERT_TRUE(db_.Execute("insert into SC values (1, ?, ?, ?)", {"木火土", "吉", "成功顺利<BR>身心健康"}));
        ASSERT_TRUE(db_.Execute("insert into SC values (2, ?, ?, ?)", {"木木木", "平", "平稳"}));
    }
    void TearDown() override
    {
        db_.Close();
        std::remove(path_.c_str());
    }
    std::string path_;
    DbConnection db_;
};

TEST_F(DatabaseTest, ReadsQueryRowsByIndexAndName)
{
    DbRecordSet rs;
    ASSERT_TRUE(rs.Attach(&db_));
    ASSERT_TRUE(rs.OpenSql("select * from SC where title=?", {"木火土"}));
    ASSERT_FALSE(rs.IsEof());
    EXPECT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.Field(1), "木火土");
    EXPECT_EQ(rs.Field(2), "吉");
    EXPECT_EQ(rs.Field("解释"), "成功顺利<BR>身心健康");
    // The query gives four fields (id, title, luck, 解释), so index 9 lies out of range and reads as
    // empty.
    EXPECT_EQ(rs.Field(9), "");
    // Only one row matches, so MoveNext from it fails and leaves no current row.
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.IsEof());
    EXPECT_EQ(rs.Field(1), "");  // no current row reads empty

    // A query that matches nothing still opens: zero rows, at the end from the start.
    ASSERT_TRUE(rs.OpenSql("select * from SC where title=?", {"金金金"}));
    EXPECT_TRUE(rs.IsEof());
    EXPECT_EQ(rs.RecordCount(), 0);
    // A failed open leaves the record set closed; it does not keep the previous result.
    EXPECT_FALSE(rs.OpenSql("select * from no_such_table"));
    EXPECT_FALSE(rs.IsOpen());
}

TEST_F(DatabaseTest, LikeMatchesChineseText)
{
    DbRecordSet rs;
    rs.Attach(&db_);
    // The pattern is bound as a parameter and converted like any other text, so it matches the
    // stored UTF-8.
    ASSERT_TRUE(rs.OpenSql("select title from SC where 解释 like ?", {"%顺利%"}));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field(0), "木火土");
    // length() counts characters, which only works because text is stored as UTF-8.
    ASSERT_TRUE(rs.OpenSql("select length(title) from SC where id=1"));
    // Three characters; the same title is 6 bytes in GBK and 9 in UTF-8.
    EXPECT_EQ(rs.Field(0), "3");
}

TEST_F(DatabaseTest, BoundTextWithAnApostropheIsStoredAsIs)
{
    // The text holds quotes, a semicolon and a comment mark; bound as a parameter, it is stored as
    // one value.
    const std::string name = "O'Neil张';drop table mz;--";
    DbRecordSet rs;
    rs.Attach(&db_);
    ASSERT_TRUE(rs.OpenTable("mz"));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField(1, name));
    ASSERT_TRUE(rs.Update());
    // Selecting by the same text finds exactly one row, so mz still exists and the value came back
    // unchanged.
    ASSERT_TRUE(rs.OpenSql("select 名字 from mz where 名字=?", {name}));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field(0), name);
}

// A table name is converted, then quoted: a lead byte before a quote cannot make the rest of the name
// run as SQL, and names that are not GBK or hold NUL are refused.
TEST_F(DatabaseTest, TableNamesCannotBreakOutOfTheirQuotes)
{
    // A table named by a single question mark: after the refused names, it must still open under
    // that name.
    ASSERT_TRUE(db_.Execute("create table \"?\" (a text)"));
    // A second table with one row, which none of the refused names may read.
    ASSERT_TRUE(db_.Execute("create table secrets (secret text)"));
    ASSERT_TRUE(db_.Execute("insert into secrets values ('hidden')"));
    DbRecordSet rs;
    rs.Attach(&db_);
    const std::string attacks[] = {
        "\x81\"--",
        "\x81\" union select 1, secret from secrets --",
        "\xD5\"",
        std::string("mz\0x", 4),
        std::string("mz\0", 3),
    };
    // Each name fails and leaves the record set closed; the last two hold a NUL, one with text
    // after it and one at its end.
    for (const std::string& name : attacks) {
        EXPECT_FALSE(rs.OpenTable(name)) << name;
        EXPECT_FALSE(rs.IsOpen());
    }
    ASSERT_TRUE(rs.OpenTable("?"));  // the odd name itself still opens
    EXPECT_EQ(rs.FieldName(0), "a");
    // In SQL the name a"b is written with its quote doubled; OpenTable is given the single quote
    // and must quote it itself, for reading, adding and deleting alike.
    ASSERT_TRUE(db_.Execute("create table \"a\"\"b\" (x text)"));
    ASSERT_TRUE(rs.OpenTable("a\"b"));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField(0, "1"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.OpenTable("a\"b"));
    EXPECT_EQ(rs.RecordCount(), 1);
    ASSERT_TRUE(rs.DeleteCurrent());
    ASSERT_TRUE(rs.OpenTable("a\"b"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

// The whole text is one statement: a second statement or a NUL fails it instead of being cut off.
TEST_F(DatabaseTest, StatementTextIsReadToItsEnd)
{
    // Two statements in one text fail as a whole, so SC keeps its rows.
    EXPECT_FALSE(db_.Execute("delete from SC; drop table mz"));
    // 31 bytes: the 25 of the delete, the NUL and the 5 after it, so the NUL is passed on instead
    // of ending the text.
    EXPECT_FALSE(db_.Execute(std::string("delete from SC where id=1\0 or 1", 31)));
    EXPECT_FALSE(db_.Execute("delete from SC where title='\xB0'"));  // not GBK text
    EXPECT_FALSE(db_.LastError().empty());
    DbRecordSet rs;
    rs.Attach(&db_);
    EXPECT_FALSE(rs.OpenSql("select 1; select 2"));
    // Trailing semicolons and a comment after the one statement do not count as a second
    // statement; the count of 2 shows that none of the deletes above removed a row.
    ASSERT_TRUE(rs.OpenSql("select count(*) from SC ; -- two rows\n ;"));
    EXPECT_EQ(rs.Field(0), "2");
    // The connection is still usable after those failures.
    ASSERT_TRUE(rs.OpenTable("mz"));
}

TEST_F(DatabaseTest, AddsDeletesAndKeepsTableOrder)
{
    DbRecordSet rs;
    rs.Attach(&db_);
    ASSERT_TRUE(rs.OpenTable("mz"));
    // mz's id is an integer primary key, so each added row gets the next key: 1, 2, 3.
    for (const char* name : {"张三", "李四", "王五"}) {
        ASSERT_TRUE(rs.AddNew());
        ASSERT_TRUE(rs.SetField(1, name));
        ASSERT_TRUE(rs.Update());
        EXPECT_EQ(rs.Field(1), name);  // the new row is current
    }
    ASSERT_TRUE(rs.OpenTable("mz"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Field(0), "1");
    // Position 2 is 李四; deleting it makes 王五 current, deleting 王五, the last row, leaves no current
    // row, and so a third delete fails.
    ASSERT_TRUE(rs.MoveTo(2));
    ASSERT_TRUE(rs.DeleteCurrent());
    EXPECT_EQ(rs.Field(1), "王五");  // the next row becomes current
    ASSERT_TRUE(rs.DeleteCurrent());
    EXPECT_TRUE(rs.IsEof());
    EXPECT_FALSE(rs.DeleteCurrent());

    ASSERT_TRUE(rs.OpenTable("mz"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field(1), "张三");
    // SetField on the current row starts a change that Update writes; DeleteAll then empties the
    // whole table.
    ASSERT_TRUE(rs.SetField(1, "张三丰"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.DeleteAll());
    EXPECT_TRUE(rs.IsEof());
    ASSERT_TRUE(rs.OpenTable("mz"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

// A part of a table opens as the whole does, editable: the rows from a key on, as many as asked; the
// rows whose field holds a text (a NULL field the empty one); no rows at all, to add one.
TEST_F(DatabaseTest, OpensAPartOfATable)
{
    // Keys 1 to 5 in this order, key 4 holding the empty text.
    for (const char* name : {"张三", "李四", "张三", "", "王五"})
        ASSERT_TRUE(db_.Execute("insert into mz (名字) values (?)", {name}));
    // An explicit negative key, which table order puts before all the others.
    ASSERT_TRUE(db_.Execute("insert into mz (id, 名字) values (-7, '赵六')"));
    // Gets key 6, one past the largest key 5, and a NULL name.
    ASSERT_TRUE(db_.Execute("insert into mz (名字) values (null)"));
    DbRecordSet rs;
    rs.Attach(&db_);
    // Lists each row's key and name; MoveFirst fails when there are no rows, which gives the empty
    // text.
    const auto keysAndNames = [&rs] {
        std::string listed;
        for (bool more = rs.MoveFirst(); more; more = rs.MoveNext())
            listed += std::to_string(rs.RowKey()) + rs.Field(1) + " ";
        return listed;
    };
    // The smallest long long is written as one less than the negated largest, since its own
    // literal does not fit; from it the first 2 rows are -7 and 1. From key 2, at most 3 rows give
    // 2, 3 and 4; from 5, row 6 lists with an empty name; from 7, nothing.
    const struct {
        long long fromKey;
        int most;
        const char* listed;
    } parts[] = {
        {-9223372036854775807LL - 1, 2, "-7赵六 1张三 "},
        {2, 3, "2李四 3张三 4 "},
        {5, 100, "5王五 6 "},
        {7, 100, ""},
    };
    for (const auto& part : parts) {
        ASSERT_TRUE(rs.OpenTableRows("mz", part.fromKey, part.most)) << part.fromKey;
        EXPECT_EQ(part.listed, keysAndNames()) << part.fromKey;
    }
    const struct {
        const char* value;
        const char* listed;
    } wheres[] = {{"张三", "1张三 3张三 "}, {"", "4 6 "}, {"无名", ""}};
    for (const auto& where : wheres) {
        ASSERT_TRUE(rs.OpenTableRowsWhere("mz", 1, where.value)) << where.value;
        EXPECT_EQ(where.listed, keysAndNames()) << where.value;
    }
    // mz has only fields 0 and 1, and a negative row count is refused.
    EXPECT_FALSE(rs.OpenTableRowsWhere("mz", 2, "张三")) << "no such field";
    EXPECT_FALSE(rs.OpenTableRows("mz", 0, -1));

    // The first matching row, key 1, is current and is deleted.
    ASSERT_TRUE(rs.OpenTableRowsWhere("mz", 1, "张三"));
    ASSERT_TRUE(rs.DeleteCurrent());
    // Zero rows still give the table's fields, so a row can be added; it gets key 7, one past the
    // largest key 6.
    ASSERT_TRUE(rs.OpenTableRows("mz", 0, 0));
    EXPECT_EQ(2, rs.FieldCount());
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetField(1, "孙七"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.OpenTable("mz"));
    EXPECT_EQ("-7赵六 2李四 3张三 4 5王五 6 7孙七 ", keysAndNames());
    // DeleteAll removes every row of the table, although none were read.
    ASSERT_TRUE(rs.OpenTableRows("mz", 0, 0));
    ASSERT_TRUE(rs.DeleteAll());
    ASSERT_TRUE(rs.OpenTable("mz"));
    EXPECT_EQ(0, rs.RecordCount());
}

TEST_F(DatabaseTest, QueryResultsAreReadOnlyAndEditsNeedAnOpenConnection)
{
    DbRecordSet rs;
    rs.Attach(&db_);
    ASSERT_TRUE(rs.OpenSql("select * from mz"));
    // Rows from a query are read-only, so AddNew fails even while the connection is open.
    EXPECT_FALSE(rs.AddNew());
    ASSERT_TRUE(rs.OpenTable("mz"));
    // Once the connection is closed, a table record set opened earlier can no longer edit or
    // reopen.
    db_.Close();
    EXPECT_FALSE(rs.AddNew());
    EXPECT_FALSE(rs.DeleteAll());
    EXPECT_FALSE(rs.OpenTable("mz"));
}

TEST_F(DatabaseTest, ReopeningTheSameFileKeepsRecordSetsValid)
{
    DbRecordSet rs;
    rs.Attach(&db_);
    ASSERT_TRUE(rs.OpenTable("SC"));
    // Opening the file that is already open keeps the rows read and the position.
    ASSERT_TRUE(db_.Open(path_));
    EXPECT_EQ(rs.Field(1), "木火土");
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(rs.Field(1), "木木木");
    // The record set still runs queries on the reopened connection.
    ASSERT_TRUE(rs.OpenSql("select count(*) from SC"));
    EXPECT_EQ(rs.Field(0), "2");
}

TEST_F(DatabaseTest, TakeOverMovesTheOpenFileAndLeavesTheOtherClosed)
{
    DbConnection taker;
    DbRecordSet rs;
    ASSERT_TRUE(rs.Attach(&taker));
    // Both generations are read before the takeover; each must change with it.
    const unsigned long takerBefore = taker.Generation();
    const unsigned long giverBefore = db_.Generation();
    // rs was attached to the taker while it was closed, and serves the taken file afterwards.
    taker.TakeOver(db_);
    EXPECT_TRUE(taker.IsOpen());
    EXPECT_EQ(taker.Path(), path_);
    EXPECT_NE(taker.Generation(), takerBefore) << "what was read from no file is no longer current";
    ASSERT_TRUE(rs.OpenSql("select luck from SC where title=?", {"木火土"})) << "a record set attached before";
    EXPECT_EQ(rs.Field(0), "吉");
    EXPECT_FALSE(db_.IsOpen());
    EXPECT_EQ(db_.Path(), "");
    EXPECT_NE(db_.Generation(), giverBefore);
    // The giver is closed, so its statements fail.
    EXPECT_FALSE(db_.Execute("insert into mz (名字) values ('x')"));

    // From a closed connection nothing comes: the taker's own file is closed all the same.
    taker.TakeOver(db_);
    EXPECT_FALSE(taker.IsOpen());
    // The record set attached to the taker now has no open file to query.
    EXPECT_FALSE(rs.OpenSql("select count(*) from SC"));
}

TEST(Database, OpenFailsForMissingFilesNonDatabasesAndPasswords)
{
    DbConnection db;
    // The directory does not exist, so there is no file to open.
    EXPECT_FALSE(db.Open(::testing::TempDir() + "no_such_dir/none.db"));
    EXPECT_FALSE(db.IsOpen());
    std::string junk = ::testing::TempDir() + "db_test_junk.db";
    std::FILE* f = std::fopen(junk.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A file starting with text is not a database, so the open fails with or without a password.
    std::fputs("this is not a database file, just some text long enough to have a header", f);
    std::fclose(f);
    EXPECT_FALSE(db.Open(junk));
    EXPECT_FALSE(db.Open(junk, "secret"));
    std::remove(junk.c_str());
    DbRecordSet rs;
    // A record set that was never attached cannot open anything.
    EXPECT_FALSE(rs.Attach(nullptr));
    EXPECT_FALSE(rs.OpenSql("select 1"));
}

// Reads the whole file in blocks of 4096 bytes; false only when the file cannot be opened.
bool ReadBytes(const std::string& path, std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, f)) > 0;)
        bytes.append(block, got);
    std::fclose(f);
    return true;
}

// True only when every byte was written and the file closed without error.
bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

TEST_F(DatabaseTest, DamagedFilesAreNotIntactAndStayAsTheyWere)
{
    // Enough rows for the tables to span many pages, so a cut loses some of them.
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(db_.Execute("insert into mz (名字) values (?)", {std::string(200, 'a' + i % 26)}));
    // 400 rows of 200 letters each make about 80000 bytes of text, so the file lies well above the
    // 40000 bytes checked.
    ASSERT_TRUE(db_.IsIntact());
    db_.Close();
    std::string good;
    ASSERT_TRUE(ReadBytes(path_, good));
    ASSERT_GT(good.size(), 40000u);

    std::string random(good.size(), '\0');
    // A fixed seed gives the same bytes on every run.
    unsigned seed = 12345;
    for (char& byte : random)
        byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    // The empty case opens as an empty database but holds no table, so it is IsIntact that fails
    // for it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"truncated", good.substr(0, good.size() / 2)},
                 {"zeroed", std::string(good.size(), '\0')},
                 {"random", random},
                 {"header only", good.substr(0, 100)},
                 {"empty", ""}};
    const std::string damaged = path_ + ".damaged";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(damaged, c.bytes));
        DbConnection db;
        // IsIntact runs only when Open succeeded; a failure of either one passes.
        EXPECT_FALSE(db.Open(damaged) && db.IsIntact());
        db.Close();
        std::string after;
        ASSERT_TRUE(ReadBytes(damaged, after));
        // Neither opening nor checking may write to a damaged file.
        EXPECT_TRUE(after == c.bytes) << "the file was changed";
    }
    std::remove(damaged.c_str());
    DbConnection db;
    // With the file removed, Open fails and must not create it; IsIntact on the closed connection
    // is false.
    EXPECT_FALSE(db.Open(damaged) && db.IsIntact());
    std::FILE* missing = std::fopen(damaged.c_str(), "rb");
    EXPECT_EQ(missing, nullptr) << "a missing file was made";
    if (missing)
        std::fclose(missing);
    EXPECT_FALSE(db.IsIntact());
}

// A second connection on the file, as a second copy of the program: while the first one writes, the
// second's open (its first read included) waits for it instead of failing.
TEST_F(DatabaseTest, OpeningWaitsForAnotherConnectionsWrite)
{
    // The exclusive transaction on db_ holds the file's write until the commit thread ends it.
    ASSERT_TRUE(db_.Execute("begin exclusive"));
    ASSERT_TRUE(db_.Execute("insert into mz (名字) values (?)", {"张三丰"}));
    BusyWaitWatch watch;
    // The write ends once the second connection waits for it.
    std::thread commit([&] {
        watch.WaitForAWait(std::chrono::seconds(20));
        EXPECT_TRUE(db_.Execute("commit"));
    });
    // second opens while db_ still holds the write, so its open has to wait.
    DbConnection second;
    EXPECT_TRUE(second.Open(path_)) << second.LastError();
    watch.GiveUp();
    commit.join();
    EXPECT_GT(watch.Waits(), 0) << "the open did not wait for the write";
    DbRecordSet rs;
    ASSERT_TRUE(rs.Attach(&second));
    // The name written inside the exclusive transaction is read, so the open returned only after
    // the commit.
    ASSERT_TRUE(rs.OpenSql("select 名字 from mz"));
    EXPECT_EQ(rs.Field(0), "张三丰");
}

// A transaction holds the file's write lock from its start: another connection's write waits until it
// has ended. The other connection is SQLite's own, whose busy handler tells when its write has to wait;
// the transaction writes only once it has. Work that fails is rolled back.
TEST_F(DatabaseTest, ATransactionKeepsOtherConnectionsWritesOutUntilItEnds)
{
    DbConnection second;
    ASSERT_TRUE(second.Open(path_));
    sqlite3* other = nullptr;
    // A plain SQLite connection on the same file, read-write and without creating it.
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    struct Waits {
        std::mutex lock;
        std::condition_variable changed;
        bool waited = false;
        bool inserted = false;
    } waits;
    // Called while the other connection's write waits for the lock: it goes on waiting (up to 20 s).
    sqlite3_busy_handler(
        other,
        [](void* data, int calls) {
            auto* w = static_cast<Waits*>(data);
            {
                std::lock_guard<std::mutex> hold(w->lock);
                w->waited = true;
            }
            w->changed.notify_all();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Each call sleeps 10 ms and asks for a retry for up to 2000 calls, about 20 s, before
            // the write gives up.
            return calls < 2000 ? 1 : 0;
        },
        &waits);
    std::thread writer;
    // insertedMeanwhile starts true so that work that never runs still fails its expectation.
    bool writerWaited = false, insertedMeanwhile = true;
    EXPECT_TRUE(second.RunInTransaction([&] {
        // The other connection's insert starts inside the transaction, on its own thread, which is
        // joined only after the transaction has ended.
        writer = std::thread([&] {
            EXPECT_EQ(sqlite3_exec(other, u8"insert into mz values (null, '李四')", nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(other);
            {
                std::lock_guard<std::mutex> hold(waits.lock);
                waits.inserted = true;
            }
            waits.changed.notify_all();
        });
        std::unique_lock<std::mutex> hold(waits.lock);
        // Waits, up to 20 s, until that insert has either waited for the lock or finished; only
        // then does the transaction write its own row, so 张三丰 gets the smaller key and 李四 the next
        // one.
        waits.changed.wait_for(hold, std::chrono::seconds(20), [&] { return waits.waited || waits.inserted; });
        writerWaited = waits.waited;
        insertedMeanwhile = waits.inserted;
        hold.unlock();
        return second.Execute("insert into mz (名字) values (?)", {"张三丰"});
    }));
    writer.join();
    sqlite3_close(other);
    EXPECT_TRUE(writerWaited) << "the other connection's write did not wait for the transaction";
    EXPECT_FALSE(insertedMeanwhile) << "the other connection wrote during the transaction";
    EXPECT_TRUE(waits.inserted);
    // Work that returns false is rolled back, so 王五 is never stored.
    EXPECT_FALSE(second.RunInTransaction([&] { return second.Execute("insert into mz (名字) values (?)", {"王五"}) && false; }));
    DbRecordSet rs;
    ASSERT_TRUE(rs.Attach(&db_));
    ASSERT_TRUE(rs.OpenSql("select group_concat(名字, ',') from (select 名字 from mz order by id)"));
    // Only the two committed rows remain, in key order.
    EXPECT_EQ(rs.Field(0), "张三丰,李四");
    second.Close();
    // A closed connection cannot begin a transaction.
    EXPECT_FALSE(second.RunInTransaction([] { return true; }));
}

TEST_F(DatabaseTest, WorkerAndUiThreadShareOneConnection)
{
    // The worker has its own record set on the shared connection, since a record set belongs to
    // one thread at a time.
    std::thread worker([this] {
        DbRecordSet rs;
        rs.Attach(&db_);
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(rs.OpenSql("select luck from SC where title=?", {"木火土"}));
            ASSERT_EQ(rs.Field(0), "吉");
        }
    });
    DbRecordSet rs;
    rs.Attach(&db_);
    ASSERT_TRUE(rs.OpenTable("mz"));
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(rs.AddNew());
        ASSERT_TRUE(rs.SetField(1, "名" + std::to_string(i)));
        ASSERT_TRUE(rs.Update());
    }
    worker.join();
    ASSERT_TRUE(rs.OpenSql("select count(*) from mz"));
    // All 200 adds were written, with the worker's queries running in between.
    EXPECT_EQ(rs.Field(0), "200");
}

}  // namespace
