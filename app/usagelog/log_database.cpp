/*
 * Stores usage records in an SQLite file and lets a caller in only after the password matches the
 * verifier kept in that file. Create makes the file with its tables and verifier; Open checks the
 * verifier and prepares the connection that the reads and changes then share. Engine codes are
 * turned into LogError on the way out, and filtered reads call back into this code to test each
 * start date.
 */
#include "app/usagelog/log_database.h"

#include <windows.h>

#include "app/usagelog/log_verifier.h"
#include "app/usagelog/utf8.h"

namespace tarvolin::app {
namespace {

// LogGuard gets its single row from Create, and ReadVerifier takes the first row it finds. Data
// holds the seconds online.
constexpr char kSchema[] = "CREATE TABLE Nlog (Id INTEGER PRIMARY KEY, StartTime TEXT, OnTime TEXT, SendData TEXT,"
                           " ReceData TEXT, BreakNet TEXT, Data REAL);"
                           "CREATE TABLE LogGuard (Salt BLOB NOT NULL, Rounds INTEGER NOT NULL,"
                           " Verifier BLOB NOT NULL);";
constexpr char kColumns[] = "SELECT Id, StartTime, OnTime, SendData, ReceData, BreakNet, Data FROM Nlog";
// the filter's parts are numeric parameters: what the user typed never becomes query text
constexpr char kStartDateIs[] = " WHERE StartDateIs(StartTime, ?1, ?2, ?3)";

LogError FromSqlite(int rc) {
    // The low byte is the primary code, so extended codes fall into the same groups:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return LogError::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return LogError::Busy;
    case SQLITE_CANTOPEN: return LogError::CannotOpen;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return LogError::NotALog;
    default: return LogError::Failed;
    }
}

sql::Statement Query(sqlite3* db, const char* base, const StartFilter& filter, const char* tail = "") {
    std::string text = base;
    // The condition has to stand between the base and the tail, as ORDER BY must follow WHERE. The
    // three parameters exist only with it, hence the same test again before the binding.
    if (filter) text += kStartDateIs;
    text += tail;
    sql::Statement statement(db, text);
    if (filter) statement.Bind(1, filter->Year).Bind(2, filter->Month).Bind(3, filter->Day);
    return statement;
}

// Keeps NULL apart from 0: the arguments (NULL, 5, NULL) become a filter with only its month set.
std::optional<std::int64_t> OptionalInteger(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_NULL) return std::nullopt;
    return sqlite3_value_int64(value);
}

// StartDateIs(StartTime, year, month, day), NULL for a part that may be any: the filter's own test, so
// that the count, the total and the list take the same rows.
void StartDateIs(sqlite3_context* context, int, sqlite3_value** arguments) {
    std::optional<std::string_view> startTime;
    if (sqlite3_value_type(arguments[0]) != SQLITE_NULL) {
        // The text is fetched before its length, because sqlite3_value_text may convert the value
        // and sqlite3_value_bytes must count the converted bytes.
        const auto text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
        if (!text) return sqlite3_result_error_nomem(context);  // only a value that is not NULL gets here
        startTime.emplace(text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0])));
    }
    const StartDateFilter filter{OptionalInteger(arguments[1]), OptionalInteger(arguments[2]),
                                 OptionalInteger(arguments[3])};
    sqlite3_result_int(context, filter.Matches(startTime) ? 1 : 0);
}

LogError ReadVerifier(sqlite3* db, LogVerifier& verifier) {
    sql::Statement statement(db, "SELECT Salt, Rounds, Verifier FROM LogGuard");
    int rc = statement.Step();
    if (rc == SQLITE_DONE || rc == SQLITE_ERROR) return LogError::NotALog;  // no verifier, or no table for one
    // Other codes keep their meaning, so a locked log is reported as busy and not as damaged.
    if (rc != SQLITE_ROW) return FromSqlite(rc);
    verifier.Salt = statement.Blob(0);
    std::int64_t rounds = statement.Integer(1);
    // A count outside 1 to 4294967295 becomes 0 instead of being narrowed; 4294967297 would
    // otherwise turn into 1.
    verifier.Rounds = rounds > 0 && rounds <= UINT32_MAX ? static_cast<std::uint32_t>(rounds) : 0;
    verifier.Key = statement.Blob(2);
    return LogError::None;
}

// The handle is returned along with the code, so that the caller's unique_database also closes it
// after a failed open.
sql::unique_database OpenFile(const std::wstring& path, int flags, int& rc) {
    sql::unique_database db;
    rc = sqlite3_open_v2(Utf8(path).c_str(), db.put(), flags, nullptr);
    return db;  // a handle comes back even when the open fails
}

} // namespace

LogOpened LogDatabase::Open(const std::wstring& path, std::wstring_view password,
                            std::chrono::milliseconds busyTimeout) {
    int rc = SQLITE_OK;
    // Without SQLITE_OPEN_CREATE a missing file is an error and no empty database is made in its
    // place.
    sql::unique_database db = OpenFile(path, SQLITE_OPEN_READWRITE, rc);
    if (rc != SQLITE_OK) return {std::nullopt, FromSqlite(rc)};
    // Set before the first query, so that reading the verifier waits for a busy file too.
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout.count()));
    LogVerifier verifier;
    // The engine opens files lazily: one that is not a database usually passes the open and is
    // found out by this first read.
    if (LogError error = ReadVerifier(db.get(), verifier); error != LogError::None) return {std::nullopt, error};
    if (!VerifierAccepts(verifier, password)) return {std::nullopt, LogError::WrongPassword};
    // The function belongs to the connection and is not stored in the file, so each Open registers
    // it; without it a filtered query could not be prepared.
    rc = sqlite3_create_function_v2(db.get(), "StartDateIs", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                    nullptr, &StartDateIs, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return {std::nullopt, FromSqlite(rc)};
    return {LogDatabase(std::move(db)), LogError::None};
}

