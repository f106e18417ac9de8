/*
 * Wraps SQLite for the runtime, turning GBK text into UTF-8 on the way in and back into GBK on the
 * way out. DbConnection owns one sqlite3 handle behind a recursive mutex and records the last
 * failure: its message, its primary code, and whether it was a busy or locked wait. Every
 * statement passes through RunStatement, which prepares exactly one statement, binds every
 * parameter as text and hands it to a callback; RunChange steps it to the end, and RunQuery copies
 * every row as text. DbRecordSet loads a whole result through its connection and keeps a cursor
 * over it. For a table opened by name, it writes AddNew and SetField edits back by rowid when
 * Update is called.
 */
#include "database.h"

#include <sqlite3.h>

#include <climits>
#include <functional>

#include "codepage/codepage.h"

// What RunQuery fills: GBK column names and one Row per result row, each row's values and isNull
// running parallel to columns.
struct DbConnection::Query {
    std::vector<std::string> columns;
    struct Row {
        // The rowid read from column 0; it stays 0 unless firstColumnIsKey is set.
        long long key = 0;
        std::vector<std::string> values;
        // Needed because values holds "" both for SQL NULL and for empty text.
        std::vector<bool> isNull;
    };
    std::vector<Row> rows;
    // Set by the caller before RunQuery; column 0 then becomes Row::key and is left out of columns
    // and values.
    bool firstColumnIsKey = false;
};

namespace {

// How long a statement waits for another connection (another copy of the program) to finish with the
// file before it fails, unless the connection is told otherwise.
constexpr int kBusyWaitMs = 5000;

// The VFS that takes the "\\?\" form of paths longer than Windows' old limit; the platform's
// default elsewhere.
#ifdef _WIN32
constexpr const char* kVfs = "win32-longpath";
#else
constexpr const char* kVfs = nullptr;
#endif

// Extended codes keep the primary code in the low byte, so for example SQLITE_BUSY_SNAPSHOT masks
// down to SQLITE_BUSY.
bool IsBusyCode(int code)
{
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The UTF-8 SQL of a quoted identifier ("name" with inner quotes doubled). Converted first, then
// quoted, so no byte of a GBK character can pair with a quote; false for a name that is not GBK or holds
// NUL (neither can name a table or column of ours).
bool QuoteIdentifier(const std::string& gbkName, std::string& quoted)
{
    // An empty name is refused as well, so the result always holds at least one character between
    // its quotes.
    if (gbkName.empty() || !IsValidGbk(gbkName) || gbkName.find('\0') != std::string::npos)
        return false;
    quoted = "\"";
    // Each quote is doubled, so the name a"b becomes "a""b".
    for (char c : GbkToUtf8(gbkName)) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return true;
}

// Prepares the text piece by piece: text that holds only blanks or comments prepares with
// SQLITE_OK and no statement, and the tail moves forward. A real statement yields a handle, and
// that makes the result false. The loop ends when every byte has been consumed.
bool IsOnlyBlanksAndComments(sqlite3* db, const char* text, size_t length)
{
    while (length > 0) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, text, static_cast<int>(length), &stmt, &tail);
        // Finalized before the checks, so a statement that makes the text fail is still released;
        // finalizing a null handle does nothing.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK || stmt || !tail || tail <= text)
            return false;  // another statement, or something that stops the reading (a NUL)
        length -= static_cast<size_t>(tail - text);
        text = tail;
    }
    return true;
}

