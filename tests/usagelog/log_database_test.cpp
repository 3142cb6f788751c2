/*
 * Tests LogDatabase on real files: it creates logs, opens them by password, appends, reads through
 * start-date filters, deletes, and tries files that must be refused. The fixture makes a new log
 * for each of its tests, and its helpers pass the same filter through Read and through ReadEach,
 * so the listed rows and the totals can be held against each other. The last test stands outside
 * the fixture because it makes its own set of files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/usagelog/log_database.h"
#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"
#include "tests/usagelog/log_fixture.h"

namespace {

using tarvolin::app::LogDatabase;
using tarvolin::app::LogError;
using tarvolin::app::UsageRecord;
using tarvolin::test::TempFolder;
using namespace std::chrono_literals;

constexpr wchar_t kPassword[] = L"口令 pw";

class LogDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None); }

    // Each call makes a new connection and hands it to the caller, and it closes when the caller's
    // object goes. A test that wants to read from the file afresh lets the first one go out of
    // scope and calls this again.
    LogDatabase Open() {
        auto opened = LogDatabase::Open(path_, kPassword, 100ms);
        EXPECT_EQ(opened.Error, LogError::None);
        return std::move(*opened.Database);
    }

    // The count and the sum of Data of the rows a read takes, as the log window totals them.
    struct Totals {
        std::int64_t count = 0;
        double seconds = 0;
        // Compares the sums exactly. That works because the seconds used in these tests, whole
        // numbers and 120.5, are held by a double without rounding.
        bool operator==(const Totals&) const = default;
    };
    // Adds up row by row inside the ReadEach callback and keeps no records, so it takes another
    // way through the database than StartsFound does.
    Totals TotalsOf(LogDatabase& db, const tarvolin::app::StartFilter& filter) {
        Totals totals;
        const auto add = [&totals](const tarvolin::app::UsageRecordView& record) {
            ++totals.count;
            totals.seconds += record.Data;
        };
        EXPECT_EQ(db.ReadEach(filter, add), LogError::None);
        return totals;
    }

    // Keeps the order in which Read gives the rows, so a comparison with a list checks the order
    // as well as the content.
    std::vector<std::wstring> StartsFound(LogDatabase& db, const tarvolin::app::StartFilter& filter) {
        std::vector<UsageRecord> records;
        EXPECT_EQ(db.Read(filter, records), LogError::None);
        std::vector<std::wstring> starts;
        for (const auto& r : records) starts.push_back(r.StartTime);
        return starts;
    }

    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
};

TEST_F(LogDatabaseTest, RecordsComeBackAsWrittenAcrossConnections) {
    // The second record has the same moment as the first but padded with zeros, along with empty
    // texts and a zero. All of it must come back as written, neither brought to one form nor
    // turned into something else. The fraction in 3661.25 must survive too.
    const UsageRecord written[] = {
        {0, L"2009-9-6 14:03:05", L"01:01:01", L"121 MB", L"2 MB", L"正常连接/正常断网", 3661.25},
        {0, L"2009-09-06 14:03:05", L"", L"120", L"", L"异常断网", 0},
    };
    {
        // Closed at the end of the block, so the read below gets the records from the file through
        // another connection.
        LogDatabase db = Open();
        for (const auto& record : written) ASSERT_EQ(db.Append(record), LogError::None);
    }
    LogDatabase db = Open();
    std::vector<UsageRecord> read;
    ASSERT_EQ(db.Read(std::nullopt, read), LogError::None);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The records were appended with Id 0; the table gives each a positive one of its own.
        EXPECT_GT(read[i].Id, 0);
        UsageRecord expected = written[i];
        expected.Id = read[i].Id;
        EXPECT_EQ(read[i], expected);
    }
    EXPECT_NE(read[0].Id, read[1].Id);
}

TEST_F(LogDatabaseTest, DeleteTakesOneRecordAndTotalsFollow) {
    LogDatabase db = Open();
    // An empty log gives totals of zero and no error.
    EXPECT_EQ(TotalsOf(db, std::nullopt), (Totals{0, 0}));

    for (double seconds : {60.0, 120.5, 3600.0}) ASSERT_EQ(db.Append({0, L"2009-3-5", L"", L"", L"", L"", seconds}), LogError::None);
    std::vector<UsageRecord> records;
    ASSERT_EQ(db.Read(std::nullopt, records), LogError::None);
    // Takes out the middle record of the three, which leaves 60 + 3600 = 3660 seconds.
    ASSERT_EQ(db.Delete(records[1].Id), LogError::None);

    EXPECT_EQ(TotalsOf(db, std::nullopt), (Totals{2, 3660.0}));
    ASSERT_EQ(db.Read(std::nullopt, records), LogError::None);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Data, 60.0);
    EXPECT_EQ(records[1].Data, 3600.0);
}

TEST_F(LogDatabaseTest, FiltersTakeTheStartDateAsNumbersAndTotalsFollowTheSameRows) {
    LogDatabase db = Open();
    // Mixes padded and unpadded dates, one with slashes and one text that is no date. Those last
    // two are found only by the case that leaves year, month and day all open.
    const wchar_t* const starts[] = {L"2009-1-1 10:00:00",  L"2009-1-10 10:00:00", L"2009-1-19 10:00:00",
                                     L"2009-10-1 10:00:00", L"2009-12-5 08:00:00", L"2009-09-06 14:03:05",
                                     L"2010-9-6 07:00:00",  L"2009/9/6 12:00:00",  L"O'Neil"};
    double seconds = 1;
    for (const wchar_t* start : starts) {
        ASSERT_EQ(db.Append({0, start, L"", L"", L"", L"", seconds}), LogError::None);
        seconds *= 2;  // each set of rows has a total of its own
    }
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(tarvolin::app::Utf8(path_).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        tarvolin::app::sql::unique_database writer(raw);
        // A row with no start given. No filter may take it, not even the one with every part open.
        // Its 1024 is more than the other nine together (511), so a total that included it would
        // stand out.
        ASSERT_EQ(tarvolin::app::sql::Execute(writer.get(), "INSERT INTO Nlog (Data) VALUES (1024)"), SQLITE_OK);
    }

    using Starts = std::vector<std::wstring>;
    using tarvolin::app::BuildStartDateFilter;
    // 所有 leaves a part open; any other part is compared as a number, so 09 finds a stored 9. A
    // part that is no number, such as an empty text or a lone quote, finds no rows but is no
    // error.
    const struct {
        const wchar_t *year, *month, *day;
        Starts found;
    } cases[] = {
        {L"所有", L"所有", L"所有", Starts(std::begin(starts), std::end(starts))},  // no date is needed, a start is
        {L"所有", L"所有", L"1", {L"2009-1-1 10:00:00", L"2009-10-1 10:00:00"}},    // not 10 to 19
        {L"所有", L"1", L"所有", {L"2009-1-1 10:00:00", L"2009-1-10 10:00:00", L"2009-1-19 10:00:00"}},  // not 10-12
        {L"所有", L"1", L"1", {L"2009-1-1 10:00:00"}},
        {L"所有", L"9", L"所有", {L"2009-09-06 14:03:05", L"2010-9-6 07:00:00"}},  // zero-padded or not
        {L"所有", L"所有", L"6", {L"2009-09-06 14:03:05", L"2010-9-6 07:00:00"}},
        {L"2009", L"9", L"6", {L"2009-09-06 14:03:05"}},
        {L"2009", L"所有", L"1", {L"2009-1-1 10:00:00", L"2009-10-1 10:00:00"}},
        {L"2009", L"所有", L"所有",
         {L"2009-1-1 10:00:00", L"2009-1-10 10:00:00", L"2009-1-19 10:00:00", L"2009-10-1 10:00:00",
          L"2009-12-5 08:00:00", L"2009-09-06 14:03:05"}},
        {L"2010", L"09", L"06", {L"2010-9-6 07:00:00"}},
        {L"2011", L"所有", L"所有", {}},
        {L"", L"所有", L"所有", {}},
        {L"所有", L"所有", L"'", {}},
        {L"2009' OR 1=1 --", L"所有", L"所有", {}},
    };
    for (const auto& c : cases) {
        // Names a failing case by the lengths of its three parts and the number of rows expected:
        // 2009, 所有, 1 shows as 4|2|1 2.
        SCOPED_TRACE(testing::Message() << std::wstring(c.year).size() << "|" << std::wstring(c.month).size() << "|"
                                        << std::wstring(c.day).size() << " " << c.found.size());
        const auto filter = BuildStartDateFilter(c.year, c.month, c.day);
        EXPECT_EQ(StartsFound(db, filter), c.found);
        // Entry i was stored with Data 2 to the power i, so the expected total follows from the
        // starts found. Day 1 alone finds entries 0 and 3, which gives 1 + 8 = 9.
        double expected = 0;
        for (std::size_t i = 0; i < std::size(starts); ++i)
            if (std::find(c.found.begin(), c.found.end(), starts[i]) != c.found.end()) expected += 1 << i;
        EXPECT_EQ(TotalsOf(db, filter), (Totals{static_cast<std::int64_t>(c.found.size()), expected}));
    }
    // Without a filter the row that has no start counts too: 9 + 1 = 10.
    EXPECT_EQ(StartsFound(db, std::nullopt).size(), std::size(starts) + 1) << "a read of the whole table";
    std::vector<UsageRecord> stored;
    ASSERT_EQ(db.Read(std::nullopt, stored), LogError::None);
    EXPECT_EQ(stored[5].StartTime, L"2009-09-06 14:03:05") << "the stored text stays as it was written";
}

TEST_F(LogDatabaseTest, CreateNeverReplacesAFile) {
    // The connection is a temporary that ends with this statement, so Create below meets a closed
    // file.
    ASSERT_EQ(Open().Append({0, L"kept", L"", L"", L"", L"", 1}), LogError::None);
    // Tries another password on purpose: the Open after it still uses kPassword, so both the
    // record and the old password must have been kept.
    EXPECT_NE(LogDatabase::Create(path_, L"other"), LogError::None);
    LogDatabase db = Open();
    EXPECT_EQ(StartsFound(db, std::nullopt), std::vector<std::wstring>{L"kept"});
}

TEST(LogDatabase, OpensNothingThatIsNotItsLog) {
    TempFolder folder;
    const std::wstring log = folder.File(L"NetLogs.dll");
    ASSERT_EQ(LogDatabase::Create(log, L"right"), LogError::None);

    const std::wstring text = folder.File(L"text.dll");
    HANDLE file = CreateFileW(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    DWORD written;
    // Writes the 50 characters and the closing zero.
    WriteFile(file, "not a database, just some text that is long enough", 51, &written, nullptr);
    // The handle was opened without sharing, so until it is closed no other open of the file can
    // succeed.
    CloseHandle(file);

    const std::wstring foreign = folder.File(L"foreign.dll");  // a database without a verifier
    {
        tarvolin::app::sql::unique_database db;
        sqlite3_open(tarvolin::app::Utf8(foreign).c_str(), db.put());
        // The table has the name the log uses, which must not be enough for the file to pass as a
        // log. The connection closes with the block.
        tarvolin::app::sql::Execute(db.get(), "CREATE TABLE Nlog (StartTime TEXT)");
    }

    struct Case {
        std::wstring path;
        const wchar_t* password;
        LogError error;
    };
    // An empty password counts as a wrong one. A file that is no log gives NotALog even though a
    // password was supplied.
    const Case cases[] = {
        {log, L"wrong", LogError::WrongPassword},
        {log, L"", LogError::WrongPassword},
        {folder.File(L"missing.dll"), L"right", LogError::CannotOpen},
        {text, L"right", LogError::NotALog},
        {foreign, L"right", LogError::NotALog},
    };
    for (const Case& c : cases) {
        auto opened = LogDatabase::Open(c.path, c.password, 100ms);
        EXPECT_EQ(opened.Error, c.error) << c.password;
        EXPECT_FALSE(opened.Database);
        // NothingHolds renames the file, which also fails when there is none, so the missing one
        // is left out.
        if (tarvolin::test::FileExists(c.path)) {
            EXPECT_TRUE(tarvolin::test::NothingHolds(c.path));
        }
    }
    EXPECT_FALSE(tarvolin::test::FileExists(folder.File(L"missing.dll")));  // an open never creates
}

} // namespace
