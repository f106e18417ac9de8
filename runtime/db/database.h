#pragma once
// The program's database: a connection to one SQLite file and record sets attached to it.
// Texts are GBK at this interface and stored as UTF-8 in the file (so LIKE '%...%' matches Chinese
// text); SQL text may be GBK too (table and column names are Chinese). Every value a caller supplies
// travels as a bound parameter ("?" in the SQL), never pasted into the SQL text. A statement must be
// GBK text holding one statement (a second one, or anything after a NUL, fails it); a table name must
// be GBK text without NUL.
// A connection may be used from the UI thread and a worker: its calls are serialised by a lock.
// One record set belongs to one thread at a time. Several connections, in one process or in several
// (two copies of the program), may share the file: a statement waits for another connection's write to
// end (5 s unless SetBusyWait says otherwise) before it fails, and LastFailureWasBusy tells such a
// failure from others, so that the caller can try again later.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/file_path.h"

struct sqlite3;
struct sqlite3_stmt;

class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Opens an existing database file. The password is accepted for the callers' sake and must be
    // empty. Opening again on the file already open succeeds and keeps attached record sets valid;
    // opening another file closes the first. A missing file fails.
    bool Open(const FilePath& path, const std::string& password = "");
    bool IsOpen() const;
    // True when the open file holds at least one table and passes SQLite's quick check of its pages:
    // a truncated or overwritten file may open and fail only at the read of a page it lost.
    bool IsIntact();
    void Close();
    // Takes over the database the other connection has open (this one's own closed first), so that a
    // file opened and checked on another thread serves the record sets attached here; the other is
    // left closed. Taking over from a closed connection leaves this one closed.
    void TakeOver(DbConnection& other);
    FilePath Path() const;
    // How long a statement waits for another connection's write, from now on (also for the database
    // this one takes over). A thread that must answer its user at once waits briefly and tries again
    // at its next use.
    void SetBusyWait(int milliseconds);
    // True when the last call on the connection failed for another connection holding the file longer
    // than the wait.
    bool LastFailureWasBusy() const;
    // Changes on every open of another file and on every close; read without the lock, so callers
    // that keep what they read from a file can tell cheaply whether it is still the same file.
    unsigned long Generation() const { return generation_.load(std::memory_order_acquire); }

    // Runs one statement that returns no rows, with parameters bound to its "?" in order.
    bool Execute(const std::string& sql, const std::vector<std::string>& params = {});
    // Runs `work` (calls on this connection and its record sets) as one transaction that holds the
    // file's write lock from its start, so no other connection (another copy of the program) writes
    // between what it reads and what it writes. Committed when work returns true, rolled back when it
    // returns false; false when the transaction could not begin or commit (the busy wait ran out) or
    // work failed. Other threads' calls on the connection wait until it has ended.
    bool RunInTransaction(const std::function<bool()>& work);
    // Text of the last error of this connection (GBK), for diagnostics.
    std::string LastError() const;
    // SQLite's primary result code of that error (SQLITE_READONLY, SQLITE_FULL, ...); 0 before any.
    int LastErrorCode() const;

private:
    friend class DbRecordSet;
    struct Query;
    // The caller's GBK statement as UTF-8; false (recording why) when it is not GBK text.
    bool SqlToUtf8(const std::string& gbkSql, std::string& utf8Sql);
    bool RunQuery(const std::string& utf8Sql, const std::vector<std::string>& params, Query& result);
    bool RunChange(const std::string& utf8Sql, const std::vector<std::string>& params, long long* newRowId);
    // Prepares and binds the statement with the connection locked, then lets run step it; run returns
    // the last step's result, and anything but SQLITE_DONE records the error.
    bool RunStatement(const std::string& utf8Sql, const std::vector<std::string>& params,
                      const std::function<int(sqlite3_stmt*)>& run);

    // Records the failure's text (GBK) and whether it was the busy wait running out.
    void Fail(const std::string& why, int code);
    void FailWithDatabaseError();

    mutable std::recursive_mutex lock_;
    sqlite3* db_ = nullptr;
    FilePath path_;
    std::string lastError_;
    int lastErrorCode_ = 0;
    bool lastFailureBusy_ = false;
    int busyWaitMs_;
    std::atomic<unsigned long> generation_{0};  // bumped on every open of a different file and on close
};

class DbRecordSet {
public:
    DbRecordSet();
    ~DbRecordSet();
    DbRecordSet(const DbRecordSet&) = delete;
    DbRecordSet& operator=(const DbRecordSet&) = delete;

    // Ties the record set to a connection (closing any open result). Fails for a null connection.
    bool Attach(DbConnection* connection);
    DbConnection* Connection() const { return connection_; }
    // Opens the rows of a query; the parameters bind to its "?" in order. Rows opened this way are
    // read-only. Replaces any previous result.
    bool OpenSql(const std::string& sql, const std::vector<std::string>& params = {});
    // Opens every row of a table in table order; such a record set can add, change and delete rows.
    bool OpenTable(const std::string& tableName);
    // The same for a part of a table, which costs no more than its rows however long the table is: at
    // most `most` rows from the first whose row key is at least `fromKey` (with 0 rows, the table's fields
    // alone, to add rows to it), or the rows whose field (counted from 0) holds the value, a NULL field
    // holding the empty text.
    bool OpenTableRows(const std::string& tableName, long long fromKey, int most);
    bool OpenTableRowsWhere(const std::string& tableName, int field, const std::string& value);
    bool IsOpen() const;
    void Close();

    // Navigation over the rows read at open time. Positions count from 1.
    bool IsEof() const;
    int RecordCount() const;
    int Position() const;  // 0 when there is no current row
    bool MoveFirst();
    bool MoveNext();
    bool MoveTo(int position);

    // Fields of the current row, counted from 0 (a table's hidden row key is not a field).
    int FieldCount() const;
    std::string FieldName(int index) const;
    int FieldIndex(const std::string& name) const;  // -1 when absent
    // NULL, no current row and an index out of range read as the empty text.
    std::string Field(int index) const;
    std::string Field(const std::string& name) const;
    // The same, reporting whether the field could be read at all.
    bool GetField(int index, std::string& value) const;
    // The table row key of the current row (table record sets only), 0 when none.
    long long RowKey() const;

    // Editing, for record sets opened on a table: AddNew starts a new row whose fields are NULL until
    // set; SetField on an existing row starts a change of it; Update writes the pending row and makes
    // it current. DeleteCurrent removes the current row (the next row becomes current); DeleteAll
    // removes every row of the table.
    bool AddNew();
    bool SetField(int index, const std::string& value);
    bool SetField(const std::string& name, const std::string& value);
    bool Update();
    bool DeleteCurrent();
    bool DeleteAll();

private:
    // Opens the rows of the table that the clauses (UTF-8 SQL after the table's name: a condition, the
    // order, a limit) take.
    bool OpenTableSelection(const std::string& tableName, const std::string& clauses,
                            const std::vector<std::string>& params);

    struct Row {
        long long key = 0;
        std::vector<std::string> values;
        std::vector<bool> isNull;
    };
    bool ConnectionUsable() const;

    DbConnection* connection_ = nullptr;
    bool open_ = false;
    std::string table_;  // empty for query results
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    int current_ = -1;  // index into rows_, -1 = none
    enum class Pending { None, Add, Change } pending_ = Pending::None;
    Row pendingRow_;
    std::vector<bool> pendingSet_;
};
