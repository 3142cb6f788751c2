#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handles.h"

namespace tarvolin::app::sql {

// the _v2 close never leaves the file open, even if a statement were still alive
using unique_database = platform::UniqueHandle<platform::NullTraits<sqlite3*, &sqlite3_close_v2>>;
using unique_statement = platform::UniqueHandle<platform::NullTraits<sqlite3_stmt*, &sqlite3_finalize>>;

// One prepared statement with bound parameters. The first failure of preparing or binding is kept
// and answered by Step, so a caller checks once.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);

    Statement& Bind(int index, std::wstring_view text);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::int64_t value);
    // NULL for none.
    Statement& Bind(int index, std::optional<std::int64_t> value);
    Statement& Bind(int index, std::span<const std::uint8_t> blob);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    std::wstring Text(int column) const;
    // The text as SQLite keeps it, valid until the next step; empty for NULL.
    std::string_view Utf8(int column) const;
    double Real(int column) const;
    std::int64_t Integer(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

private:
    void Keep(int rc) {
        if (rc_ == SQLITE_OK) rc_ = rc;
    }

    unique_statement statement_;
    int rc_ = SQLITE_OK;
};

// Runs statements without parameters; an SQLite result code.
int Execute(sqlite3* db, const char* sql);

} // namespace tarvolin::app::sql
