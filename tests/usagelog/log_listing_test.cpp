/*
 * Checks that UsageLogListing keeps its rows, count and total in step while other connections use
 * the same log. One test appends a record from a LockReleaseWatch callback while the listing
 * reads, searches and deletes; the other holds a reader open so that a delete cannot be stored.
 * Both start from the two records the fixture writes, of 3600 and 60 seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/usagelog/log_listing.h"
#include "app/usagelog/sqlite.h"
#include "app/usagelog/start_date_filter.h"
#include "app/usagelog/utf8.h"
#include "tests/support/lock_release_watch.h"
#include "tests/usagelog/log_fixture.h"

namespace tarvolin::test {
namespace {

using app::LogError;
using app::UsageRecord;
using namespace std::chrono_literals;

constexpr wchar_t kPassword[] = L"口令";

class LogListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(app::LogDatabase::Create(path_, kPassword), LogError::None);
        Append({0, L"2009-3-5 10:00:00", L"01:00:00", L"", L"", L"正常连接/正常断网", 3600});
        Append({0, L"2009-12-5 08:00:00", L"00:01:00", L"", L"", L"正常连接/外部断开", 60});
    }

    // Writes through a connection of its own that ends on return, so inside the watch's callback
    // it acts as a writer separate from the listing.
    void Append(const UsageRecord& record) {
        app::LogOpened opened = Log().Open();
        ASSERT_TRUE(opened.Database);
        ASSERT_EQ(opened.Database->Append(record), LogError::None);
    }
    app::UsageLog Log() const { return LogWithPassword(path_, kPassword, 100ms); }

    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
};

// The monitor ends a period while the window reads: a record written between two steps of one reading is in
// the list, the count and the total together, or in none of them.
TEST_F(LogListingTest, TheListItsCountAndItsTotalAreOneReading) {
    // Counts the callback's runs, so each step can prove that a write really fell within it.
    int written = 0;
    LockReleaseWatch watch([&](bool) {
        ++written;
        // The start lies in 2009, so the search below takes these records as well as the plain
        // read does.
        Append({0, L"2009-3-5 23:00:00", L"00:00:07", L"", L"", L"正常连接/外部断开", 7});
    });
    app::UsageLogListing listing(Log());
    // The steps share one listing and run in this order. The delete asks for the first row's Id
    // only when it runs, so it gets it from the rows the search left.
    const struct {
        const char* name;
        std::function<LogError()> step;
    } steps[] = {
        {"read", [&] { return listing.ReadAll(); }},
        {"search", [&] { return listing.Search(app::BuildStartDateFilter(L"2009", L"所有", L"所有")); }},
        {"delete", [&] { return listing.Delete(listing.Rows()->Id(0)); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const int before = written;
        ASSERT_EQ(s.step(), LogError::None);
        ASSERT_GT(written, before) << "another connection wrote during the step";
        const forms::GridRows& rows = *listing.Rows();
        EXPECT_EQ(listing.Count(), rows.size());
        // Adds the total up again from the text of column 5. Whole seconds add without rounding,
        // so the sums can be compared exactly.
        double total = 0;
        for (int row = 0; row < rows.size(); ++row)
            total += std::stod(std::string(rows.Utf8Cell(row, 5)));
        EXPECT_EQ(listing.TotalSeconds(), total);
    }
}

// A delete whose change cannot be stored (a reader holds the log past the wait) keeps the record, the list,
// its count and its total.
TEST_F(LogListingTest, ADeleteThatCannotBeStoredKeepsTheRecordAndTheList) {
    app::UsageLogListing listing(Log());
    ASSERT_EQ(listing.ReadAll(), LogError::None);
    const std::int64_t first = listing.Rows()->Id(0);
    {
        app::sql::unique_database reader;
        sqlite3_open_v2(app::Utf8(path_).c_str(), reader.put(), SQLITE_OPEN_READWRITE, nullptr);
        // The SELECT inside an open transaction leaves a shared lock until the COMMIT below. The
        // delete can begin beside it but cannot be committed, and after 100 ms it gives up with
        // Busy.
        ASSERT_EQ(app::sql::Execute(reader.get(), "BEGIN; SELECT Count(*) FROM Nlog;"), SQLITE_OK);

        EXPECT_EQ(listing.Delete(first), LogError::Busy);

        ASSERT_EQ(app::sql::Execute(reader.get(), "COMMIT"), SQLITE_OK);
    }
    EXPECT_EQ(listing.Rows()->size(), 2);
    EXPECT_EQ(listing.Rows()->Id(0), first);
    EXPECT_EQ(listing.Count(), 2);
    // 3600 + 60, so the record that was to go is still in the total.
    EXPECT_EQ(listing.TotalSeconds(), 3660);
    std::vector<UsageRecord> stored;
    // Reads the file anew, since the listing alone would not show whether the record was kept on
    // disk.
    app::LogOpened opened = Log().Open();
    ASSERT_TRUE(opened.Database);
    ASSERT_EQ(opened.Database->Read(std::nullopt, stored), LogError::None);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Id, first);
}

} // namespace
} // namespace tarvolin::test
