/*
 * Wraps SQLite's prepare, bind, step and column calls in one object that owns its statement. A
 * caller constructs it, binds, steps and then reads columns while the last step gave a row. One
 * result code runs through all of this: the first failure stays in it, and Step returns it instead
 * of running the statement.
 */
#include "app/usagelog/sqlite.h"

namespace tarvolin::app::sql {

Statement::Statement(sqlite3* db, std::string_view sql) {
    rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), statement_.put(), nullptr);
    // SQLite reports success with a null statement for blank or comment-only text; without this
    // code Step would go on to step a null pointer.
    if (rc_ == SQLITE_OK && !statement_) rc_ = SQLITE_MISUSE;  // the text held no statement
}

Statement& Statement::Bind(int index, std::wstring_view text) {
    // a null pointer would bind NULL; an empty text stays an empty text
    const wchar_t* data = text.empty() ? L"" : text.data();
    // The length is in bytes: 4 characters are passed as 8. SQLITE_TRANSIENT makes SQLite copy the
    // text, so the caller's buffer may go before Step.
    if (statement_)
        Keep(sqlite3_bind_text16(statement_.get(), index, data, static_cast<int>(text.size() * sizeof(wchar_t)),
                                 SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (statement_) Keep(sqlite3_bind_double(statement_.get(), index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (statement_) Keep(sqlite3_bind_int64(statement_.get(), index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::optional<std::int64_t> value) {
    // A present value goes through the integer overload, so both store it alike.
    if (value) return Bind(index, *value);
    if (statement_) Keep(sqlite3_bind_null(statement_.get(), index));
    return *this;
}

Statement& Statement::Bind(int index, std::span<const std::uint8_t> blob) {
    if (statement_)
        Keep(sqlite3_bind_blob(statement_.get(), index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT));
    return *this;
}

int Statement::Step() {
    if (rc_ != SQLITE_OK) return rc_;
    int rc = sqlite3_step(statement_.get());
    // A row or the end is not an error and leaves the code alone, so stepping can go on; an error
    // sticks and later calls return it at once.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) rc_ = rc;
    return rc;
}

std::wstring Statement::Text(int column) const {
    auto text = static_cast<const wchar_t*>(sqlite3_column_text16(statement_.get(), column));
    if (!text) return {};
    // The byte count is asked for after the text, since fetching the text may convert it to UTF-16
    // and change its size.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes16(statement_.get(), column)) / sizeof(wchar_t)};
}

std::string_view Statement::Utf8(int column) const {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

double Statement::Real(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::vector<std::uint8_t> Statement::Blob(int column) const {
    auto data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_.get(), column));
    // SQLite gives a null pointer for NULL and for an empty blob, so both come back as an empty
    // vector.
    if (!data) return {};
    return {data, data + sqlite3_column_bytes(statement_.get(), column)};
}

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

} // namespace tarvolin::app::sql