class Statement {
public:
    // Prepares the whole text as one statement: a second statement or anything after a NUL fails it
    // rather than being left unrun.
    Statement(sqlite3* db, const std::string& utf8Sql)
    {
        // SQLite takes the length as an int, so text this long leaves ok_ false.
        if (utf8Sql.size() >= static_cast<size_t>(INT_MAX))
            return;
        const char* tail = nullptr;
        // The text after the tail is checked too, so "select 1; delete from t" fails as a whole
        // instead of running only its first statement.
        ok_ = sqlite3_prepare_v2(db, utf8Sql.data(), static_cast<int>(utf8Sql.size()), &stmt_, &tail) == SQLITE_OK &&
              stmt_ && tail && IsOnlyBlanksAndComments(db, tail, utf8Sql.size() - static_cast<size_t>(tail - utf8Sql.data()));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }
    bool Bind(const std::vector<std::string>& gbkParams)
    {
        // The count must match exactly: a missing or extra parameter fails the bind rather than
        // leaving a placeholder NULL.
        if (static_cast<int>(gbkParams.size()) != sqlite3_bind_parameter_count(stmt_))
            return false;
        for (size_t i = 0; i < gbkParams.size(); ++i) {
            std::string utf8 = GbkToUtf8(gbkParams[i]);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed at the end
            // of each iteration.
            if (sqlite3_bind_text(stmt_, static_cast<int>(i + 1), utf8.data(), static_cast<int>(utf8.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
                return false;
        }
        return true;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

}  // namespace

DbConnection::DbConnection() : busyWaitMs_(kBusyWaitMs) {}

DbConnection::~DbConnection() { Close(); }

// Only the low byte of the code is kept for LastErrorCode, but the busy flag is judged from the
// full extended code.
void DbConnection::Fail(const std::string& why, int code)
{
    lastError_ = why;
    lastErrorCode_ = code & 0xFF;
    lastFailureBusy_ = IsBusyCode(code);
}

void DbConnection::FailWithDatabaseError()
{
    Fail(Utf8ToGbk(sqlite3_errmsg(db_)), sqlite3_extended_errcode(db_));
}

bool DbConnection::Open(const FilePath& path, const std::string& password)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Reset at the start of each operation, so LastFailureWasBusy describes this call only; the
    // message and code of an earlier failure remain.
    lastFailureBusy_ = false;
    if (!password.empty()) {
        Fail("password-protected databases are not supported", SQLITE_ERROR);
        return false;
    }
    // Reopening the file that is already open keeps the handle and leaves generation_ unchanged.
    if (db_ && path == path_)
        return true;
    // Closing first means a failed open leaves the connection closed, not on the old file.
    Close();
    sqlite3* db = nullptr;
    const std::string systemPath = SystemPathUtf8(path);
    // READWRITE without CREATE makes a missing file fail instead of creating an empty database.
    int rc = sqlite3_open_v2(systemPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, kVfs);
    if (rc != SQLITE_OK) {
        // SQLite can return a handle even when the open fails, so it is closed on every failure.
        Fail(Utf8ToGbk(db ? sqlite3_errmsg(db) : "out of memory"), rc);
        sqlite3_close(db);
        return false;
    }
    // Another copy of the program may be writing the file: every read and write, the first one
    // included, waits for it as long as the busy wait allows.
    sqlite3_busy_timeout(db, busyWaitMs_);
    // A file that is not a database only shows itself at the first read.
    rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Fail(Utf8ToGbk(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    path_ = path;
    // Counts each change of the open handle: every open, close and takeover.
    ++generation_;
    return true;
}

bool DbConnection::IsOpen() const
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return db_ != nullptr;
}

// True only when quick_check answers "ok" and the file holds at least one table; false when the
// connection is closed or either query fails, and such a failure is recorded.
bool DbConnection::IsIntact()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lastFailureBusy_ = false;
    if (!db_)
        return false;
    // Each query gives one row with one text: "ok", and the number of tables.
    const auto firstText = [this](const char* sql, std::string& text) {
        sqlite3_stmt* statement = nullptr;
        bool read = false;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            text = value ? reinterpret_cast<const char*>(value) : "";
            read = true;
        } else {
            FailWithDatabaseError();
        }
        sqlite3_finalize(statement);
        return read;
    };
    std::string check, tables;
    // The check reads every page: through a mapping of the file it takes a few milliseconds instead of
    // a read call per page (tens of milliseconds under Wine). The mapping goes with the check, so the
    // pages it touched are not kept.
    sqlite3_exec(db_, "pragma mmap_size = 268435456", nullptr, nullptr, nullptr);
    // quick_check(1) stops at the first problem it finds. Because of the &&, the table count is
    // only read after the check has passed.
    const bool intact = firstText("pragma quick_check(1)", check) && check == "ok" &&
                        firstText("select count(*) from sqlite_master where type = 'table'", tables) && tables != "0";
    sqlite3_exec(db_, "pragma mmap_size = 0", nullptr, nullptr, nullptr);
    return intact;
}

void DbConnection::Close()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!db_)
        return;
    // close_v2 lets the handle close even if statements were left unfinalized; Statement objects
    // finalize theirs when they go out of scope.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    path_ = FilePath();
    ++generation_;
}

