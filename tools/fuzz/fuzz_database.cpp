// The database layer (runtime/db/): a table name opens only the table of that very name; any value is stored
// and read back; a statement runs whole or not at all, and nothing after its end ever runs.
#include "codepage/codepage.h"
#include "runtime/db/database.h"
#include "fuzz_support.h"
#include "runtime/text.h"

namespace {

// One in-memory database shared by every fuzz input; its tables include awkward names, a doubled
// quote and a question mark, and a row that no check may alter.
struct Database {
    DbConnection db;
    Database()
    {
        // The database lives only in memory, so nothing of it outlives the process.
        FUZZ_CHECK(db.Open(":memory:"));
        const char* schema[] = {
            "create table mz (id integer primary key, 名字 text)",
            "create table SC (id integer, title text, luck text, 解释 text)",
            "create table \"a\"\"b\" (x text)",
            "create table \"?\" (a text)",
            "create table secrets (secret text)",
            "create table log (x)",
            "insert into secrets values ('hidden')",
            "insert into SC values (1, '木火土', '吉', '说明')",
        };
        // Every schema statement must succeed before any input is checked.
        for (const char* sql : schema)
            FUZZ_CHECK(db.Execute(sql));
    }

    // One text per table: its name and its rows, so any change shows.
    std::string Snapshot()
    {
        DbRecordSet rs;
        FUZZ_CHECK(rs.Attach(&db));
        // Lists every schema entry sorted by name, so two snapshots compare in a fixed order.
        FUZZ_CHECK(rs.OpenSql("select name from sqlite_master order by name"));
        std::vector<std::string> tables;
        for (bool more = rs.MoveFirst(); more; more = rs.MoveNext())
            tables.push_back(rs.Field(0));
        std::string snapshot;
        for (const std::string& table : tables) {
            snapshot += "[" + table + "]";
            // Log is named but its rows are left out: CheckOneStatement may insert into it between
            // its two snapshots, which must still match.
            if (table == "log")
                continue;
            FUZZ_CHECK(rs.OpenTable(table));
            for (bool more = rs.MoveFirst(); more; more = rs.MoveNext())
                for (int f = 0; f < rs.FieldCount(); ++f)
                    snapshot += rs.Field(f) + "|";
        }
        return snapshot;
    }

    int Count(const char* sql, const std::vector<std::string>& params = {})
    {
        DbRecordSet rs;
        FUZZ_CHECK(rs.Attach(&db) && rs.OpenSql(sql, params));
        // Reads the first field of the first row as a number, for example 0 for an empty count.
        return static_cast<int>(TextToInt(rs.Field(0)));
    }
};

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    return TextToLower(text.substr(0, std::string(prefix).size())) == prefix;
}

void CheckOpenTable(Database& base, const std::string& name)
{
    DbRecordSet rs;
    FUZZ_CHECK(rs.Attach(&base.db));
    bool opened = rs.OpenTable(name);
    FUZZ_CHECK(opened == rs.IsOpen());
    if (StartsWithNoCase(name, "sqlite_"))
        return;  // SQLite's own tables are not listed among the tables
    // An empty name, a name holding a NUL or one that is not valid GBK names no table, so opening
    // it must fail; otherwise the lookup ignores case, so "MZ" must open mz.
    bool nameable = !name.empty() && IsValidGbk(name) && name.find('\0') == std::string::npos;
    bool exists = nameable && base.Count("select count(*) from sqlite_master where type='table' and name=? collate nocase", {name}) > 0;
    FUZZ_CHECK(opened == exists);
}

void CheckValueRoundTrip(Database& base, const std::string& value)
{
    DbRecordSet rs;
    FUZZ_CHECK(rs.Attach(&base.db) && rs.OpenTable("mz"));
    FUZZ_CHECK(rs.AddNew() && rs.SetField(1, value) && rs.Update());
    long long key = rs.RowKey();
    // What a fresh read should return: a valid GBK value unchanged, any other value after a round
    // trip through UTF-8.
    std::string stored = IsValidGbk(value) ? value : Utf8ToGbk(GbkToUtf8(value));
    FUZZ_CHECK(rs.Field(1) == value);
    // (The statements stand outside the checks, whose text is kept as written.)
    const char* readBack = "select 名字 from mz where id=?";
    const char* countEqual = "select count(*) from mz where 名字=?";
    DbRecordSet read;
    FUZZ_CHECK(read.Attach(&base.db) && read.OpenSql(readBack, {IntToText(key)}));
    // Read back by its key, the row gives the stored form, while the record set that wrote it
    // still gives the value exactly.
    FUZZ_CHECK(read.RecordCount() == 1 && read.Field(0) == stored);
    FUZZ_CHECK(base.Count(countEqual, {value}) >= 1);
    FUZZ_CHECK(rs.DeleteCurrent());
    // Deleting the row empties mz again, so every input starts from the same table.
    FUZZ_CHECK(base.Count("select count(*) from mz") == 0);
}

void CheckOneStatement(Database& base, const std::string& tail)
{
    const std::string before = base.Snapshot();
    const std::string sql = "insert into log values (1)" + tail;
    bool ran = base.db.Execute(sql);
    // A statement whose text is not valid GBK must be refused as a whole.
    if (!IsValidGbk(sql))
        FUZZ_CHECK(!ran);
    // When the statement is refused, its leading insert must not have left a row in log.
    if (!ran)
        FUZZ_CHECK(base.Count("select count(*) from log") == 0);
    FUZZ_CHECK(base.Snapshot() == before);
    // Empties log for the next input, whether or not the statement ran.
    FUZZ_CHECK(base.db.Execute("delete from log"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built once per process and reused by every input, which is why each check undoes its own
    // changes.
    static Database* base = new Database;
    FuzzInput in(data, size);
    CheckOpenTable(*base, in.Text(32));
    CheckValueRoundTrip(*base, in.Text(32));
    CheckOneStatement(*base, in.Text(24));
    return 0;
}