LogError LogDatabase::Create(const std::wstring& path, std::wstring_view password) {
    // Leaving here also keeps an existing file away from the DeleteFileW below.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return LogError::Failed;
    auto verifier = MakeLogVerifier(password);
    if (!verifier) return LogError::Failed;
    int rc = SQLITE_OK;
    {
        // The block closes the connection before the clean-up, since an open database file could
        // not be deleted. Each step runs only while rc is SQLITE_OK, and the transaction stores
        // the tables and the verifier together.
        sql::unique_database db = OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
        if (rc == SQLITE_OK) rc = sql::Execute(db.get(), "BEGIN");
        if (rc == SQLITE_OK) rc = sql::Execute(db.get(), kSchema);
        if (rc == SQLITE_OK) {
            sql::Statement guard(db.get(), "INSERT INTO LogGuard (Salt, Rounds, Verifier) VALUES (?1, ?2, ?3)");
            guard.Bind(1, verifier->Salt).Bind(2, std::int64_t{verifier->Rounds}).Bind(3, verifier->Key);
            // A finished insert answers SQLITE_DONE, which has to become SQLITE_OK for the COMMIT
            // to run.
            rc = guard.Step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        }
        if (rc == SQLITE_OK) rc = sql::Execute(db.get(), "COMMIT");
    }
    if (rc == SQLITE_OK) return LogError::None;
    DeleteFileW(path.c_str());  // ours, and half made
    return FromSqlite(rc);
}

LogError LogDatabase::Append(const UsageRecord& record) {
    // Id is left out and the engine assigns one above the largest present; record.Id is ignored.
    // The number of a deleted last record is given out again: after deleting 7 as the highest, the
    // next record is 7.
    sql::Statement insert(db_.get(), "INSERT INTO Nlog (StartTime, OnTime, SendData, ReceData, BreakNet, Data)"
                                     " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, record.StartTime)
        .Bind(2, record.OnTime)
        .Bind(3, record.SendData)
        .Bind(4, record.ReceData)
        .Bind(5, record.BreakNet)
        .Bind(6, record.Data);
    int rc = insert.Step();
    return rc == SQLITE_DONE ? LogError::None : FromSqlite(rc);
}

LogError LogDatabase::Read(const StartFilter& filter, std::vector<UsageRecord>& records) {
    records.clear();
    // The texts are converted into strings of their own here, as the views end with the visit.
    LogError error = ReadEach(filter, [&records](const UsageRecordView& r) {
        records.push_back({r.Id, FromUtf8(r.StartTime), FromUtf8(r.OnTime), FromUtf8(r.SendData),
                           FromUtf8(r.ReceData), FromUtf8(r.BreakNet), r.Data});
    });
    // Rows read before a failure are dropped, so the caller gets the full result or an empty list.
    if (error != LogError::None) records.clear();
    return error;
}

LogError LogDatabase::ReadEach(const StartFilter& filter, const std::function<void(const UsageRecordView&)>& visit) {
    // Rising Ids are a promise to the listing: UsageLogListing::PlaceOf searches its rows by
    // halving and would find wrong places in another order.
    sql::Statement select = Query(db_.get(), kColumns, filter, " ORDER BY Id");
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        // The positions follow the column order in kColumns; change both together.
        visit({select.Integer(0), select.Utf8(1), select.Utf8(2), select.Utf8(3), select.Utf8(4), select.Utf8(5),
               select.Real(6)});
    }
    return rc == SQLITE_DONE ? LogError::None : FromSqlite(rc);
}

LogError LogDatabase::Delete(std::int64_t id) {
    sql::Statement remove(db_.get(), "DELETE FROM Nlog WHERE Id = ?1");
    remove.Bind(1, id);
    int rc = remove.Step();
    // An id that is not in the table also ends in SQLITE_DONE, so deleting it counts as success.
    return rc == SQLITE_DONE ? LogError::None : FromSqlite(rc);
}

LogError LogDatabase::Change(const std::function<LogError()>& steps) {
    // IMMEDIATE: another writer then waits for us, not we for it halfway through
    if (int rc = sql::Execute(db_.get(), "BEGIN IMMEDIATE"); rc != SQLITE_OK) return FromSqlite(rc);
    // The steps must work through this same LogDatabase, as another connection could not write
    // meanwhile. They must not call Change again, since SQLite refuses a BEGIN inside a
    // transaction.
    LogError error = steps();
    if (error == LogError::None) error = FromSqlite(sql::Execute(db_.get(), "COMMIT"));
    // The result is not looked at: some failures make the engine roll back by itself, and the
    // first error is the one to report.
    if (error != LogError::None) sql::Execute(db_.get(), "ROLLBACK");  // a commit that was busy left it open
    return error;
}

} // namespace tarvolin::app