// Moves other's open handle into this connection and leaves other closed. Both generations move
// on, and the last errors are not moved.
void DbConnection::TakeOver(DbConnection& other)
{
    if (&other == this)
        return;
    // scoped_lock takes both mutexes without deadlocking, even when two threads take over from
    // each other at the same time.
    std::scoped_lock guard(lock_, other.lock_);
    Close();
    if (!other.db_)
        return;
    db_ = other.db_;
    path_ = std::move(other.path_);
    // The handle takes this connection's busy wait, not the one other had set.
    sqlite3_busy_timeout(db_, busyWaitMs_);
    other.db_ = nullptr;
    other.path_ = FilePath();
    ++other.generation_;
    ++generation_;
}

FilePath DbConnection::Path() const
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return path_;
}

// The value is stored for later opens and also applied at once when a file is open.
void DbConnection::SetBusyWait(int milliseconds)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    busyWaitMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, busyWaitMs_);
}

bool DbConnection::LastFailureWasBusy() const
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return lastFailureBusy_;
}

std::string DbConnection::LastError() const
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return lastError_;
}

int DbConnection::LastErrorCode() const
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return lastErrorCode_;
}

// Needs the lock only to record a failure; a successful conversion touches no member.
bool DbConnection::SqlToUtf8(const std::string& gbkSql, std::string& utf8Sql)
{
    if (!IsValidGbk(gbkSql)) {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        Fail("the statement is not GBK text", SQLITE_ERROR);
        return false;
    }
    utf8Sql = GbkToUtf8(gbkSql);
    return true;
}

// Runs one statement that may change the database; any rows it returns are stepped past and
// dropped.
bool DbConnection::Execute(const std::string& sql, const std::vector<std::string>& params)
{
    std::string utf8Sql;
    return SqlToUtf8(sql, utf8Sql) && RunChange(utf8Sql, params, nullptr);
}

// work runs while this thread holds the recursive mutex, so it can call Execute or queries on the
// same connection without blocking itself.
bool DbConnection::RunInTransaction(const std::function<bool()>& work)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lastFailureBusy_ = false;
    if (!db_) {
        Fail("the database is not open", SQLITE_ERROR);
        return false;
    }
    // Immediate: the write lock is taken (waited for) before anything is read, so what work reads
    // stays true until its writes are committed.
    if (sqlite3_exec(db_, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK) {
        FailWithDatabaseError();
        return false;
    }
    // When work returns false or the commit fails, everything is rolled back.
    if (work() && sqlite3_exec(db_, "commit", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    // SQLite's message and code are captured before the rollback, which would otherwise replace
    // them. When work returns false without a database error, they are whatever SQLite last
    // reported.
    const std::string why = Utf8ToGbk(sqlite3_errmsg(db_));
    const int code = sqlite3_extended_errcode(db_);
    sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
    Fail(why, code);
    return false;
}

bool DbConnection::RunStatement(const std::string& utf8Sql, const std::vector<std::string>& params,
                                const std::function<int(sqlite3_stmt*)>& run)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lastFailureBusy_ = false;
    if (!db_) {
        Fail("the database is not open", SQLITE_ERROR);
        return false;
    }
    Statement statement(db_, utf8Sql);
    if (!statement.ok() || !statement.Bind(params) || run(statement.get()) != SQLITE_DONE) {
        // When a prepared statement failed to bind or run, or the prepare itself set an error,
        // SQLite's message is used. Otherwise the statement was rejected for extra text, as in
        // "select 1; select 2", where each part prepares without error.
        if (statement.ok() || sqlite3_errcode(db_) != SQLITE_OK)
            FailWithDatabaseError();
        else
            Fail("the text holds more than one statement, or a NUL", SQLITE_ERROR);
        return false;
    }
    return true;
}

// newRowId is written only on success. last_insert_rowid belongs to the connection, so it is
// meaningful only after an insert.
bool DbConnection::RunChange(const std::string& utf8Sql, const std::vector<std::string>& params, long long* newRowId)
{
    return RunStatement(utf8Sql, params, [&](sqlite3_stmt* stmt) {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE && newRowId)
            *newRowId = sqlite3_last_insert_rowid(db_);
        return rc;
    });
}

