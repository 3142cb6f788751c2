/*
 * Checks the texts of a usage record first, then the writer that stores such records in a real log
 * file inside a temporary folder. Storing and telling are two steps: WriteOnlineRecord returns
 * whether the record was stored, and a failure is shown only when ReportFailure is called later.
 * The fixture puts a recorder in place of the message boxes, so the tests can compare what the
 * user would have read. The BreakNet text serves as a mark that shows which writes reached the
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recording_message_boxes.h"
#include "app/usagelog/log_writer.h"
#include "platform/recording_message_sink.h"
#include "app/usagelog/utf8.h"
#include "tests/usagelog/log_fixture.h"

namespace {

using tarvolin::app::LogDatabase;
using tarvolin::app::LogError;
using tarvolin::app::OnlinePeriod;
using tarvolin::app::OnlineRecord;
using tarvolin::app::TrafficForm;
using tarvolin::app::TrafficText;
using tarvolin::app::UsageLogWriter;
using tarvolin::app::UsageRecord;
using tarvolin::test::LogWithPassword;
using tarvolin::test::NothingHolds;
using tarvolin::test::TempFolder;
using namespace std::chrono_literals;

TEST(WriterTexts, TrafficInBothForms) {
    struct Case {
        double kb;
        TrafficForm form;
        const wchar_t* text;
    };
    // The input is in KB, and a MB is 1024 of them: 123456.7 / 1024 is 120.56, shown as 121 MB.
    // Both forms round to a whole number, but only the KB form is expected here with group commas
    // and without a blank before the unit.
    const Case cases[] = {
        {123456.7, TrafficForm::MB, L"121 MB"}, {2048, TrafficForm::MB, L"2 MB"},
        {0, TrafficForm::MB, L"0 MB"},          {123456.7, TrafficForm::KB, L"123,457KB"},
        {2048, TrafficForm::KB, L"2,048KB"},    {0, TrafficForm::KB, L"0KB"},
        {1234567890123.0, TrafficForm::KB, L"1,234,567,890,123KB"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrafficText(c.kb, c.form), c.text) << c.kb;
}

TEST(WriterTexts, RecordOfAPeriod) {
    struct Case {
        OnlinePeriod period;
        const wchar_t* breakNet;
        TrafficForm form;
        UsageRecord record;
    };
    // 3661.2 seconds are one hour, one minute and 1.2 seconds, so OnTime reads 01:01:01 and drops
    // the fraction, while Data keeps 3661.2 unrounded. Id stays 0 because these records have not
    // been stored.
    const Case cases[] = {
        {{L"2009-9-6 14:03:05", 3661.2, 123456.7, 2048}, L"正常连接/正常断网", TrafficForm::MB,
         {0, L"2009-9-6 14:03:05", L"01:01:01", L"121 MB", L"2 MB", L"正常连接/正常断网", 3661.2}},
        {{L"2009-9-6 14:03:05", 3661.2, 123456.7, 2048}, L"正常连接/正常断网", TrafficForm::KB,
         {0, L"2009-9-6 14:03:05", L"01:01:01", L"123,457KB", L"2,048KB", L"正常连接/正常断网", 3661.2}},
        {{L"2009-9-6 23:59:00", 120.0, 0, 0}, L"外部连接/外部断开", TrafficForm::MB,  // across midnight
         {0, L"2009-9-6 23:59:00", L"00:02:00", L"0 MB", L"0 MB", L"外部连接/外部断开", 120.0}},
    };
    for (const Case& c : cases) EXPECT_EQ(OnlineRecord(c.period, c.breakNet, c.form), c.record) << c.record.SendData;
}

TEST(WriterTexts, ADurationTooLargeLeavesOnTimeEmpty) {
    tarvolin::platform::RecordingMessageSink sink;
    tarvolin::platform::ScopedMessageSink scope(sink);
    // 3e9 seconds is more than a signed 32-bit number can hold (2,147,483,647). The record is
    // still made, with the number kept in Data, and one message goes to the sink, which has to be
    // in scope before this call.
    UsageRecord record = OnlineRecord({L"2009-1-1 0:00:00", 3e9, 0, 0}, L"软件退出", TrafficForm::MB);
    EXPECT_EQ(record.OnTime, L"");
    EXPECT_EQ(record.Data, 3e9);
    EXPECT_EQ(sink.shown.size(), 1u);
}

// Told returns whole prompts, so these must match the writer's wording to the character.
constexpr wchar_t kCannotOpen[] = L"无法打开上网记录文件(NetLogs.dll),本次上网记录未能保存.";
constexpr wchar_t kBusy[] = L"上网记录文件(NetLogs.dll)正被占用,本次上网记录未能保存.";
constexpr wchar_t kWrongPassword[] = L"上网记录文件(NetLogs.dll)与本机的数据库密码设置不符,本次上网记录未能保存.";

using Texts = std::vector<std::wstring>;

class LogWriterTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a database.
    void SetUp() override { ASSERT_EQ(LogDatabase::Create(path_, L"pw"), LogError::None); }

    // A null writer stands for the fixture's own; a test passes another one to try a different
    // password.
    bool Write(const wchar_t* breakNet, UsageLogWriter* writer = nullptr) {
        return (writer ? *writer : writer_).WriteOnlineRecord(kPeriod, breakNet, TrafficForm::MB);
    }
    // What the user is told once the caller has closed the period.
    Texts Told(UsageLogWriter* writer = nullptr) {
        // Earlier boxes are dropped first, so the result holds only what this one report shows.
        boxes_.shown.clear();
        (writer ? *writer : writer_).ReportFailure();
        Texts texts;
        for (const auto& box : boxes_.shown) {
            EXPECT_EQ(box.caption, L"错误提示");
            EXPECT_EQ(box.flags, 0);
            texts.push_back(box.prompt);
        }
        return texts;
    }
    // Reads the file through a connection of its own instead of asking the writer, and returns
    // only the BreakNet marks.
    Texts Stored() {
        std::vector<UsageRecord> records;
        auto opened = LogWithPassword(path_, L"pw").Open();
        EXPECT_TRUE(opened.Database);
        if (opened.Database) opened.Database->Read(std::nullopt, records);
        Texts ends;
        for (const auto& r : records) ends.push_back(r.BreakNet);
        return ends;
    }
    // A failed assertion marks the test as failed but returns only from this helper, so the test
    // goes on.
    void Away() { ASSERT_TRUE(MoveFileW(path_.c_str(), (path_ + L".away").c_str())); }
    void Back() { ASSERT_TRUE(MoveFileW((path_ + L".away").c_str(), path_.c_str())); }

    static inline const OnlinePeriod kPeriod{L"2009-9-6 14:03:05", 60, 1024, 2048};
    // Order matters from here on: path_ is built from folder_, boxesInPlace_ refers to boxes_, and
    // writer_ takes path_. Members are destroyed in reverse, so the writer goes before the folder
    // that holds its file.
    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
    tarvolin::app::RecordingMsgBox boxes_;
    tarvolin::app::ScopedMsgBoxPresenter boxesInPlace_{boxes_};
    UsageLogWriter writer_{LogWithPassword(path_, L"pw", 100ms)};
};

TEST_F(LogWriterTest, StoresTheRecordAndClosesTheFile) {
    EXPECT_TRUE(Write(L"正常连接/正常断网"));
    EXPECT_EQ(Told(), Texts{});
    // writer_ is still alive here, so the file must have been let go by the write itself and not
    // by a destructor.
    EXPECT_TRUE(NothingHolds(path_));
    std::vector<UsageRecord> records;
    auto opened = LogWithPassword(path_, L"pw").Open();
    ASSERT_EQ(opened.Database->Read(std::nullopt, records), LogError::None);
    ASSERT_EQ(records.size(), 1u);
    UsageRecord expected = OnlineRecord(kPeriod, L"正常连接/正常断网", TrafficForm::MB);
    // The Id comes from the stored row, so it is copied over and the comparison covers the other
    // fields.
    expected.Id = records[0].Id;
    EXPECT_EQ(records[0], expected);
}

// A successful write ends a run of failures: a and b form one run and are told once, c ends it,
// and d starts the next.
TEST_F(LogWriterTest, MissingFileToldOncePerRunOfFailures) {
    Away();
    EXPECT_FALSE(Write(L"a"));
    EXPECT_EQ(Told(), Texts{kCannotOpen});
    EXPECT_FALSE(Write(L"b"));
    EXPECT_EQ(Told(), Texts{});  // the same run
    Back();
    EXPECT_TRUE(Write(L"c"));
    Away();
    EXPECT_FALSE(Write(L"d"));  // a new run, told even when a write works before the caller reports
    Back();
    EXPECT_TRUE(Write(L"e"));
    EXPECT_EQ(Told(), Texts{kCannotOpen});
    // Telling uses the failure up, so a second report has nothing to show.
    EXPECT_EQ(Told(), Texts{});
    EXPECT_EQ(Stored(), (Texts{L"c", L"e"}));
}

TEST_F(LogWriterTest, LockedOrWrongPasswordThenBack) {
    {
        // The exclusive transaction lasts as long as this connection, which closes at the end of
        // the block. That is why the next write can succeed.
        tarvolin::app::sql::unique_database other;
        sqlite3_open_v2(tarvolin::app::Utf8(path_).c_str(), other.put(), SQLITE_OPEN_READWRITE, nullptr);
        ASSERT_EQ(tarvolin::app::sql::Execute(other.get(), "BEGIN EXCLUSIVE"), SQLITE_OK);
        EXPECT_FALSE(Write(L"locked"));
    }
    // The lock is already gone, yet the report still says busy: the kind of failure is kept from
    // the time of the write.
    EXPECT_EQ(Told(), Texts{kBusy});
    EXPECT_TRUE(Write(L"after the lock"));

    UsageLogWriter wrong(LogWithPassword(path_, L"other"));
    EXPECT_FALSE(Write(L"wrong", &wrong));
    // A refused password must not leave the file open either.
    EXPECT_TRUE(NothingHolds(path_));
    EXPECT_EQ(Told(&wrong), Texts{kWrongPassword});
    EXPECT_EQ(Stored(), (Texts{L"after the lock"}));
}

} // namespace
