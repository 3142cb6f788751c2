/*
 * Drives a session through the ways an online period can start and end, then reads the usage log
 * back to check what was stored. Begin opens the period, the test moves the shared line clock on,
 * and Finish closes it. The other tests cover midnight, an exit or disconnect with no period open,
 * and connections that come up during the exit.
 */
#include "tests/online/online_fixture.h"

namespace tarvolin::test {
namespace {

using app::DisconnectFrom;
using app::UsageRecord;

enum class Start { Connect, AtLaunch, Outside };
enum class End { Window, TrayMenu, Exit, Scheduled, Drop };

constexpr std::int64_t kHourMinuteSecond = 3661000;

// Kept apart from the gtest fixture so that the table test can build a fresh rig, with its own log
// and clock, for each row.
class PeriodRig : public OnlineRig {
public:
    void Begin(Start start) {
        switch (start) {
        case Start::Connect:
            session.Connect();
            break;
        case Start::AtLaunch:
            // The 600000 passed here leaves no trace in the record: the table expects the same
            // start time and 01:01:01 as for the other starts.
            ras.Connect(kEntry, 600000);
            session.AdoptConnectionAtLaunch();
            break;
        case Start::Outside:
            ras.Connect(kEntry);
            // The monitor is called directly because Step would first move the clock 200 ms, and
            // the expected times are exact.
            session.MonitorTick();
            break;
        }
    }
    void Finish(End end) {
        switch (end) {
        case End::Window:
            session.Disconnect(DisconnectFrom::Window);
            break;
        case End::TrayMenu:
            session.Disconnect(DisconnectFrom::TrayMenu);
            break;
        case End::Exit:
            session.Exit();
            break;
        case End::Scheduled:
            session.MonitorTick();
            break; // the time set at the start falls due
        case End::Drop:
            Drop();
            session.MonitorTick();
            break;
        }
    }
};

class PeriodEndTest : public ::testing::Test, public PeriodRig {};

// Every way a period ends: 1 h 1 min 1 s online with 123,456.7 KB sent and 2,048 KB received.
TEST_F(PeriodEndTest, EveryEndWritesItsRecord) {
    struct Case {
        Start start;
        End end;
        const wchar_t* breakNet;
        const wchar_t* sent;
        const wchar_t* received;
    };
    // The window's row gives whole megabytes, 123456.7 / 1024 = 120.56, so 121 MB, while the tray
    // menu's gives grouped kilobytes and 正常连接 whatever the start was.
    const Case cases[] = {
        {Start::Connect, End::Window, L"正常连接/正常断网", L"121 MB", L"2 MB"},
        {Start::AtLaunch, End::Window, L"开机自启/正常断网", L"121 MB", L"2 MB"},
        {Start::Outside, End::Window, L"外部连接/正常断网", L"121 MB", L"2 MB"},
        {Start::AtLaunch, End::TrayMenu, L"正常连接/正常断网", L"123,457KB", L"2,048KB"},
        {Start::Outside, End::TrayMenu, L"正常连接/正常断网", L"123,457KB", L"2,048KB"},
        {Start::AtLaunch, End::Exit, L"开机自启/软件退出", L"121 MB", L"2 MB"},
        {Start::Outside, End::Exit, L"外部连接/软件退出", L"121 MB", L"2 MB"},
        {Start::Connect, End::Scheduled, L"正常连接/定时断网", L"121 MB", L"2 MB"},
        {Start::Outside, End::Scheduled, L"外部连接/定时断网", L"121 MB", L"2 MB"},
        {Start::Connect, End::Drop, L"正常连接/外部断开", L"121 MB", L"2 MB"},
        {Start::AtLaunch, End::Drop, L"开机自启/外部断开", L"121 MB", L"2 MB"},
        {Start::Outside, End::Drop, L"外部连接/外部断开", L"121 MB", L"2 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakNet);
        PeriodRig test;
        // The time is set for every row but counts only where it is ticked.
        test.view.check3 = c.end == End::Scheduled;
        test.view.breakAt = test.NowPlus(kHourMinuteSecond);
        test.Begin(c.start);
        // A tick must see the scheduled time while it is still ahead, since a time already past
        // when first seen is not carried out.
        test.session.MonitorTick();
        test.Advance(kHourMinuteSecond);
        test.session.SentKB = 123456.7;
        test.session.ReceivedKB = 2048;
        test.Finish(c.end);

        const std::vector<UsageRecord> records = test.Records();
        ASSERT_EQ(records.size(), 1u);
        // The Id is copied from the stored record, so the comparison tests only the other fields.
        const UsageRecord expected{records[0].Id, L"2009-9-6 14:03:05", L"01:01:01", c.sent,
                                   c.received,    c.breakNet,           3661.0};
        EXPECT_EQ(records[0], expected);
        EXPECT_FALSE(test.session.Book().OnlineOpen());
        EXPECT_FALSE(test.LineUp());
        EXPECT_EQ(test.session.DropSeconds(), 0);
        EXPECT_TRUE(test.sink.shown.empty());
        EXPECT_TRUE(test.boxes.shown.empty());
    }
}

TEST_F(PeriodEndTest, APeriodAcrossMidnightHasItsTrueLength) {
    clock.Set(At(2009, 9, 6, 23, 59, 0));
    Begin(Start::Connect);
    // From 23:59:00 to 00:01:00; subtracting times of day alone would give 60 - 86340 = -86280 s
    // instead of 120.
    Advance(120000);
    Finish(End::Window);
    const std::vector<UsageRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].StartTime, L"2009-9-6 23:59:00");
    EXPECT_EQ(records[0].OnTime, L"00:02:00");
    EXPECT_DOUBLE_EQ(records[0].Data, 120.0);
}

TEST_F(PeriodEndTest, ExitWithoutAPeriodWritesNothingAndEndsTheLine) {
    ras.Connect(kEntry); // not seen by the monitor yet
    session.Exit();
    EXPECT_EQ(view.unloads, 1);
    EXPECT_TRUE(session.ExitRequested());
    EXPECT_FALSE(LineUp());
    EXPECT_TRUE(Records().empty());
}

TEST_F(PeriodEndTest, OnlyTheExitLogsAtTheUnload) {
    Begin(Start::Connect);
    // The rig's unload hook makes this same call during Exit; without Exit first, the period stays
    // open.
    session.QueryUnload(); // closing the window another way only hides it
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(session.Book().OnlineOpen());
}

TEST_F(PeriodEndTest, NothingIsFollowedAfterTheExit) {
    view.redial = true;
    Begin(Start::Connect);
    // This replaces the rig's hook, so it has to run the query itself. The 8 s after the drop
    // outlast the 5 s re-dial interval, so a re-dial would show up as a second dial.
    view.onUnload = [this] { // ticks inside the unload: a line seen, then gone
        session.QueryUnload();
        ras.Connect(kEntry);
        RunFor(2000);
        Drop();
        RunFor(8000);
    };
    session.Exit();
    EXPECT_EQ(Ends(), Texts{L"正常连接/软件退出"});
    EXPECT_EQ(Dials(), 1u);
}

TEST_F(PeriodEndTest, DisconnectWithoutAPeriodHangsUpOnly) {
    ras.Connect(kEntry);
    session.Disconnect(DisconnectFrom::Window);
    EXPECT_FALSE(LineUp());
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(view.doEvents, 1);
}

} // namespace
} // namespace tarvolin::test
