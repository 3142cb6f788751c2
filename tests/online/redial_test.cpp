#include "tests/online/online_fixture.h"

namespace tarvolin::test {
namespace {

using app::DisconnectFrom;
using app::StartTag;

class RedialTest : public OnlineTest {
protected:
    // Connected by the program with the re-dial on, then the line drops and the monitor notices it.
    void ConnectedThenDropped() {
        view.redial = true;
        session.Connect();
        RunFor(1000);
        Drop();
        Step();
        ASSERT_EQ(Ends(), Texts{L"正常连接/外部断开"});
    }
};

TEST_F(RedialTest, DialsOnceTheIntervalAfterTheDrop) {
    const struct {
        const wchar_t* interval;
        std::int64_t seconds;
    } cases[] = {{L"3秒", 3}, {L"5秒", 5}, {L"30秒", 30}, {L"2分钟", 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        OnlineRig rig;
        rig.view.redialInterval = c.interval;
        rig.view.redial = true;
        rig.session.Connect();
        rig.RunFor(1000);
        rig.Drop();
        rig.Step();
        const std::int64_t waited = rig.RunUntilDial(c.seconds * 1000 + 2000);
        EXPECT_GT(waited, (c.seconds - 1) * 1000);
        EXPECT_LE(waited, c.seconds * 1000);
        EXPECT_EQ(rig.Dials(), 2u);
        EXPECT_EQ(rig.session.NetStatss(), L"断线重拨/");
        EXPECT_TRUE(rig.session.Book().OnlineOwned());
        rig.RunFor(c.seconds * 3000);
        EXPECT_EQ(rig.Dials(), 2u);
        rig.Drop();
        rig.Step();
        EXPECT_EQ(rig.Ends(), (Texts{L"正常连接/外部断开", L"断线重拨/外部断开"}));
    }
}

// Every try failing, fast or slowly: the count's number of tries, the first one interval after the drop and
// each next one interval after the try before it ended; one message, at the last; no try after it.
TEST_F(RedialTest, EveryTryFailingGivesTheCountOfTriesOneIntervalApartAndOneMessage) {
    const struct {
        const wchar_t* count;
        const wchar_t* interval;
        std::int64_t seconds;
        DWORD delayMs;
    } cases[] = {{L"3", L"5秒", 5, 0}, {L"3", L"5秒", 5, 3000}, {L"1", L"3秒", 3, 0}, {L"5", L"10秒", 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.seconds << " s " << c.delayMs << " ms");
        OnlineRig rig;
        rig.view.redialCount = c.count;
        rig.view.redialInterval = c.interval;
        rig.view.redial = true;
        rig.session.Connect();
        rig.Step();
        rig.ras.line.state.dialResult = 678;
        rig.ras.line.state.dialDelayMs = c.delayMs;
        rig.Drop();
        rig.Step();
        const int count = std::stoi(c.count);
        for (int tries = 1; tries <= count; ++tries) {
            SCOPED_TRACE(tries);
            const std::int64_t waited = rig.RunUntilDial(c.seconds * 1000 + c.delayMs + 2000) - c.delayMs;
            EXPECT_GE(waited, (c.seconds - 1) * 1000); // a display tick held by a slow dial comes at once
            EXPECT_LE(waited, c.seconds * 1000);
            EXPECT_EQ(rig.Dials(), 1u + static_cast<unsigned>(tries));
            EXPECT_EQ(rig.session.RedialFailures(), tries);
            EXPECT_EQ(rig.view.messages.size(), tries == count ? 1u : 0u);
        }
        rig.RunFor(c.seconds * 6000);
        EXPECT_EQ(rig.Dials(), 1u + static_cast<unsigned>(count));
        EXPECT_EQ(rig.view.messages, Texts{L"宽带连接错误,代码: 678 !"});
        EXPECT_EQ(rig.session.LastDialResult(), 678u);
        EXPECT_FALSE(rig.LineUp());
        EXPECT_EQ(rig.Ends(), Texts{L"正常连接/外部断开"});
    }
}

TEST_F(RedialTest, ASecondTrySucceedingOpensOneRedialPeriodAndClearsTheFailures) {
    ConnectedThenDropped();
    ras.line.state.dialResult = 691;
    RunUntilDial(7000);
    EXPECT_EQ(session.RedialFailures(), 1);
    ras.line.state.dialResult = 0;
    const std::int64_t waited = RunUntilDial(7000);
    EXPECT_GT(waited, 4000);
    EXPECT_LE(waited, 5000);
    EXPECT_EQ(session.NetStatss(), L"断线重拨/");
    EXPECT_TRUE(session.Book().OnlineOwned());
    EXPECT_EQ(session.RedialFailures(), 0);
    EXPECT_TRUE(view.messages.empty());
    RunFor(20000);
    EXPECT_EQ(Dials(), 3u);
    EXPECT_TRUE(LineUp());

    // the next drop is an outage of its own: three tries again before the message
    ras.line.state.dialResult = 691;
    Drop();
    Step();
    EXPECT_EQ(Ends(), (Texts{L"正常连接/外部断开", L"断线重拨/外部断开"}));
    for (std::size_t tries = 1; tries <= 3; ++tries) {
        RunUntilDial(7000);
        EXPECT_EQ(view.messages.size(), tries == 3 ? 1u : 0u) << tries;
    }
    RunFor(20000);
    EXPECT_EQ(Dials(), 6u);
    EXPECT_EQ(view.messages, Texts{L"宽带连接错误,代码: 691 !"});
}

// After an outage that used up its tries, a period opened by the user's connect or found up outside the
// program gives the next drop the full count again.
TEST_F(RedialTest, APeriodAfterAnExhaustedOutageGivesTheNextDropTheFullCount) {
    enum class Back { Connect, Outside };
    for (Back back : {Back::Connect, Back::Outside}) {
        SCOPED_TRACE(static_cast<int>(back));
        OnlineRig rig;
        rig.view.redial = true;
        rig.session.Connect();
        rig.Step();
        rig.ras.line.state.dialResult = 678;
        rig.Drop();
        rig.Step();
        rig.RunFor(60000);
        ASSERT_EQ(rig.Dials(), 4u);
        ASSERT_EQ(rig.session.RedialFailures(), 3);

        rig.ras.line.state.dialResult = 0;
        if (back == Back::Connect) {
            rig.session.Connect();
        } else {
            rig.ras.Connect(kEntry);
        }
        rig.Step();
        EXPECT_EQ(rig.session.NetStatss(), back == Back::Connect ? L"正常连接/" : L"外部连接/");
        EXPECT_EQ(rig.session.RedialFailures(), 0);

        rig.ras.line.state.dialResult = 678;
        const std::uint32_t before = rig.Dials();
        rig.Drop();
        rig.Step();
        rig.RunFor(60000);
        EXPECT_EQ(rig.Dials() - before, 3u);
        EXPECT_EQ(rig.view.messages, (Texts{L"宽带连接错误,代码: 678 !", L"宽带连接错误,代码: 678 !"}));
    }
}

// Past its count the outage gets no try, however often the box restarts the seconds; a raised count gives
// it the tries up to the new number, with the message at that number.
TEST_F(RedialTest, ARaisedCountGivesAnExhaustedOutageItsFurtherTries) {
    ConnectedThenDropped();
    ras.line.state.dialResult = 691;
    RunFor(20000);
    ASSERT_EQ(Dials(), 4u);
    for (int reset = 0; reset < 3; ++reset) {
        session.ResetDropSeconds();
        RunFor(8000);
    }
    EXPECT_EQ(Dials(), 4u);
    EXPECT_EQ(view.messages.size(), 1u);

    view.redialCount = L"5";
    session.ResetDropSeconds();
    RunFor(30000);
    EXPECT_EQ(Dials(), 6u);
    EXPECT_EQ(session.RedialFailures(), 5);
    EXPECT_EQ(view.messages, (Texts{L"宽带连接错误,代码: 691 !", L"宽带连接错误,代码: 691 !"}));
}

TEST_F(RedialTest, NoRedialAfterTheUsersOrTheScheduledDisconnect) {
    enum class How { Window, TrayMenu, Scheduled };
    for (How how : {How::Window, How::TrayMenu, How::Scheduled}) {
        SCOPED_TRACE(static_cast<int>(how));
        OnlineRig rig;
        rig.view.redial = true;
        rig.session.Connect();
        rig.view.check3 = true;
        rig.view.breakAt = rig.NowPlus(how == How::Scheduled ? 2000 : 3600000);
        rig.RunFor(3000);
        if (how == How::Window) rig.session.Disconnect(DisconnectFrom::Window);
        if (how == How::TrayMenu) rig.session.Disconnect(DisconnectFrom::TrayMenu);
        ASSERT_EQ(rig.Records().size(), 1u);
        rig.RunFor(60000);
        EXPECT_EQ(rig.Dials(), 1u);
        EXPECT_FALSE(rig.LineUp());

        // the line's next period is followed as ever: its drop is dialled again
        rig.session.Connect();
        rig.Step();
        rig.Drop();
        rig.Step();
        rig.RunFor(6000);
        EXPECT_EQ(rig.Dials(), 3u);
        EXPECT_EQ(rig.session.NetStatss(), L"断线重拨/");
    }
}

// A count of 0 asks for no try at all.
TEST_F(RedialTest, CountTextsThatTurnTheRedialOff) {
    const struct {
        const wchar_t* text;
        bool dials;
    } cases[] = {{L"3", true},    {L" 3 ", true},  {L"0", false},   {L"99999999999", true}, {L"", false},
                 {L"abc", false}, {L"3次", false}, {L"3.5", false}, {L"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OnlineRig rig;
        rig.view.redialCount = c.text;
        rig.view.redial = true;
        rig.session.Connect();
        rig.Step();
        rig.Drop();
        rig.Step();
        rig.RunFor(8000);
        EXPECT_EQ(rig.Dials(), c.dials ? 2u : 1u);
    }
}

TEST_F(RedialTest, OnlyWithTheBoxTickedAndAfterTheProgramHasConnected) {
    // an outside period only: the program has never connected
    view.redial = true;
    ras.Connect(kEntry);
    Step();
    Drop();
    Step();
    RunFor(8000);
    EXPECT_EQ(Ends(), Texts{L"外部连接/外部断开"});
    EXPECT_EQ(Dials(), 0u);

    // connected by the program, the box unticked
    view.redial = false;
    session.Connect();
    Step();
    Drop();
    Step();
    RunFor(8000);
    EXPECT_EQ(Dials(), 1u);

    // the connection found at the start counts as the program's; an outside period after it is re-dialled
    OnlineRig rig;
    rig.view.redial = true;
    rig.ras.Connect(kEntry);
    rig.session.AdoptConnectionAtLaunch();
    rig.Step();
    rig.Drop();
    rig.Step();
    rig.ras.Connect(kEntry);
    rig.RunFor(1000);
    rig.Drop();
    rig.RunFor(8000);
    EXPECT_EQ(rig.Ends(), (Texts{L"开机自启/外部断开", L"外部连接/外部断开"}));
    EXPECT_EQ(rig.Dials(), 1u);
    EXPECT_EQ(rig.session.NetStatss(), L"断线重拨/");
}

TEST_F(RedialTest, DropSecondsRunsOnPastTheShortRange) {
    ConnectedThenDropped();
    view.redial = false;
    for (int second = 0; second < 70000; ++second)
        session.CountDropSecond();
    view.redial = true;
    RunFor(6000); // a 16-bit count would have wrapped through 5 again
    EXPECT_EQ(session.DropSeconds(), 70006);
    EXPECT_EQ(Dials(), 1u);
}

} // namespace
} // namespace tarvolin::test
