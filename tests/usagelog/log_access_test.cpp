// The log is opened for each task and closed after it; a failure leaves the file free.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/usagelog/utf8.h"
#include "tests/usagelog/log_fixture.h"

namespace {

using tarvolin::app::LogDatabase;
using tarvolin::app::LogError;
using tarvolin::app::UsageLog;
using tarvolin::app::UsageRecord;
using tarvolin::test::LogWithPassword;
using tarvolin::test::NothingHolds;
using tarvolin::test::RecordCount;
using tarvolin::test::TempFolder;
using namespace std::chrono_literals;

const UsageRecord kRecord{0, L"2009-9-6 14:03:05", L"00:02:00", L"0 MB", L"0 MB", L"正常连接/正常断网", 120};

// Opens, appends and closes in one call: the connection belongs to opened and ends with it, so a
// test can probe the file right after. A failed open returns its own error and nothing is
// appended.
LogError AppendOnce(const UsageLog& log) {
    auto opened = log.Open();
    return opened.Database ? opened.Database->Append(kRecord) : opened.Error;
}

// Another connection to the file, as the log window holds one: it waits on locks too.
class OtherConnection {
public:
    explicit OtherConnection(const std::wstring& path) {
        sqlite3_open_v2(tarvolin::app::Utf8(path).c_str(), db_.put(), SQLITE_OPEN_READWRITE, nullptr);
        // Lets the COMMIT in AWriteWaitsOutAShortLock outwait a lock that the append may hold for
        // a moment.
        sqlite3_busy_timeout(db_.get(), 5000);
    }
    int Run(const char* sql) { return tarvolin::app::sql::Execute(db_.get(), sql); }

private:
    tarvolin::app::sql::unique_database db_;
};

class LogAccessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LogDatabase::Create(path_, L"pw"), LogError::None); }

    TempFolder folder_;
    // Members are initialised in the order they are declared, and path_ needs folder_ as log_
    // needs path_, so the three must stay in this order.
    std::wstring path_ = folder_.File(L"NetLogs.dll");
    UsageLog log_ = LogWithPassword(path_, L"pw", 100ms);
};

TEST_F(LogAccessTest, AnOpenConnectionHoldsTheFileAndClosingFreesIt) {
    {
        auto opened = log_.Open();
        ASSERT_TRUE(opened.Database);
        EXPECT_FALSE(NothingHolds(path_));  // the probe the other tests rely on
    }
    EXPECT_TRUE(NothingHolds(path_));
}

TEST_F(LogAccessTest, FileMissingThenBack) {
    ASSERT_TRUE(MoveFileW(path_.c_str(), (path_ + L".away").c_str()));
    EXPECT_EQ(AppendOnce(log_), LogError::CannotOpen);
    // An open that created the missing file would show here, and would also make the move back
    // fail, since MoveFileW does not replace a file.
    EXPECT_FALSE(tarvolin::test::FileExists(path_));
    ASSERT_TRUE(MoveFileW((path_ + L".away").c_str(), path_.c_str()));
    EXPECT_EQ(AppendOnce(log_), LogError::None);
    EXPECT_EQ(RecordCount(log_), 1);
}

TEST_F(LogAccessTest, LockedPastTheBusyTimeoutThenFree) {
    {
        OtherConnection other(path_);
        // Takes the exclusive lock at once, without waiting for a first write.
        ASSERT_EQ(other.Run("BEGIN EXCLUSIVE"), SQLITE_OK);
        auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(AppendOnce(log_), LogError::Busy);
        EXPECT_GE(std::chrono::steady_clock::now() - started, 90ms);  // it waited before it gave up
        ASSERT_EQ(other.Run("COMMIT"), SQLITE_OK);
        EXPECT_EQ(AppendOnce(log_), LogError::None);  // the other connection still open, the lock gone
    }
    EXPECT_TRUE(NothingHolds(path_));
    EXPECT_EQ(RecordCount(log_), 1);
}

TEST_F(LogAccessTest, AWriteWaitsOutAShortLock) {
    OtherConnection other(path_);
    // Others may still read under this lock but not write. The log is empty at this point, so the
    // DELETE removes nothing and the final count is the appended record alone.
    ASSERT_EQ(other.Run("BEGIN IMMEDIATE; DELETE FROM Nlog;"), SQLITE_OK);
    // Set by the thread and read only after join, so it needs no lock of its own. A COMMIT that
    // never ran would leave -1, which is not SQLITE_OK.
    int committed = -1;
    std::thread release([&] {
        std::this_thread::sleep_for(150ms);
        committed = other.Run("COMMIT");
    });
    // Waits up to 5 seconds for a lock held about 150 ms; log_, with its 100 ms, could give up
    // first.
    EXPECT_EQ(AppendOnce(LogWithPassword(path_, L"pw", 5s)), LogError::None);
    release.join();
    EXPECT_EQ(committed, SQLITE_OK);
    EXPECT_EQ(RecordCount(log_), 1);
}

TEST_F(LogAccessTest, WrongOrMissingPasswordThenMended) {
    struct Case {
        UsageLog log;
        LogError error;
    };
    // The first password differs from the right one only in case; the second log has a password
    // source that gives none.
    const Case cases[] = {
        {LogWithPassword(path_, L"PW"), LogError::WrongPassword},
        {UsageLog(path_, [] { return std::optional<std::wstring>(); }), LogError::NoPassword},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppendOnce(c.log), c.error);
        EXPECT_TRUE(NothingHolds(path_));
    }
    // Neither refused append left a record, and the same file then takes one with the right
    // password.
    EXPECT_EQ(RecordCount(log_), 0);
    EXPECT_EQ(AppendOnce(log_), LogError::None);
}

} // namespace
