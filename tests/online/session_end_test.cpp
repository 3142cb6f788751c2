// Windows ending the session (log-off, shutdown, restart, the scheduled power action) while a period is open.
#include "tests/online/online_fixture.h"

#include <functional>

#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"

namespace tarvolin::test {
namespace {

using app::UsageRecord;

constexpr std::int64_t kHourMinuteSecond = 3661000;

// The period is logged as the exit logs it, with its start tag, its true length and the MB form; the line
// is left to the system.
TEST_F(OnlineTest, TheSessionsEndLogsTheOpenPeriodAsTheExitDoes) {
    struct Case {
        const wchar_t* breakNet;
        std::function<void(OnlineRig&)> begin;
    };
    const Case cases[] = {
        {L"正常连接/软件退出", [](OnlineRig& rig) { rig.session.Connect(); }},
        {L"开机自启/软件退出",
         [](OnlineRig& rig) {
             rig.ras.Connect(OnlineRig::kEntry, 600000);
             rig.session.AdoptConnectionAtLaunch();
         }},
        {L"外部连接/软件退出",
         [](OnlineRig& rig) {
             rig.ras.Connect(OnlineRig::kEntry);
             rig.session.MonitorTick();
         }},
        {L"断线重拨/软件退出",
         [](OnlineRig& rig) {
             rig.view.redial = true;
             rig.session.Connect();
             rig.Drop();
             rig.RunUntilDial(10000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakNet);
        OnlineRig rig;
        c.begin(rig);
        const std::size_t before = rig.Records().size(); // the re-dial's drop
        const std::wstring start = rig.session.Book().OnlineStartText();
        rig.session.MonitorTick();
        rig.Advance(kHourMinuteSecond);
        rig.session.SentKB = 123456.7;
        rig.session.ReceivedKB = 2048;

        rig.session.WindowsSessionEnds();

        const std::vector<UsageRecord> records = rig.Records();
        ASSERT_EQ(records.size(), before + 1);
        const UsageRecord expected{records.back().Id, start, L"01:01:01", L"121 MB", L"2 MB", c.breakNet, 3661.0};
        EXPECT_EQ(records.back(), expected);
        EXPECT_FALSE(rig.session.Book().OnlineOpen());
        EXPECT_TRUE(rig.LineUp()) << "no hang-up: the system ends the line";
        EXPECT_TRUE(rig.sink.shown.empty());
        EXPECT_TRUE(rig.boxes.shown.empty());
    }
}

// The period is written once: a second notice, the monitor with the line still up and then gone, a re-dial,
// and the exit after it add nothing.
TEST_F(OnlineTest, AfterTheSessionsEndNothingIsFollowedOrWrittenAgain) {
    view.redial = true;
    session.Connect();
    RunFor(3000);
    session.WindowsSessionEnds();
    session.WindowsSessionEnds();
    RunFor(2000);
    Drop();
    RunFor(10000);
    session.Exit();
    EXPECT_EQ(Ends(), Texts{L"正常连接/软件退出"});
    EXPECT_EQ(Dials(), 1u);
    EXPECT_TRUE(session.SessionEnded());
}

TEST_F(OnlineTest, OfflineTheSessionsEndWritesNothing) {
    session.WindowsSessionEnds();
    EXPECT_TRUE(Records().empty());

    OnlineRig afterAPeriod; // the period already logged by the user's disconnect
    afterAPeriod.session.Connect();
    afterAPeriod.session.Disconnect(app::DisconnectFrom::Window);
    afterAPeriod.session.WindowsSessionEnds();
    EXPECT_EQ(afterAPeriod.Ends(), Texts{L"正常连接/正常断网"});
    EXPECT_TRUE(afterAPeriod.boxes.shown.empty());
}

// A log gone or held by another connection at that moment: the record is lost without a box, now or later,
// and the period does not stay open.
TEST_F(OnlineTest, ARecordThatCannotBeStoredAtTheSessionsEndIsLostWithoutABox) {
    enum class Trouble { Missing, WriteLocked, ExclusivelyLocked };
    for (Trouble trouble : {Trouble::Missing, Trouble::WriteLocked, Trouble::ExclusivelyLocked}) {
        SCOPED_TRACE(static_cast<int>(trouble));
        OnlineRig rig;
        rig.session.Connect();
        rig.Step();
        app::sql::unique_database holder;
        if (trouble == Trouble::Missing) {
            ASSERT_TRUE(DeleteFileW(rig.logPath.c_str()));
        } else {
            sqlite3_open_v2(app::Utf8(rig.logPath).c_str(), holder.put(), SQLITE_OPEN_READWRITE, nullptr);
            const char* begin = trouble == Trouble::WriteLocked ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE";
            ASSERT_EQ(app::sql::Execute(holder.get(), begin), SQLITE_OK);
        }

        rig.session.WindowsSessionEnds();
        rig.writer.ReportFailure(); // nothing left for a later box either
        rig.session.Exit();

        EXPECT_FALSE(rig.session.Book().OnlineOpen());
        EXPECT_TRUE(rig.boxes.shown.empty());
        EXPECT_TRUE(rig.sink.shown.empty());
        if (holder) {
            holder.reset();
            EXPECT_TRUE(rig.Records().empty());
            EXPECT_TRUE(NothingHolds(rig.logPath));
        }
    }
}

} // namespace
} // namespace tarvolin::test