// All values are read as text whatever their stored type. Columns and rows are cleared first, so a
// Query can be reused; a failure partway through leaves the rows read so far.
bool DbConnection::RunQuery(const std::string& utf8Sql, const std::vector<std::string>& params, Query& result)
{
    return RunStatement(utf8Sql, params, [&](sqlite3_stmt* stmt) {
        int columnCount = sqlite3_column_count(stmt);
        int first = result.firstColumnIsKey ? 1 : 0;
        result.columns.clear();
        for (int c = first; c < columnCount; ++c) {
            const char* name = sqlite3_column_name(stmt, c);
            result.columns.push_back(Utf8ToGbk(name ? name : ""));
        }
        result.rows.clear();
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            Query::Row row;
            if (result.firstColumnIsKey)
                row.key = sqlite3_column_int64(stmt, 0);
            for (int c = first; c < columnCount; ++c) {
                bool isNull = sqlite3_column_type(stmt, c) == SQLITE_NULL;
                const unsigned char* text = sqlite3_column_text(stmt, c);
                int bytes = sqlite3_column_bytes(stmt, c);
                // The copy uses the byte count, so text with embedded NULs stays whole; NULL
                // becomes "" with isNull set.
                row.values.push_back(isNull || !text ? std::string() : Utf8ToGbk(std::string(reinterpret_cast<const char*>(text), bytes)));
                row.isNull.push_back(isNull);
            }
            result.rows.push_back(std::move(row));
        }
        return rc;
    });
}

// ---------------------------------------------------------------------------------------------

DbRecordSet::DbRecordSet() = default;
DbRecordSet::~DbRecordSet() = default;

// Any loaded result is dropped first. A null connection detaches the record set and returns false.
bool DbRecordSet::Attach(DbConnection* connection)
{
    Close();
    connection_ = connection;
    return connection != nullptr;
}

bool DbRecordSet::ConnectionUsable() const { return connection_ && connection_->IsOpen(); }

// Drops any unsaved AddNew or SetField edit; the connection stays attached.
void DbRecordSet::Close()
{
    open_ = false;
    table_.clear();
    columns_.clear();
    rows_.clear();
    current_ = -1;
    pending_ = Pending::None;
}

bool DbRecordSet::IsOpen() const { return open_; }

namespace {
// Moves the values out of each query row into a record-set row with the same fields, leaving the
// source vectors empty.
template <typename QueryRows, typename Rows>
void TakeRows(QueryRows& from, Rows& to)
{
    to.clear();
    to.reserve(from.size());
    for (auto& r : from) {
        typename Rows::value_type row;
        row.key = r.key;
        row.values = std::move(r.values);
        row.isNull = std::move(r.isNull);
        to.push_back(std::move(row));
    }
}
}  // namespace

// table_ stays empty, so the result is read-only: AddNew, SetField, Update and both deletes
// refuse, and RowKey returns 0.
bool DbRecordSet::OpenSql(const std::string& sql, const std::vector<std::string>& params)
{
    Close();
    if (!connection_)
        return false;
    DbConnection::Query query;
    std::string utf8Sql;
    if (!connection_->SqlToUtf8(sql, utf8Sql) || !connection_->RunQuery(utf8Sql, params, query))
        return false;
    columns_ = std::move(query.columns);
    TakeRows(query.rows, rows_);
    // -1 for an empty result, otherwise the first row.
    current_ = rows_.empty() ? -1 : 0;
    open_ = true;
    return true;
}

bool DbRecordSet::OpenTable(const std::string& tableName)
{
    return OpenTableSelection(tableName, "order by rowid", {});
}

// Both numbers go in as text and are cast to integers by SQL; fromKey 100 with most 20 loads up to
// 20 rows whose rowid is at least 100. A negative most is refused.
bool DbRecordSet::OpenTableRows(const std::string& tableName, long long fromKey, int most)
{
    return most >= 0 &&
           OpenTableSelection(tableName, "where rowid >= cast(? as integer) order by rowid limit cast(? as integer)",
                              {std::to_string(fromKey), std::to_string(most)});
}

