// The log's table as another tool sees it: plain SQL naming the six columns of a usage record, no
// code of ours between the file and the query.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/usagelog/log_database.h"
#include "tests/usagelog/log_fixture.h"

namespace {

using tarvolin::app::LogDatabase;
using tarvolin::app::LogError;
using tarvolin::app::UsageRecord;
using namespace std::chrono_literals;

constexpr wchar_t kPassword[] = L"口令";
// Used for both the SELECT and the INSERT. The order gives result columns 0 to 5 and matches the
// fields of kRecord after its Id.
constexpr char kSixColumns[] = "StartTime, OnTime, SendData, ReceData, BreakNet, Data";

// A connection made with SQLite's own calls and no password. sqlite3_open16 would create a missing
// file, so both tests call LogDatabase::Create first.
struct PlainFile {
    explicit PlainFile(const std::wstring& path) {
        EXPECT_EQ(sqlite3_open16(path.c_str(), &db), SQLITE_OK);
    }
    ~PlainFile() { sqlite3_close(db); }
    std::wstring Text(sqlite3_stmt* row, int column) const {
        const auto* text = static_cast<const wchar_t*>(sqlite3_column_text16(row, column));
        // Copies the text, since SQLite's pointer is good only until the row moves on or the
        // statement ends. An SQL NULL comes as a null pointer and becomes <null>, which tells it
        // from empty text.
        return text ? text : L"<null>";
    }
    sqlite3* db = nullptr;
};

// 01:02:03 is 3600 + 120 + 3 = 3723 seconds, so OnTime and Data agree. The six values all differ,
// so two swapped columns would show.
const UsageRecord kRecord{0, L"2026-12-16 08:00:00", L"01:02:03", L"1.25 MB", L"9.50 MB", L"正常连接/正常断网", 3723};

TEST(LogColumns, ARecordWrittenByTheProgramReadsByItsColumnNames) {
    tarvolin::test::TempFolder folder;
    const std::wstring path = folder.File(L"NetLogs.dll");
    ASSERT_EQ(LogDatabase::Create(path, kPassword), LogError::None);
    {
        // This connection ends with the block, before the plain one opens the file.
        auto opened = LogDatabase::Open(path, kPassword, 100ms);
        ASSERT_TRUE(opened.Database);
        ASSERT_EQ(opened.Database->Append(kRecord), LogError::None);
    }
    PlainFile file(path);
    sqlite3_stmt* row = nullptr;
    const std::string query = std::string("SELECT ") + kSixColumns + " FROM Nlog";
    ASSERT_EQ(sqlite3_prepare_v2(file.db, query.c_str(), -1, &row, nullptr), SQLITE_OK) << sqlite3_errmsg(file.db);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(file.Text(row, 0), kRecord.StartTime);
    EXPECT_EQ(file.Text(row, 1), kRecord.OnTime);
    EXPECT_EQ(file.Text(row, 2), kRecord.SendData);
    EXPECT_EQ(file.Text(row, 3), kRecord.ReceData);
    EXPECT_EQ(file.Text(row, 4), kRecord.BreakNet);
    EXPECT_EQ(sqlite3_column_double(row, 5), kRecord.Data);
    // The second step must find no further row: one Append makes one row.
    EXPECT_EQ(sqlite3_step(row), SQLITE_DONE);
    // Has to come before file is destroyed, because sqlite3_close refuses to close a connection
    // that still has a statement.
    sqlite3_finalize(row);
}

TEST(LogColumns, ARecordInsertedByItsColumnNamesReadsInTheProgram) {
    tarvolin::test::TempFolder folder;
    const std::wstring path = folder.File(L"NetLogs.dll");
    ASSERT_EQ(LogDatabase::Create(path, kPassword), LogError::None);
    {
        PlainFile file(path);
        const std::string insert = std::string("INSERT INTO Nlog (") + kSixColumns +
                                   ") VALUES ('2026-12-16 08:00:00', '01:02:03', '1.25 MB', '9.50 MB',"
                                   " '正常连接/正常断网', 3723)";
        char* error = nullptr;
        // sqlite3_exec takes UTF-8, so the narrow literal must be compiled as UTF-8 for its
        // Chinese text to equal kRecord.BreakNet.
        ASSERT_EQ(sqlite3_exec(file.db, insert.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }
    auto opened = LogDatabase::Open(path, kPassword, 100ms);
    ASSERT_TRUE(opened.Database);
    std::vector<UsageRecord> records;
    ASSERT_EQ(opened.Database->Read(std::nullopt, records), LogError::None);
    ASSERT_EQ(records.size(), 1u);
    UsageRecord expected = kRecord;
    // The INSERT names no Id, so the one the table gave is taken over and the rest is compared as
    // a whole.
    expected.Id = records[0].Id;
    EXPECT_EQ(records[0], expected);
}

} // namespace
