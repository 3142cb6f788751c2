#include "tests/online/online_fixture.h"

#include "app/online/scheduled_disconnect.h"

namespace tarvolin::test {
namespace {

using app::ScheduledDisconnect;
using app::StartTag;

TEST(ScheduledDisconnectTest, FallsDueOnceAtTheFirstTickAtOrAfterItsSecond) {
    const SYSTEMTIME applied = At(2009, 9, 6, 14, 3, 5);
    struct Case {
        const wchar_t* breakAt;
        bool ticked;
        SYSTEMTIME tick;
        bool due;
    };
    const Case cases[] = {
        {L"2009-09-06 14:03:07", true, At(2009, 9, 6, 14, 3, 6), false}, // not yet
        {L"2009-09-06 14:03:07", true, At(2009, 9, 6, 14, 3, 7), true},
        {L"2009-09-06 14:03:07", true, At(2009, 9, 6, 14, 9, 0), true}, // the thread held across it
        {L"2009-09-07 00:00:00", true, At(2009, 9, 7, 0, 0, 1), true},
        {L"2009-09-06 14:03:07", false, At(2009, 9, 6, 14, 3, 7), false},
        {L"2009-09-06 14:03:04", true, At(2009, 9, 6, 14, 3, 5), false}, // past when applied
        {L"2008-12-31 23:59:59", true, At(2009, 9, 6, 14, 3, 5), false},
        {L"", true, At(2009, 9, 6, 14, 3, 5), false},
        {L"2009-9-6 14:03:07", true, At(2009, 9, 6, 14, 3, 8), false},
        {L"2009-09-06 14:03:07 ", true, At(2009, 9, 6, 14, 3, 8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakAt);
        ScheduledDisconnect schedule;
        EXPECT_FALSE(schedule.TakeDue(c.breakAt, c.ticked, applied));
        SYSTEMTIME second = c.tick;
        EXPECT_EQ(schedule.TakeDue(c.breakAt, c.ticked, second), c.due);
        second.wMilliseconds = 800;
        EXPECT_FALSE(schedule.TakeDue(c.breakAt, c.ticked, second)); // used up
        EXPECT_FALSE(schedule.TakeDue(c.breakAt, true, second)) << "ticked again afterwards";
    }
}

TEST(ScheduledDisconnectTest, ANewTimeIsANewApply) {
    ScheduledDisconnect schedule;
    EXPECT_TRUE(schedule.TakeDue(L"2009-09-06 14:03:05", true, At(2009, 9, 6, 14, 3, 5))); // within its second
    EXPECT_FALSE(schedule.TakeDue(L"2009-09-06 14:03:07", true, At(2009, 9, 6, 14, 3, 5)));
    EXPECT_TRUE(schedule.TakeDue(L"2009-09-06 14:03:07", true, At(2009, 9, 6, 14, 3, 7)));
    EXPECT_FALSE(schedule.TakeDue(L"2009-09-06 14:03:09", true, At(2009, 9, 6, 14, 3, 8)));
    EXPECT_TRUE(schedule.TakeDue(L"2009-09-06 14:03:09", true, At(2009, 9, 6, 14, 3, 9)));
}

TEST_F(OnlineTest, TheScheduledDisconnectWithTheThreadHeldAcrossItsSecond) {
    view.check3 = true;
    view.breakAt = NowPlus(10000);
    session.Connect();
    RunFor(9000);
    ASSERT_TRUE(LineUp());
    Advance(4000); // a dial or a box holds the thread past the second
    Step();
    EXPECT_EQ(Ends(), Texts{L"正常连接/定时断网"});
    EXPECT_FALSE(LineUp());
}

TEST_F(OnlineTest, TheScheduledDisconnectIsUsedUpWithinItsSecond) {
    view.check3 = true;
    view.breakAt = NowPlus(2000);
    session.Connect();
    RunFor(2000);
    ASSERT_EQ(Ends(), Texts{L"正常连接/定时断网"});
    ras.Connect(kEntry); // a connection up again within that second is followed, not ended again
    Step();
    Step();
    EXPECT_EQ(session.Book().Tag(), StartTag::Outside);
    EXPECT_TRUE(LineUp());
    EXPECT_EQ(Ends(), Texts{L"正常连接/定时断网"});
}

TEST_F(OnlineTest, TheScheduledDisconnectOfAnOutsideConnection) {
    view.check3 = true;
    view.breakAt = NowPlus(1000);
    ras.Connect(kEntry);
    std::int64_t doneAfter = 0;
    while (LineUp() && doneAfter < 3000) {
        Step();
        doneAfter += 200;
    }
    EXPECT_EQ(doneAfter, 1000); // the first tick of that second
    EXPECT_EQ(Ends(), Texts{L"外部连接/定时断网"});
    EXPECT_FALSE(session.Book().OnlineOpen());
}

TEST_F(OnlineTest, ATimeInThePastOrUntickedIsNotCarriedOut) {
    session.Connect();
    view.check3 = true;
    view.breakAt = NowPlus(-1000);
    RunFor(5000);
    view.breakAt = NowPlus(1000);
    view.check3 = false;
    RunFor(3000);
    view.check3 = true; // ticked again after its time: it has passed
    RunFor(3000);
    EXPECT_TRUE(LineUp());
    EXPECT_TRUE(Records().empty());
}

// The re-dial's message box and its pump run ticks inside the tick: those follow the line as any tick
// does, and the outage, its one try used up, gets no other.
TEST_F(OnlineTest, TicksInsideTheRedialsMessageAndPumpFollowTheLine) {
    view.redial = true;
    view.redialCount = L"1";
    session.Connect();
    Step();
    ras.line.state.dialResult = 691;
    Drop();
    Step();
    std::vector<std::optional<bool>> connectEnabledInside;
    auto nestedTick = [&] {
        view.connectEnabled.reset();
        session.CountDropSecond();
        session.MonitorTick();
        connectEnabledInside.push_back(view.connectEnabled);
    };
    view.whileMessage = nestedTick;
    view.onDoEvents = nestedTick;
    RunFor(6000);
    EXPECT_EQ(connectEnabledInside, (std::vector<std::optional<bool>>{true, true}));
    EXPECT_EQ(Dials(), 2u);
    EXPECT_EQ(view.messages, Texts{L"宽带连接错误,代码: 691 !"});
    EXPECT_EQ(session.RedialFailures(), 1);
    RunFor(20000);
    EXPECT_EQ(Dials(), 2u);

    // outside a tick the handlers' pumps run the monitor as ever
    view.whileMessage = nullptr;
    view.onDoEvents = [this] { session.MonitorTick(); };
    ras.line.state.dialResult = 0;
    view.connectEnabled.reset();
    session.Connect();
    EXPECT_EQ(view.connectEnabled, false);
}

} // namespace
} // namespace tarvolin::test