// field is a zero-based index into the table's columns. A "limit 0" query reads the column names
// without fetching rows. ifnull makes a NULL cell match an empty value.
bool DbRecordSet::OpenTableRowsWhere(const std::string& tableName, int field, const std::string& value)
{
    Close();
    std::string table, column;
    DbConnection::Query fields;
    if (!connection_ || field < 0 || !QuoteIdentifier(tableName, table) ||
        !connection_->RunQuery("select * from " + table + " limit 0", {}, fields) ||
        field >= static_cast<int>(fields.columns.size()) || !QuoteIdentifier(fields.columns[static_cast<size_t>(field)], column))
        return false;
    return OpenTableSelection(tableName, "where ifnull(" + column + ", '') = ? order by rowid", {value});
}

// rowid is prepended as the key column, and table_ is remembered, which is what allows edits. A
// table without a rowid fails at the query.
bool DbRecordSet::OpenTableSelection(const std::string& tableName, const std::string& clauses,
                                     const std::vector<std::string>& params)
{
    Close();
    std::string table;
    if (!connection_ || !QuoteIdentifier(tableName, table))
        return false;
    DbConnection::Query query;
    query.firstColumnIsKey = true;
    if (!connection_->RunQuery("select rowid, * from " + table + " " + clauses, params, query))
        return false;
    columns_ = std::move(query.columns);
    TakeRows(query.rows, rows_);
    current_ = rows_.empty() ? -1 : 0;
    table_ = tableName;
    open_ = true;
    return true;
}

// Also true while closed, and when current_ equals the row count after the last row has been
// deleted.
bool DbRecordSet::IsEof() const { return !open_ || current_ < 0 || current_ >= static_cast<int>(rows_.size()); }

int DbRecordSet::RecordCount() const { return open_ ? static_cast<int>(rows_.size()) : 0; }

// One-based, and 0 at EOF.
int DbRecordSet::Position() const { return IsEof() ? 0 : current_ + 1; }

bool DbRecordSet::MoveFirst()
{
    if (!open_)
        return false;
    pending_ = Pending::None;
    current_ = rows_.empty() ? -1 : 0;
    return !rows_.empty();
}

// From the last row this moves to the row count, which is EOF, and returns false.
bool DbRecordSet::MoveNext()
{
    if (IsEof())
        return false;
    pending_ = Pending::None;
    ++current_;
    return !IsEof();
}

// Takes a one-based position; 0 or anything past the count is refused and leaves the cursor where
// it was.
bool DbRecordSet::MoveTo(int position)
{
    if (!open_ || position < 1 || position > static_cast<int>(rows_.size()))
        return false;
    pending_ = Pending::None;
    current_ = position - 1;
    return true;
}

int DbRecordSet::FieldCount() const { return open_ ? static_cast<int>(columns_.size()) : 0; }

std::string DbRecordSet::FieldName(int index) const
{
    return index >= 0 && index < FieldCount() ? columns_[index] : std::string();
}

// Exact, case-sensitive comparison on the GBK name, and the first match wins; -1 makes Field and
// SetField treat the name as out of range.
int DbRecordSet::FieldIndex(const std::string& name) const
{
    for (int i = 0; i < FieldCount(); ++i)
        if (columns_[i] == name)
            return i;
    return -1;
}

// A NULL cell reads as "", the same as empty text.
bool DbRecordSet::GetField(int index, std::string& value) const
{
    value.clear();
    if (IsEof() || index < 0 || index >= FieldCount())
        return false;
    value = rows_[current_].values[index];
    return true;
}

std::string DbRecordSet::Field(int index) const
{
    std::string value;
    GetField(index, value);
    return value;
}

std::string DbRecordSet::Field(const std::string& name) const { return Field(FieldIndex(name)); }

long long DbRecordSet::RowKey() const { return IsEof() || table_.empty() ? 0 : rows_[current_].key; }

// The new row starts with every field NULL. Columns never set are left out of the insert, so the
// table's defaults fill them.
bool DbRecordSet::AddNew()
{
    if (!open_ || table_.empty() || !ConnectionUsable())
        return false;
    pending_ = Pending::Add;
    pendingRow_ = Row();
    pendingRow_.values.assign(columns_.size(), std::string());
    pendingRow_.isNull.assign(columns_.size(), true);
    pendingSet_.assign(columns_.size(), false);
    return true;
}

// The first SetField on a row copies it into pendingRow_ as a Change; later calls add to that same
// copy. After AddNew, the calls fill in the new row instead.
bool DbRecordSet::SetField(int index, const std::string& value)
{
    if (!open_ || table_.empty() || index < 0 || index >= FieldCount())
        return false;
    if (pending_ == Pending::None) {
        if (IsEof())
            return false;
        pending_ = Pending::Change;
        pendingRow_ = rows_[current_];
        pendingSet_.assign(columns_.size(), false);
    }
    pendingRow_.values[index] = value;
    pendingRow_.isNull[index] = false;
    pendingSet_[index] = true;
    return true;
}

bool DbRecordSet::SetField(const std::string& name, const std::string& value) { return SetField(FieldIndex(name), value); }

// Only columns passed to SetField are written.
bool DbRecordSet::Update()
{
    std::string table;
    if (!open_ || table_.empty() || pending_ == Pending::None || !ConnectionUsable() || !QuoteIdentifier(table_, table))
        return false;
    std::vector<std::string> names, params;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (pendingSet_[i]) {
            std::string name;
            // A column name that cannot be quoted drops the whole pending edit.
            if (!QuoteIdentifier(columns_[i], name)) {
                pending_ = Pending::None;
                return false;
            }
            names.push_back(name);
            params.push_back(pendingRow_.values[i]);
        }
    bool ok;
    if (pending_ == Pending::Add) {
        std::string sql = "insert into " + table;
        if (names.empty()) {
            // With no field set, the insert uses the table's defaults for every column.
            sql += " default values";
        } else {
            std::string list, marks;
            for (size_t i = 0; i < names.size(); ++i) {
                list += (i ? "," : "") + names[i];
                marks += i ? ",?" : "?";
            }
            sql += " (" + list + ") values (" + marks + ")";
        }
        long long key = 0;
        ok = connection_->RunChange(sql, params, &key);
        if (ok) {
            // The new row is appended at the end with its rowid and becomes current. Fields left
            // unset still read as NULL locally, even if the table filled them with defaults.
            pendingRow_.key = key;
            rows_.push_back(pendingRow_);
            current_ = static_cast<int>(rows_.size()) - 1;
        }
    } else {
        std::string assignments;
        for (size_t i = 0; i < names.size(); ++i)
            assignments += (i ? "," : "") + names[i] + "=?";
        // The rowid is the last parameter, matching the final ? in the where clause.
        params.push_back(std::to_string(pendingRow_.key));
        // With no field set, nothing is sent and the update counts as done.
        ok = names.empty() ||
             connection_->RunChange("update " + table + " set " + assignments + " where rowid=cast(? as integer)", params, nullptr);
        if (ok)
            rows_[current_] = pendingRow_;
    }
    // The pending edit is dropped whether the write succeeded or failed.
    pending_ = Pending::None;
    return ok;
}

// On success the cursor keeps its index, which now holds the following row; deleting the last row
// leaves the cursor at EOF.
bool DbRecordSet::DeleteCurrent()
{
    std::string table;
    if (IsEof() || table_.empty() || !ConnectionUsable() || !QuoteIdentifier(table_, table))
        return false;
    pending_ = Pending::None;
    if (!connection_->RunChange("delete from " + table + " where rowid=cast(? as integer)",
                                {std::to_string(rows_[current_].key)}, nullptr))
        return false;
    rows_.erase(rows_.begin() + current_);
    if (current_ >= static_cast<int>(rows_.size()))
        current_ = rows_.empty() ? -1 : static_cast<int>(rows_.size());  // past the end: EOF
    return true;
}

// Deletes every row of the table in the file, not only the rows loaded here; a set opened with
// OpenTableRows or OpenTableRowsWhere may hold only a subset.
bool DbRecordSet::DeleteAll()
{
    std::string table;
    if (!open_ || table_.empty() || !ConnectionUsable() || !QuoteIdentifier(table_, table))
        return false;
    pending_ = Pending::None;
    if (!connection_->RunChange("delete from " + table, {}, nullptr))
        return false;
    rows_.clear();
    current_ = -1;
    return true;
}
